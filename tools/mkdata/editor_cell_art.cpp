/*
 * Draws the numbered pictures of the editor's tool cells. EditorCell finds the range in
 * kCellRanges that holds the number, starts from the blank square of EmptyCell and hands the
 * picture, with an index counted from the range's start, to that range's draw function. The draw
 * functions turn the index into a row of a look table or a branch, then paint with a few shape
 * helpers. Later shapes overwrite earlier ones, so the order of calls inside a picture is from
 * back to front. EditorCellNumbers walks the same table, which keeps the listed numbers and the
 * drawable ones equal. The state kept between calls is the cache of texture pages.
 */
#include "tools/mkdata/editor_cell_art.h"

#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tools/mkdata/art_colours.h"
#include "tools/mkdata/texture_layout.h"
#include "tools/mkdata/texture_page.h"
#include "ui/landscape/terrain_tables.h"

namespace {

using namespace art_colour;

constexpr int kInside = 3;  ///< the first pixel inside the cell's bevel
// 32 - 2 * 3 = 26, so the inside covers pixels 3 to 28 in both directions.
constexpr int kInsideSide = kEditorCellSide - 2 * kInside;

PIXEL_ART EmptyCell()
{
    PIXEL_ART art(kEditorCellSide, kEditorCellSide, face);
    art.Bevel(0, 0, kEditorCellSide, kEditorCellSide, 2, light, dark);
    return art;
}

/// A filled ellipse with half axes rx, ry around (cx, cy).
void FillOval(PIXEL_ART& art, int cx, int cy, int rx, int ry, uint8_t colour)
{
    // The ellipse equation is multiplied out by rx² * ry², so the test stays in integers and a
    // half axis of 0 divides nothing: it leaves a straight line one pixel thick.
    for (int y = -ry; y <= ry; ++y)
        for (int x = -rx; x <= rx; ++x)
            if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry) art.Put(cx + x, cy + y, colour);
}

// Terrain: each cell shows the texture the landscape draws its terrain type
// with in the cell's climate, cut from the middle of the type's place in the
// climate's texture page.

constexpr uint8_t kMixedMeadow = 0xFF;
/// The terrain types of the terrain window's cells, in the order of the
/// editor's terrain table (the steppe has the first 16); the captions name
/// them in the same order.
constexpr uint8_t kTerrainCellTypes[] = {2, 4, 3, 15, 1, 11, 12, 13, 0, 8, 9, 10, 14, 18, 5, 16, kMixedMeadow};
/// The meadows the random mix paints, side by side in its cell.
constexpr uint8_t kMixedMeadowTypes[] = {8, 9, 10};

// Makes a climate's page on first use and keeps it, since all terrain cells of that climate cut
// from the same page. An empty vector means "not made yet". The climate indexes the array directly
// and must be 0 to 2; the returned reference stays valid because the array is static and a filled
// page is not replaced.
const std::vector<uint8_t>& TexturePage(int climate)
{
    static std::vector<uint8_t> pages[3];
    std::vector<uint8_t>& page = pages[climate];
    if (page.empty()) page = MakeTexturePage(climate);
    return page;
}

/// Columns `first` to `last` of the cell's inside from the middle of the
/// type's texels.
void CopyTexture(PIXEL_ART& art, const std::vector<uint8_t>& page, uint8_t type, int first, int last)
{
    const TEXEL_BOX box = TerrainTextureBox(type);
    // The box's right and bottom edges are inclusive, hence the + 1. Half of what the box has
    // beyond 26 texels becomes the margin: a box 48 wide gives (48 - 26) / 2 = 11, so texels 11 to
    // 36 of it are used. A box narrower than 26 would give a negative margin and read its
    // neighbours' texels.
    const int left = box.left + (box.right - box.left + 1 - kInsideSide) / 2;
    const int top = box.top + (box.bottom - box.top + 1 - kInsideSide) / 2;
    for (int y = 0; y < kInsideSide; ++y)
        for (int x = first; x <= last; ++x)
            art.Put(kInside + x, kInside + y, page[size_t(top + y) * texture_layout::page_side + size_t(left + x)]);
}

