// Rendering in fixed steps: bounds, depth-buffered fill, quantisation,
// outline, shadow.
#include "tools/mkdata/art/art_render.h"

#include <algorithm>
#include <limits>

#include "tools/mkdata/art/art_math.h"
#include "tools/mkdata/art/triangle_raster.h"

namespace {

// The two add up to 255, so a face square to the light reaches the top of the range and one turned
// away stays at 72.
constexpr int kAmbient = 72;
constexpr int kDiffuse = 183;
/// Towards the viewer: (0, cos, sin) of the view in the projection's fractions.
constexpr POINT3 kTowardsViewer = {0, kRiseNumerator * kDepthDenominator, kDepthNumerator * kRiseDenominator};

struct NORMAL {
    int64_t x, y, z;
};

// The cross product of two edges, flipped when it points away from the viewer, so the winding of
// the corners does not matter unless the face is seen edge-on. It is not scaled to unit length:
// callers compare it with Length. A triangle without area gives the zero vector.
NORMAL FacingNormal(const MESH_TRIANGLE& t)
{
    const int64_t ux = t.corner[1].x - t.corner[0].x, uy = t.corner[1].y - t.corner[0].y, uz = t.corner[1].z - t.corner[0].z;
    const int64_t vx = t.corner[2].x - t.corner[0].x, vy = t.corner[2].y - t.corner[0].y, vz = t.corner[2].z - t.corner[0].z;
    NORMAL n = {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
    if (n.y * kTowardsViewer.y + n.z * kTowardsViewer.z < 0)
        n = {-n.x, -n.y, -n.z};
    return n;
}

int64_t Length(const NORMAL& n)
{
    // The components reach about 2^26; their squares stay inside 64 bits.
    return IntegerRoot(n.x * n.x + n.y * n.y + n.z * n.z);
}

// Inclusive bounds in whole pixels. They start inverted, so the first point taken sets all four
// sides and an untouched value reads as empty.
struct BOUNDS {
    int32_t left = std::numeric_limits<int32_t>::max();
    int32_t top = std::numeric_limits<int32_t>::max();
    int32_t right = std::numeric_limits<int32_t>::min();
    int32_t bottom = std::numeric_limits<int32_t>::min();

    void Take(const SCREEN_POINT& p)
    {
        left = std::min(left, FloorPixel(p.x));
        top = std::min(top, FloorPixel(p.y));
        right = std::max(right, FloorPixel(p.x));
        bottom = std::max(bottom, FloorPixel(p.y));
    }
    bool Empty() const { return left > right; }
};

SCREEN_TRIANGLE ProjectTriangle(const POINT3 (&corner)[3])
{
    return {Project(corner[0]), Project(corner[1]), Project(corner[2])};
}

SCREEN_TRIANGLE ShadowTriangle(const MESH_TRIANGLE& t)
{
    return {Project(ShadowOnGround(t.corner[0])), Project(ShadowOnGround(t.corner[1])),
            Project(ShadowOnGround(t.corner[2]))};
}

/// What lies flat on the ground (soil of a field) throws no shadow.
bool CastsShadow(const MESH_TRIANGLE& t)
{
    // One corner more than 1 px up is enough; the triangle then throws its whole shadow, low
    // corners included.
    return t.corner[0].z > kSub || t.corner[1].z > kSub || t.corner[2].z > kSub;
}

// Both ends of the bounds are inclusive, hence 3 and not 2: columns 0 to 9 give a buffer that
// starts at -1 and is 12 wide.
FRAGMENT_BUFFER BufferAround(const BOUNDS& b)
{
    // One pixel more on each side for the outline.
    return FRAGMENT_BUFFER(b.left - 1, b.top - 1, b.right - b.left + 3, b.bottom - b.top + 3);
}

ART_PICTURE PictureOf(const FRAGMENT_BUFFER& buffer)
{
    ART_PICTURE picture;
    picture.width = buffer.Width();
    picture.height = buffer.Height();
    // The model's origin projects to screen (0, 0), so a buffer starting at column -16 has it in
    // picture column 16.
    picture.hot_x = -buffer.Left();
    picture.hot_y = -buffer.Top();
    picture.pixels.assign(size_t(picture.width) * size_t(picture.height), 0);
    return picture;
}

// Neighbours are tried left, right, above, below, and the first covered one gives the colour, so
// where two materials meet the order decides. Diagonal neighbours do not count.
uint8_t OutlineColour(const FRAGMENT_BUFFER& buffer, int32_t x, int32_t y)
{
    static constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : kSteps) {
        if (buffer.Covered(x + step[0], y + step[1]))
            return MaterialOutline(ART_MATERIAL(buffer.At(x + step[0], y + step[1]).material));
    }
    return 0;
}

ART_PICTURE QuantisedPicture(const FRAGMENT_BUFFER& buffer, bool outline)
{
    ART_PICTURE picture = PictureOf(buffer);
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            const int32_t sx = x + buffer.Left(), sy = y + buffer.Top();
            uint8_t& pixel = picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)];
            if (buffer.Covered(sx, sy)) {
                const FRAGMENT& f = buffer.At(sx, sy);
                pixel = MaterialColour(ART_MATERIAL(f.material), f.level);
            } else if (outline) {
                // Coverage comes from the buffer, not from the picture being written, so outline
                // pixels cannot breed further ones and the line stays 1 px wide.
                pixel = OutlineColour(buffer, sx, sy);
            }
        }
    }
    return picture;
}

}  // namespace

