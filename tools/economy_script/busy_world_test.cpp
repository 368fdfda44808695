// The busy game: by step 50,000 every player's plan has stood complete,
// the neighbours have fought, the lake carries ships and the economy's
// invariants held every 1,000 steps, in this process and in a second one
// whose save's seven files are the same; the save loads and saves the same
// seven files again; and a soak runs on with the invariants holding and the
// memory flat over its second half (the world settles within its first
// 25,000 steps, so a soak is 50,000 steps at least).
#include "tools/economy_script/busy_world.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/heap.h"
#include "session/world_container.h"
#include "tools/economy_script/economy_invariants.h"
#include "session/save_files.h"
#include "session/save_game.h"
#include "session/scratch_dos_dir.h"
#include "tools/economy_script/save_set_test_support.h"
#include "tools/economy_script/scripted_game_test_support.h"
#include "world/economy/building_types.h"
#include "world/messages/message_system.h"
#include "world/map/landscape.h"
#include "world/players/player_stats.h"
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
constexpr uint16_t SECOND_SAVE = 1;

class BusyWorldTest : public SCRIPTED_GAME_TEST {};

// Runs on to the step, checking the invariants every 1,000 steps; the
// first fault, with its step.
std::string RunChecked(BUSY_WORLD& busy, uint32_t until)
{
    while (busy.Steps() < until) {
        busy.Run(std::min(CHECK_EVERY, until - busy.Steps()));
        const std::string fault = EconomyInvariants(*busy.container->world, *busy.container->landscape);
        if (!fault.empty())
            return "after " + std::to_string(busy.Steps()) + " steps: " + fault;
    }
    return {};
}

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

// The most complete buildings of each type seen at any check.
struct PEAKS {
    int complete[building_type::count] = {};

    void Keep(const WORLD& world)
    {
        for (uint8_t type = 0; type < building_type::count; ++type)
            complete[type] = std::max(complete[type], CountComplete(world, type));
    }
};

uint32_t DuelsWon()
{
    uint32_t won = 0;
    for (uint8_t player = 0; player < busy_map::players; ++player)
        won += GetPlayerDuelsWon(player);
    return won;
}

TEST_F(BusyWorldTest, ByStep50000InTwoProcessesEveryPlanStoodTheNeighboursFoughtShipsSailedAndTheSavesMatch)
{
    // Both processes start from the generator's fixed seed, as a new game
    // process does.
    ReseedWorldRandom();
    SECOND_PROCESS second(dir_->File("busy_second").string(), [] {
        BUSY_WORLD busy;
        return busy.ok && RunChecked(busy, ACCEPTANCE_STEPS).empty() && SaveGame(*busy.container, SECOND_SAVE)
                   ? SECOND_SAVE
                   : uint16_t{0};
    });
    ASSERT_TRUE(second.Started());
    BUSY_WORLD busy;
    ASSERT_TRUE(busy.ok) << "every headquarters stands";
    WORLD& world = *busy.container->world;
    PEAKS peaks;
    while (busy.Steps() < ACCEPTANCE_STEPS) {
        ASSERT_EQ(RunChecked(busy, busy.Steps() + CHECK_EVERY), "");
        peaks.Keep(world);
    }
    for (uint8_t player = 0; player < busy_map::players; ++player)
        EXPECT_TRUE(busy.PlanDone(player)) << "player " << +player;
    EXPECT_EQ(peaks.complete[building_type::headquarters], busy_map::headquarters_count);
    // Players that lose their land early never finish their stone thrower.
    EXPECT_GT(peaks.complete[STONE_THROWER], 0);
    EXPECT_EQ(peaks.complete[building_type::harbour], std::size(busy_map::lake_players));
    EXPECT_EQ(peaks.complete[SHIPYARD], std::size(busy_map::lake_players));
    EXPECT_GT(world.ships->GetCount(), 0u) << "a shipyard launched a ship";
    EXPECT_GT(busy.attacks, 0u);
    EXPECT_GE(busy.soldiers_sent, busy.attacks);
    EXPECT_GT(DuelsWon(), 0u) << "the attackers fought";
    EXPECT_GT(busy.stones_thrown, 0u);

    std::filesystem::create_directory(dir_->File("SAVE"));
    ASSERT_TRUE(SaveGame(*busy.container, 1));
    const SAVE_FILES saved = ReadSave(dir_->File(""), 1);
    ASSERT_FALSE(saved[save_world].empty());
    ASSERT_FALSE(saved[save_trans].empty());
    const SAVE_FILES other = second.Finish();
    ASSERT_EQ(other.size(), saved.size()) << "the second process did not save at step 50,000 with the invariants holding";
    for (uint8_t file = 0; file < save_file_count; ++file)
        EXPECT_TRUE(saved[file] == other[file]) << "the processes' " << SaveFileName(static_cast<SAVE_FILE>(file), 1) << " differ";

    std::string refusal;
    ASSERT_TRUE(LoadGame(*busy.container, 1, &refusal)) << refusal;
    ASSERT_TRUE(SaveGame(*busy.container, 2));
    const SAVE_FILES again = ReadSave(dir_->File(""), 2);
    for (uint8_t file = 0; file < save_file_count; ++file)
        EXPECT_TRUE(saved[file] == again[file]) << SaveFileName(static_cast<SAVE_FILE>(file), 2) << " saved after the load differs";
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

// The address sanitizer's allocator stands in for the host's and keeps
// freed blocks in quarantine: the host heap reads 0 and the resident pages
// grow with the quarantine, so there only the engine heap is compared.
// g++ names the sanitizer with a macro, clang with a feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FLAGSTONE_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(FLAGSTONE_ADDRESS_SANITIZER)
constexpr bool HOST_MEMORY_COMPARABLE = false;
#else
constexpr bool HOST_MEMORY_COMPARABLE = true;
#endif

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
    ASSERT_GE(steps, ACCEPTANCE_STEPS) << "a second half after the world has settled";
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
    if (HOST_MEMORY_COMPARABLE) {
        EXPECT_LE(second_half.host_heap, first_half.host_heap) << "the host heap grew";
        EXPECT_LE(second_half.resident, first_half.resident + FIRST_TOUCH_PAGES * sysconf(_SC_PAGESIZE))
            << "the resident size grew";
    }
    std::printf("soak of %u steps, first half's peak / second half's peak: engine heap %lld / %lld, host heap "
                "%lld / %lld, resident %lld / %lld bytes\n",
                steps, static_cast<long long>(first_half.heap), static_cast<long long>(second_half.heap),
                static_cast<long long>(first_half.host_heap), static_cast<long long>(second_half.host_heap),
                static_cast<long long>(first_half.resident), static_cast<long long>(second_half.resident));
}

}  // namespace
