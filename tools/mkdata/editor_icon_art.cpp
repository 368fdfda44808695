// The editor's icons are drawn from a few shapes in the interface's fixed
// colours, so that they read the same under every climate's palette.
#include <memory>

#include "engine/gfx/resource_archive.h"
#include "engine/gfx/simple_bob.h"
#include "tools/mkdata/art_colours.h"
#include "tools/mkdata/editor_icons.h"
#include "tools/mkdata/gui_archive.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/pixel_art.h"

namespace {

using namespace art_colour;

constexpr int kToolIconWidth = 20;
constexpr int kToolIconHeight = 18;
constexpr int kCellSide = 32;
constexpr int kMarkerWidth = 14;
constexpr int kMarkerHeight = 13;
constexpr int kSmallIconSide = 9;

/// The cell ranges of the tool windows: terrain, trees, the object choices,
/// the brush and option cells.
struct CELL_RANGE {
    uint16_t first;
    uint16_t count;
};
constexpr CELL_RANGE kCellRanges[] = {{251, 16}, {271, 16}, {302, 7}, {320, 6}, {330, 8}};

void FillDisc(PIXEL_ART& art, int cx, int cy, int r, uint8_t colour)
{
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) art.Put(cx + x, cy + y, colour);
}

/// A triangle standing on its base from (left, bottom) to (right, bottom).
void FillPeak(PIXEL_ART& art, int left, int right, int top, int bottom, uint8_t colour)
{
    const int height = bottom - top;
    for (int y = top; y <= bottom; ++y) {
        const int half = (right - left) * (y - top) / (2 * (height > 0 ? height : 1));
        const int mid = (left + right) / 2;
        art.FillRect(mid - half, y, 2 * half + 1, 1, colour);
    }
}

PIXEL_ART Heights()
{
    PIXEL_ART art(kToolIconWidth, kToolIconHeight);
    FillPeak(art, 1, 17, 4, 16, Grey(2));
    FillPeak(art, 5, 13, 4, 8, white);
    art.FillRect(17, 2, 2, 8, Yellow(1));
    art.FillRect(15, 4, 6, 1, Yellow(1));
    return art;
}

PIXEL_ART Terrain()
{
    PIXEL_ART art(kToolIconWidth, kToolIconHeight);
    art.FillRect(2, 1, 8, 8, Green(1));
    art.FillRect(10, 1, 8, 8, Yellow(2));
    art.FillRect(2, 9, 8, 8, Blue(1));
    art.FillRect(10, 9, 8, 8, Grey(2));
    art.FrameRect(2, 1, 16, 16, black);
    return art;
}

PIXEL_ART Trees()
{
    PIXEL_ART art(kToolIconWidth, kToolIconHeight);
    art.FillRect(9, 10, 3, 7, Orange(3));
    FillDisc(art, 10, 7, 6, Green(2));
    FillDisc(art, 8, 5, 2, Green(0));
    return art;
}

PIXEL_ART Resources()
{
    PIXEL_ART art(kToolIconWidth, kToolIconHeight);
    FillPeak(art, 0, 19, 6, 17, Grey(3));
    FillDisc(art, 7, 13, 2, Yellow(0));
    FillDisc(art, 12, 11, 2, black);
    FillDisc(art, 13, 15, 1, Blue(2));
    return art;
}

PIXEL_ART Rocks()
{
    PIXEL_ART art(kToolIconWidth, kToolIconHeight);
    FillDisc(art, 8, 11, 6, Grey(2));
    FillDisc(art, 14, 13, 4, Grey(3));
    FillDisc(art, 6, 9, 2, Grey(0));
    return art;
}

PIXEL_ART Animals()
{
    PIXEL_ART art(kToolIconWidth, kToolIconHeight);
    art.FillRect(4, 7, 11, 5, Orange(2));
    art.FillRect(14, 4, 4, 4, Orange(2));
    for (int x : {4, 7, 11, 13}) art.FillRect(x, 12, 1, 5, Orange(3));
    art.Put(16, 5, black);
    return art;
}

PIXEL_ART Headquarters()
{
    PIXEL_ART art(kToolIconWidth, kToolIconHeight);
    art.FillRect(5, 1, 2, 16, Orange(3));
    art.FillRect(7, 1, 10, 7, Red(1));
    art.FillRect(2, 16, 8, 2, Grey(3));
    return art;
}

PIXEL_ART NewMap()
{
    PIXEL_ART art(kToolIconWidth, kToolIconHeight);
    art.FillRect(4, 1, 12, 16, white);
    art.FrameRect(4, 1, 12, 16, black);
    FillPeak(art, 12, 16, 1, 5, Grey(1));
    for (int y = 6; y < 15; y += 3) art.FillRect(6, y, 8, 1, Grey(2));
    return art;
}

