// Ground categories: one table of situations around a node, and the
// rectangle form covering only its nodes.
#include <gtest/gtest.h>

#include <functional>

#include "world/map/map_test_fixture.h"
#include "world/map/terrain_generation.h"

namespace {

using namespace test_terrain;

// Each situation covers a map with one terrain, reshapes the ground around node (8, 8), runs the
// whole-map pass and compares that node's resources byte. The map is made anew for every row of
// the table. A second test works at the map's corner to show which bytes the rectangle form
// writes.
constexpr uint8_t CLASS_9 = 7;
constexpr uint8_t CLASS_13 = 19;

class GroundCategoriesTest : public MAP_TEST {};

TEST_F(GroundCategoriesTest, TableOfSituations)
{
    struct CASE {
        const char* what;
        uint8_t map_terrain;
        std::function<void()> setup;
        uint8_t want;
    };
    const CASE cases[] = {
        {"mountain keeps its deposit", MOUNTAIN, [] { SetNodeResources(8, 8, 0xBB); }, 0x5B},
        {"building land among building land", MEADOW, [] {}, 0x21},
        {"building land among class 6: nothing counts", CLASS_6, [] { SetSixTriangles(8, 8, MEADOW); }, 0x20},
        {"building land among class 5 counts ten a node", CLASS_5, [] { SetSixTriangles(8, 8, MEADOW); }, 0x21},
        {"building land with 18 building land nodes around", CLASS_6,
         [] {
             // Three rows of nine nodes; within three steps of (8, 8) lie 6 in its own row and 6
             // in each row beside it: 18 points, not above 24.
             for (int y = 7; y <= 9; ++y)
                 for (int x = 4; x <= 12; ++x)
                     SetSixTriangles(x, y, MEADOW);
         },
         0x20},
        {"the same with four class 5 nodes in the third ring", CLASS_6,
         [] {
             for (int y = 7; y <= 9; ++y)
                 for (int x = 4; x <= 12; ++x)
                     SetSixTriangles(x, y, MEADOW);
             // Row 11 is three steps down, where the third ring has four nodes: 18 + 4 * 10 = 58,
             // above 24.
             for (int x = 6; x <= 10; ++x)
                 SetSixTriangles(x, 11, CLASS_5);
         },
         0x21},
        {"class 6 land", CLASS_6, [] {}, 0xE0},
        {"open water", WATER, [] {}, 0x00},
        {"water at the shore", WATER, [] { SetSixTriangles(10, 8, MEADOW); }, 0x87},
        {"water beside closed terrain only", WATER, [] { SetSixTriangles(10, 8, CLASS_13); }, 0x00},
        {"other land", CLASS_9, [] { SetNodeResources(8, 8, 0x47); }, 0x00},
    };
    for (const CASE& c : cases) {
        MakeMap(24, 24, c.map_terrain);
        c.setup();
        SetGroundCategories();
        EXPECT_EQ(GetNodeResources(8, 8), c.want) << c.what;
    }
}

TEST_F(GroundCategoriesTest, RectangleFormWritesOnlyItsNodes)
{
    MakeMap(16, 16, CLASS_6);
    FillLayer(MapLayer::Resources, 0x11);
    // The rectangle runs past both edges and folds round to (15, 15), (0, 15), (15, 0) and (0, 0).
    SetGroundCategoriesRect(15, 15, 2, 2);
    EXPECT_EQ(CountNodesWith(MapLayer::Resources, 0xE0), 4);
    EXPECT_EQ(GetNodeResources(0, 0), 0xE0);
}

}  // namespace