template <int kClimate>
void Terrain(PIXEL_ART& art, int cell)
{
    const std::vector<uint8_t>& page = TexturePage(kClimate);
    // The mix marker is not a terrain type and must be caught before TerrainTextureBox sees it. It
    // stands last in the table, so the steppe's range leaves it out by being one shorter.
    if (kTerrainCellTypes[cell] != kMixedMeadow) {
        CopyTexture(art, page, kTerrainCellTypes[cell], 0, kInsideSide - 1);
        return;
    }
    constexpr int kBands = int(std::size(kMixedMeadowTypes));
    // Each band ends one column before the next begins, both computed from the same product, so
    // rounding leaves no gap: 26 columns in 3 bands give 0-7, 8-16 and 17-25.
    for (int band = 0; band < kBands; ++band)
        CopyTexture(art, page, kMixedMeadowTypes[band], band * kInsideSide / kBands,
                    (band + 1) * kInsideSide / kBands - 1);
}

// Trees: the shapes of the species the tree window offers, in the foliage
// and wood ramps the landscape's trees are drawn in.

enum class TREE_SHAPE : uint8_t { round, conifer, birch, palm, cypress, fruit, grove };

// Snow is painted in two places: Conifer puts it on each tier, while DrawTree adds one cap for the
// other shapes.
struct TREE_LOOK {
    TREE_SHAPE shape;
    int leaf;   ///< foliage brightness
    bool snow;  ///< snow on the branches (winter kinds)
};

/// The tree pictures from 300 on, by the species they plant: 300 fir,
/// 301 oak, 302 cypress, 303 fruit tree, 304 maple, 305 birch, 306 pine,
/// 307 beech, 308 palm, 309 and 310 the steppe's pine and oak.
constexpr TREE_LOOK kTreeLooks[] = {
    {TREE_SHAPE::conifer, 60, false}, {TREE_SHAPE::round, 120, false},   {TREE_SHAPE::cypress, 80, false},
    {TREE_SHAPE::fruit, 140, false},  {TREE_SHAPE::round, 200, false},   {TREE_SHAPE::birch, 170, false},
    {TREE_SHAPE::conifer, 90, false}, {TREE_SHAPE::round, 160, false},   {TREE_SHAPE::palm, 150, false},
    {TREE_SHAPE::conifer, 130, false}, {TREE_SHAPE::round, 150, false},
};

/// From 320 on: the mixed forest and the random tree, then the snowy trees.
constexpr TREE_LOOK kMixedTreeLooks[] = {
    {TREE_SHAPE::grove, 120, false}, {TREE_SHAPE::grove, 170, false}, {TREE_SHAPE::conifer, 70, true},
    {TREE_SHAPE::round, 110, true},  {TREE_SHAPE::conifer, 110, true}, {TREE_SHAPE::round, 190, true},
};

// x is the middle of the three columns, and the row `bottom` is included.
void Trunk(PIXEL_ART& art, int x, int top, int bottom, uint8_t colour)
{
    art.FillRect(x - 1, top, 3, bottom - top + 1, colour);
    art.Put(x + 1, top, Wood(40));
}

/// A crown of foliage lit from the upper left.
void Crown(PIXEL_ART& art, int cx, int cy, int r, int leaf)
{
    // The shadow disc comes first and the two brighter ones shift up and left over it. With r = 8
    // at (16, 12) they are radius 6 at (14, 10) and radius 2 at (12, 8). The highlight asks for
    // leaf + 50, so the brightest look, 200, reaches 250.
    FillDisc(art, cx, cy, r, Leaf(leaf - 50));
    FillDisc(art, cx - r / 4, cy - r / 4, r * 3 / 4, Leaf(leaf));
    FillDisc(art, cx - r / 2, cy - r / 2, r / 3, Leaf(leaf + 50));
}

