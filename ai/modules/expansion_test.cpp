/*
 * Tests the path from the planner's periods through target choice to the border push, on a small
 * world built by the shared fixture. Modules are either stepped directly, to look at a single
 * decision, or run for a number of ticks, so that tasks, build groups and buildings work together.
 * Random choices are pinned where a case depends on them. Results are read back from the player's
 * task slots, since the orders leave their trace there as new tasks.
 */
#include "ai/modules/expansion.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ai/modules/ai_world_test_fixture.h"
#include "ai/personality/ai_personality.h"
#include "ai/sectors/ai_sector_map.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/players/player_stats.h"
#include "world/map/build_predicates.h"
#include "world/territory/node_territory.h"
#include "world/world_random_test_support.h"

namespace {

// Player 0 keeps the columns below 16; the rest of the meadow is no one's.
class EXPANSION_TEST : public AI_WORLD_TEST {
protected:
    // The base fixture has to build the world before its nodes can be given away. Reseeding makes
    // the unpinned draws the same for each test.
    void SetUp() override
    {
        AI_WORLD_TEST::SetUp();
        ReseedWorldRandom();
        for (int y = 0; y < 32; ++y) {
            for (int x = 16; x < 32; ++x)
                SetNodeOwner(x, y, 7);
        }
    }

