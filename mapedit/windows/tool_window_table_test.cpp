/*
 * Checks the tool window tables and their arithmetic as plain functions, without building a
 * window. Expected numbers are written out or given as the sum that leads to them, so a changed
 * table entry, base or margin shows up here. The cases sit mostly at borders: the last pixel that
 * hits, the last cell of a climate, a row that is exactly full, and the last pick that is still
 * valid.
 */
#include "mapedit/windows/tool_window_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ToolWindowTable, HitTestTakesTheFirst31ColumnsAndRowsOfACell)
{
    struct HIT {
        int16_t x, y;
        int cell;
        // Printed when the case fails, to tell which point it was.
        const char* what;
    };
    // Terrain grid: 6 columns, cell i at (8 + 34 (i mod 6), 23 + 34 (i div 6)).
    const HIT hits[] = {
        {8, 23, 0, "top left pixel of cell 0"},
        {38, 53, 0, "last pixel of the first 31 columns and rows"},
        {39, 30, -1, "last column (x + 31)"},
        {20, 54, -1, "last row (y + 31)"},
        {41, 30, -1, "gap between cells 0 and 1"},
        {42, 30, 1, "left edge of cell 1"},
        {7, 30, -1, "left of the grid"},
        {8 + 34 * 4 + 5, 23 + 34 * 2 + 5, 16, "cell 16, the last one of climate 0"},
        {8 + 34 * 5 + 5, 23 + 34 * 2 + 5, -1, "where a 17th cell would be"},
    };
    for (const HIT& hit : hits) EXPECT_EQ(HitToolCell(6, 17, hit.x, hit.y), hit.cell) << hit.what;
    // The point that hit cell 16 above now misses: the count ends the search, not the shape of the
    // grid.
    EXPECT_EQ(HitToolCell(6, 16, 8 + 34 * 4 + 5, 23 + 34 * 2 + 5), -1) << "climate 1 has 16 cells";
}

TEST(ToolWindowTable, PicturesAndCaptionsFollowTheClimate)
{
    struct CELL {
        TOOL_WINDOW window;
        int climate, cell;
        const char* picture;
        int32_t caption;
    };
    // First and last cells show a wrong base or climate step soonest. Terrain cell 16 in climate 2
    // is picture 201 + 16 = 217 and caption 80 + 34 + 16 = 130.
    const CELL cells[] = {
        {TOOL_WINDOW::terrain, 1, 0, "io271", 97},
        {TOOL_WINDOW::terrain, 1, 15, "io286", 112},
        {TOOL_WINDOW::terrain, 2, 16, "io217", 130},
        {TOOL_WINDOW::tree, 0, 10, "io321", 141},
        {TOOL_WINDOW::tree, 1, 0, "io309", 142},
        {TOOL_WINDOW::tree, 2, 4, "io320", 157},
        {TOOL_WINDOW::resource, 2, 3, "io333", 200},
        {TOOL_WINDOW::decoration, 1, 3, "io369", 176},
        {TOOL_WINDOW::decoration, 2, 5, "io385", 187},
        {TOOL_WINDOW::animal, 1, 5, "io396", 196},
    };
    for (const CELL& c : cells) {
        // Room for 8 characters and the terminating zero, the size ToolCellPicture writes to.
        char name[9];
        ToolCellPicture(c.window, c.climate, c.cell, name);
        EXPECT_STREQ(name, c.picture) << static_cast<int>(c.window) << " " << c.climate << " " << c.cell;
        EXPECT_EQ(ToolCellCaption(c.window, c.climate, c.cell), c.caption) << name;
    }
    // Cell 1 holds species 0 here, so the species is not simply the cell's number.
    EXPECT_EQ(TreeRecord(1, 1).species, 0);
    EXPECT_EQ(TreeRecord(0, 10).species, 255);
}

TEST(ToolWindowTable, WindowSizesAndCaptionPlaces)
{
    EXPECT_EQ(ToolWindowHeight(TOOL_WINDOW::tree, 0), 34 * 3 + 55);
    // Four trees fill one row of 4 exactly; rounding up must not add a second.
    EXPECT_EQ(ToolWindowHeight(TOOL_WINDOW::tree, 1), 34 + 55);
    EXPECT_EQ(ToolWindowHeight(TOOL_WINDOW::tree, 2), 34 * 2 + 55);
    EXPECT_EQ(ToolWindowHeight(TOOL_WINDOW::decoration, 1), 157);
    EXPECT_EQ(ToolWindowHeight(TOOL_WINDOW::decoration, 2), 123);
    // The caption starts at 157 - 28 = 129 and loses 5 pixels on each side of 219.
    const RECT terrain = ToolCaptionRect(ToolWindowLayout(TOOL_WINDOW::terrain), 157);
    EXPECT_EQ(terrain.x, 5);
    EXPECT_EQ(terrain.y, 129);
    EXPECT_EQ(terrain.w, 209);
    EXPECT_EQ(terrain.h, 15);
    const RECT animal = ToolCaptionRect(ToolWindowLayout(TOOL_WINDOW::animal), 123);
    // No inset for animals, so the caption spans the full width.
    EXPECT_EQ(animal.x, 0);
    EXPECT_EQ(animal.w, 117);
    // Cell 5 of 4 columns lies in column 1, row 1.
    const RECT outline = ToolOutlineRect(4, 5);
    EXPECT_EQ(outline.x, 8 + 34 - 2);
    EXPECT_EQ(outline.y, 23 + 34 - 2);
    EXPECT_EQ(outline.w, 36);
}

TEST(ToolWindowTable, ChoicePersistsOrResetsOnReopening)
{
    EXPECT_EQ(ChoiceOnOpen(TOOL_WINDOW::animal, 0, 4), 4) << "animals keep their pick";
    EXPECT_EQ(ChoiceOnOpen(TOOL_WINDOW::tree, 0, 3), 0) << "trees start again at the first";
    // Terrain cell 7 exists in climate 1, so the 0 comes from the window's rule and not from a
    // range check.
    EXPECT_EQ(ChoiceOnOpen(TOOL_WINDOW::terrain, 1, 7), 0);
    EXPECT_EQ(ChoiceOnOpen(TOOL_WINDOW::resource, 1, 2), 0);
    EXPECT_EQ(ChoiceOnOpen(TOOL_WINDOW::decoration, 0, 8), 8) << "the 9th decoration exists in climate 0";
    EXPECT_EQ(ChoiceOnOpen(TOOL_WINDOW::decoration, 2, 8), 0) << "climate 2 has only 6";
    // The highest index among 6 cells, the border of the check.
    EXPECT_EQ(ChoiceOnOpen(TOOL_WINDOW::decoration, 2, 5), 5) << "the 6th is kept in climate 2";
}

}  // namespace