// Three overlapping peaks, each lower one wider by a pixel on both sides, 20 darker and painted
// over the base of the one above. The trunk goes first so that the lowest peak hides its top.
void Conifer(PIXEL_ART& art, int cx, int top, int bottom, int half, int leaf, bool snow)
{
    Trunk(art, cx, bottom - 3, bottom, Wood(70));
    for (int tier = 0; tier < 3; ++tier) {
        // For top 4 and bottom 28 the tiers start at rows 4, 9 and 14 and are 12 high, so the last
        // ends at row 26 and two rows of trunk remain visible.
        const int t = top + tier * (bottom - top - 4) / 4;
        FillPeak(art, cx - half + 2 * (2 - tier) / 2, cx + half - 2 * (2 - tier) / 2, t, t + (bottom - top) / 2,
                 Leaf(leaf - 20 * tier));
        // Painted after its own tier; the next tier starts further down and does not cover it.
        if (snow) art.FillRect(cx - 1, t + 1, 3, 1, white);
    }
}

void DrawTree(PIXEL_ART& art, const TREE_LOOK& look)
{
    // Row 28 is the last row of the cell's inside, so the trees stand on its lower edge.
    constexpr int kFoot = 28;
    switch (look.shape) {
    case TREE_SHAPE::round:
        Trunk(art, 16, 16, kFoot, Wood(80));
        Crown(art, 16, 12, 8, look.leaf);
        break;
    case TREE_SHAPE::fruit:
        Trunk(art, 16, 17, kFoot, Wood(80));
        Crown(art, 16, 13, 8, look.leaf);
        // A non-negative noise value puts each fruit in columns 11-20 and rows 8-17. The whole
        // square lies in the crown: its farthest corner, (11, 8), is 25 + 25 = 50 from the centre
        // against 8 * 8 = 64.
        for (int i = 0; i < 6; ++i) art.Put(11 + PixelNoise(i, 1, 7) % 10, 8 + PixelNoise(i, 2, 7) % 10, Red(1));
        break;
    case TREE_SHAPE::conifer:
        Conifer(art, 16, 4, kFoot, 9, look.leaf, look.snow);
        break;
    case TREE_SHAPE::birch:
        Trunk(art, 16, 10, kFoot, white);
        // Bark marks at rows 12, 16, 20 and 24 alternate between columns 16 and 15. The foliage
        // painted next reaches row 17, which leaves the lower two in sight.
        for (int y = 12; y < kFoot; y += 4) art.Put(15 + (y / 4) % 2, y, black);
        FillOval(art, 16, 10, 6, 7, Leaf(look.leaf - 40));
        FillOval(art, 15, 9, 4, 5, Leaf(look.leaf));
        break;
    case TREE_SHAPE::palm:
        // The trunk leans right by one column for every eight rows: it starts at column 15 on the
        // ground and is at 17 at the top, under the middle of the fronds.
        for (int y = 10; y <= kFoot; ++y) art.FillRect(15 + (kFoot - y) / 8, y, 2, 1, Wood(110 + (y % 3) * 20));
        for (int x = -9; x <= 9; ++x) {
            // The fronds fall away as a parabola: 0 at the middle, 81 / 12 = 6 rows at the tips.
            const int droop = x * x / 12;
            art.Put(17 + x, 9 + droop, Leaf(look.leaf));
            art.Put(17 + x, 10 + droop, Leaf(look.leaf - 50));
        }
        FillOval(art, 17, 8, 3, 2, Leaf(look.leaf + 30));
        for (int i = 0; i < 3; ++i) art.Put(15 + 2 * i, 11, Wood(60));
        break;
    case TREE_SHAPE::cypress:
        Trunk(art, 16, 24, kFoot, Wood(70));
        FillOval(art, 16, 14, 4, 11, Leaf(look.leaf - 30));
        FillOval(art, 15, 13, 2, 9, Leaf(look.leaf));
        break;
    case TREE_SHAPE::grove:
        Trunk(art, 10, 17, kFoot, Wood(80));
        Crown(art, 10, 13, 6, look.leaf);
        Conifer(art, 22, 6, kFoot - 1, 6, look.leaf - 50, false);
        break;
    }
    // The cap's rows 5 and 6 suit the round crown, whose top is row 4. The look tables give snow
    // to round trees and conifers alone; another snowy shape would need its own place for the cap.
    if (look.snow && look.shape != TREE_SHAPE::conifer) art.FillRect(12, 5, 7, 2, white);
}

