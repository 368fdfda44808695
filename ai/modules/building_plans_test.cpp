/*
 * Drives the real plan module and storehouse planner on a small world and checks which building
 * orders they leave in the player's task slots. For a plan, the helpers start it, then stand in
 * for the builders: they answer its child with a result and a site and compare the orders that
 * have appeared since. Where draws are pinned, that comes before the answer, because the answer
 * runs the next stage at once. The planner tests skip the scheduler too: they set the counter,
 * sector cursor and meadow share by hand and call Think.
 */
#include "ai/modules/building_plans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "ai/modules/ai_world_test_fixture.h"
#include "ai/modules/economy_module.h"
#include "ai/personality/ai_personality.h"
#include "ai/sectors/ai_sector_map.h"
#include "world/players/player_stats.h"

namespace {

struct ORDER {
    uint16_t type;
    uint16_t x;
    uint16_t y;
    uint16_t weight;
    bool child;  // the plan waits for it

    friend bool operator==(const ORDER&, const ORDER&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ORDER& o)
    {
        return out << (o.child ? "child " : "root ") << o.type << " at " << o.x << "," << o.y << " w" << o.weight;
    }
};

// A plan run by the real plan module, whose building orders are answered by
// hand: a finished child reports the site its search stood on.
class PLAN_TEST : public AI_WORLD_TEST {
protected:
    static constexpr uint16_t START_X = 12;
    static constexpr uint16_t START_Y = 14;

    // Runs stage 0 without the scheduler by calling TakeTask and StepTask directly. Module 14 is
    // there to receive the requests that plans file, and module 16 runs the plan.
    void StartAndRun(uint16_t plan_number, uint16_t flags)
    {
        MakePlayer({14, 16});
        ASSERT_TRUE(StartPlan(plan_number, flags, START_X, START_Y));
        // StartPlan returns just a bool, so the task is looked up by its kind; with one plan per
        // player the match is unique.
        for (uint16_t slot = 0; slot < AI_TASK_SLOTS; ++slot) {
            if (AI_TASK* task = ai->GetTask(slot); task != nullptr && task->kind == task_kind::plan)
                plan = static_cast<AI_PLAN_TASK*>(task);
        }
        ASSERT_NE(plan, nullptr);
        module = static_cast<AI_PLAN_MODULE*>(ai->GetModule(16));
        module->TakeTask(plan);
        module->StepTask(plan);
    }

    /** The building orders made since the last call. */
    std::vector<ORDER> NewOrders()
    {
        std::vector<ORDER> orders;
        // Orders come out by slot, which need not be the order they were made in, so tests with
        // several orders search or sort the list.
        for (uint16_t slot = 0; slot < AI_TASK_SLOTS; ++slot) {
            const AI_TASK* task = ai->GetTask(slot);
            if (task == nullptr || task->kind != task_kind::build || seen.count(task) != 0)
                continue;
            // Remembered by address, so an order counts once even though its task stays in its
            // slot. The set must be emptied when the player is deleted, as new tasks may get old
            // addresses.
            seen.insert(task);
            const auto* build = static_cast<const AI_BUILD_TASK*>(task);
            orders.push_back(ORDER{build->building_type, build->x, build->y, build->weight, task->parent == plan->slot});
        }
        return orders;
    }

    /** The plan's newest child reports: built at (x, y), or failed. */
    void ChildReports(uint16_t result, uint16_t x = 0, uint16_t y = 0)
    {
        AI_TASK* child = plan->FindChild(task_kind::build);
        ASSERT_NE(child, nullptr);
        // OnChildResult reads the site from a search below a group below the child, so that chain
        // is built here with the search standing on (x, y). On a zero result the plan is given up
        // before the chain is read.
        auto* group = new AI_BUILD_GROUP_TASK;
        InitBuildGroupTask(*group, 0, x, y, 0);
        ASSERT_TRUE(ai->AddTask(group, child, module_type::builder));
        auto* search = new AI_SITE_SEARCH_TASK;
        InitSiteSearchTask(*search, 0, x, y, 0);
        ASSERT_TRUE(ai->AddTask(search, group, module_type::build_grouper));
        // Called on the module itself, so the next stage has placed its orders by the time this
        // returns.
        module->OnChildResult(plan, child, result, 0);
    }

