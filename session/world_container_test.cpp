// The world container: a world file written to a scratch folder becomes a
// running world (its flags and figures cleared, its animals translated),
// RunSteps advances the world by the steps times the speed, and a missing or
// foreign map file is refused with nothing left behind.
#include "session/world_container.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/memory_stream.h"
#include "engine/core/storable_test_support.h"
#include "engine/gfx/map_layers.h"
#include "session/game_loop_values.h"
#include "session/map_game_test_fixture.h"
#include "session/scratch_dos_dir.h"
#include "world/hooks/ai_hooks.h"
#include "world/figures/figure_pool.h"
#include "world/control/game_control_block.h"
#include "world/map/landscape.h"
#include "world/map/map_object_type.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/map/region_table.h"
#include "world/map/world_file.h"
#include "world/nature/animals.h"
#include "world/pools/projectile_pool.h"
#include "world/world.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

constexpr uint16_t W = 32;
constexpr uint16_t H = 16;

class WorldContainerTest : public MAP_GAME_TEST {
protected:
    // A meadow map with a headquarters mark (the only flag code a map file
    // holds), figure bytes on every node and a few animals, written through
    // the world-file codec.
    static void WriteMap(const char* name)
    {
        WriteMeadowMap(name, W, H, [] {
            SetNodeObject(4, 5, static_cast<uint16_t>(map_object::FLAG | 5));
            SetNodeFigure(1, 1, 2);  // the animals of the map: kind by node
            SetNodeFigure(3, 3, 6);
            SetNodeFigure(5, 5, 9);
            SetNodeFigure(7, 7, 1);
        });
    }
};

TEST_F(WorldContainerTest, MapFileBecomesARunningWorld)
{
    WriteMap("isle.wld");
    WORLD_CONTAINER container;
    EXPECT_EQ(CURRENT_CONTAINER, &container);
    ASSERT_NE(container.landscape, nullptr);
    ASSERT_NE(container.world, nullptr);
    ASSERT_NE(container.messages, nullptr);
    EXPECT_TRUE(container.landscape->IsPublished());
    EXPECT_EQ(MAP_SIZE.width, W);
    EXPECT_EQ(MAP_SIZE.height, H);
    EXPECT_EQ(WORLD_PTRS.world, container.world);
    EXPECT_EQ(WORLD_PHASE, 1);
    uint32_t region_nodes = 0;
    for (const REGION_RECORD& region : REGION_TABLE)
        region_nodes += region.node_count;
    EXPECT_EQ(region_nodes, uint32_t{W} * H) << "the map's regions are taken";
    EXPECT_EQ(GetFlagAt(4, 5), 0xFFFF) << "flags of a map file are not kept";
    EXPECT_EQ(GetNodeObject(4, 5), 0);
    // Map kinds 2 and 6 are the world's kinds 3 and 8; map kind 9 is unknown
    // and places nothing; map kind 1 is one of two kinds. No other figure
    // of the map file is kept.
    const auto animal_type = [&](int16_t x, int16_t y) {
        const uint16_t index = GetNodeFigure(x, y);
        EXPECT_TRUE(container.world->figures->IsInUse(index)) << x << ", " << y;
        const FIGURE& animal = *container.world->figures->GetRecord(index);
        EXPECT_TRUE(animal.IsAnimal());
        return animal.GetByte(animal_figure::type);
    };
    EXPECT_EQ(animal_type(1, 1), 3);
    EXPECT_EQ(animal_type(3, 3), 8);
    const uint8_t either = animal_type(7, 7);
    EXPECT_TRUE(either == 1 || either == 2) << +either;
    int figures = 0;
    for (int16_t y = 0; y < H; ++y)
        for (int16_t x = 0; x < W; ++x)
            figures += GetNodeFigure(x, y) != 0xFFFF ? 1 : 0;
    EXPECT_EQ(figures, 3);
}

