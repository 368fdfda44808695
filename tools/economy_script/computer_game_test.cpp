// Seven computer players of the four personalities on the shipped map of
// seven realms: each builds an economy with its wood, stone, farm and
// military lines joined to a store by roads, its land grows, they attack
// and take buildings from one another, the economy keeps its invariants,
// a save made half way loads and saves alike and plays on, and a second
// process, which loads that save only after it has played on past it,
// comes to the same save at the end.
#include "tools/economy_script/computer_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/framework/ai_context.h"
#include "session/save_files.h"
#include "session/save_game.h"
#include "session/world_container.h"
#include "tools/economy_script/economy_invariants.h"
#include "tools/economy_script/save_set_test_support.h"
#include "tools/economy_script/scripted_game_test_support.h"
#include "world/economy/building_types.h"
#include "world/map/landscape.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/transport/flag_pool.h"
#include "world/world.h"
#include "world/world_random_test_support.h"
#include "world/world_values.h"

// The sanitizer tree runs the steps many times slower; it plays a shorter
// game with the same checks.
#ifndef COMPUTER_GAME_STEPS
#define COMPUTER_GAME_STEPS 100000
#endif

namespace {

constexpr uint32_t END_STEPS = COMPUTER_GAME_STEPS;
constexpr uint32_t MID_STEPS = END_STEPS / 2;
constexpr uint32_t CHECK_EVERY = 5000;
// A game this long has grown economies and fights to judge.
constexpr uint32_t FULL_GAME_STEPS = 100000;

namespace types {
constexpr uint8_t woodcutter = 0;
constexpr uint8_t quarry = 2;
constexpr uint8_t sawmill = 5;
constexpr uint8_t farm = 6;
constexpr uint8_t mill = 10;
}  // namespace types

// The economy's invariants without the save and load in place that
// EconomyInvariants adds: the game's own save and load are tested at its
// half-way point, and a load in place every 5,000 steps would make a game
// of its own.
std::string EconomyHolds(const WORLD& world)
{
    for (auto check : {FlagChainsSound, FlagRoadLinksSymmetric, RoadCarriersCounted, ServedRequestsNamedBack,
                       RecordsHeldOnce}) {
        if (std::string fault = check(world); !fault.empty())
            return fault;
    }
    return {};
}

// Runs on to the step (the game time counts the steps run) with the
// invariants checked every 5,000 steps; the first fault with its step.
std::string RunChecked(COMPUTER_GAME& game, uint32_t until)
{
    while (GAME_TIME < until) {
        const uint32_t next = std::min(until, (GAME_TIME / CHECK_EVERY + 1) * CHECK_EVERY);
        game.Run(next - GAME_TIME);
        const std::string fault = EconomyHolds(*game.container->world);
        if (!fault.empty())
            return "at step " + std::to_string(GAME_TIME) + ": " + fault;
    }
    return {};
}

// What each player reached, the most seen at any check.
struct PLAYER_RECORD {
    uint32_t start_land = 0;
    uint32_t land = 0;
    int buildings = 0;
    int type_count[building_type::count] = {};
    int military = 0;
    int unconnected = 0;  // finished buildings whose flag reaches no store of the player by road
};

struct GAME_RECORD {
    PLAYER_RECORD players[COMPUTER_GAME::players];
    int taken_buildings = 0;  // buildings that now belong to another player than their builder
    uint32_t duels_won = 0;

