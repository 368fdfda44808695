// The spawner of wild animals: the window's walk over the map and the rule
// of dense forest and little game.
#include <gtest/gtest.h>

#include "engine/gfx/map_layers.h"
#include "world/map/map_objects.h"
#include "world/nature/animals.h"
#include "world/transport/transport_test_fixture.h"

namespace {

class WildlifeTest : public TRANSPORT_TEST {
protected:
    void SetUp() override
    {
        TRANSPORT_TEST::SetUp();
        MakeWorld();
        // The next call looks at the block at (0, 0).
        WILDLIFE_WINDOW = {240, 240};
    }
    void TearDown() override
    {
        WILDLIFE_WINDOW = {};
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
        WILDLIFE_WINDOW = {240, 240};
        PlantTrees(c.trees);
        for (int i = 0; i < c.game; ++i)
            CreateAnimalAt(static_cast<int16_t>(2 + 3 * i), 12, c.game_type);
        SpawnWildlife();
        EXPECT_EQ(WILDLIFE_WINDOW.x, 0);
        EXPECT_EQ(WILDLIFE_WINDOW.y, 0);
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

TEST_F(WildlifeTest, TheWindowWalksA256SquareAndSkipsBlocksOffTheMap)
{
    struct CASE {
        uint16_t x, y;
        uint16_t next_x, next_y;
    };
    // The map is 32 x 32: blocks at 32 and beyond lie off it.
    const CASE cases[] = {
        {0, 0, 16, 0}, {16, 0, 32, 0}, {240, 0, 0, 16}, {240, 240, 0, 0}, {300, 17, 60, 17}, {0, 256, 16, 0},
    };
    for (const CASE& c : cases) {
        WILDLIFE_WINDOW = {c.x, c.y};
        SpawnWildlife();
        EXPECT_EQ(WILDLIFE_WINDOW.x, c.next_x) << c.x << ", " << c.y;
        EXPECT_EQ(WILDLIFE_WINDOW.y, c.next_y) << c.x << ", " << c.y;
    }
    // A forest on the map's first block: the window at (32, 0) spawns
    // nothing there, (0, 0) does.
    PlantTrees(70);
    WILDLIFE_WINDOW = {16, 0};
    SpawnWildlife();
    EXPECT_EQ(FiguresInBlock(), 0);
    WILDLIFE_WINDOW = {240, 240};
    SpawnWildlife();
    EXPECT_EQ(FiguresInBlock(), 1);
}

}  // namespace