PIXEL_ART Information()
{
    PIXEL_ART art(kToolIconWidth, kToolIconHeight);
    FillDisc(art, 10, 9, 8, Blue(2));
    art.FillRect(9, 3, 3, 2, white);
    art.FillRect(9, 7, 3, 8, white);
    return art;
}

/// Over a tool button: the tool's objects are hidden in the view.
PIXEL_ART HiddenMarker()
{
    PIXEL_ART art(kMarkerWidth, kMarkerHeight);
    for (int i = 0; i < kMarkerHeight; ++i) {
        art.FillRect(i, i, 2, 1, Red(1));
        art.FillRect(kMarkerWidth - 2 - i, i, 2, 1, Red(1));
    }
    return art;
}

/// A cell of a tool window: a raised square with a swatch of its own
/// colour, the ranges told apart by the swatch's shape.
PIXEL_ART Cell(int range, int index)
{
    PIXEL_ART art(kCellSide, kCellSide, face);
    art.Bevel(0, 0, kCellSide, kCellSide, 2, light, dark);
    const uint8_t colour = PlayerShade(index % 8, (index / 8 + range) % 4);
    if (range % 2 == 0)
        art.FillRect(6, 6, kCellSide - 12, kCellSide - 12, colour);
    else
        FillDisc(art, kCellSide / 2, kCellSide / 2, 10, colour);
    art.FrameRect(5, 5, kCellSide - 10, kCellSide - 10, black);
    return art;
}

/// A nugget of a resource kind over the landscape.
PIXEL_ART Nugget(uint8_t colour)
{
    PIXEL_ART art(kSmallIconSide, kSmallIconSide);
    FillDisc(art, 4, 4, 4, black);
    FillDisc(art, 4, 4, 3, colour);
    art.Put(3, 2, white);
    return art;
}

PIXEL_ART TreeMark()
{
    PIXEL_ART art(kSmallIconSide, kSmallIconSide);
    FillPeak(art, 0, 8, 0, 6, Green(2));
    art.FillRect(4, 6, 1, 3, Orange(3));
    return art;
}

PIXEL_ART ObjectMark()
{
    PIXEL_ART art(kSmallIconSide, kSmallIconSide);
    FillDisc(art, 4, 5, 3, Grey(2));
    art.FrameRect(0, 0, kSmallIconSide, kSmallIconSide, Violet(1));
    return art;
}

struct DRAWN_ICON {
    uint16_t number;
    PIXEL_ART (*draw)();
};

// Resource kinds 0-3 as the view draws them: 342, 341, 340, 343.
PIXEL_ART GoldNugget() { return Nugget(Yellow(0)); }
PIXEL_ART IronNugget() { return Nugget(Cyan(2)); }
PIXEL_ART CoalNugget() { return Nugget(Grey(3)); }
PIXEL_ART StoneNugget() { return Nugget(Grey(0)); }

constexpr DRAWN_ICON kDrawnIcons[] = {
    {340, CoalNugget},  {341, IronNugget}, {342, GoldNugget},   {343, StoneNugget},
    {346, Trees},       {347, Resources},  {348, Terrain},      {349, Heights},
    {350, Headquarters}, {351, Rocks},     {352, Animals},      {353, NewMap},
    {354, HiddenMarker}, {355, Information}, {356, TreeMark},   {357, ObjectMark},
};

void AddArt(RESOURCE_ARCHIVE& archive, uint16_t number, const PIXEL_ART& art)
{
    const OWNED<SIMPLE_BOB> sprite(
        new SIMPLE_BOB(art.MakeClip(), key, true, int16_t(art.Width() / 2), int16_t(art.Height() / 2)));
    archive.Add(sprite.get(), GuiIconName(number).c_str());
}

}  // namespace

std::vector<uint16_t> EditorIconNumbers()
{
    std::vector<uint16_t> numbers;
    for (const CELL_RANGE& range : kCellRanges)
        for (uint16_t i = 0; i < range.count; ++i) numbers.push_back(uint16_t(range.first + i));
    for (const DRAWN_ICON& icon : kDrawnIcons) numbers.push_back(icon.number);
    return numbers;
}

void AddEditorIcons(RESOURCE_ARCHIVE& archive)
{
    int range_index = 0;
    for (const CELL_RANGE& range : kCellRanges) {
        for (uint16_t i = 0; i < range.count; ++i) AddArt(archive, uint16_t(range.first + i), Cell(range_index, i));
        ++range_index;
    }
    for (const DRAWN_ICON& icon : kDrawnIcons) AddArt(archive, icon.number, icon.draw());
}
