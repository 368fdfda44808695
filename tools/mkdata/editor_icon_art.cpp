// The editor's icons are drawn from a few shapes in the interface's fixed
// colours, so that they read the same under every climate's palette.
#include <algorithm>
#include <memory>

#include "engine/gfx/resource_archive.h"
#include "engine/gfx/simple_bob.h"
#include "tools/mkdata/art_colours.h"
#include "tools/mkdata/editor_cell_art.h"
#include "tools/mkdata/editor_icons.h"
#include "tools/mkdata/gui_archive.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/pixel_art.h"

namespace {

using namespace art_colour;

// Draws small pictures from rectangles, discs and peaks and puts them, together with the pictures
// of EditorCell, into an archive as sprites. A table pairs each number drawn here with a function;
// the lookup tries that table first and passes other numbers on to EditorCell. Filling the archive
// walks the sorted list of numbers and draws each picture afresh. Later shapes paint over earlier
// ones, so the order of calls within a drawing decides what stays visible.
constexpr int kToolIconWidth = 20;
constexpr int kToolIconHeight = 18;
constexpr int kMarkerWidth = 14;
constexpr int kMarkerHeight = 13;
constexpr int kSmallIconSide = 9;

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
    // The frame comes last because it runs over the outermost pixels of the four squares: they
    // span columns 2-17 and rows 1-16, just as the frame does.
    art.FrameRect(2, 1, 16, 16, black);
    return art;
}

PIXEL_ART Trees()
{
    PIXEL_ART art(kToolIconWidth, kToolIconHeight);
    // The trunk starts at row 10, inside the crown that is painted next, so no gap can show
    // between them.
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
    // The folded corner covers part of the frame, so it must follow FrameRect. The text lines
    // after it fall on rows 6, 9 and 12.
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
    // The width is the height plus one, so that both two-pixel strokes end in the corners: row 0
    // fills columns 0-1 and 12-13, row 6 fills columns 6-7 twice, where they cross, and row 12
    // swaps the sides.
    for (int i = 0; i < kMarkerHeight; ++i) {
        art.FillRect(i, i, 2, 1, Red(1));
        art.FillRect(kMarkerWidth - 2 - i, i, 2, 1, Red(1));
    }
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
    // Drawn after the disc, whose lowest row, 5 + 3 = 8, is also the bottom row of the frame.
    art.FrameRect(0, 0, kSmallIconSide, kSmallIconSide, Violet(1));
    return art;
}

// The function takes no arguments, which is why each nugget colour has a small function of its own
// around Nugget().
struct DRAWN_ICON {
    uint16_t number;
    PIXEL_ART (*draw)();
};

// Resource kinds 0-3 as the view draws them: 342, 341, 340, 343.
PIXEL_ART GoldNugget() { return Nugget(Yellow(0)); }
PIXEL_ART IronNugget() { return Nugget(Cyan(2)); }
PIXEL_ART CoalNugget() { return Nugget(Grey(3)); }
PIXEL_ART StoneNugget() { return Nugget(Grey(0)); }

// The order of entries is free, but a number must not also be one of EditorCellNumbers(): it would
// be listed twice, and this table's picture would hide the cell.
constexpr DRAWN_ICON kDrawnIcons[] = {
    {340, CoalNugget},  {341, IronNugget}, {342, GoldNugget},   {343, StoneNugget},
    {346, Trees},       {347, Resources},  {348, Terrain},      {349, Heights},
    {350, Headquarters}, {351, Rocks},     {352, Animals},      {353, NewMap},
    {354, HiddenMarker}, {355, Information}, {356, TreeMark},   {357, ObjectMark},
};

void AddArt(RESOURCE_ARCHIVE& archive, uint16_t number, const PIXEL_ART& art)
{
    // The hot spot is half the size, rounded down: (10, 9) for a 20 x 18 tool icon, (7, 6) for the
    // 14 x 13 marker.
    const OWNED<SIMPLE_BOB> sprite(
        new SIMPLE_BOB(art.MakeClip(), key, true, int16_t(art.Width() / 2), int16_t(art.Height() / 2)));
    archive.Add(sprite.get(), GuiIconName(number).c_str());
}

}  // namespace

std::vector<uint16_t> EditorIconNumbers()
{
    std::vector<uint16_t> numbers = EditorCellNumbers();
    for (const DRAWN_ICON& icon : kDrawnIcons) numbers.push_back(icon.number);
    // The drawn numbers are appended behind the cells' numbers, so only sorting gives the rising
    // order the header promises. Duplicates are kept.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

PIXEL_ART EditorIcon(uint16_t number)
{
    for (const DRAWN_ICON& icon : kDrawnIcons)
        if (icon.number == number) return icon.draw();
    return EditorCell(number);
}

void AddEditorIcons(RESOURCE_ARCHIVE& archive)
{
    for (uint16_t number : EditorIconNumbers()) AddArt(archive, number, EditorIcon(number));
}
