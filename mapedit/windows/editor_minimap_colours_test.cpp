/*
 * Checks tree colours by species and climate, expecting 0 for species 3 and 5 and for numbers
 * below 0 or past the table's nine.
 */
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

}  // namespace