uint8_t FaceLevel(const MESH_TRIANGLE& triangle)
{
    const NORMAL n = FacingNormal(triangle);
    const int64_t length = Length(n);
    if (length == 0)
        return uint8_t(kAmbient);
    // The light's length in 1/16, so that its root keeps four more bits.
    const int64_t light_length16 =
        IntegerRoot((int64_t{kShadeX} * kShadeX + int64_t{kShadeY} * kShadeY + int64_t{kShadeZ} * kShadeZ) * 256);
    const int64_t dot = n.x * kShadeX + n.y * kShadeY + n.z * kShadeZ;
    if (dot <= 0)
        return uint8_t(kAmbient);
    // The factor 16 cancels the one in light_length16. A level roof has dot = 16 * length and a
    // light length of 334, which gives 72 + 16 * 183 * 16 / 334 = 212. Both roots round down, so
    // the quotient can come out slightly high; the cap keeps it from wrapping in uint8_t.
    return uint8_t(std::min<int64_t>(255, kAmbient + dot * kDiffuse * 16 / (length * light_length16)));
}

bool FaceHoldsSnow(const MESH_TRIANGLE& triangle)
{
    const NORMAL n = FacingNormal(triangle);
    // The upward share of the normal must exceed 0.55, a slope of up to about 56 degrees: a
    // 45-degree roof (0.71) holds snow, a 60-degree one (0.5) does not.
    return n.z > 0 && n.z * 100 > Length(n) * 55;
}

ART_RENDER RenderMesh(const MESH& mesh, const RENDER_OPTIONS& options)
{
    BOUNDS body, shade;
    for (const MESH_TRIANGLE& t : mesh) {
        for (const POINT3& p : t.corner) {
            body.Take(Project(p));
            if (CastsShadow(t))
                shade.Take(Project(ShadowOnGround(p)));
        }
    }
    ART_RENDER out;
    // An empty mesh must leave here, as BufferAround would do arithmetic on the inverted starting
    // limits and overflow.
    if (body.Empty())
        return out;
    FRAGMENT_BUFFER buffer = BufferAround(body);
    // When nothing casts a shadow, the body's bounds merely give the buffer a valid size; it stays
    // uncovered and is cropped to an empty picture.
    FRAGMENT_BUFFER shadow = BufferAround(shade.Empty() ? body : shade);
    for (const MESH_TRIANGLE& t : mesh) {
        ART_MATERIAL material = t.material;
        // Drying comes before the snow test, so in winter dry leaves on upward faces still turn
        // white.
        if (options.dry && material == ART_MATERIAL::foliage)
            material = ART_MATERIAL::foliage_dry;
        if (options.winter && material != ART_MATERIAL::player && material != ART_MATERIAL::ember &&
            material != ART_MATERIAL::fire && material != ART_MATERIAL::water && FaceHoldsSnow(t))
            material = ART_MATERIAL::snow;
        RasteriseTriangle(buffer, ProjectTriangle(t.corner), uint8_t(material), FaceLevel(t));
        if (CastsShadow(t))
            RasteriseTriangle(shadow, ShadowTriangle(t), 0, 0);
    }
    out.picture = CropPicture(QuantisedPicture(buffer, options.outline));
    ART_PICTURE mask = PictureOf(shadow);
    for (int32_t y = 0; y < mask.height; ++y)
        for (int32_t x = 0; x < mask.width; ++x)
            mask.pixels[size_t(y) * size_t(mask.width) + size_t(x)] =
                shadow.Covered(x + shadow.Left(), y + shadow.Top()) ? 1 : 0;
    out.shadow = CropPicture(mask);
    return out;
}

ART_PICTURE CropPicture(const ART_PICTURE& picture)
{
    // Inverted start again: right stays -1 unless an opaque pixel is found.
    int32_t left = picture.width, top = picture.height, right = -1, bottom = -1;
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            if (picture.At(x, y) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    ART_PICTURE out;
    if (right < 0)
        return out;
    out.width = right - left + 1;
    out.height = bottom - top + 1;
    // The hot spot moves with the cut and may end up outside the picture, even negative, when the
    // model stands away from its origin.
    out.hot_x = picture.hot_x - left;
    out.hot_y = picture.hot_y - top;
    out.pixels.reserve(size_t(out.width) * size_t(out.height));
    for (int32_t y = top; y <= bottom; ++y)
        for (int32_t x = left; x <= right; ++x) out.pixels.push_back(picture.At(x, y));
    return out;
}
