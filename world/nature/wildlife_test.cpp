// The spawner of wild animals: the window's walk over the map and the rule
// of dense forest and little game.
#include <gtest/gtest.h>

#include "engine/gfx/map_layers.h"
#include "world/map/map_objects.h"
#include "world/nature/animals.h"
#include "world/transport/transport_test_fixture.h"
#include "world/world_values.h"

namespace {

class WildlifeTest : public TRANSPORT_TEST {
protected:
    void SetUp() override
    {
        TRANSPORT_TEST::SetUp();
        MakeWorld();
        // The spawner looks at the block at (0, 0).
        GAME_TIME = 0;
    }
    void TearDown() override
    {
        GAME_TIME = 0;
        TRANSPORT_TEST::TearDown();
    }

    // Grown trees on the block's nodes from (3, 1) on, row by row.
    static void PlantTrees(int count)
    {
        for (int i = 0; i < count; ++i) {
            const int node = 16 + 3 + i;
            PlantTree(node % 16, node / 16, 0, true);
        }
    }
    int FiguresInBlock() const
    {
        int count = 0;
        for (int16_t y = 0; y < 16; ++y)
            for (int16_t x = 0; x < 16; ++x)
                world->figures->ForEachOnNode(x, y, [&](uint16_t, const FIGURE&) { return ++count > 0; });
        return count;
    }
};

TEST_F(WildlifeTest, ADenseForestWithLittleGameGetsAnAnimalOnItsFirstTree)
{
    struct CASE {
        const char* what;
        int trees;
        uint8_t game_type;
        int game;
        bool spawns;
    };
    const CASE cases[] = {
        {"65 trees", 65, 1, 0, true},
        {"64 trees", 64, 1, 0, false},
        {"65 trees, 3 huntable animals", 65, 9, 3, true},
        {"65 trees, 4 huntable animals", 65, 8, 4, false},
        {"65 trees, 5 animals that are no game", 65, 7, 5, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        delete world;
        world = nullptr;
        MakeWorld();
        PlantTrees(c.trees);
        for (int i = 0; i < c.game; ++i)
            CreateAnimalAt(static_cast<int16_t>(2 + 3 * i), 12, c.game_type);
        SpawnWildlife();
        EXPECT_EQ(FiguresInBlock(), c.game + (c.spawns ? 1 : 0));
        if (c.spawns) {
            const uint16_t index = GetNodeFigure(3, 1);
            ASSERT_TRUE(world->figures->IsInUse(index));
            const FIGURE& animal = *world->figures->GetRecord(index);
            EXPECT_TRUE(IsHuntableAnimal(animal));
            const uint8_t type = animal.GetByte(animal_figure::type);
            EXPECT_TRUE(type == 1 || type == 2 || type == 3 || type == 4 || type == 8) << +type;
        }
    }
}

TEST_F(WildlifeTest, TheWindowWalksA256SquareOrTheWholeMapRowByRowOneBlockEveryEighthStep)
{
    struct CASE {
        uint32_t game_time;
        uint16_t width, height;
        uint16_t x, y;
    };
    const CASE cases[] = {
        {0, 32, 32, 0, 0},
        {7, 32, 32, 0, 0},
        {8, 32, 32, 16, 0},
        {15 * 8, 32, 32, 240, 0},
        {16 * 8, 32, 32, 0, 16},
        {255 * 8 + 7, 32, 32, 240, 240},
        {256 * 8, 32, 32, 0, 0},
        {(256 * 5 + 17) * 8, 64, 128, 16, 16},
        // 20 columns of a 320-wide map, 19 rows of a 300-high one (the last
        // block of each reaches past the edge).
        {19 * 8, 320, 300, 304, 0},
        {20 * 8, 320, 300, 0, 16},
        {(20 * 19 - 1) * 8, 320, 300, 304, 288},
        {20 * 19 * 8, 320, 300, 0, 0},
    };
    for (const CASE& c : cases) {
        const WILDLIFE_WINDOW_VALUE window = WildlifeWindowAt(c.game_time, c.width, c.height);
        EXPECT_EQ(window.x, c.x) << c.game_time << " on " << c.width << " x " << c.height;
        EXPECT_EQ(window.y, c.y) << c.game_time << " on " << c.width << " x " << c.height;
    }
}

TEST_F(WildlifeTest, OnlyTheBlockOfTheGameTimeIsLookedAtAndBlocksOffTheMapAreSkipped)
{
    // The map is 32 x 32: a forest on its first block. The window at
    // (16, 0) and the one at (32, 0), off the map, spawn nothing; (0, 0)
    // does, once a 256-block walk later too.
    PlantTrees(70);
    for (const uint32_t game_time : {8u, 16u, 23u}) {
        GAME_TIME = game_time;
        SpawnWildlife();
        EXPECT_EQ(FiguresInBlock(), 0) << game_time;
    }
    GAME_TIME = 256 * 8 + 3;
    SpawnWildlife();
    EXPECT_EQ(FiguresInBlock(), 1);
}

}  // namespace
