// The world step's schedule: a new world runs 11,520 + 100 steps with every
// pass replaced by a recorder, and the trace must equal one built from the
// schedule written as phase residues; spot checks pin the first steps, the
// collisions at phase 0 and the computer players' cycle.
#include "world/world_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "world/missions/trigger_pool.h"
#include "world/players/player_stats.h"
#include "world/world_step_recorder.h"
#include "world/world_test_support.h"

namespace {

using namespace step_recorder;

// Who a pass runs for.
enum class FOR { world, active_players, active_computers };

// A pass runs on the steps whose phase t satisfies t mod period = residue.
struct RULE {
    uint8_t pass;
    // Zero marks a placeholder, as for passes 8 and 22, which must be replaced or skipped before
    // the modulo is taken.
    uint32_t period;
    // Equals the period minus the offset used in RunWorldStep: harbours have period 100 and offset
    // 1, hence 99.
    uint32_t residue;
    FOR who;
};

// The schedule of the players set up by WORLD_TEST::SetPlayers; pass 8 and
// pass 22 are added by game mode and by game time below.
const RULE RULES[] = {
    {1, 1, 0, FOR::world},      {2, 2, 1, FOR::world},       {3, 240, 0, FOR::world},
    {4, 16, 0, FOR::world},     {5, 100, 99, FOR::world},    {6, 48, 46, FOR::world},
    {7, 24, 0, FOR::world},     {8, 0, 0, FOR::world},       {9, 400, 399, FOR::world},
    {10, 32, 28, FOR::world},   {11, 80, 77, FOR::world},    {12, 500, 499, FOR::world},
    {13, 180, 0, FOR::active_players}, {14, 720, 0, FOR::active_players},
    {15, 2880, 0, FOR::active_players}, {16, 11520, 0, FOR::active_players},
    {17, 240, 239, FOR::world}, {18, 1, 0, FOR::world},      {19, 1, 0, FOR::world},
    {20, 480, 473, FOR::active_computers}, {21, 1, 0, FOR::world}, {22, 0, 0, FOR::world},
    {23, 1, 0, FOR::world},     {24, 8, 1, FOR::world},
};

// Kept in ascending order, because the step visits the slots from 0 upwards and the traces are
// compared in order.
constexpr uint8_t ACTIVE_PLAYERS[] = {0, 2, 5};
constexpr uint8_t ACTIVE_COMPUTERS[] = {2, 5};
// Slots of control type 2, active or not.
constexpr uint8_t COMPUTER_SLOTS[] = {2, 5, 6};

// The end test or the triggers by game mode, as {period, residue}.
RULE EndTestRule(uint16_t game_mode)
{
    // Offset 6 in a period of 20 gives residue 14; the end tests have offset 1 in 160, hence 159.
    if (game_mode == game_mode_mission)
        return RULE{8, 20, 14, FOR::world};
    return RULE{8, 160, 159, FOR::world};
}

// Builds the trace by walking the rules in schedule order for each step, without calling Due or
// reading the periods of the schedule, so a change to either shows up as a difference.
std::vector<EVENT> ExpectedTrace(uint16_t game_mode, uint32_t steps)
{
    std::vector<EVENT> expected;
    for (uint32_t step = 1; step <= steps; ++step) {
        // A new world stands at phase 1, so step 1 runs at phase 2 and step 11519 at phase 0.
        const auto t = static_cast<uint16_t>((1 + step) % 11520);
        // Copied by value, because the entry of pass 8 is overwritten below while RULES stays
        // constant.
        for (RULE rule : RULES) {
            if (rule.pass == 22) {
                // The step number serves as the game time here: step 12 gives remainder 2 and so
                // an event for player 2.
                const uint32_t j = step % 10;
                if (std::count(std::begin(COMPUTER_SLOTS), std::end(COMPUTER_SLOTS), j) != 0)
                    expected.push_back(EVENT{t, 22, static_cast<uint8_t>(j), step});
                continue;
            }
            if (rule.pass == 8)
                rule = EndTestRule(game_mode);
            if (t % rule.period != rule.residue)
                continue;
            switch (rule.who) {
            case FOR::world: {
                uint32_t detail = 0;
                // The flag has period 960 and offset 2, so of the building phases 46, 94 and so on
                // only 958 and its repeats carry 1.
                if (rule.pass == 6)
                    detail = t % 960 == 958 ? 1 : 0;
                // The recorder notes the mode whose entry was called, so a wrong branch of the
                // mode switch fails the comparison.
                if (rule.pass == 8)
                    detail = game_mode;
                expected.push_back(EVENT{t, rule.pass, NO_PLAYER, detail});
                break;
            }
            case FOR::active_players:
                // Passes 13 to 16 stand for scales 0 to 3, so subtracting 13 gives the scale that
                // the recorder stores as detail.
                for (uint8_t p : ACTIVE_PLAYERS)
                    expected.push_back(EVENT{t, rule.pass, p, static_cast<uint32_t>(rule.pass - 13)});
                break;
            case FOR::active_computers:
                for (uint8_t p : ACTIVE_COMPUTERS)
                    expected.push_back(EVENT{t, rule.pass, p, 0});
                break;
            }
        }
    }
    return expected;
}

// One full round and 100 steps more: the run passes the wrap once and ends at phase 101, so phases
// 2 to 101 are checked on both sides of it.
constexpr uint32_t STEPS = 11520 + 100;

class WorldStepTest : public WORLD_TEST, public ::testing::WithParamInterface<uint16_t> {
protected:
    void SetUp() override
    {
        WORLD_TEST::SetUp();
        // TRACE is shared by the whole process, so events of an earlier test would otherwise stand
        // in front of this one's.
        TRACE.clear();
        MakeLandscape(16, 16);
        SetPlayers(GetParam());
        // Must come before the first Tick, or the default passes would run and leave no events.
        InstallRecorders();
        world = new WORLD(1000, 2000, 16, 16);
    }
    void TearDown() override
    {
        // The world goes before the base fixture takes down what was set up ahead of it.
        DeleteAndClear(world);
        WORLD_TEST::TearDown();
    }

