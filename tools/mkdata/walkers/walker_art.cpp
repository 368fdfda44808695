// Figures are rendered like every model and then placed in the walker's
// fixed frame width; a look's parts follow the figure's hands and head.
#include "tools/mkdata/walkers/walker_art.h"

#include <algorithm>

#include "tools/mkdata/art/art_math.h"
#include "tools/mkdata/landscape/ware_models.h"

namespace {

using M = ART_MATERIAL;

constexpr int kFrameWidth = 32, kHotX = 16;
/// How far a held tool is raised from lying flat.
constexpr int kToolRaise = 55;

FIGURE_LOOK BodyLook(int build, ART_MATERIAL shirt = M::player)
{
    FIGURE_LOOK look = {M::wood, shirt, M::skin, M::hair, HAT::none};
    look.build = uint8_t(build);
    return look;
}

/// The parts turned in the x-z plane so that their +x end rises by
/// `degrees` about the origin.
std::vector<ART_PART> Raised(std::vector<ART_PART> parts, int degrees)
{
    const int32_t c = CosDegrees(degrees), s = SinDegrees(degrees);
    for (ART_PART& part : parts) {
        const int32_t x = part.x, z = part.z;
        part.x = int16_t(MulDivRound(x, c, kTrigOne) - MulDivRound(z, s, kTrigOne));
        part.z = int16_t(MulDivRound(x, s, kTrigOne) + MulDivRound(z, c, kTrigOne));
        part.tilt = int16_t(part.tilt - degrees);
    }
    return parts;
}

void AddAt(MESH& mesh, const std::vector<ART_PART>& parts, const POINT3& at, int direction, int scale = 256)
{
    PLACEMENT placement;
    placement.turn = 60 * direction;
    placement.shift = at;
    for (const ART_PART& part : parts) {
        ART_PART scaled = part;
        if (scale != 256) {
            const auto s = [scale](int16_t v) { return int16_t(MulDivRound(v, scale, 256)); };
            scaled.x = s(part.x), scaled.y = s(part.y), scaled.z = s(part.z);
            scaled.sx = std::max<int16_t>(1, s(part.sx));
            scaled.sy = std::max<int16_t>(1, s(part.sy));
            scaled.sz = std::max<int16_t>(1, s(part.sz));
        }
        AddPart(mesh, scaled, placement);
    }
}

/// The rendered picture placed in a 32-wide frame about its hot spot,
/// cut to its opaque rows.
ART_PICTURE InFrame(const ART_PICTURE& picture)
{
    ART_PICTURE frame;
    frame.width = kFrameWidth;
    frame.hot_x = kHotX;
    int top = picture.height, bottom = -1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.At(x, y) != 0 && x - picture.hot_x + kHotX >= 0 && x - picture.hot_x + kHotX < kFrameWidth) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (bottom < top) return {};
    frame.height = bottom - top + 1;
    frame.hot_y = picture.hot_y - top;
    frame.pixels.assign(size_t(frame.width) * size_t(frame.height), 0);
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const int fx = x - picture.hot_x + kHotX;
            if (fx >= 0 && fx < kFrameWidth)
                frame.pixels[size_t(y - top) * kFrameWidth + size_t(fx)] = picture.At(x, y);
        }
    return frame;
}

/// The pixel of a framed picture at (x, y) from the hot spot; 0 outside.
uint8_t PixelAt(const ART_PICTURE& picture, int x, int y)
{
    const int px = x + picture.hot_x, py = y + picture.hot_y;
    if (picture.Empty() || px < 0 || py < 0 || px >= picture.width || py >= picture.height) return 0;
    return picture.At(px, py);
}

/// Both pictures laid on one grid: the rows from the higher top to the
/// lower bottom, 32 wide; `pick` gives each pixel.
template <typename PICK>
ART_PICTURE Merged(const ART_PICTURE& a, const ART_PICTURE& b, PICK pick)
{
    const int top = std::min(a.Empty() ? 0 : -a.hot_y, b.Empty() ? 0 : -b.hot_y);
    const int bottom = std::max(a.Empty() ? 0 : a.height - a.hot_y, b.Empty() ? 0 : b.height - b.hot_y);
    ART_PICTURE merged;
    merged.width = kFrameWidth;
    merged.height = bottom - top;
    merged.hot_x = kHotX;
    merged.hot_y = -top;
    merged.pixels.assign(size_t(merged.width) * size_t(std::max(merged.height, 0)), 0);
    for (int y = top; y < bottom; ++y)
        for (int x = -kHotX; x < kFrameWidth - kHotX; ++x)
            merged.pixels[size_t(y - top) * kFrameWidth + size_t(x + kHotX)] = pick(PixelAt(a, x, y), PixelAt(b, x, y));
    return merged;
}

}  // namespace

ART_PICTURE BodyFrame(int build, int direction, int step)
{
    MESH mesh;
    AddFigure(mesh, BodyLook(build), WalkPose(step), direction);
    return InFrame(RenderMesh(mesh).picture);
}

ART_PICTURE DressedFrame(const WALKER_LOOK& look, int build, int direction, int step, ART_MATERIAL shirt)
{
    return InFrame(PosedFigure(look, build, direction, WalkPose(step), {kToolRaise, false}, shirt));
}

ART_PICTURE PosedFigure(const WALKER_LOOK& look, int build, int direction, const FIGURE_POSE& pose, TOOL_HOLD hold,
                        ART_MATERIAL shirt)
{
    FIGURE_LOOK figure = BodyLook(build, look.shirt != M::player ? look.shirt : shirt);
    figure.own_sleeves = true;
    figure.sleeves = shirt;
    figure.hat = look.hat;
    figure.hat_material = look.hat_material;
    FIGURE_HANDS hands;
    MESH mesh;
    AddFigure(mesh, figure, pose, direction, &hands);
    if (look.belt) {
        const POINT3 waist = {0, 0, hands.head_top - 11 * kSub};
        AddAt(mesh, {{SHAPE::box, look.trim, 0, 0, 0, int16_t(build == 0 ? 5 : 6), int16_t(build == 0 ? 7 : 9), 1, 0, 0, 0}},
              waist, direction);
    }
    if (!look.in_hand.empty()) {
        const int raise = hold.follows_arm ? hold.raise + hands.angle[1] : hold.raise - hands.angle[1];
        AddAt(mesh, Raised(look.in_hand, raise), hands.hand[1], direction);
    }
    if (!look.on_arm.empty()) {
        POINT3 at = hands.hand[0];
        at.y -= kSub;
        at.z -= 2 * kSub;
        AddAt(mesh, look.on_arm, at, direction);
    }
    // A load rides on the right shoulder beside the head, not on top of it.
    if (look.load >= 0) AddAt(mesh, WareParts(look.load), {0, 4 * kSub, hands.head_top - 6 * kSub}, direction, 150);
    return RenderMesh(mesh).picture;
}

ART_PICTURE OverlayFrame(const ART_PICTURE& dressed, const ART_PICTURE& body)
{
    const ART_PICTURE merged =
        Merged(dressed, body, [](uint8_t over, uint8_t under) { return over != under ? over : uint8_t(0); });
    return InFrame(merged);
}

ART_PICTURE ComposedFrame(const ART_PICTURE& body, const ART_PICTURE& overlay)
{
    return Merged(overlay, body, [](uint8_t over, uint8_t under) { return over != 0 ? over : under; });
}