// Resources: a sign post as the world's resource marks show it, its board
// holding the ore (gold, iron, coal, granite), or the brush's add, remove,
// mixed and unmarked choices.

void DrawSign(PIXEL_ART& art, int cell)
{
    art.FillRect(15, 16, 3, 13, Wood(70));
    art.FillRect(6, 5, 21, 13, Wood(150));
    art.FrameRect(6, 5, 21, 13, Wood(50));
    const uint8_t ores[4] = {Gold(200), ArtRampShade(ART_RAMP::slate, 120), black, Stone(200)};
    if (cell < 4) {
        FillDisc(art, 16, 11, 4, ores[cell]);
        art.Put(15, 9, white);
        // Granite shows its grain, so that it is not taken for iron.
        if (cell == 3)
            for (int i = 0; i < 6; ++i) art.Put(13 + PixelNoise(i, 1, 5) % 7, 8 + PixelNoise(i, 2, 5) % 7, Stone(60));
        return;
    }
    if (cell == 6) {
        for (int i = 0; i < 4; ++i) FillDisc(art, 10 + 4 * i, 11, 2, ores[i]);
        return;
    }
    if (cell == 7) {
        for (int y = 8; y < 16; y += 3) art.FillRect(9, y, 15, 1, Wood(60));
        return;
    }
    // Cells 4 and 5 share the horizontal bar; the upright added for 4 crosses it at (16, 11), the
    // middle of the board.
    const uint8_t mark = cell == 4 ? Green(1) : Red(1);
    art.FillRect(10, 10, 13, 3, mark);
    if (cell == 4) art.FillRect(15, 7, 3, 9, mark);
}

// Decorations: rocks, a bush, flowers and mushrooms on a tuft of ground.

void Boulder(PIXEL_ART& art, int cx, int cy, int rx, int ry, ART_RAMP ramp = ART_RAMP::stone)
{
    FillOval(art, cx, cy, rx, ry, ArtRampShade(ramp, 80));
    FillOval(art, cx - rx / 4, cy - ry / 4, rx * 3 / 4, ry * 3 / 4, ArtRampShade(ramp, 150));
    // The + 1 keeps the highlight from shrinking to a dot on small rocks: a half axis of 3 gives 3
    // / 4 + 1 = 1.
    FillOval(art, cx - rx / 2, cy - ry / 2, rx / 4 + 1, ry / 4 + 1, ArtRampShade(ramp, 220));
}

void Bush(PIXEL_ART& art, int leaf)
{
    FillDisc(art, 11, 20, 6, Leaf(leaf - 50));
    FillDisc(art, 20, 19, 7, Leaf(leaf - 20));
    FillDisc(art, 17, 15, 5, Leaf(leaf + 30));
}

void Ruin(PIXEL_ART& art)
{
    art.FillRect(6, 12, 6, 14, Stone(150));
    art.FillRect(12, 18, 14, 8, Stone(120));
    art.FillRect(20, 9, 6, 17, Stone(170));
    for (int y = 14; y < 26; y += 4) art.FillRect(6, y, 20, 1, Stone(70));
    // The doorway is painted after the joints so that the one at row 22 does not run across it.
    art.FillRect(14, 20, 4, 6, black);
}

// A picture's number comes from its place in kDecorations or kWinterDecorations, not from the
// order here.
enum class DECORATION : uint8_t {
    small_rock, rock, large_rock, rock_field, bush, flowers, mushrooms, stump, ruin, cactus,
    ice_rock, snowy_rock, large_ice_rock, frozen_bush, snow_drift, snowy_ruin,
};