    WORLD* world = nullptr;
};

TEST_P(WorldStepTest, TraceFollowsTheSchedule)
{
    world->Tick(STEPS);
    const std::vector<EVENT> expected = ExpectedTrace(GetParam(), STEPS);
    // Stops here on a different length, since the loop below indexes both vectors by the expected
    // size.
    ASSERT_EQ(TRACE.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // Asserts rather than expects, because one missing or extra event shifts all later ones
        // and would flood the output.
        ASSERT_EQ(TRACE[i], expected[i]) << "event " << i << ": t " << TRACE[i].t << " pass "
                                         << int(TRACE[i].pass) << ", expected t " << expected[i].t
                                         << " pass " << int(expected[i].pass);
    }
}

INSTANTIATE_TEST_SUITE_P(GameModes, WorldStepTest,
                         ::testing::Values(uint16_t{game_mode_free}, uint16_t{game_mode_mission},
                                           uint16_t{game_mode_campaign}));

using WorldStepSpotTest = WorldStepTest;

// Checks plain numbers instead of the rule table, so a mistake shared by the table and the
// schedule can still be caught.
TEST_P(WorldStepSpotTest, FirstStepsCollisionsAndComputerCycle)
{
    world->Tick(STEPS);

    // The two omitted fields take their defaults, no player and detail 0.
    EXPECT_EQ(TRACE.front(), (EVENT{2, 1}));

    const auto first_building_pass =
        std::find_if(TRACE.begin(), TRACE.end(), [](const EVENT& e) { return e.pass == 6; });
    // Guards the dereference that follows in case no building pass was recorded.
    ASSERT_NE(first_building_pass, TRACE.end());
    EXPECT_EQ(first_building_pass->t, 46);

    std::set<uint8_t> at_zero;
    for (const EVENT& e : TRACE) {
        if (e.t == 0)
            at_zero.insert(e.pass);
        if (e.pass == 16) {
            EXPECT_EQ(e.t, 0);
        }
    }
    // Only these passes are required at phase 0; those that run on every step land in the set too
    // and are not checked.
    for (uint8_t pass : {3, 4, 7, 13, 14, 15, 16})
        EXPECT_TRUE(at_zero.count(pass)) << "pass " << int(pass) << " at t = 0";

    for (const EVENT& e : TRACE) {
        if (e.pass == 22) {
            // The detail of pass 22 is the game time, whose last digit must name the player;
            // digits 8 and 9 have no slot.
            EXPECT_EQ(e.detail % 10, e.player);
            EXPECT_LT(e.detail % 10, 8u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FreeGame, WorldStepSpotTest, ::testing::Values(uint16_t{game_mode_free}));

TEST_F(WORLD_TEST, PhaseWrapsBackAfterOnePeriod)
{
    MakeLandscape(16, 16);
    WORLD world(1000, 2000, 16, 16);
    EXPECT_EQ(WORLD_PHASE, 1);
    // An arbitrary start value shows that the game time runs on while the phase wraps.
    GAME_TIME = 500;
    // From phase 1, 11519 steps reach 11520, which wraps to 0.
    world.Tick(11519);
    EXPECT_EQ(WORLD_PHASE, 0);
    world.Tick(1);
    EXPECT_EQ(WORLD_PHASE, 1);
    EXPECT_EQ(GAME_TIME, 500u + 11520u);
}

TEST_F(WORLD_TEST, DefaultPassesReachTheHooksAndTheSearchToken)
{
    MakeLandscape(16, 16);
    SetPlayers(game_mode_free);
    // Static, because the hooks are plain function pointers and a lambda with captures would not
    // convert to one. That is also why the values are reset before use.
    static int sector_refreshes;
    static std::vector<uint8_t> ticked_players;
    static int autosaves;
    sector_refreshes = 0;
    ticked_players.clear();
    autosaves = 0;
    WORLD_AI.refresh_sectors = [] { ++sector_refreshes; };
    WORLD_AI.player_tick = [](uint8_t player, uint32_t) { ticked_players.push_back(player); };
    WORLD_UI.autosave_tick = [] { ++autosaves; };
    WORLD world(1000, 2000, 16, 16);
    SEARCH_TOKEN = 7;
    world.Tick(21);  // phases 2 .. 22, game times 1 .. 21
    EXPECT_EQ(SEARCH_TOKEN, 7) << "cleared only at phases that are multiples of 24";
    // Phases 23 and 24; the second is the first multiple of 24 and clears the token.
    world.Tick(2);
    EXPECT_EQ(SEARCH_TOKEN, 0);
    EXPECT_EQ(sector_refreshes, 23);
    EXPECT_EQ(autosaves, 23);
    // Game times 2, 5, 6, 12, 15, 16 and 22. Player 6 appears although its slot is not active,
    // since this pass tests only the control type.
    EXPECT_EQ(ticked_players, (std::vector<uint8_t>{2, 5, 6, 2, 5, 6, 2}));
}

TEST_F(WORLD_TEST, StatisticsOfActivePlayersShiftAtPhase180)
{
    MakeLandscape(16, 16);
    SetPlayers(game_mode_free);
    WORLD world(1000, 2000, 16, 16);
    AddPlayerLand(0, 40);  // active
    AddPlayerLand(1, 50);  // not taking part
    world.Tick(178);       // phases 2 .. 179
    EXPECT_EQ(uint32_t{PLAYER_STATISTICS[0].history[0][0].land_area}, 0u);
    world.Tick(1);         // phase 180
    EXPECT_EQ(uint32_t{PLAYER_STATISTICS[0].history[0][0].land_area}, 40u);
    // Player 1 has land too, but its inactive slot is passed over, so its history stays at zero.
    EXPECT_EQ(uint32_t{PLAYER_STATISTICS[1].history[0][0].land_area}, 0u);
}

TEST_F(WORLD_TEST, MissionTriggersAreTestedAtPhase14Of20)
{
    MakeLandscape(16, 16);
    SetPlayers(game_mode_mission);
    InitPlayerStats();
    WORLD world(1000, 2000, 16, 16);
    const uint8_t index = world.triggers->Create();
    TRIGGER& trigger = *world.triggers->GetRecord(index);
    trigger.number = 3;
    trigger.kind = trigger_kind::DIRECT_EVENT;
    trigger.building_types[0] = 9;
    // Takes the trigger's number, not the pool index that Create returned.
    world.triggers->ActivateTrigger(3);
    world.Tick(12);  // phases 2 .. 13
    EXPECT_TRUE(world.triggers->IsInUse(index));
    world.Tick(1);   // phase 14
    EXPECT_FALSE(world.triggers->IsInUse(index));
    EXPECT_EQ(uint16_t{PLAYER_STATISTICS[0].building_enabled[9]}, 1);
    // The active triggers and the player statistics are process-wide and outlive this world, so
    // both are put back for the tests that follow.
    ACTIVE_TRIGGERS.Clear();
    InitPlayerStats();
}

}  // namespace