    // Collects the pushes in slot order. The pointers still belong to the player's task table, so
    // they must not be used after the player is deleted or a push is finished.
    std::vector<const AI_PUSH_TASK*> Pushes() const
    {
        std::vector<const AI_PUSH_TASK*> pushes;
        for (uint16_t slot = 0; slot < AI_TASK_SLOTS; ++slot) {
            const AI_TASK* task = ai->GetTask(slot);
            if (task != nullptr && task->kind == task_kind::push)
                pushes.push_back(static_cast<const AI_PUSH_TASK*>(task));
        }
        return pushes;
    }
};

// Checks the site for one target before and after the border moves, then for a player without a
// usable flag.
TEST_F(EXPANSION_TEST, TheBorderIsPushedFromTheLastOwnNodeOnTheWayFromTheBestFlag)
{
    // c (10, 6) lies 9 steps from the target and 8 road steps from the
    // store: 1000 - 18 - 8 = 974; b scores 1000 - 26 - 4 = 970 and a, round
    // the map's seam, 1000 - 30 = 970. The way runs east along row 6.
    uint16_t site_x = 0;
    uint16_t site_y = 0;
    ASSERT_TRUE(FindApproachSite(19, 6, PLAYER, site_x, site_y));
    EXPECT_EQ(site_x, 15);
    EXPECT_EQ(site_y, 6);

    // Columns 14 and 15 of the row change hands, so the climb from the same flag meets foreign
    // land at (14, 6) and stops one node before it.
    SetNodeOwner(15, 6, 7);
    SetNodeOwner(14, 6, 7);
    ASSERT_TRUE(FindApproachSite(19, 6, PLAYER, site_x, site_y));
    EXPECT_EQ(site_x, 13) << "the border moved two nodes west";

    EXPECT_FALSE(FindApproachSite(19, 6, 1, site_x, site_y)) << "player 1 has no flag on its land";
}

// Steps the target module by hand, without the planner. The step limit of 0 makes the search use
// the personality's range.
TEST_F(EXPANSION_TEST, NearbyLandChoosesABuildableNodeThatIsNotThePlayers)
{
    MakePlayer({6, 7});
    auto* target = new AI_TARGET_TASK;
    InitTargetTask(*target, 12, 12, AI_TARGET_TASK::mode_nearby_land, 0, 0);
    ASSERT_TRUE(ai->AddTask(target, nullptr, AI_NONE));
    ai->GetModule(7)->StepTask(target);
    const std::vector<const AI_PUSH_TASK*> pushes = Pushes();
    // However many candidates the search finds, one draw picks one of them, so a single push is
    // expected.
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_NE(GetNodeOwner(pushes[0]->target_x, pushes[0]->target_y), PLAYER);
    EXPECT_TRUE(CanBuildSmall(pushes[0]->target_x, pushes[0]->target_y));
    EXPECT_EQ(pushes[0]->state, AI_PUSH_TASK::plan);
}

// The target (12, 12) lies below column 16 and is therefore already the player's, so the first
// step should finish the push before it plans anything.
TEST_F(EXPANSION_TEST, APushEndsOnceItsTargetIsThePlayers)
{
    MakePlayer({0, 1, 2, 4, 5, 6, 8});
    auto* push = new AI_PUSH_TASK;
    InitPushTask(*push, 12, 12);
    ASSERT_TRUE(ai->AddTask(push, nullptr, AI_NONE));
    // The slot is copied now because the push itself may be gone after the run.
    const uint16_t slot = push->slot;
    Run(3);
    EXPECT_EQ(ai->GetTask(slot), nullptr) << "its target already was the player's";
}

// Runs the whole chain from the push through its build group to a placed building, with the target
// (19, 6) three columns beyond the player's land.
TEST_F(EXPANSION_TEST, APushOrdersAMilitaryBuildingAtTheBorder)
{
    MakePlayer({0, 1, 2, 4, 5, 6, 8});
    auto* push = new AI_PUSH_TASK;
    InitPushTask(*push, 19, 6);
    ASSERT_TRUE(ai->AddTask(push, nullptr, AI_NONE));
    const uint16_t slot = push->slot;
    Run(60);
    // Finding the same object in the slot also shows that push may still be read below.
    ASSERT_EQ(ai->GetTask(slot), push) << "it waits for its building";
    int military = 0;
    // GetHighest is itself a valid index, hence the inclusive bound; freed slots below it are
    // skipped.
    for (uint16_t b = 0; b <= world->buildings->GetHighest(); ++b) {
        if (world->buildings->IsInUse(b) && Building(b).GetCategory() == building_category::military)
            ++military;
    }
    // One building and not more: the push must not order another while it waits for this one.
    EXPECT_EQ(military, 1);
    EXPECT_EQ(push->state, AI_PUSH_TASK::placed);
    // A range and not a fixed column, because the site is taken from the build group's result,
    // which replaces the node first asked for.
    EXPECT_LE(push->site_x, 16) << "near the border";
    EXPECT_GE(push->site_x, 6);
}

// A push whose building was placed and has stood for `age` world steps
// since the push was made, in the state given.
struct PUSH_AGE_CASE {
    const char* what;
    uint16_t building_state;
    uint32_t age;
    bool waits;      // the push is still there, waiting for its building
    bool goes_on;    // the push is still there and orders its next building
};

// Tries each stage of the building on both sides of the time limit. The limit itself still counts
// as young, so the ages used are 40000 and 40001.
TEST_F(EXPANSION_TEST, APushPastItsTimeWaitsOnlyForABuildingUnderConstruction)
{
    const uint32_t lifetime = AI_PUSH_TASK::lifetime;
    const PUSH_AGE_CASE cases[] = {
        {"a site, young", 0, 1000, true, false},
        {"a site, past its time", 0, lifetime + 1, true, false},
        {"finished, unmanned, young", building_state::complete, lifetime, true, false},
        {"finished, unmanned, past its time", building_state::complete, lifetime + 1, false, false},
        {"finished and manned, young", building_state::complete | building_state::occupied, lifetime, false, true},
        {"finished and manned, past its time", building_state::complete | building_state::occupied, lifetime + 1,
         false, false},
    };
    for (const PUSH_AGE_CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh world, as the one before it has left buildings and tasks behind.
        // The framework's own TearDown then clears up after the last case.
        TearDown();
        SetUp();
        MakePlayer({0, 1, 2, 4, 5, 6, 8});
        // The previous case moved the clock far ahead; it goes back to 0 before the push is made.
        GAME_TIME = 0;
        auto* push = new AI_PUSH_TASK;
        InitPushTask(*push, 19, 6);
        ASSERT_TRUE(ai->AddTask(push, nullptr, AI_NONE));
        const uint16_t slot = push->slot;
        Run(60);
        // The push has to reach this state by itself first, so that its site and building are real
        // before the building's state is changed by hand.
        ASSERT_EQ(push->state, AI_PUSH_TASK::placed);
        BUILDING& building = Building(push->building);
        // Both bits are cleared first, because setting alone could not turn a finished building
        // back into a site.
        building.ClearState(building_state::complete | building_state::occupied);
        building.SetState(c.building_state);
        // Moves the clock relative to the push's creation, so the age is exact whatever time the
        // run above took.
        GAME_TIME = push->created + c.age;
        // The push is the only active task: each tick steps it.
        Run(2);
        const AI_TASK* left = ai->GetTask(slot);
        EXPECT_EQ(left != nullptr, c.waits || c.goes_on);
        if (left == nullptr)
            continue;
        // Two ticks are enough for the manned case: the first step returns the push to plan, the
        // second orders the next building and leaves it in waiting_for_site.
        EXPECT_EQ(push->state, c.waits ? AI_PUSH_TASK::placed : AI_PUSH_TASK::waiting_for_site);
    }
}

// Draws each candidate index from 0 to 19 in turn and compares the resulting targets pairwise.
TEST_F(EXPANSION_TEST, NearbyLandCandidatesLieMoreThanThreeRingsApart)
{
    // Player 0 keeps only the columns below 4; twenty draws choose among
    // all the candidates the search found.
    for (int y = 0; y < 32; ++y) {
        for (int x = 4; x < 16; ++x)
            SetNodeOwner(x, y, 7);
    }
    std::set<std::pair<uint16_t, uint16_t>> chosen;
    for (uint16_t draw = 0; draw < 20; ++draw) {
        // A new player for each draw, so that Pushes returns the push of this draw alone.
        delete ai;
        MakePlayer({6, 7});
        auto* target = new AI_TARGET_TASK;
        InitTargetTask(*target, 2, 12, AI_TARGET_TASK::mode_nearby_land, 0, 0);
        ASSERT_TRUE(ai->AddTask(target, nullptr, AI_NONE));
        // The bound 19 is the candidate count less one, so the pin expects the search to have
        // filled all 20 places.
        ASSERT_TRUE(PinDraws({{19, draw, draw}}));
        ai->GetModule(7)->StepTask(target);
        const std::vector<const AI_PUSH_TASK*> pushes = Pushes();
        ASSERT_EQ(pushes.size(), 1u);
        chosen.emplace(pushes[0]->target_x, pushes[0]->target_y);
    }
    // Guards against an empty proof: with a single target the distance loop below would compare
    // nothing.
    ASSERT_GT(chosen.size(), 4u);
    for (auto i = chosen.begin(); i != chosen.end(); ++i) {
        const MAPPOS node(i->first, i->second, MAP_SIZE.width, MAP_SIZE.height);
        EXPECT_NE(GetNodeOwner(node.x, node.y), PLAYER);
        // Starting after i compares each pair once and no node with itself.
        for (auto j = std::next(i); j != chosen.end(); ++j)
            EXPECT_GT(node.Distance(j->first, j->second), 3) << i->first << "," << i->second;
    }
}

// Covers the thresholds of ore and draw, the distance penalty, ties and the ore field that each
// mode reads.
TEST_F(EXPANSION_TEST, OreTargetsTheBestForeignSectorByOreLessItsDistance)
{
    // From (12, 12) in sector (1, 1); sectors (2, 1) and (3, 3) lie on the
    // land that is no one's, one and two sectors away.
    struct CASE {
        const char* what;
        uint16_t mode;
        uint8_t near_ore;  // of sector (2, 1)
        uint8_t far_ore;   // of sector (3, 3)
        std::vector<PINNED_DRAW> draws;
        int pushes;
        uint16_t target_x;
    };
    // A pin that allows any draw from 0 to 74, each of which passes the test for less than 75.
    const PINNED_DRAW taken{100, 0, 74};
    // The near sector loses 1 for distance and the far one 4. Near ore of 11 scores 110; far ore
    // of 12 scores 108, 14 ties at 110 and loses because row 1 is scanned before row 3, and 15
    // wins with 111.
    const CASE cases[] = {
        {"ore of 11 and a draw of 74", 0, 11, 0, {{100, 74, 74}}, 1, 20},
        {"a draw of 75", 0, 11, 0, {{100, 75, 75}}, 0, 0},
        {"ore of 10", 0, 10, 0, {taken}, 0, 0},
        {"the nearer of 111 and 112 less their distances", 0, 11, 12, {taken, taken}, 1, 20},
        {"an equal score keeps the first", 0, 11, 14, {taken, taken}, 1, 20},
        {"a higher score further off", 0, 11, 15, {taken, taken}, 1, 28},
        {"mode 1 reads its own ore", 1, 11, 0, {taken}, 1, 20},
        {"mode 2 its own", 2, 11, 0, {taken}, 1, 20},
    };
    AI_SECTOR_MAP sectors;
    // Indexed by mode and, like OreOfMode, in descending order of the ore numbers.
    uint8_t AI_SECTOR_RECORD::*const ore_of_mode[] = {&AI_SECTOR_RECORD::ore_kind_2, &AI_SECTOR_RECORD::ore_kind_1,
                                                      &AI_SECTOR_RECORD::ore_kind_0};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        delete ai;
        MakePlayer({6, 7});
        // All three ores of both sectors are cleared, or a value left from an earlier case under
        // another mode could score.
        for (uint8_t AI_SECTOR_RECORD::*ore : ore_of_mode) {
            const_cast<AI_SECTOR_RECORD&>(sectors.GetRecord(2, 1)).*ore = 0;
            const_cast<AI_SECTOR_RECORD&>(sectors.GetRecord(3, 3)).*ore = 0;
        }
        const_cast<AI_SECTOR_RECORD&>(sectors.GetRecord(2, 1)).*ore_of_mode[c.mode] = c.near_ore;
        const_cast<AI_SECTOR_RECORD&>(sectors.GetRecord(3, 3)).*ore_of_mode[c.mode] = c.far_ore;
        auto* target = new AI_TARGET_TASK;
        InitTargetTask(*target, 12, 12, c.mode, 0, 0);
        ASSERT_TRUE(ai->AddTask(target, nullptr, AI_NONE));
        // Two pins are given where both sectors have ore above 10, since each of them then makes a
        // draw of its own.
        ASSERT_TRUE(PinDraws(c.draws));
        ai->GetModule(7)->StepTask(target);
        const std::vector<const AI_PUSH_TASK*> pushes = Pushes();
        ASSERT_EQ(static_cast<int>(pushes.size()), c.pushes);
        if (c.pushes != 0) {
            EXPECT_EQ(pushes[0]->target_x, c.target_x);
            // The targets are sector centres: (20, 12) for sector (2, 1) and (28, 28) for sector
            // (3, 3).
            EXPECT_EQ(pushes[0]->target_y, c.target_x == 20 ? 12 : 28);
        }
    }
}