// The stones in the air are part of every saved game, so that a save made
// while stones fly loads and saves back to the same bytes.
TEST_F(WorldContainerTest, EveryGameSavesFiftyProjectileRecords)
{
    WriteMap("isle.wld");
    std::vector<uint8_t> saved;
    {
        WORLD_CONTAINER container;
        ASSERT_EQ(CURRENT_PROJECTILES, container.projectiles);
        ASSERT_EQ(CURRENT_PROJECTILES->GetCapacity(), 50);
        CURRENT_PROJECTILES->LaunchProjectile(10, 20, 30, 40, 3, 4);
        for (int step = 0; step < 30; ++step)
            CURRENT_PROJECTILES->Tick();
        MEMORY_STREAM with_stones("TRANS", nullptr, 0);
        container.world->Save(with_stones);
        saved = with_stones.Written();
        CURRENT_PROJECTILES = nullptr;
        MEMORY_STREAM without("TRANS", nullptr, 0);
        container.world->Save(without);
        EXPECT_EQ(saved.size() - without.Written().size(), 50u * 42u);
        CURRENT_PROJECTILES = container.projectiles;
    }
    EXPECT_EQ(CURRENT_PROJECTILES, nullptr);

    WORLD_CONTAINER container;
    MEMORY_STREAM input("TRANS", saved.data(), saved.size());
    container.world->Load(input);
    EXPECT_EQ(CURRENT_PROJECTILES->GetCount(), 1);
    EXPECT_EQ(+CURRENT_PROJECTILES->GetRecord(0)->state, PROJECTILE::flying);
    MEMORY_STREAM again("TRANS", nullptr, 0);
    container.world->Save(again);
    EXPECT_EQ(again.Written(), saved);
}

TEST_F(WorldContainerTest, RunStepsTakesTheSpeedAndThePause)
{
    WriteMap("isle.wld");
    WORLD_CONTAINER container;
    EXPECT_EQ(STEP_COUNTER_8, 0);

    struct CASE {
        uint16_t speed;
        uint16_t paused;
        uint16_t steps;
        uint32_t expected_time;
        uint16_t expected_counter;
    };
    const CASE cases[] = {
        {1, 0, 3, 3, 3},   {1, 0, 3, 6, 6},   {1, 0, 3, 9, 1},  // the counter wraps at 8
        {4, 0, 2, 17, 3},  {0, 0, 5, 17, 0},                    // speed 0 runs no step
        {3, 1, 5, 17, 0},                                        // paused: nothing at all
    };
    for (const CASE& c : cases) {
        GAME_SPEED = c.speed;
        GAME_PAUSED = c.paused;
        container.RunSteps(c.steps);
        EXPECT_EQ(GAME_TIME, c.expected_time) << "speed " << c.speed << " steps " << c.steps;
        EXPECT_EQ(STEP_COUNTER_8, c.expected_counter) << "speed " << c.speed << " steps " << c.steps;
    }
    EXPECT_EQ(WORLD_PHASE, 18);
}

// The computer players come last, through the hooks, and go first; a game
// without them (the default hooks) has none.
TEST_F(WorldContainerTest, ComputerPlayersAreMadeLastAndDeletedFirst)
{
    WriteMap("isle.wld");
    {
        WORLD_CONTAINER container;
        EXPECT_EQ(container.computer_players, nullptr);
    }
    static std::vector<std::string> events;
    static AI_MANAGER* const made = reinterpret_cast<AI_MANAGER*>(&events);
    events.clear();
    WORLD_AI.create_manager = [] {
        events.push_back(CURRENT_CONTAINER->messages != nullptr ? "made after the messages" : "made too early");
        return made;
    };
    WORLD_AI.delete_manager = [](AI_MANAGER* manager) {
        events.push_back(manager == made && CURRENT_CONTAINER->messages != nullptr ? "deleted first" : "deleted late");
    };
    {
        WORLD_CONTAINER container;
        EXPECT_EQ(container.computer_players, made);
    }
    ResetWorldAiHooks();
    EXPECT_EQ(events, (std::vector<std::string>{"made after the messages", "deleted first"}));
}

