// The desktop frame is the window frames' stone and gold on a larger scale:
// one profile across the 12-pixel border, lit on the top and left sides,
// and gold ornaments that the desktop lays over it.
#include "tools/mkdata/desktop_art.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tools/mkdata/art_colours.h"
#include "tools/mkdata/art_error.h"
#include "tools/mkdata/desktop_mask_table.h"

namespace {

using namespace art_colour;

// One step of the profile across the border: stone or gold at a
// brightness, or black.
struct PROFILE_STEP {
    char material;  ///< 's' stone, 'g' gold, 'k' black
    int level;
};

// From the screen edge (index 0) in to the landscape, as lit on the top and
// left sides; the bottom and right sides are this much darker.
const PROFILE_STEP kBorderProfile[kDesktopBorder] = {
    {'k', 0}, {'s', 215}, {'s', 180}, {'s', 170}, {'s', 130}, {'g', 240},
    {'g', 150}, {'s', 120}, {'s', 110}, {'s', 90}, {'s', 70}, {'k', 0},
};
constexpr int kShadeDrop = 45;

uint8_t BorderColour(int depth, bool shaded)
{
    const PROFILE_STEP& step = kBorderProfile[depth];
    const int level = std::max(step.level - (shaded ? kShadeDrop : 0), 0);
    if (step.material == 'g') return Gold(level);
    if (step.material == 's') return Stone(level);
    return black;
}

// Stone joints across the border, this far apart.
constexpr int kJointSpacing = 64;

constexpr int kCornerSide = 32;
constexpr int kCornerBar = 6;
constexpr int kPlateHeight = 20;
constexpr int kBottomPlateWidth = 128;
constexpr int kBottomPlateHeight = kBottomPlateMaxHeight;

const DESKTOP_MASK_SIZE* FindMask(const std::string& name)
{
    for (size_t i = 0; i < DESKTOP_MASK_SIZES_COUNT; ++i) {
        if (name == DESKTOP_MASK_SIZES[i].name) return &DESKTOP_MASK_SIZES[i];
    }
    return nullptr;
}

// The frame mask: each border pixel takes the profile colour of its depth
// below the nearest closed edge, so the corners are mitred.
PIXEL_ART Mask(const DESKTOP_MASK_SIZE& size)
{
    PIXEL_ART art(size.width, size.height);
    constexpr int kFar = 1 << 20;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int left = size.open_left ? kFar : x;
            const int right = size.open_right ? kFar : size.width - 1 - x;
            const int top = y;
            const int bottom = size.height - 1 - y;
            const int depth = std::min(std::min(left, right), std::min(top, bottom));
            if (depth >= kDesktopBorder) continue;
            const bool shaded = depth == right || depth == bottom;
            uint8_t colour = BorderColour(depth, shaded);
            // A joint line through the stone part of the long sides.
            const bool horizontal_side = depth == top || depth == bottom;
            const int along = horizontal_side ? x : y;
            if (depth >= 1 && depth <= 4 && along % kJointSpacing == kJointSpacing / 2) colour = Stone(70);
            art.Put(x, y, colour);
        }
    }
    return art;
}

// A small cut gem: outlined diamond of radius 3 around (cx, cy).
void Gem(PIXEL_ART& art, int cx, int cy, uint8_t light_colour, uint8_t colour, uint8_t dark_colour)
{
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const int distance = std::abs(dx) + std::abs(dy);
            if (distance == 4) art.Put(cx + dx, cy + dy, black);
            else if (distance < 4) art.Put(cx + dx, cy + dy, dx + dy < 0 ? light_colour : (dx + dy > 0 ? dark_colour : colour));
        }
    }
}

// The top-left corner ornament: a gold bracket along the border's inner
// edge with a red gem where its arms meet; the other corners mirror it.
PIXEL_ART CornerOrnament()
{
    PIXEL_ART art(kCornerSide, kCornerSide);
    for (int i = 0; i < kCornerSide; ++i) {
        // The arms thin out towards their ends.
        const int thickness = i < kCornerSide - 8 ? kCornerBar : kCornerBar - (i - (kCornerSide - 8)) / 2 - 1;
        for (int t = 0; t < thickness; ++t) {
            const uint8_t colour = t == 0 ? Gold(255) : (t == thickness - 1 ? Gold(110) : Gold(200 - 12 * t));
            art.Put(i, t, colour);
            art.Put(t, i, colour);
        }
        art.Put(i, thickness, black);
        art.Put(thickness, i, black);
    }
    art.FillRect(kCornerBar, kCornerBar, 1, 1, black);
    Gem(art, 6, 6, Red(0), Red(1), Red(3));
    return art;
}

