// The busy game: by step 50,000 every player's plan stands complete, the
// neighbours have attacked each other, the lake carries ships, the
// economy's invariants held every 1,000 steps, and a save loads back and
// saves the same bytes; two processes reach step 50,000 with the same
// streams; and a soak runs on with the invariants holding and the memory
// flat over its second half.
#include "tools/economy_script/busy_world.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/heap.h"
#include "session/world_container.h"
#include "tools/economy_script/economy_invariants.h"
#include "tools/economy_script/scripted_game_test_support.h"
#include "world/economy/building_types.h"
#include "world/message_system.h"
#include "world/map/landscape.h"
#include "world/pools/building_pool.h"
#include "world/pools/ship_pool.h"
#include "world/world.h"
#include "world/world_random_test_support.h"
#include "world/world_values.h"

#ifndef BUSY_SOAK_STEPS
#define BUSY_SOAK_STEPS 100000
#endif

namespace {

constexpr uint32_t ACCEPTANCE_STEPS = 50000;
constexpr uint32_t CHECK_EVERY = 1000;
constexpr uint8_t STONE_THROWER = 31;
constexpr uint8_t SHIPYARD = 16;

class BusyWorldTest : public SCRIPTED_GAME_TEST {
protected:

    // Runs on to the step, checking the invariants every 1,000 steps; the
    // first fault, with its step.
    static std::string RunChecked(BUSY_WORLD& busy, uint32_t until)
    {
        while (busy.Steps() < until) {
            busy.Run(std::min(CHECK_EVERY, until - busy.Steps()));
            const std::string fault = EconomyInvariants(*busy.container->world, *busy.container->landscape);
            if (!fault.empty())
                return "after " + std::to_string(busy.Steps()) + " steps: " + fault;
        }
        return {};
    }

};

// Complete buildings of the type, over all players.
int CountComplete(const WORLD& world, uint8_t type)
{
    int count = 0;
    for (uint32_t i = 0; i < world.buildings->GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (world.buildings->IsInUse(index) && world.buildings->GetRecord(index)->type == type &&
            (world.buildings->GetRecord(index)->state & building_state::complete) != 0)
            ++count;
    }
    return count;
}

TEST_F(BusyWorldTest, ByStep50000EveryPlanStandsTheNeighboursFoughtShipsSailAndTheSaveLoadsBackAlike)
{
    ReseedWorldRandom();
    BUSY_WORLD busy;
    ASSERT_TRUE(busy.ok) << "every headquarters stands";
    ASSERT_EQ(RunChecked(busy, ACCEPTANCE_STEPS), "");
    WORLD& world = *busy.container->world;
    for (uint8_t player = 0; player < busy_map::players; ++player)
        EXPECT_TRUE(busy.PlanDone(player)) << "player " << +player;
    EXPECT_EQ(CountComplete(world, building_type::headquarters), busy_map::headquarters_count);
    EXPECT_EQ(CountComplete(world, STONE_THROWER), busy_map::players);
    EXPECT_EQ(CountComplete(world, building_type::harbour), std::size(busy_map::lake_players));
    EXPECT_EQ(CountComplete(world, SHIPYARD), std::size(busy_map::lake_players));
    EXPECT_GT(world.ships->GetCount(), 0u) << "a shipyard launched a ship";
    EXPECT_GT(busy.attacks, 0u);
    EXPECT_GE(busy.soldiers_sent, busy.attacks);

    LANDSCAPE& landscape = *busy.container->landscape;
    const std::vector<uint8_t> tables = SaveWorldStream(world);
    const std::vector<uint8_t> layers = SaveLandscapeStream(landscape);
    EXPECT_EQ(SaveLoadsBack(world, landscape), "");
    EXPECT_TRUE(SaveWorldStream(world) == tables) << "the \"TRANS\" stream saved after the load differs";
    EXPECT_TRUE(SaveLandscapeStream(landscape) == layers) << "the \"WORLD\" stream saved after the load differs";
}

// What a process that ran the busy game to step 50,000 saved.
struct STREAMS {
    std::vector<uint8_t> tables;
    std::vector<uint8_t> layers;
};

std::vector<uint8_t> ReadHostFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteHostFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A child process of its own: builds and runs the busy game, writes its
// streams to the host files and ends; exit status 0 only when both were
// written.
pid_t StartRunProcess(const std::string& stem)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    int status = 1;
    {
        BUSY_WORLD busy;
        if (busy.ok) {
            busy.Run(ACCEPTANCE_STEPS);
            WriteHostFile(stem + ".trans", SaveWorldStream(*busy.container->world));
            WriteHostFile(stem + ".world", SaveLandscapeStream(*busy.container->landscape));
            status = 0;
        }
    }
    _exit(status);
}

STREAMS FinishRunProcess(pid_t child, const std::string& stem)
{
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << stem << " did not finish";
    return STREAMS{ReadHostFile(stem + ".trans"), ReadHostFile(stem + ".world")};
}