    bool Finished() const
    {
        const AI_PLAYER_HEADER& h = ai->Header();
        // MarkFinished is seen through the header's list of finished slots. No tick runs in these
        // tests, so the mark stays and the plan can still be read.
        for (int i = 0; i < h.finished_count; ++i) {
            if (h.finished[i] == plan->slot)
                return true;
        }
        return false;
    }

    AI_PLAN_TASK* plan = nullptr;
    AI_PLAN_MODULE* module = nullptr;
    std::set<const AI_TASK*> seen;
};

TEST_F(PLAN_TEST, WoodPlanPlacesItsBuildingsBesideTheSawmill)
{
    StartAndRun(0, 0);
    EXPECT_EQ(NewOrders(), (std::vector<ORDER>{{5, START_X, START_Y, 16, true}}));
    ChildReports(100, 20, 20);
    EXPECT_EQ(NewOrders(), (std::vector<ORDER>{{0, 20, 20, 16, true}}));
    ChildReports(100, 22, 18);
    // Back at the first building's site, not the second's.
    EXPECT_EQ(NewOrders(), (std::vector<ORDER>{{0, 20, 20, 16, true}}));
    // The last child's site becomes the anchor, but the final stage restores (20, 20), and type 1
    // is ordered there because none stands within 12 rings.
    ChildReports(100, 18, 22);
    EXPECT_EQ(NewOrders(), (std::vector<ORDER>{{1, 20, 20, 8, false}}));
    EXPECT_TRUE(Finished());
    EXPECT_EQ(plan->stage, 3);
}

TEST_F(PLAN_TEST, PlanTwoOrdersItsMineAtTheSavedAnchorAndMovesTheSavedAnchorOn)
{
    StartAndRun(2, 0);
    EXPECT_EQ(NewOrders(), (std::vector<ORDER>{{19, START_X, START_Y, 16, true}}));
    ChildReports(100, 20, 20);
    EXPECT_EQ(NewOrders(), (std::vector<ORDER>{{12, 20, 20, 16, true}}));
    ChildReports(100, 24, 20);
    const std::vector<ORDER> stage2 = NewOrders();
    EXPECT_EQ(stage2.size(), 2u);
    EXPECT_NE(std::find(stage2.begin(), stage2.end(), ORDER{14, 24, 20, 16, true}), stage2.end());
    // Type 20 goes to the first child's site although the saved anchor has already moved to (24,
    // 20): the order must come before the save.
    EXPECT_NE(std::find(stage2.begin(), stage2.end(), ORDER{20, 20, 20, 16, false}), stage2.end());
    EXPECT_EQ(plan->saved_x, 24);
    EXPECT_EQ(plan->saved_y, 20);
    EXPECT_FALSE(Finished());
}

TEST_F(PLAN_TEST, FishPlanOrdersOneBuildingAndEndsWhenItIsBuilt)
{
    StartAndRun(5, 2);
    EXPECT_EQ(NewOrders(), (std::vector<ORDER>{{3, START_X, START_Y, 10, true}}));
    EXPECT_FALSE(Finished());
    ChildReports(100, 9, 9);
    EXPECT_TRUE(NewOrders().empty());
    EXPECT_TRUE(Finished());
}

TEST_F(PLAN_TEST, FarmPlanWithWoodOrdersItsCompanionsBesideTheFarm)
{
    StartAndRun(6, AI_PLAN_TASK::add_wood);
    EXPECT_EQ(NewOrders(), (std::vector<ORDER>{{6, START_X, START_Y, 16, true}}));
    ChildReports(100, 16, 16);
    const std::vector<ORDER> stage1 = NewOrders();
    EXPECT_EQ(stage1.size(), 2u);
    EXPECT_NE(std::find(stage1.begin(), stage1.end(), ORDER{0, 16, 16, 8, false}), stage1.end());
    EXPECT_NE(std::find(stage1.begin(), stage1.end(), ORDER{17, 16, 16, 24, true}), stage1.end());
    ChildReports(100, 18, 16);
    const std::vector<ORDER> stage2 = NewOrders();
    EXPECT_EQ(stage2.size(), 2u);
    EXPECT_NE(std::find(stage2.begin(), stage2.end(), ORDER{6, 18, 16, 16, false}), stage2.end());
    EXPECT_NE(std::find(stage2.begin(), stage2.end(), ORDER{30, 18, 16, 12, false}), stage2.end());
    EXPECT_TRUE(Finished());
}

TEST_F(PLAN_TEST, AFailedChildEndsThePlanAndFilesItsRequestAtTheStartAgain)
{
    StartAndRun(0, 0);
    ChildReports(100, 20, 20);
    ChildReports(100, 22, 18);
    auto* economist = static_cast<AI_ECONOMY_MODULE*>(ai->GetModule(14));
    // A cooldown is set so that its return to 0 shows what the abandoned plan's request does to
    // its category.
    economist->data.cooldown[0] = 12;
    ChildReports(0);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(economist->RequestCount(0), 1);
    EXPECT_EQ(economist->data.cooldown[0], 0);
    int at_start = 0;
    // The whole request list is searched: the children were built at other places, so a request
    // filed at the anchor would leave this count at 0.
    for (const BUILD_REQUEST& r : economist->data.requests)
        at_start += r.category == 0 && r.x == START_X && r.y == START_Y ? 1 : 0;
    EXPECT_EQ(at_start, 1) << "filed where the plan started, not at its anchor";
}

// Sector (1, 1) centres on (12, 12); player 0's flag beside it stands at
// (13, 12), and the storehouse at a lies beyond the spacing of 12 less 5.
// One stage of a plan: the draws it makes, where the child of the stage
// before was built (none for the first), and what the stage orders.
struct PLAN_STAGE {
    std::vector<PINNED_DRAW> draws;
    uint16_t built_x;
    uint16_t built_y;
    std::vector<ORDER> orders;
};

struct PLAN_ROW {
    const char* plan_name;
    uint16_t plan;
    uint16_t flags;
    std::vector<PLAN_STAGE> stages;
    std::string requests;  // filed by the plan's end, "CATEGORY@X,Y"
    // Type and count of buildings the player is given before the plan starts; they feed plan 2's
    // balance between types 14 and 17.
    std::vector<std::pair<uint8_t, uint16_t>> built;
    uint16_t ware10 = 0;
};

// Puts expected and found orders in one order, so that slot order does not matter. Duplicates
// stay, which lets plan 8 be checked for both of its type 6 orders.
std::vector<ORDER> Sorted(std::vector<ORDER> orders)
{
    std::sort(orders.begin(), orders.end(), [](const ORDER& l, const ORDER& r) {
        return std::tie(l.type, l.x, l.y, l.weight, l.child) < std::tie(r.type, r.x, r.y, r.weight, r.child);
    });
    return orders;
}

// A draw just below a chance, and one at it.
PINNED_DRAW Below(int16_t chance)
{
    // With a chance of 30 this pins Get(100) to 29, which passes; At pins 30, which fails.
    return {100, static_cast<uint16_t>(chance - 1), static_cast<uint16_t>(chance - 1)};
}
PINNED_DRAW At(int16_t chance)
{
    return {100, static_cast<uint16_t>(chance), static_cast<uint16_t>(chance)};
}

// The rows for the chances of the personality `p`.
std::vector<PLAN_ROW> PlanRows(const AI_PERSONALITY& p)
{
    constexpr uint16_t X = 12;  // where the plans start
    constexpr uint16_t Y = 14;
    const uint16_t wood = AI_PLAN_TASK::add_wood;
    // Plan 2's first three stages, then the last one given.
    auto PlanTwo = [&](const PLAN_STAGE& last) {
        // Types 19, 12 and 14 are answered at (20, 20), (24, 20) and the last stage's own site.
        // The saved anchor ends at (24, 20), which is where the rows expect the category 6
        // request.
        return std::vector<PLAN_STAGE>{{{}, 0, 0, {{19, X, Y, 16, true}}},
                                       {{}, 20, 20, {{12, 20, 20, 16, true}}},
                                       {{}, 24, 20, {{14, 24, 20, 16, true}, {20, 20, 20, 16, false}}},
                                       last};
    };
    const PLAN_STAGE no_military{{At(p.Plan2MilitaryChance)}, 18, 22, {}};
    // The type 17 and 14 rows trace plan 2's test: one and none give (0 + 1) / 2 = 0, below 1, so
    // nothing is filed; one and one give 1, and then ware 10 decides, 29 filing and 30 not; two
    // and three give 2, enough with no ware 10.
    return {
        {"quarry", 1, 0, {{{}, 0, 0, {{2, X, Y, 12, true}}}, {{}, 20, 20, {}}}, "", {}, 0},
        {"granite mine, then food where it stands",
         1,
         1,
         {{{}, 0, 0, {{21, X, Y, 8, true}}}, {{}, 20, 20, {}}},
         "5@20,20", {}, 0},
        {"plan 2 with a military building and a farm request at the third site",
         2,
         0,
         PlanTwo({{Below(p.Plan2MilitaryChance)}, 18, 22, {{26, 18, 22, 20, false}}}),
         "6@24,20", {}, 0},
        {"plan 2 with a draw at its chance",
         2,
         0,
         PlanTwo(no_military),
         "6@24,20", {}, 0},
        {"plan 2 with one type 17 and no type 14: no farm request",
         2,
         0,
         PlanTwo(no_military),
         "",
         {{17, 1}}, 0},
        {"plan 2 with one type 17, one type 14 and 29 of ware 10",
         2,
         0,
         PlanTwo(no_military),
         "6@24,20",
         {{17, 1}, {14, 1}},
         29},
        {"plan 2 with one type 17, one type 14 and 30 of ware 10",
         2,
         0,
         PlanTwo(no_military),
         "",
         {{17, 1}, {14, 1}},
         30},
        {"plan 2 with two type 17 and three type 14",
         2,
         0,
         PlanTwo(no_military),
         "6@24,20",
         {{17, 2}, {14, 3}}, 0},
        {"plan 3 with a military building",
         3,
         0,
         {{{}, 0, 0, {{19, X, Y, 16, true}}},
          {{}, 20, 20, {{12, 20, 20, 16, true}}},
          {{}, 24, 20, {{13, 24, 20, 16, true}}},
          {{Below(p.Plan3MilitaryChance)}, 18, 22, {{26, 18, 22, 20, false}, {20, 20, 20, 16, false}}}},
         "", {}, 0},
        {"plan 3 with a draw at its chance",
         3,
         0,
         {{{}, 0, 0, {{19, X, Y, 16, true}}},
          {{}, 20, 20, {{12, 20, 20, 16, true}}},
          {{}, 24, 20, {{13, 24, 20, 16, true}}},
          {{At(p.Plan3MilitaryChance)}, 18, 22, {{20, 20, 20, 16, false}}}},
         "", {}, 0},
        {"plan 4 with both draws under their chances",
         4,
         0,
         {{{}, 0, 0, {{18, X, Y, 16, true}}},
          {{Below(p.Plan4MilitaryChance)}, 20, 20, {{26, 20, 20, 20, false}, {15, 20, 20, 24, true}}},
          {{Below(p.Plan4Type27Chance)}, 24, 20, {{27, 24, 20, 15, false}, {20, 20, 20, 25, false}}}},
         "", {}, 0},
        {"plan 4 with both draws at their chances",
         4,
         0,
         {{{}, 0, 0, {{18, X, Y, 16, true}}},
          {{At(p.Plan4MilitaryChance)}, 20, 20, {{15, 20, 20, 24, true}}},
          {{At(p.Plan4Type27Chance)}, 24, 20, {{20, 20, 20, 25, false}}}},
         "", {}, 0},
        {"plan 5, variant 0 with wood",
         5,
         wood,
         {{{}, 0, 0, {{6, X, Y, 16, true}}},
          {{}, 20, 20, {{0, 20, 20, 8, false}, {10, 20, 20, 24, true}, {6, 20, 20, 16, false}}},
          {{}, 24, 20, {{11, 24, 20, 16, true}}},
          {{}, 18, 22, {{30, 18, 22, 16, false}}}},
         "", {}, 0},
        {"plan 5, variant 1 without wood",
         5,
         1,
         {{{}, 0, 0, {{6, X, Y, 16, true}}},
          {{}, 20, 20, {{7, 20, 20, 24, true}, {6, 20, 20, 16, false}}},
          {{}, 24, 20, {{30, 24, 20, 16, false}, {9, 24, 20, 16, true}}},
          {{}, 18, 22, {}}},
         "", {}, 0},
        {"plan 6 without wood",
         6,
         0,
         {{{}, 0, 0, {{6, X, Y, 16, true}}},
          {{}, 20, 20, {{17, 20, 20, 24, true}}},
          {{}, 24, 20, {{6, 24, 20, 16, false}, {30, 24, 20, 12, false}}}},
         "", {}, 0},
        {"plan 7", 7, 0, {{{}, 0, 0, {{20, X, Y, 20, true}}}, {{}, 20, 20, {}}}, "", {}, 0},
        {"plan 8 with wood",
         8,
         wood,
         {{{}, 0, 0, {{8, X, Y, 16, true}}},
          {{},
           20,
           20,
           {{6, 20, 20, 16, false}, {0, 20, 20, 6, false}, {6, 20, 20, 16, false}, {30, 20, 20, 12, false}}}},
         "", {}, 0},
        {"plan 8 without wood",
         8,
         0,
         {{{}, 0, 0, {{8, X, Y, 16, true}}},
          {{}, 20, 20, {{6, 20, 20, 16, false}, {6, 20, 20, 16, false}, {30, 20, 20, 12, false}}}},
         "", {}, 0},
    };
}

class PLAN_TABLE_TEST : public PLAN_TEST {
protected:
    void TearDown() override
    {
        InitPlayerStats();
        PLAN_TEST::TearDown();
    }