void DrawDecoration(PIXEL_ART& art, DECORATION decoration)
{
    // The ground goes first, so that whatever stands on it covers its middle.
    FillOval(art, 16, 26, 12, 3, ArtRampShade(ART_RAMP::grass, 90));
    switch (decoration) {
    case DECORATION::small_rock:
        Boulder(art, 16, 22, 5, 4);
        break;
    case DECORATION::rock:
        Boulder(art, 16, 19, 8, 7);
        break;
    case DECORATION::large_rock:
        Boulder(art, 18, 17, 11, 10);
        Boulder(art, 8, 23, 4, 3);
        break;
    case DECORATION::rock_field:
        for (int i = 0; i < 5; ++i) Boulder(art, 7 + 5 * i, 18 + (i % 2) * 5, 3, 3);
        break;
    case DECORATION::bush:
        Bush(art, 100);
        break;
    case DECORATION::flowers:
        for (int i = 0; i < 7; ++i) {
            const int x = 7 + i * 3, top = 14 + PixelNoise(i, 1, 3) % 6;
            // The height 26 - top ends every stem at row 25, however high its flower sits.
            art.FillRect(x, top, 1, 26 - top, Leaf(90));
            FillDisc(art, x, top, 1, i % 2 ? Gold(220) : Red(1));
        }
        break;
    case DECORATION::mushrooms:
        for (int i = 0; i < 3; ++i) {
            const int x = 9 + i * 7, top = 16 + (i % 2) * 3;
            art.FillRect(x - 1, top, 3, 26 - top, white);
            FillOval(art, x, top, 4, 2, i == 1 ? Wood(120) : Red(2));
            art.Put(x - 1, top - 1, white);
        }
        break;
    case DECORATION::stump:
        art.FillRect(11, 16, 10, 10, Wood(90));
        FillOval(art, 16, 16, 5, 2, Wood(190));
        art.Put(16, 16, Wood(90));
        art.FillRect(8, 24, 4, 2, Wood(70));
        break;
    case DECORATION::ruin:
        Ruin(art);
        break;
    case DECORATION::cactus:
        art.FillRect(14, 6, 5, 20, Leaf(110));
        art.FillRect(8, 12, 6, 3, Leaf(100));
        art.FillRect(8, 8, 3, 5, Leaf(100));
        art.FillRect(19, 15, 5, 3, Leaf(100));
        art.FillRect(21, 10, 3, 6, Leaf(100));
        art.FillRect(15, 6, 1, 20, Leaf(170));
        break;
    case DECORATION::ice_rock:
        Boulder(art, 16, 20, 7, 6, ART_RAMP::blue);
        break;
    case DECORATION::snowy_rock:
        Boulder(art, 16, 19, 8, 7);
        FillOval(art, 15, 13, 6, 2, white);
        break;
    case DECORATION::large_ice_rock:
        Boulder(art, 18, 17, 11, 10, ART_RAMP::blue);
        FillOval(art, 16, 9, 6, 2, white);
        break;
    case DECORATION::frozen_bush:
        Bush(art, 80);
        for (int i = 0; i < 8; ++i) art.Put(8 + PixelNoise(i, 1, 9) % 17, 12 + PixelNoise(i, 2, 9) % 12, white);
        FillOval(art, 17, 11, 4, 1, white);
        break;
    case DECORATION::snow_drift:
        FillOval(art, 14, 22, 11, 5, ArtRampShade(ART_RAMP::snow, 200));
        FillOval(art, 12, 20, 7, 3, ArtRampShade(ART_RAMP::snow, 250));
        break;
    case DECORATION::snowy_ruin:
        Ruin(art);
        // The caps follow the tops of Ruin's blocks: each starts one row above, at 11 for the left
        // pillar (12), 8 for the right (9) and 17 for the wall (18). A change to Ruin has to be
        // repeated here.
        for (int x : {6, 20}) art.FillRect(x, x == 6 ? 11 : 8, 6, 2, white);
        art.FillRect(12, 17, 8, 1, white);
        break;
    }
}