TEST_F(BusyWorldTest, TwoProcessesReachStep50000WithTheSameStreams)
{
    // Each process starts from the generator's fixed seed, as a new game
    // process does.
    ReseedWorldRandom();
    const std::string first_stem = dir_->File("first").string();
    const std::string second_stem = dir_->File("second").string();
    const pid_t first_child = StartRunProcess(first_stem);
    ASSERT_GT(first_child, 0);
    const pid_t second_child = StartRunProcess(second_stem);
    ASSERT_GT(second_child, 0);
    const STREAMS first = FinishRunProcess(first_child, first_stem);
    const STREAMS second = FinishRunProcess(second_child, second_stem);
    ASSERT_FALSE(first.tables.empty());
    ASSERT_FALSE(first.layers.empty());
    EXPECT_EQ(first.tables.size(), second.tables.size());
    EXPECT_TRUE(first.tables == second.tables) << "the \"TRANS\" streams differ";
    EXPECT_EQ(first.layers.size(), second.layers.size());
    EXPECT_TRUE(first.layers == second.layers) << "the \"WORLD\" streams differ";
}

// The memory the process holds: the engine's heap in use, the host heap in
// use and the resident pages.
struct MEMORY_USE {
    int64_t heap = 0;
    int64_t host_heap = 0;
    int64_t resident = 0;

    static MEMORY_USE Now()
    {
        MEMORY_USE use;
        use.heap = static_cast<int64_t>(GLOBAL_HEAP.GetSize()) - GLOBAL_HEAP.TotalFree();
        use.host_heap = static_cast<int64_t>(mallinfo2().uordblks);
        std::ifstream statm("/proc/self/statm");
        int64_t pages = 0;
        statm >> pages >> use.resident;
        use.resident *= sysconf(_SC_PAGESIZE);
        return use;
    }
    void KeepPeak(const MEMORY_USE& now)
    {
        heap = std::max(heap, now.heap);
        host_heap = std::max(host_heap, now.host_heap);
        resident = std::max(resident, now.resident);
    }
};

// Resident pages a path run for the first time may add.
constexpr int64_t FIRST_TOUCH_PAGES = 64;

// Every player reads and deletes every message.
void DeleteAllMessages(MESSAGE_SYSTEM& messages)
{
    for (uint8_t player = 0; player < MESSAGE_PLAYERS; ++player) {
        MESSAGE_LIST* list = messages.GetMessageList(player);
        while (list != nullptr && list->all.First() != nullptr)
            messages.DeleteMessage(static_cast<MESSAGE*>(list->all.First()));
    }
}

// The soak's length: FLAGSTONE_SOAK_STEPS when set (make soak), else the
// short form of the build tree.
uint32_t SoakSteps()
{
    const char* steps = std::getenv("FLAGSTONE_SOAK_STEPS");
    return steps != nullptr ? static_cast<uint32_t>(std::strtoul(steps, nullptr, 10)) : BUSY_SOAK_STEPS;
}

TEST_F(BusyWorldTest, SoakKeepsTheInvariantsAndNoMemoryGrowsOverItsSecondHalf)
{
    const uint32_t steps = SoakSteps();
    ASSERT_GE(steps, 2 * CHECK_EVERY) << "a second half to compare with the first";
    ReseedWorldRandom();
    BUSY_WORLD busy;
    ASSERT_TRUE(busy.ok);
    // The second half may reuse what the first half's peak held, and no
    // more; resident pages may grow by the code and data that a path the
    // first half never took touches for the first time. The players read
    // and delete their messages as they come, so that the lists, which
    // keep up to 20 a player, hold nothing that could pass for growth.
    MEMORY_USE first_half;
    MEMORY_USE second_half;
    while (busy.Steps() < steps) {
        ASSERT_EQ(RunChecked(busy, busy.Steps() + CHECK_EVERY), "");
        DeleteAllMessages(*busy.container->messages);
        (busy.Steps() <= steps / 2 ? first_half : second_half).KeepPeak(MEMORY_USE::Now());
    }
    EXPECT_LE(second_half.heap, first_half.heap) << "the engine heap grew";
    EXPECT_LE(second_half.host_heap, first_half.host_heap) << "the host heap grew";
    EXPECT_LE(second_half.resident, first_half.resident + FIRST_TOUCH_PAGES * sysconf(_SC_PAGESIZE)) << "the resident size grew";
    std::printf("soak of %u steps, first half's peak / second half's peak: engine heap %lld / %lld, host heap "
                "%lld / %lld, resident %lld / %lld bytes\n",
                steps, static_cast<long long>(first_half.heap), static_cast<long long>(second_half.heap),
                static_cast<long long>(first_half.host_heap), static_cast<long long>(second_half.host_heap),
                static_cast<long long>(first_half.resident), static_cast<long long>(second_half.resident));
}

}  // namespace
