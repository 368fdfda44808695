#include "mapedit/windows/editor_minimap_colours.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorMinimapColours, TreesHaveTheirColourAndOthersShowTheGround)
{
    struct CASE {
        int species, climate;
        uint8_t colour;
    };
    const CASE cases[] = {
        {0, 0, 41}, {6, 2, 41}, {1, 1, 42}, {7, 0, 42}, {2, 2, 40}, {8, 1, 40},
        {3, 0, 0},  {5, 2, 0},  {9, 0, 0},  {15, 1, 0}, {-1, 0, 0},
    };
    for (const CASE& c : cases) EXPECT_EQ(EditorMinimapTreeColour(c.species, c.climate), c.colour) << c.species;
}

TEST(EditorMinimapColours, TerrainByteTakesTexelFlatColourOrItself)
{
    EXPECT_EQ(EditorMinimapTerrainColour(0, 97), 97);
    EXPECT_EQ(EditorMinimapTerrainColour(255, 97), 61);
    EXPECT_EQ(EditorMinimapTerrainColour(254, 97), 254);
    EXPECT_EQ(EditorMinimapTerrainColour(1, 97), 1);
}

TEST(EditorMinimapColours, PixelsMapToNodesAtOneToOneAndWhenResized)
{
    int16_t x = -1;
    int16_t y = -1;
    EditorMinimapNodeAt(10, 20, 128, 128, 128, 128, &x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EditorMinimapNodeAt(63, 47, 64, 48, 128, 96, &x, &y);
    EXPECT_EQ(x, 126);
    EXPECT_EQ(y, 94);
}

}  // namespace