/// The decoration pictures from 360 on, then those from 380 on.
constexpr DECORATION kDecorations[] = {
    DECORATION::small_rock, DECORATION::rock,      DECORATION::large_rock, DECORATION::rock_field,
    DECORATION::bush,       DECORATION::flowers,   DECORATION::mushrooms,  DECORATION::stump,
    DECORATION::ruin,       DECORATION::cactus,
};
constexpr DECORATION kWinterDecorations[] = {
    DECORATION::ice_rock,    DECORATION::snowy_rock, DECORATION::large_ice_rock,
    DECORATION::frozen_bush, DECORATION::snow_drift, DECORATION::snowy_ruin,
};

// Animals: side views facing right.

struct ANIMAL_LOOK {
    int body_length;  ///< half length of the body
    int body_height;  ///< half height
    int leg;          ///< leg length below the body
    uint8_t colour;
    uint8_t belly;
    bool long_ears;
    bool antlers;
    bool bushy_tail;
};

void DrawQuadruped(PIXEL_ART& art, const ANIMAL_LOOK& look)
{
    // The body's height is worked out from the feet, so every animal stands on row 27: the hare's
    // centre is at 27 - 3 - 3 = 21, the stag's at 27 - 8 - 5 = 14.
    const int foot = 27, cy = foot - look.leg - look.body_height, cx = 15;
    // The legs start at the body's centre line and are painted before it, so no gap can show
    // between them.
    for (int x : {cx - look.body_length + 2, cx - look.body_length + 4, cx + look.body_length - 4, cx + look.body_length - 2})
        art.FillRect(x, cy, 1, foot - cy + 1, look.colour);
    FillOval(art, cx, cy, look.body_length, look.body_height, look.colour);
    FillOval(art, cx, cy + look.body_height / 2, look.body_length - 2, look.body_height / 2, look.belly);
    // The head moves out with the body. The stag's half length of 9 puts it at column 25 and its
    // nose at 28, the last inside column, so a longer body would run into the bevel.
    const int hx = cx + look.body_length + 1, hy = cy - look.body_height;
    FillOval(art, hx, hy, 3, 2, look.colour);
    art.Put(hx + 1, hy - 1, black);
    if (look.long_ears) art.FillRect(hx - 2, hy - 8, 2, 7, look.colour);
    else art.FillRect(hx - 1, hy - 4, 1, 3, look.colour);
    if (look.antlers) {
        art.FillRect(hx - 2, hy - 7, 1, 6, Wood(160));
        for (int y : {hy - 7, hy - 4}) art.FillRect(hx - 6, y, 4, 1, Wood(160));
        art.FillRect(hx - 1, hy - 6, 3, 1, Wood(160));
    }
    if (look.bushy_tail) FillOval(art, cx - look.body_length - 3, cy, 4, 2, look.colour);
    else art.Put(cx - look.body_length - 1, cy - 1, look.colour);
}

void DrawDuck(PIXEL_ART& art)
{
    FillOval(art, 16, 26, 12, 2, Cloth(120));
    FillOval(art, 15, 21, 8, 4, Wood(150));
    FillOval(art, 22, 14, 3, 3, Green(2));
    art.FillRect(25, 14, 3, 2, Yellow(1));
    art.Put(23, 13, black);
    art.FillRect(20, 17, 2, 3, Green(2));
    art.FillRect(10, 19, 8, 1, Wood(90));
}

// Must stay the index of the duck's row in DrawAnimal's table; that row of zeros only holds the
// place, so that rows and cell indices agree.
constexpr int kDuck = 5;