TEST_F(WorldContainerTest, NewEmptyWorldReplacesMapAndWorld)
{
    WriteMap("isle.wld");
    WORLD_CONTAINER container;
    container.NewEmptyWorld(64, 32);
    ASSERT_NE(container.landscape, nullptr);
    EXPECT_TRUE(container.landscape->IsPublished());
    EXPECT_EQ(container.landscape->Width(), 64);
    EXPECT_EQ(MAP_SIZE.width, 64);
    EXPECT_EQ(MAP_SIZE.height, 32);
    EXPECT_EQ(WORLD_PTRS.world, container.world);
    for (int16_t y = 0; y < 32; ++y) {
        for (int16_t x = 0; x < 64; ++x) {
            ASSERT_EQ(GetNodeFigure(x, y), 0xFFFF);
            ASSERT_EQ(GetNodeOwnership(x, y), 7);
            ASSERT_EQ(GetNodeHeight(x, y), 0);
        }
    }
}

TEST_F(WorldContainerTest, ForeignMapIsNamedNotAWorldFile)
{
    WriteFileBytes("foreign.wld", std::vector<uint8_t>(200, 'x'));
    std::strcpy(GAME_CONTROL.map_file_name, "foreign.wld");
    try {
        WORLD_CONTAINER container;
        FAIL() << "a foreign file started a game";
    } catch (const BASE_ERROR& error) {
        EXPECT_NE(std::string(error.what()).find("not a world file"), std::string::npos) << error.what();
    }
}

TEST_F(WorldContainerTest, MissingOrForeignMapLeavesNothing)
{
    WriteFileBytes("foreign.wld", std::vector<uint8_t>(200, 'x'));
    for (const char* name : {"missing.wld", "foreign.wld"}) {
        SCOPED_TRACE(name);
        std::strcpy(GAME_CONTROL.map_file_name, name);
        const HEAP_BALANCE balance;
        EXPECT_THROW(WORLD_CONTAINER container, BASE_ERROR);
        EXPECT_EQ(CURRENT_CONTAINER, nullptr);
        EXPECT_EQ(WORLD_PTRS.world, nullptr);
        EXPECT_TRUE(balance.Balanced());
    }
}

TEST_F(WorldContainerTest, ReadMapHeaderKeepsTheHeaderAndRefusesAnotherMagic)
{
    WriteMap("isle.wld");
    const std::vector<uint8_t> map = ReadFileBytes("isle.wld");
    MAP_HEADER_BUFFER = MAP_HEADER{};
    const uint16_t published_width = MAP_LAYERS.width;
    ASSERT_TRUE(ReadMapHeader("isle.wld"));
    EXPECT_EQ(std::memcmp(&MAP_HEADER_BUFFER, map.data() + sizeof WORLD_FILE_MAGIC, sizeof(MAP_HEADER)), 0);
    EXPECT_STREQ(MAP_HEADER_BUFFER.title, "Isle");
    EXPECT_EQ(+GAME_CONTROL.map_width, W);
    EXPECT_EQ(MAP_LAYERS.width, published_width) << "a size without layers is not published";

    std::vector<uint8_t> foreign = map;
    foreign[9] = '1';
    foreign[10 + 20] = 64;  // another width behind the wrong magic
    WriteFileBytes("foreign.wld", foreign);
    const GAME_CONTROL_BLOCK before = GAME_CONTROL;
    EXPECT_FALSE(ReadMapHeader("foreign.wld"));
    EXPECT_EQ(+MAP_HEADER_BUFFER.width, W);
    EXPECT_EQ(std::memcmp(&GAME_CONTROL, &before, sizeof before), 0);
}

}  // namespace