// Expansion periods of 6 thinks from the headquarters, 4 (or 5 with more
// than four storehouses) from a storehouse and 7 for ore by mode shares of
// 30, 30 and 40: no two fall on one think below 12.
class EXPANSION_PLANNER_TEST : public AI_WORLD_TEST {
protected:
    // Adds a headquarters to the fixture's world, in the pool and in the statistics, and notes
    // where the planner's targets should start.
    void SetUp() override
    {
        AI_WORLD_TEST::SetUp();
        InitPlayerStats();
        hq = PutBuilding(b, building_type::headquarters);
        AddPlayerBuilding(PLAYER, building_type::headquarters, 1);
        ASSERT_TRUE(FindPlayerHeadquarters(PLAYER, &hq_x, &hq_y));
        // SetCursorToBuilding leaves the position in MAP_CURSOR, which has to be read before
        // anything else moves it.
        ASSERT_TRUE(SetCursorToBuilding(store));
        store_x = static_cast<uint16_t>(MAP_CURSOR.x);
        store_y = static_cast<uint16_t>(MAP_CURSOR.y);
    }
    void TearDown() override
    {
        // The statistics are reset here as well, so that the counts made up for a case do not
        // reach later tests.
        InitPlayerStats();
        AI_WORLD_TEST::TearDown();
    }