// A gold-rimmed stone plate with cut corners.
PIXEL_ART Plate(int width, int height)
{
    PIXEL_ART art(width, height, Stone(120));
    art.Bevel(1, 1, width - 2, height - 2, 2, Gold(240), Gold(110));
    art.Bevel(3, 3, width - 6, height - 6, 1, Stone(70), Stone(170));
    art.FrameRect(0, 0, width, height, black);
    for (int corner = 0; corner < 4; ++corner) {
        const int x = corner % 2 == 0 ? 0 : width - 1;
        const int y = corner < 2 ? 0 : height - 1;
        art.Put(x, y, key);
    }
    return art;
}

// A title plate of split screens, wider on wider screens; the right
// screen's plate mirrors the left one's.
PIXEL_ART TitlePlate(int width, bool right_side)
{
    PIXEL_ART art = Plate(width, kPlateHeight);
    const int cy = kPlateHeight / 2;
    Gem(art, width / 2, cy, Blue(0), Blue(1), Blue(3));
    // Gold scrolls leading to the gem.
    for (int x = 14; x < width / 2 - 6; ++x) art.Put(x, cy, (x / 2) % 2 == 0 ? Gold(220) : Gold(140));
    for (int x = width / 2 + 6; x < width - 8; ++x) art.Put(x, cy, (x / 2) % 2 == 0 ? Gold(220) : Gold(140));
    Gem(art, 9, cy, Red(0), Red(1), Red(3));
    return right_side ? art.MirroredX() : art;
}

// The bottom-centre plate: three gems on stone, a sill in front of the
// button bar's lower edge, below the buttons' pictures.
PIXEL_ART BottomPlate()
{
    PIXEL_ART art = Plate(kBottomPlateWidth, kBottomPlateHeight);
    const int cy = kBottomPlateHeight / 2;
    Gem(art, kBottomPlateWidth / 2 - 24, cy, Red(0), Red(1), Red(3));
    Gem(art, kBottomPlateWidth / 2, cy, Gold(255), Gold(200), Gold(120));
    Gem(art, kBottomPlateWidth / 2 + 24, cy, Blue(0), Blue(1), Blue(3));
    return art;
}

int TitlePlateWidth(const std::string& name)
{
    // "dskov_6l", "dskov_8l", "dskov10l", "dskov12l" by resolution.
    const std::string resolution = name.substr(5, 2);
    if (resolution == "_6") return 120;
    if (resolution == "_8") return 140;
    if (resolution == "10") return 170;
    if (resolution == "12") return 200;
    return 0;
}

bool IsTitlePlate(const std::string& name)
{
    return name.size() == 8 && name.compare(0, 5, "dskov") == 0 && (name[7] == 'l' || name[7] == 'r') &&
           TitlePlateWidth(name) != 0;
}

bool IsCornerOrnament(const std::string& name)
{
    return name == "dskbobol" || name == "dskbobor" || name == "dskbobul" || name == "dskbobur";
}

}  // namespace

bool IsDesktopPicture(const char* name)
{
    const std::string picture(name);
    return FindMask(picture) != nullptr || IsCornerOrnament(picture) || IsTitlePlate(picture) ||
           picture == "dskbobic";
}

PIXEL_ART DrawDesktopPicture(const char* name)
{
    const std::string picture(name);
    if (const DESKTOP_MASK_SIZE* mask = FindMask(picture)) return Mask(*mask);
    if (IsCornerOrnament(picture)) {
        PIXEL_ART corner = CornerOrnament();
        if (picture[7] == 'r') corner = corner.MirroredX();
        if (picture[6] == 'u') corner = corner.MirroredY();
        return corner;
    }
    if (IsTitlePlate(picture)) return TitlePlate(TitlePlateWidth(picture), picture[7] == 'r');
    if (picture == "dskbobic") return BottomPlate();
    throw ART_ERROR("no such desktop picture");
}
