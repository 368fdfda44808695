/*
 * Checks the step arithmetic, the exit codes, and how a world advances and receives its
 * headquarters. The first three tests call plain functions with numbers; the rest use a fixture
 * that builds a 48 by 48 world and then fill the global control block before the call under test.
 * Results are read from globals such as GAME_TIME and LAST_STEP_TICK, and a headquarters is
 * recognised by the owner of the node it stands on.
 */
#include "game/game_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "session/map_game_test_fixture.h"
#include "session/world_container.h"
#include "ui/startmenu/start_menu.h"
#include "world/map/build_quality.h"
#include "world/territory/node_territory.h"
#include "world/world_values.h"

namespace {

TEST(FrameSteps, OneStepPerSevenAndAHalfTicksAtMostEight)
{
    struct CASE {
        uint32_t now;
        uint32_t last;
        uint16_t steps;
    };
    // Steps are ticks times 8 divided by 60, so 59 and 60 ticks lie on either side of the limit,
    // and the 4000 ticks of the long pause would give 533 without it. In the last case an unsigned
    // difference would wrap to a huge value and give eight steps instead of none.
    const CASE cases[] = {
        {500, 0, 1},        // the very first frame
        {1007, 1000, 0},    // 7 ticks: 56 / 60
        {1008, 1000, 1},    // 8 ticks
        {1015, 1000, 2},    // 15 ticks: 120 / 60
        {1059, 1000, 7},    // 59 ticks: 472 / 60
        {1060, 1000, 8},    // 60 ticks
        {5000, 1000, 8},    // a long pause in drawing
        {990, 1000, 0},     // a clock that went back
    };
    for (const CASE& c : cases) EXPECT_EQ(StepsForFrame(c.now, c.last), c.steps) << c.now << " after " << c.last;
}

TEST(FrameSteps, AboveSpeedFiveOneStepIsAskedForWhateverIsDue)
{
    // Speed 5 is the last at which the due steps pass through unchanged.
    EXPECT_EQ(StepsToRun(5, 5), 5);
    EXPECT_EQ(StepsToRun(3, 6), 1);
    EXPECT_EQ(StepsToRun(8, 10), 1);
}

TEST(ExitCodes, LeavingFromTheMenuGivesTwoEveryOtherEndOne)
{
    EXPECT_EQ(ExitCodeOf(menu_result_leave), 2);
    EXPECT_EQ(ExitCodeOf(menu_result_closing_done), 1);
    EXPECT_EQ(ExitCodeOf(menu_result_play), 1);
    EXPECT_EQ(ExitCodeOf(menu_result_none), 1);
}

class GameLoopTest : public MAP_GAME_TEST {
protected:
    void SetUp() override
    {
        MAP_GAME_TEST::SetUp();
        // The tick outlives a game, so a value left by an earlier test would take away the first
        // frame's single step.
        LAST_STEP_TICK = 0;
    }
    void TearDown() override
    {
        // The world goes before the base fixture takes down what it set up.
        container_.reset();
        LAST_STEP_TICK = 0;
        MAP_GAME_TEST::TearDown();
    }
    void StartWorld()
    {
        WriteMeadowMap("isle.wld", 48, 48, [] {});
        container_ = std::make_unique<WORLD_CONTAINER>();
        UpdateBuildQualityAll();
    }
    std::unique_ptr<WORLD_CONTAINER> container_;
};

TEST_F(GameLoopTest, TheWorldCatchesUpWithTheClockAndFollowsItWhilePaused)
{
    StartWorld();
    GAME_SPEED = 2;
    // A last tick of 0 means never, so this gives one step, not the eight that 100 elapsed ticks
    // would. Each step adds the speed to the game time, here 2.
    EXPECT_EQ(AdvanceWorld(100, nullptr, *container_), 1) << "the first frame takes one step";
    EXPECT_EQ(GAME_TIME, 2u);
    EXPECT_EQ(AdvanceWorld(107, nullptr, *container_), 0);
    EXPECT_EQ(LAST_STEP_TICK, 100u) << "the time keeps accumulating";
    // Counted from 100, 15 ticks give 120 / 60 = 2 steps. Had the idle frame moved the tick to
    // 107, the remaining 8 would give only one.
    EXPECT_EQ(AdvanceWorld(115, nullptr, *container_), 2);
    EXPECT_EQ(GAME_TIME, 6u);
    EXPECT_EQ(LAST_STEP_TICK, 115u);
    GAME_PAUSED = 1;
    EXPECT_EQ(AdvanceWorld(400, nullptr, *container_), 0);
    EXPECT_EQ(LAST_STEP_TICK, 400u);
    GAME_PAUSED = 0;
    // Four ticks since 400 give 32 / 60, no step; counted from 115, the paused time would have
    // given eight.
    EXPECT_EQ(AdvanceWorld(404, nullptr, *container_), 0) << "no burst after a pause";
    EXPECT_EQ(GAME_TIME, 6u);
    GAME_SPEED = 6;
    // The tick is still 400, so 64 ticks make eight steps due, but speed 6 asks for one, which the
    // container repeats six times: 6 + 6 = 12.
    EXPECT_EQ(AdvanceWorld(464, nullptr, *container_), 1);
    EXPECT_EQ(GAME_TIME, 12u);
}

TEST_F(GameLoopTest, FixedPositionsGoToTheActiveSlotsInOrderAndExtraSlotsGetNone)
{
    StartWorld();
    for (HQ_POSITION& position : GAME_CONTROL.hq_positions) position = {CONTROL_NO_POSITION, CONTROL_NO_POSITION};
    GAME_CONTROL.hq_positions[1] = {10, 10};
    GAME_CONTROL.hq_positions[3] = {34, 12};
    GAME_CONTROL.hq_positions[6] = {20, 34};
    GAME_CONTROL.hq_positions[7] = {38, 38};  // nobody's, never dealt
    for (int n = 0; n < CONTROL_PLAYERS; ++n) GAME_CONTROL.slots[n].active = 0;
    for (int n : {0, 2, 4, 5}) GAME_CONTROL.slots[n].active = 1;
    GAME_CONTROL.fixed_positions = 1;
    RANDOM random(99);
    // The count is of headquarters placed, not of the four active slots. Gaps in the positions and
    // in the slots are skipped independently, so position 3 goes to slot 2.
    EXPECT_EQ(PlaceFreeGameHeadquarters(random), 3);
    EXPECT_EQ(GetNodeOwner(10, 10), 0);
    EXPECT_EQ(GetNodeOwner(34, 12), 2);
    EXPECT_EQ(GetNodeOwner(20, 34), 4);
    EXPECT_NE(GetNodeOwner(38, 38), 5) << "the fourth active slot has no position";
}

TEST_F(GameLoopTest, ShuffledPositionsAreEachDealtOnce)
{
    StartWorld();
    for (HQ_POSITION& position : GAME_CONTROL.hq_positions) position = {CONTROL_NO_POSITION, CONTROL_NO_POSITION};
    const HQ_POSITION defined[3] = {{10, 10}, {34, 12}, {20, 34}};
    for (int n = 0; n < 3; ++n) GAME_CONTROL.hq_positions[n] = defined[n];
    for (int n = 0; n < CONTROL_PLAYERS; ++n) GAME_CONTROL.slots[n].active = n < 3 ? 1 : 0;
    GAME_CONTROL.fixed_positions = 0;
    RANDOM random(7);
    EXPECT_EQ(PlaceFreeGameHeadquarters(random), 3);
    // Comparing sets accepts any order, yet a position left out or a slot served twice would make
    // the owners differ from 0, 1 and 2.
    std::set<int> owners;
    for (const HQ_POSITION& at : defined) owners.insert(GetNodeOwner(at.x, at.y));
    EXPECT_EQ(owners, (std::set<int>{0, 1, 2}));
}

// The positions defined at 1, 3 and 6 go to the active slots 0, 2 and 4:
// in the map's order when fixed, else after 100 swaps of entries
// Next() mod 3 and Next() mod 3 of the world's generator.
TEST_F(GameLoopTest, ANewFreeGameShufflesItsPositionsWithTheWorldsGeneratorUnlessTheyAreFixed)
{
    const HQ_POSITION defined[3] = {{10, 10}, {34, 12}, {20, 34}};
    const int slots[3] = {0, 2, 4};
    int shuffled_seeds = 0;
    for (uint16_t fixed : {1, 0}) {
        for (int32_t seed : {1234, 77, 5, 31}) {
            SCOPED_TRACE(std::to_string(fixed) + " " + std::to_string(seed));
            StartWorld();
            for (HQ_POSITION& position : GAME_CONTROL.hq_positions) position = {CONTROL_NO_POSITION, CONTROL_NO_POSITION};
            GAME_CONTROL.hq_positions[1] = defined[0];
            GAME_CONTROL.hq_positions[3] = defined[1];
            GAME_CONTROL.hq_positions[6] = defined[2];
            for (int n = 0; n < CONTROL_PLAYERS; ++n) GAME_CONTROL.slots[n].active = n == 0 || n == 2 || n == 4 ? 1 : 0;
            GAME_CONTROL.game_mode = game_mode_free;
            GAME_CONTROL.fixed_positions = fixed;
            WORLD_RANDOM = RANDOM(seed);
            // Copied before StartNewGame draws, so the replay sees the same numbers; seeding after
            // the world is built keeps any draws made there out of the sequence.
            RANDOM replay = WORLD_RANDOM;
            int order[3] = {0, 1, 2};
            for (int swap = 0; fixed == 0 && swap < 100; ++swap) {
                // The two draws are separate statements because their order matters. Equal indices
                // swap nothing but still use up both draws.
                const int a = replay.Next() % 3;
                const int b = replay.Next() % 3;
                std::swap(order[a], order[b]);
            }
            // If the first two entries are in place the third must be too, so two comparisons
            // detect any change.
            shuffled_seeds += order[0] != 0 || order[1] != 1 ? 1 : 0;
            EXPECT_EQ(StartNewGame().headquarters, 3);
            // An order of 2, 0, 1 would mean that slot 0 owns (20, 34), slot 2 (10, 10) and slot 4
            // (34, 12).
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(GetNodeOwner(defined[order[k]].x, defined[order[k]].y), slots[k]) << "slot " << slots[k];
            container_.reset();
        }
    }
    EXPECT_GT(shuffled_seeds, 0) << "the seeds try at least one shuffle that moves a position";
}

// A new game starts its clocks at zero and places its headquarters as its
// mode does: a free game for the active slots only, a campaign region for
// every set position whether its slot plays or not; neither runs a script.
TEST_F(GameLoopTest, ANewGameStartsItsClocksAndPlacesHeadquartersByItsMode)
{
    struct CASE {
        uint8_t mode;
        int placed;
        bool second_owned;
    };
    // Only slot 0 is active, so the free game places one headquarters, while the campaign also
    // gives position 3 to the idle slot 3.
    for (const CASE& c : {CASE{game_mode_free, 1, false}, CASE{game_mode_campaign, 2, true}}) {
        SCOPED_TRACE(int(c.mode));
        StartWorld();
        for (HQ_POSITION& position : GAME_CONTROL.hq_positions) position = {CONTROL_NO_POSITION, CONTROL_NO_POSITION};
        GAME_CONTROL.hq_positions[0] = {10, 10};
        GAME_CONTROL.hq_positions[3] = {34, 30};
        for (int n = 0; n < CONTROL_PLAYERS; ++n) GAME_CONTROL.slots[n].active = n == 0 ? 1 : 0;
        GAME_CONTROL.fixed_positions = 1;
        GAME_CONTROL.game_mode = c.mode;
        // Values other than zero, so that the zeros expected below can only come from
        // StartNewGame.
        GAME_TIME = 5000;
        LAST_SAVE_TIME = 4000;
        SAVE_REMINDER_1 = 1;
        SAVE_REMINDER_2 = 1;
        const NEW_GAME_START started = StartNewGame();
        EXPECT_EQ(started.headquarters, c.placed);
        EXPECT_EQ(started.commands.commands, 0u);
        EXPECT_EQ(GAME_TIME, 0u);
        EXPECT_EQ(LAST_SAVE_TIME, 0u);
        EXPECT_EQ(SAVE_REMINDER_1, 0);
        EXPECT_EQ(SAVE_REMINDER_2, 0);
        EXPECT_EQ(GetNodeOwner(10, 10), 0);
        EXPECT_EQ(GetNodeOwner(34, 30) == 3, c.second_owned);
        container_.reset();
    }
}

}  // namespace