    // Writes the ordered targets as text, such as "5,6 mode 9 steps 36", joined by semicolons in
    // slot order. An empty text means that nothing was ordered, so one comparison also catches
    // unexpected extra targets.
    std::string Targets() const
    {
        std::string targets;
        for (uint16_t slot = 0; slot < AI_TASK_SLOTS; ++slot) {
            const AI_TASK* task = ai->GetTask(slot);
            if (task == nullptr || task->kind != task_kind::target)
                continue;
            const auto* target = static_cast<const AI_TARGET_TASK*>(task);
            targets += (targets.empty() ? "" : "; ") + At(target->x, target->y) + " mode " +
                       std::to_string(target->mode) + " steps " + std::to_string(target->step_limit);
        }
        return targets;
    }
    static std::string At(uint16_t x, uint16_t y) { return std::to_string(x) + "," + std::to_string(y); }

    uint16_t hq = 0;
    uint16_t hq_x = 0;
    uint16_t hq_y = 0;
    uint16_t store_x = 0;
    uint16_t store_y = 0;
    // The edited personality. It is a member so that it outlives the Think call that reads it
    // through CURRENT_PERSONALITY.
    AI_PERSONALITY periods{};
};

// Places the counter just before a chosen think, calls Think once and compares everything it
// ordered.
TEST_F(EXPANSION_PLANNER_TEST, EachPeriodOrdersItsTargetFromItsBuilding)
{
    const std::string from_hq = At(hq_x, hq_y) + " mode 9 steps 0";
    const std::string from_store = At(store_x, store_y) + " mode 9 steps 36";
    const std::string ore = At(store_x, store_y) + " mode ";
    struct CASE {
        const char* what;
        uint16_t think;
        // With the headquarters counted, 3 here makes four storehouses, which is not above the
        // limit of four and keeps the period of 4; 4 here makes five and switches to the period of
        // 5.
        uint16_t storehouses;  // counted in the statistics beside the headquarters
        uint16_t draw;
        std::string ordered;
    };
    const CASE cases[] = {
        {"the headquarters' sixth think", 6, 0, 0, from_hq},
        {"its fifth", 5, 0, 0, ""},
        {"its seventh is the ore think", 7, 0, 30, ore + "0 steps 0"},
        {"a draw of 31 takes the second share", 7, 0, 31, ore + "1 steps 0"},
        {"a draw of 60 still the second", 7, 0, 60, ore + "1 steps 0"},
        {"a draw of 61 the third", 7, 0, 61, ore + "2 steps 0"},
        {"four storehouses are few: every fourth think", 4, 3, 0, from_store},
        {"and not the fifth", 5, 3, 0, ""},
        {"five are many: every fifth think", 5, 4, 0, from_store},
        {"and not the fourth", 4, 4, 0, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        delete ai;
        MakePlayer({9});
        periods = CurrentPersonality();
        periods.HqExpansionPeriod = 6;
        periods.StoreExpansionPeriodFew = 4;
        periods.StoreExpansionPeriodMany = 5;
        periods.StoreExpansionSteps = 36;
        periods.ResourceExpansionPeriod = 7;
        periods.ModeShare[0] = 30;
        periods.ModeShare[1] = 30;
        periods.ModeShare[2] = 40;
        CURRENT_PERSONALITY = &periods;
        // Rebuilt for each case, as otherwise the storehouse counts of the cases would add up.
        InitPlayerStats();
        AddPlayerBuilding(PLAYER, building_type::headquarters, 1);
        AddPlayerBuilding(PLAYER, building_type::storehouse, c.storehouses);
        auto* planner = static_cast<AI_EXPANSION_MODULE*>(ai->GetModule(9));
        // One less than the think wanted, because Think raises the counter before it tests the
        // periods.
        planner->think_counter = static_cast<uint16_t>(c.think - 1);
        // Both cursors move on from the headquarters to the storehouse.
        planner->storehouse_cursor_a = hq;
        planner->storehouse_cursor_b = hq;
        // The planner draws only when choosing an ore mode, so this pin decides just the cases at
        // think 7.
        ASSERT_TRUE(PinDraws({{100, c.draw, c.draw}}));
        planner->Think();
        EXPECT_EQ(Targets(), c.ordered);
    }
}

}  // namespace