    std::string Requests() const
    {
        const auto* economist = static_cast<const AI_ECONOMY_MODULE*>(ai->GetModule(14));
        std::string filed;
        for (const BUILD_REQUEST& request : economist->data.requests) {
            if (request.category != AI_ECONOMY_MODULE::free_record)
                filed += (filed.empty() ? "" : "; ") + std::to_string(request.category) + "@" +
                         std::to_string(request.x) + "," + std::to_string(request.y);
        }
        return filed;
    }

};

TEST_F(PLAN_TABLE_TEST, EachPlanOrdersItsStagesAtTheSitesOfTheStagesBefore)
{
    const AI_PERSONALITY& p = PersonalityBlock(GAME_CONTROL.slots[PLAYER].personality);
    // A chance of 0 would make Below pin 65535, as -1 wraps in 16 bits, and no place in the
    // sequence would fit.
    for (const int16_t chance : {p.Plan2MilitaryChance, p.Plan3MilitaryChance, p.Plan4MilitaryChance,
                                 p.Plan4Type27Chance})
        ASSERT_TRUE(chance > 0 && chance <= 100);
    for (const PLAN_ROW& row : PlanRows(p)) {
        SCOPED_TRACE(row.plan_name);
        // A fresh player for each row; the first pass deletes a null pointer, which does nothing.
        // The task pointers remembered for the old player are dropped with it.
        delete ai;
        ai = nullptr;
        seen.clear();
        plan = nullptr;
        InitPlayerStats();
        for (const auto& [type, count] : row.built)
            AddPlayerBuilding(PLAYER, type, count);
        AddPlayerWares(PLAYER, 10, row.ware10);
        StartAndRun(row.plan, row.flags);
        for (size_t i = 0; i < row.stages.size(); ++i) {
            SCOPED_TRACE("stage " + std::to_string(i));
            const PLAN_STAGE& stage = row.stages[i];
            // Stage 0 already ran in StartAndRun. Later stages need an answer, with the draws
            // pinned first because the answer makes them; an empty list puts the generator back at
            // its start.
            if (i != 0) {
                EXPECT_FALSE(Finished());
                ASSERT_TRUE(PinDraws(stage.draws));
                ChildReports(100, stage.built_x, stage.built_y);
            }
            EXPECT_EQ(Sorted(NewOrders()), Sorted(stage.orders));
        }
        EXPECT_TRUE(Finished());
        EXPECT_EQ(Requests(), row.requests);
    }
}

class STOREHOUSE_PLANNER_TEST : public AI_WORLD_TEST {
protected:
    void SetUp() override
    {
        AI_WORLD_TEST::SetUp();
        InitPlayerStats();
        sectors = std::make_unique<AI_SECTOR_MAP>();
        // One column from the centre of sector (1, 1), so within the 5 rings the planner searches
        // for a flag.
        centre_flag = Flag(13, 12);
    }
    void TearDown() override
    {
        sectors.reset();
        InitPlayerStats();
        AI_WORLD_TEST::TearDown();
    }