    void Keep(const WORLD& world)
    {
        int buildings[COMPUTER_GAME::players] = {};
        int military[COMPUTER_GAME::players] = {};
        int taken = 0;
        for (uint32_t i = 0; i < world.buildings->GetCapacity(); ++i) {
            const auto index = static_cast<uint16_t>(i);
            if (!world.buildings->IsInUse(index))
                continue;
            const BUILDING& building = *world.buildings->GetRecord(index);
            const uint8_t owner = building.GetOwner();
            if (owner >= COMPUTER_GAME::players || building.TestState(building_state::complete) == 0)
                continue;
            ++buildings[owner];
            military[owner] += BUILDING_TYPES[building.type].category == building_category::military ? 1 : 0;
            taken += building.creation_owner != owner ? 1 : 0;
        }
        taken_buildings = std::max(taken_buildings, taken);
        duels_won = 0;
        for (uint8_t p = 0; p < COMPUTER_GAME::players; ++p) {
            PLAYER_RECORD& record = players[p];
            record.land = std::max(record.land, GetPlayerLandArea(p));
            record.buildings = std::max(record.buildings, buildings[p]);
            record.military = std::max(record.military, military[p]);
            for (uint8_t type = 0; type < building_type::count; ++type)
                record.type_count[type] = std::max(record.type_count[type], int{GetPlayerBuildingCount(p, type)});
            duels_won += GetPlayerDuelsWon(p);
        }
    }
};

// Finished buildings of each player whose flag no road path joins to a
// flag of one of the player's finished stores.
void CountUnconnected(const WORLD& world, GAME_RECORD& record)
{
    const FLAG_POOL& flags = *world.flags;
    // Records are packed: their fields are copied out, never referred to.
    std::vector<uint8_t> reached(flags.GetCapacity(), 0);
    std::deque<uint16_t> wave;
    for (uint32_t i = 0; i < world.buildings->GetCapacity(); ++i) {
        const BUILDING& building = *world.buildings->GetRecord(static_cast<uint16_t>(i));
        if (building.IsUsed() && building.TestState(building_state::complete) != 0 &&
            BUILDING_TYPES[building.type].category == building_category::storehouse && !reached[building.flag]) {
            const uint16_t flag = building.flag;
            reached[flag] = 1;
            wave.push_back(flag);
        }
    }
    while (!wave.empty()) {
        uint16_t neighbours[std::size(FLAG{}.neighbour)];
        std::memcpy(neighbours, flags.GetRecord(wave.front())->neighbour, sizeof neighbours);
        wave.pop_front();
        for (const uint16_t next : neighbours) {
            if (next < flags.GetCapacity() && flags.IsUsed(next) && !reached[next]) {
                reached[next] = 1;
                wave.push_back(next);
            }
        }
    }
    for (PLAYER_RECORD& player : record.players)
        player.unconnected = 0;
    for (uint32_t i = 0; i < world.buildings->GetCapacity(); ++i) {
        const BUILDING& building = *world.buildings->GetRecord(static_cast<uint16_t>(i));
        const uint8_t owner = building.IsUsed() ? building.GetOwner() : 255;
        if (owner < COMPUTER_GAME::players && building.TestState(building_state::complete) != 0 &&
            !reached[building.flag])
            ++record.players[owner].unconnected;
    }
}

void PrintTable(const GAME_RECORD& record)
{
    std::printf("player personality land(start->end) buildings woodcutter sawmill quarry farm mill military "
                "unconnected\n");
    for (uint8_t p = 0; p < COMPUTER_GAME::players; ++p) {
        const PLAYER_RECORD& r = record.players[p];
        std::printf("%6u %11u %6u->%-6u %9d %10d %7d %6d %4d %4d %8d %11d\n", p, p % 4u, r.start_land, r.land,
                    r.buildings, r.type_count[types::woodcutter], r.type_count[types::sawmill],
                    r.type_count[types::quarry], r.type_count[types::farm], r.type_count[types::mill], r.military,
                    r.unconnected);
    }
    std::printf("buildings taken by another player: %d, duels won: %u\n", record.taken_buildings, record.duels_won);
}

constexpr uint16_t half_way_save = 1;
constexpr uint16_t reloaded_save = 2;
constexpr uint16_t end_save = 3;
// The steps the second process plays past the half-way save before it
// loads it.
constexpr uint32_t WANDER_STEPS = 1000;

// Plays to the half-way step and saves; plays on `wander` steps, loads that
// save and saves it again; plays on to the end and saves. The world's
// generator is not part of a save: the load starts it where it stood at
// the save, as in a game loaded there and then. The record keeps what the
// players reached at each check. The first failure, or nothing.
std::string PlayToTheEnd(COMPUTER_GAME& game, GAME_RECORD& record, uint32_t wander = 0)
{
    for (const uint32_t until : {MID_STEPS, END_STEPS}) {
        while (GAME_TIME < until) {
            const std::string fault = RunChecked(game, std::min(until, GAME_TIME + CHECK_EVERY));
            if (!fault.empty())
                return fault;
            record.Keep(*game.container->world);
        }
        if (until == MID_STEPS) {
            if (!SaveGame(*game.container, half_way_save))
                return "the half-way save failed";
            const RANDOM at_the_save = WORLD_RANDOM;
            game.Run(wander);
            WORLD_RANDOM = at_the_save;
            std::string refusal;
            if (!LoadGame(*game.container, half_way_save, &refusal) || !SaveGame(*game.container, reloaded_save))
                return "the half-way save did not load and save again: " + refusal;
        }
    }
    return SaveGame(*game.container, end_save) ? std::string() : "the save at the end failed";
}

class ComputerGameTest : public SCRIPTED_GAME_TEST {};

TEST_F(ComputerGameTest, SevenComputerPlayersBuildExpandAndFightAndTheirGameSavesAndLoadsAlike)
{
    ReseedWorldRandom();
    SECOND_PROCESS second(dir_->File("computers_second").string(), [] {
        COMPUTER_GAME game(COMPUTER_MAP::seven_realms);
        GAME_RECORD record;
        return game.ok && PlayToTheEnd(game, record, WANDER_STEPS).empty() ? end_save : uint16_t{0};
    });
    ASSERT_TRUE(second.Started());
    COMPUTER_GAME game(COMPUTER_MAP::seven_realms);
    ASSERT_TRUE(game.ok) << "every headquarters stands";
    std::filesystem::create_directory(dir_->File("SAVE"));
    GAME_RECORD record;
    for (uint8_t p = 0; p < COMPUTER_GAME::players; ++p)
        record.players[p].start_land = GetPlayerLandArea(p);
    ASSERT_EQ(PlayToTheEnd(game, record), "");
    CountUnconnected(*game.container->world, record);
    PrintTable(record);
    const SAVE_FILES end = ReadSave(dir_->File(""), end_save);

    if (END_STEPS >= FULL_GAME_STEPS) {
        for (uint8_t p = 0; p < COMPUTER_GAME::players; ++p) {
            const PLAYER_RECORD& r = record.players[p];
            SCOPED_TRACE("player " + std::to_string(p));
            EXPECT_GE(r.buildings, 25);
            EXPECT_GT(r.type_count[types::woodcutter], 0);
            EXPECT_GT(r.type_count[types::sawmill], 0);
            EXPECT_GT(r.type_count[types::quarry], 0);
            EXPECT_GT(r.type_count[types::farm], 0);
            EXPECT_GT(r.type_count[types::mill], 0);
            EXPECT_GE(r.military, 3);
            // A building cut off when its owner loses land waits for the
            // road upkeep, which looks at one flag in 120 steps: a few in a
            // hundred may wait at any time.
            EXPECT_LE(r.unconnected * 20, r.buildings);
            EXPECT_GE(r.land, 2 * r.start_land);
        }
        EXPECT_GT(record.duels_won, 0u) << "an attack was fought";
        EXPECT_GT(record.taken_buildings, 0) << "a building changed owner";
    }

    // The second process loaded the half-way save after it had played on
    // past it: the loaded game came to the same end as the one loaded at
    // once.
    const SAVE_FILES other = second.Finish();
    ASSERT_EQ(other.size(), end.size()) << "the second process did not reach the end with the invariants holding";
    for (uint8_t file = 0; file < save_file_count; ++file)
        EXPECT_TRUE(end[file] == other[file]) << "the processes' " << SaveFileName(static_cast<SAVE_FILE>(file), 1)
                                              << " differ";

    // The half-way save, loaded, saves the same seven files again, and the
    // loaded game played on to the end with the invariants holding.
    const SAVE_FILES half_way = ReadSave(dir_->File(""), half_way_save);
    const SAVE_FILES reloaded = ReadSave(dir_->File(""), reloaded_save);
    for (uint8_t file = 0; file < save_file_count; ++file)
        EXPECT_TRUE(half_way[file] == reloaded[file]) << SaveFileName(static_cast<SAVE_FILE>(file), reloaded_save)
                                                      << " differs from the save it was loaded from";
}

}  // namespace