void DrawAnimal(PIXEL_ART& art, int cell)
{
    if (cell == kDuck) {
        DrawDuck(art);
        return;
    }
    const ANIMAL_LOOK looks[] = {
        {5, 3, 3, Wood(140), Wood(200), true, false, false},       // hare
        {7, 3, 4, Orange(1), white, false, false, true},          // fox
        {8, 5, 3, Wood(60), Wood(90), false, false, false},        // boar
        {8, 4, 7, Wood(120), Wood(180), false, false, false},      // deer
        {9, 5, 8, Wood(100), Wood(160), false, true, false},       // stag
        {0, 0, 0, 0, 0, false, false, false},                      // duck, drawn apart
    };
    DrawQuadruped(art, looks[cell]);
}

// A run of consecutive numbers, `first` to `first + count - 1`. The draw functions do not check
// their index, so `count` must not exceed what they can draw. Most counts come from the table's
// size; those of the signs and animals are written out and need changing by hand.
struct CELL_RANGE {
    uint16_t first;
    uint16_t count;
    void (*draw)(PIXEL_ART& art, int cell);
};

// These four fit the look tables to the signature CELL_RANGE::draw expects.
void Tree(PIXEL_ART& art, int cell) { DrawTree(art, kTreeLooks[cell]); }
void MixedTree(PIXEL_ART& art, int cell) { DrawTree(art, kMixedTreeLooks[cell]); }
void Decoration(PIXEL_ART& art, int cell) { DrawDecoration(art, kDecorations[cell]); }
void WinterDecoration(PIXEL_ART& art, int cell) { DrawDecoration(art, kWinterDecorations[cell]); }

/// Rising by first number.
constexpr CELL_RANGE kCellRanges[] = {
    {201, uint16_t(std::size(kTerrainCellTypes)), Terrain<2>},
    {251, uint16_t(std::size(kTerrainCellTypes)), Terrain<0>},
    {271, uint16_t(std::size(kTerrainCellTypes) - 1), Terrain<1>},
    {300, uint16_t(std::size(kTreeLooks)), Tree},
    {320, uint16_t(std::size(kMixedTreeLooks)), MixedTree},
    {330, 8, DrawSign},
    {360, uint16_t(std::size(kDecorations)), Decoration},
    {380, uint16_t(std::size(kWinterDecorations)), WinterDecoration},
    {391, 6, DrawAnimal},
};

}  // namespace

void FillDisc(PIXEL_ART& art, int cx, int cy, int r, uint8_t colour)
{
    // Radius 0 paints the single centre pixel, radius 1 a cross of five.
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) art.Put(cx + x, cy + y, colour);
}

void FillPeak(PIXEL_ART& art, int left, int right, int top, int bottom, uint8_t colour)
{
    const int height = bottom - top;
    for (int y = top; y <= bottom; ++y) {
        // The half width grows evenly from 0 at the tip to half the base. From columns 9 to 23 and
        // rows 4 to 16, row 10 gets 14 * 6 / 24 = 3, seven pixels, and row 16 gets 7, the full
        // fifteen. A height of 0 would divide by zero, so 1 stands in and one pixel is drawn.
        const int half = (right - left) * (y - top) / (2 * (height > 0 ? height : 1));
        const int mid = (left + right) / 2;
        art.FillRect(mid - half, y, 2 * half + 1, 1, colour);
    }
}

PIXEL_ART EditorCell(uint16_t number)
{
    for (const CELL_RANGE& range : kCellRanges)
        if (number >= range.first && number < range.first + range.count) {
            PIXEL_ART art = EmptyCell();
            range.draw(art, number - range.first);
            return art;
        }
    throw std::out_of_range("no tool cell iocon_" + std::to_string(number));
}

std::vector<uint16_t> EditorCellNumbers()
{
    // The numbers come out rising only because the table is sorted and its ranges do not overlap;
    // a new range has to keep both.
    std::vector<uint16_t> numbers;
    for (const CELL_RANGE& range : kCellRanges)
        for (uint16_t i = 0; i < range.count; ++i) numbers.push_back(uint16_t(range.first + i));
    return numbers;
}