    std::unique_ptr<AI_SECTOR_MAP> sectors;
    uint16_t centre_flag = 0;
    // A copy of the player's personality with the test's own spacing and chance.
    // CURRENT_PERSONALITY points at it, so it is a member and outlives the test body.
    AI_PERSONALITY spacing{};
};

TEST_F(STOREHOUSE_PLANNER_TEST, EveryFifthThinkAMeadowSectorGetsAStorehouseAndPerhapsWood)
{
    struct CASE {
        const char* what;
        // The value before Think, which adds 1 first: 4 becomes 5 and acts, 3 becomes 4 and waits.
        uint16_t counter;
        uint16_t meadow;
        uint16_t sites;
        std::vector<PINNED_DRAW> draws;
        std::string ordered;
    };
    const std::string storehouse = "build 22 6";
    const std::string with_wood = "build 22 6; build 5 8; build 0 8; build 1 8; build 0 8";
    // Pairs on either side of a limit: 39 and 40 for the storehouse, 74 and 75 for the wood, a
    // draw of 49 and 50 for the chance. At 74 the pinned draw of 0 would pass if it were asked
    // for.
    const CASE cases[] = {
        {"meadow of 40", 4, 40, 0, {}, storehouse},
        {"meadow of 39", 4, 39, 0, {}, ""},
        {"the fourth think waits", 3, 40, 0, {}, ""},
        {"meadow of 75 and a draw under 50 add wood", 4, 75, 0, {{100, 49, 49}}, with_wood},
        {"meadow of 75 and a draw of 50", 4, 75, 0, {{100, 50, 50}}, storehouse},
        {"meadow of 74", 4, 74, 0, {{100, 0, 0}}, storehouse},
        {"one storehouse site open", 4, 40, 1, {}, storehouse},
        {"two storehouse sites open", 4, 40, 2, {}, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        delete ai;
        MakePlayer({11, 14});
        spacing = CurrentPersonality();
        spacing.StorehouseSpacing = 12;
        spacing.WoodClusterChance = 50;
        CURRENT_PERSONALITY = &spacing;
        InitPlayerStats();
        AddPlayerSite(PLAYER, building_type::storehouse, c.sites);
        auto* planner = static_cast<AI_STOREHOUSE_MODULE*>(ai->GetModule(11));
        // GetRecord gives a const reference; the cast writes the share straight into the map's
        // record.
        const_cast<AI_SECTOR_RECORD&>(sectors->GetRecord(1, 1)).meadow_share = c.meadow;
        planner->think_counter = c.counter;
        // Think moves the cursor before it looks, so (0, 1) makes it examine (1, 1).
        planner->column = 0;
        planner->row = 1;
        ASSERT_TRUE(PinDraws(c.draws));
        planner->Think();
        EXPECT_EQ(PlannedOrders(), c.ordered);
    }
}

TEST_F(STOREHOUSE_PLANNER_TEST, NoStorehouseNearAStorehouseOrItsTask)
{
    MakePlayer({11, 14});
    spacing = CurrentPersonality();
    spacing.StorehouseSpacing = 12;
    CURRENT_PERSONALITY = &spacing;
    const_cast<AI_SECTOR_RECORD&>(sectors->GetRecord(1, 1)).meadow_share = 40;
    auto* planner = static_cast<AI_STOREHOUSE_MODULE*>(ai->GetModule(11));
    // Think resets the counter and moves the cursor, so both are set again for each try.
    auto think_at_centre = [&] {
        planner->think_counter = 4;
        planner->column = 0;
        planner->row = 1;
        planner->Think();
    };
    // A storehouse of one's own within 12 - 5 rings of the flag, then an
    // order for one 12 rings away, each keep another away.
    const uint16_t near_store = PutBuilding(Flag(16, 12), building_type::storehouse);
    // The storehouse is 3 columns from the flag at (13, 12), inside the 7 rings.
    think_at_centre();
    EXPECT_EQ(PlannedOrders(), "");
    // Turned into another type so that the ring search no longer finds it, leaving the order below
    // to be what blocks.
    Building(near_store).type = 1;
    // Twelve columns from the flag: inside the spacing of 12 that holds for orders, outside the 7
    // rings that hold for buildings.
    ASSERT_TRUE(OrderBuilding(building_type::storehouse, 25, 12, 6));
    think_at_centre();
    EXPECT_EQ(PlannedOrders(), "build 22 6") << "only the order made by hand";
}

}  // namespace
