// Scattered decorative objects: only inside the outer rows and columns, only
// on free nodes, and only objects of the node's ground.
#include <gtest/gtest.h>

#include <set>

#include "world/map/decor_scatter_table.h"
#include "world/map/map_test_fixture.h"
#include "world/map/terrain_generation.h"

namespace {

using namespace test_terrain;

// Scatters objects over a map of four terrain bands with a fixed seed, then checks every node's
// object against the table row of its band. Rows where two bands meet are held to looser checks,
// and minimum counts make sure that the scattering did place something.
class DecorScatterTest : public MAP_TEST {};

// Builds full object codes, 0xC800 plus the number; the set merges choices that a row lists more
// than once.
std::set<int> ObjectsOfGround(int ground)
{
    std::set<int> objects;
    for (const uint8_t o : DECOR_SCATTER_TABLE[ground].objects) {
        if (o != DECOR_SCATTER_NONE)
            objects.insert(0xC800 + o);
    }
    return objects;
}

TEST_F(DecorScatterTest, ObjectsOfTheGroundOnFreeInnerNodes)
{
    constexpr int SIDE = 64;
    MakeMap(SIDE, SIDE);
    // Rows 0 .. 15 meadow, 16 .. 31 class 6, 32 .. 47 mountain, 48 .. 63 water.
    for (int y = 16; y < SIDE; ++y) {
        const uint8_t terrain = y < 32 ? CLASS_6 : y < 48 ? MOUNTAIN : WATER;
        for (int x = 0; x < SIDE; ++x)
            SetSixTriangles(x, y, terrain);
    }
    SetNodeObject(5, 5, 0xC430);  // a tree stays
    WORLD_RANDOM = RANDOM(99);
    ScatterDecorObjects();

    const std::set<int> meadow = ObjectsOfGround(0);
    const std::set<int> class_6 = ObjectsOfGround(1);
    const std::set<int> mountain = ObjectsOfGround(2);
    int placed[3] = {};
    for (int16_t y = 0; y < SIDE; ++y) {
        for (int16_t x = 0; x < SIDE; ++x) {
            const uint16_t code = GetNodeObject(x, y);
            if (code == 0 || (x == 5 && y == 5))
                continue;
            EXPECT_TRUE(x > 0 && y > 0 && x < SIDE - 1 && y < SIDE - 1) << x << ", " << y;
            if (y < 15) {
                EXPECT_TRUE(meadow.count(code)) << x << ", " << y;
                ++placed[0];
            } else if (y > 16 && y < 31) {
                EXPECT_TRUE(class_6.count(code)) << x << ", " << y;
                ++placed[1];
            } else if (y > 32 && y < 47) {
                EXPECT_TRUE(mountain.count(code)) << x << ", " << y;
                ++placed[2];
            } else {
                EXPECT_LT(y, 48) << "nothing on open water at " << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(GetNodeObject(5, 5), 0xC430);
    // About 14 in 267, 8 in 169 and 14 in 281 nodes of each ground.
    EXPECT_GT(placed[0], 20);
    // Each band has 14 checked rows of 62 inner nodes, 868 in all. That gives about 45, 41 and 43
    // expected objects, well above these limits.
    EXPECT_GT(placed[1], 10);
    EXPECT_GT(placed[2], 20);
}

}  // namespace
