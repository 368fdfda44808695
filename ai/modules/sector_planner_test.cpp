/*
 * Checks how the sector planner turns a sector's statistics, the economist's requests and random
 * draws into tasks. The first tests plant trees and set owners, then build the sector map, so that
 * its records reflect that world. The table-driven tests build one map, overwrite the record of
 * sector (1, 1) by hand and pin the draws, so that a row can sit exactly on one threshold. The
 * outcome is read from the orders left with the computer player and, in the rule table, also from
 * the requests that remain in the ledger.
 */
#include "ai/modules/sector_planner.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ai/modules/ai_world_test_fixture.h"
#include "ai/modules/economy_module.h"
#include "ai/personality/ai_personality.h"
#include "ai/sectors/ai_sector_map.h"
#include "world/players/player_stats.h"
#include "world/map/map_objects.h"
#include "world/territory/node_territory.h"
#include "world/world_random_test_support.h"

namespace {

// Sector (1, 1) covers nodes 8-15 of rows 8-15 and centres on (12, 12).
// The draws of the rules come from the generator as the program starts.
class SECTOR_PLANNER_TEST : public AI_WORLD_TEST {
protected:
    void SetUp() override
    {
        AI_WORLD_TEST::SetUp();
        // Each test starts from the same generator state, so draws made by an earlier test cannot
        // change which rules fire in this one.
        ReseedWorldRandom();
    }
    void TearDown() override
    {
        // The map was built on the base fixture's world, so it is released before that world is
        // taken down.
        sectors.reset();
        AI_WORLD_TEST::TearDown();
    }

    // Grown trees on every second node of the sector's rows: half of it.
    void PlantHalfTheSector()
    {
        // Four trees in each of eight rows make 32 of the sector's 64 nodes, a share of 50. Odd
        // rows start at x = 9, which staggers the trees.
        for (int y = 8; y < 16; ++y) {
            for (int x = 8 + (y & 1); x < 16; x += 2)
                PlantTree(x, y, 0, true);
        }
    }

    // Scans the task slots, skipping empty ones and tasks of other kinds. The result is in slot
    // order, not in order of creation, and its pointers refer to tasks held by the player, so take
    // a new list after each evaluation.
    std::vector<const AI_BUILD_TASK*> Orders() const
    {
        std::vector<const AI_BUILD_TASK*> orders;
        for (uint16_t slot = 0; slot < AI_TASK_SLOTS; ++slot) {
            const AI_TASK* task = ai->GetTask(slot);
            if (task != nullptr && task->kind == task_kind::build)
                orders.push_back(static_cast<const AI_BUILD_TASK*>(task));
        }
        return orders;
    }

    // Empty until a test builds it. No test hands it to the planner, yet the planner reads it: a
    // record overwritten through this pointer counts in the next evaluation.
    std::unique_ptr<AI_SECTOR_MAP> sectors;
};

TEST_F(SECTOR_PLANNER_TEST, AWoodedSectorGetsAWoodcutterThenAForesterThenNothingMore)
{
    PlantHalfTheSector();
    sectors = std::make_unique<AI_SECTOR_MAP>();
    ASSERT_EQ(sectors->GetRecord(1, 1).tree_share, 50);
    MakePlayer({12, 14});
    auto* planner = static_cast<AI_SECTOR_PLANNER_MODULE*>(ai->GetModule(12));

    ASSERT_TRUE(planner->EvaluateSector(1, 1));
    ASSERT_EQ(Orders().size(), 1u);
    EXPECT_EQ(Orders()[0]->building_type, 0);
    EXPECT_EQ(Orders()[0]->x, 12);
    EXPECT_EQ(Orders()[0]->y, 12);
    EXPECT_EQ(Orders()[0]->weight, 6);

    // The woodcutter's task stands near: next comes the building that
    // wants a tree share of 40 and more.
    ASSERT_TRUE(planner->EvaluateSector(1, 1));
    ASSERT_EQ(Orders().size(), 2u);
    // The new task may lie in any slot, so it is found by its type 4 and weight 8 and not by its
    // index.
    int foresters = 0;
    for (const AI_BUILD_TASK* order : Orders())
        foresters += order->building_type == 4 && order->weight == 8 ? 1 : 0;
    EXPECT_EQ(foresters, 1);

    EXPECT_FALSE(planner->EvaluateSector(1, 1));
    EXPECT_EQ(Orders().size(), 2u);
}

TEST_F(SECTOR_PLANNER_TEST, ASectorWhoseCentreIsNotThePlayersIsLeftAlone)
{
    PlantHalfTheSector();
    // Only the centre node changes hands. The trees are those of the test above, so the refusal
    // comes from the owner of (12, 12).
    SetNodeOwner(12, 12, 1);
    sectors = std::make_unique<AI_SECTOR_MAP>();
    MakePlayer({12, 14});
    auto* planner = static_cast<AI_SECTOR_PLANNER_MODULE*>(ai->GetModule(12));
    EXPECT_FALSE(planner->EvaluateSector(1, 1));
    EXPECT_TRUE(Orders().empty());
}

TEST_F(SECTOR_PLANNER_TEST, AThinkMovesOnUntilASectorOrdersSomething)
{
    PlantHalfTheSector();
    // Only the wooded sector's centre is the player's.
    for (int row = 0; row < 4; ++row) {
        // A sector's centre is at 8 * index + 4 on both axes, so (1, 1) gives (12, 12), the one
        // centre that keeps its owner.
        for (int column = 0; column < 4; ++column) {
            if (column != 1 || row != 1)
                SetNodeOwner(8 * column + 4, 8 * row + 4, 7);
        }
    }
    sectors = std::make_unique<AI_SECTOR_MAP>();
    MakePlayer({12, 14});
    auto* planner = static_cast<AI_SECTOR_PLANNER_MODULE*>(ai->GetModule(12));
    // The walk begins at the stored position (0, 0), passes sectors whose centres belong to 7, and
    // leaves column and row on the sector that ordered.
    planner->Think();
    EXPECT_EQ(planner->column, 1);
    EXPECT_EQ(planner->row, 1);
    EXPECT_EQ(Orders().size(), 1u);
    // A full round of the 4 x 4 sectors is 16 steps, well within the 128 of sectors_per_think, so
    // one think is enough to come back to (1, 1).
    planner->Think();
    EXPECT_EQ(Orders().size(), 2u) << "round the map and back to the same sector";
    EXPECT_EQ(planner->column, 1);
    EXPECT_EQ(planner->row, 1);
}

}  // namespace

namespace {

// One rule of the planner: the sector's statistics, the requests filed in
// the ledger (anywhere), the draws it makes and what it orders.
struct SECTOR_RULE_ROW {
    const char* rule;
    AI_SECTOR_RECORD record;
    // A category appears at most once per row; the ledger check after the evaluation expects a
    // count of 0 or 1.
    std::vector<uint8_t> filed;
    // Listed in the order the rules make them, each as range, lowest and highest value. Both
    // bounds count: {10, 5, 5} forces a 5.
    std::vector<PINNED_DRAW> draws;
    // Either "plan" with a category and an option word, or "build" with a building type and a
    // weight. Empty means that the evaluation must return false.
    std::string ordered;
    int used;  // the category whose request was consumed, -1 for none
    // Left at 0, the counter is far from the 20 or more the farm rule needs, so that rule stays
    // out of the other rows.
    uint8_t farm_counter_before = 0;
};

// A record of zeros but for one byte.
AI_SECTOR_RECORD With(uint8_t AI_SECTOR_RECORD::*field, uint8_t value)
{
    AI_SECTOR_RECORD record{};
    record.*field = value;
    return record;
}

// A record of zeros but for its meadow share, a word of the packed record.
AI_SECTOR_RECORD Meadow(uint16_t share)
{
    // The meadow share is 16 bits wide, so With, which takes a pointer to a uint8_t member, cannot
    // set it.
    AI_SECTOR_RECORD record{};
    record.meadow_share = share;
    return record;
}

// The defaults are the lowest values that still let the farm rule fire: the rows with a meadow of
// 24 or a large-site share of 0 are refused.
AI_SECTOR_RECORD Farmland(uint8_t trees, uint16_t meadow = 25, uint8_t large = 1)
{
    AI_SECTOR_RECORD record = Meadow(meadow);
    record.tree_share = trees;
    record.large_site_share = large;
    return record;
}

// The rows at the gate threshold `gate`: a gate draw below it ends the
// sector when requests wait. A row where the rule must not fire pins the
// draws a slipped threshold would make so that the slip orders something.
std::vector<SECTOR_RULE_ROW> SectorRuleRows(uint16_t gate)
{
    // The gate lets a draw equal to the threshold through, so the lowest value allowed here is the
    // gate itself.
    const PINNED_DRAW pass{100, gate, 100};
    // The highest value allowed is one below the gate, the last draw that still ends the sector.
    const PINNED_DRAW fire{100, 0, static_cast<uint16_t>(gate - 1)};
    // The wood rule fires on draws of 0 to 4. Starting at 5 keeps it quiet where the farm rule has
    // refused the same meadow.
    const PINNED_DRAW no_wood{100, 5, 100};
    // The farm rows show the count: the evaluation adds one first, so 24 becomes 25 and meets 20
    // plus a draw of 5, while 23 becomes 24 and waits. A start of 29 reaches 30 and so satisfies
    // every draw up to 10. In the option word of the food plan, 256 adds wood and 1 picks the
    // variant, hence 257 for both.
    return {
        {"farm: the counter reaches 20 plus its draw", Farmland(10), {6}, {{10, 5, 5}, pass}, "plan 6 0", 6, 24},
        {"farm: the counter one short waits", Farmland(10), {6}, {{10, 5, 5}, pass}, "", -1, 23},
        {"farm: meadow of 24 is too little", Farmland(10, 24), {6}, {{10, 0, 10}, pass}, "", -1, 29},
        {"farm: trees of 80 are too many", Farmland(80), {6}, {no_wood}, "build 0 6", -1, 29},
        {"farm: no large site", Farmland(10, 25, 0), {6}, {no_wood}, "", -1, 29},
        {"farm: the gate ends the sector", Farmland(10), {6}, {{10, 0, 10}, fire}, "", -1, 29},
        {"farm: a pig-farm request goes first", Farmland(10), {5, 8, 6}, {{10, 0, 10}, pass}, "plan 6 0", 6, 29},
        {"farm: then a request for the second farm, wood under 11", Farmland(10), {5, 8}, {{10, 0, 10}, pass},
         "plan 8 0", 8, 29},
        {"farm: the second farm with trees of 11 adds wood", Farmland(11), {8}, {{10, 0, 10}, pass}, "plan 8 256", 8,
         29},
        {"farm: food with trees above 10 adds wood, a draw above 50 the variant", Farmland(11), {5},
         {{10, 0, 10}, pass, {100, 51, 51}}, "plan 5 257", 5, 29},
        {"farm: food with trees of 10 and a draw of 50", Farmland(10), {5}, {{10, 0, 10}, pass, {100, 50, 50}},
         "plan 5 0", 5, 29},
        {"wood: a draw under 5", Meadow(25), {0}, {{100, 4, 4}, pass}, "plan 0 0", 0, 0},
        {"wood: a draw of 5", Meadow(25), {0}, {{100, 5, 5}, pass}, "", -1, 0},
        {"wood: meadow of 24", Meadow(24), {0}, {{100, 0, 4}, pass}, "", -1, 0},
        {"wood: the gate", Meadow(25), {0}, {{100, 0, 4}, fire}, "", -1, 0},
        {"coal: a share of 8", With(&AI_SECTOR_RECORD::ore_kind_2, 8), {4}, {pass}, "plan 4 2", 4, 0},
        {"coal: a share of 7", With(&AI_SECTOR_RECORD::ore_kind_2, 7), {4}, {pass}, "", -1, 0},
        {"coal: the gate", With(&AI_SECTOR_RECORD::ore_kind_2, 8), {4}, {fire}, "", -1, 0},
        {"iron: a share of 8 and a draw of 31", With(&AI_SECTOR_RECORD::ore_kind_1, 8), {2}, {{100, 31, 31}, pass},
         "plan 2 0", 2, 0},
        {"iron: a draw of 30", With(&AI_SECTOR_RECORD::ore_kind_1, 8), {2}, {{100, 30, 30}, pass}, "", -1, 0},
        {"iron: a share of 7", With(&AI_SECTOR_RECORD::ore_kind_1, 7), {2}, {{100, 31, 31}, pass}, "", -1, 0},
        {"iron: the gate", With(&AI_SECTOR_RECORD::ore_kind_1, 8), {2}, {{100, 31, 100}, fire}, "", -1, 0},
        {"gold: a share of 12 and a draw of 76", With(&AI_SECTOR_RECORD::ore_kind_0, 12), {7}, {{100, 76, 76}, pass},
         "plan 7 0", 7, 0},
        {"gold: a draw of 75, and the single mine's draw fails too", With(&AI_SECTOR_RECORD::ore_kind_0, 12), {7},
         {{100, 75, 75}, {100, gate, 75}}, "", -1, 0},
        {"gold: a share of 11", With(&AI_SECTOR_RECORD::ore_kind_0, 11), {7}, {{100, 76, 100}, pass}, "", -1, 0},
        {"gold: the gate", With(&AI_SECTOR_RECORD::ore_kind_0, 12), {7}, {{100, 76, 100}, fire}, "", -1, 0},
        {"stone: rock of 3 with a request", With(&AI_SECTOR_RECORD::rock_total, 3), {1}, {{100, 3, 100}, pass},
         "plan 1 0", 1, 0},
        {"stone: a draw under 3 plans without a request", With(&AI_SECTOR_RECORD::rock_total, 3), {1}, {{100, 2, 2}},
         "plan 1 0", -1, 0},
        {"stone: a draw of 3 uses the request", With(&AI_SECTOR_RECORD::rock_total, 3), {1}, {{100, 3, 3}, pass},
         "plan 1 0", 1, 0},
        {"stone: rock of 2", With(&AI_SECTOR_RECORD::rock_total, 2), {1}, {{100, 3, 100}, pass}, "", -1, 0},
        {"stone: the gate", With(&AI_SECTOR_RECORD::rock_total, 3), {1}, {{100, 3, 100}, fire}, "", -1, 0},
        {"granite: a share of 12", With(&AI_SECTOR_RECORD::ore_kind_3, 12), {1}, {pass}, "plan 1 1", 1, 0},
        {"granite: a share of 11", With(&AI_SECTOR_RECORD::ore_kind_3, 11), {1}, {pass}, "", -1, 0},
        {"granite: the gate", With(&AI_SECTOR_RECORD::ore_kind_3, 12), {1}, {fire}, "", -1, 0},
        {"fish: 8 fish", With(&AI_SECTOR_RECORD::fish_total, 8), {5}, {pass}, "plan 5 2", 5, 0},
        {"fish: 7 fish", With(&AI_SECTOR_RECORD::fish_total, 7), {5}, {pass}, "", -1, 0},
        {"fish: the gate", With(&AI_SECTOR_RECORD::fish_total, 8), {5}, {fire}, "", -1, 0},
    };
}

TEST_F(SECTOR_PLANNER_TEST, EachRuleOrdersItsPlanWithItsRequestAtItsThresholds)
{
    sectors = std::make_unique<AI_SECTOR_MAP>();
    InitPlayerStats();
    AddPlayerLand(PLAYER, 1000);
    MakePlayer({12, 14, 16});
    const uint16_t gate = CurrentPersonality().GateThreshold;
    // With a gate of 0, the gate - 1 in the rows would wrap to 65535 and no draw could end a
    // sector.
    ASSERT_GT(gate, 0);
    for (const SECTOR_RULE_ROW& row : SectorRuleRows(gate)) {
        SCOPED_TRACE(row.rule);
        // A new player for each row gives an empty ledger and no tasks, so nothing filed or
        // ordered by one row reaches the next. The module pointers must be fetched again
        // afterwards.
        delete ai;
        MakePlayer({12, 14, 16});
        auto* planner = static_cast<AI_SECTOR_PLANNER_MODULE*>(ai->GetModule(12));
        AI_ECONOMY_MODULE* economist = CurrentEconomist();
        // The record of the sector as the rules read it.
        const_cast<AI_SECTOR_RECORD&>(sectors->GetRecord(1, 1)) = row.record;
        // A refused request would let a row that expects no order pass for the wrong reason, so
        // filing is asserted.
        for (const uint8_t category : row.filed)
            ASSERT_NE(economist->AddRequest(category, -1, -1, true), AI_ECONOMY_MODULE::not_added);
        planner->farm_counter = row.farm_counter_before;
        // Pinned last, directly before the evaluation, because any draw made in between would use
        // up the first pinned value.
        ASSERT_TRUE(PinDraws(row.draws));

        EXPECT_EQ(planner->EvaluateSector(1, 1), !row.ordered.empty());
        EXPECT_EQ(PlannedOrders(), row.ordered);
        // Only the consumed category may drop to 0. With {5, 8, 6} filed and 6 used, 5 and 8 must
        // still count 1; a used of -1 matches no category, so all must remain.
        for (const uint8_t category : row.filed) {
            const int left = category == row.used ? 0 : 1;
            EXPECT_EQ(economist->RequestCount(category), left) << "category " << int(category);
        }
    }
    // Resets the statistics so that the land added above does not carry over into later tests.
    InitPlayerStats();
}

}  // namespace

namespace {

// The rules that look at the player's own buildings: those standing near the
// centre (at flags one to four rings away) and those the player counts.
TEST_F(SECTOR_PLANNER_TEST, OwnBuildingsNearTheCentreOrCountedHoldARuleBack)
{
    struct CASE {
        const char* rule;
        AI_SECTOR_RECORD record;
        std::vector<uint8_t> filed;
        std::vector<uint8_t> standing;
        std::vector<std::pair<uint8_t, uint16_t>> counted;
        std::vector<PINNED_DRAW> draws;
        std::string ordered;
    };
    // The first draw, 31, is the lowest that passes the iron rule; the second, 99, lies above the
    // gate threshold of all four personalities.
    const std::vector<PINNED_DRAW> pass_twice{{100, 31, 31}, {100, 99, 99}};
    // Rows come in steps around a limit: coal stops at two standing mines, iron at three. The pig
    // rows use iron ground with requests 2 and 3 both filed, so the order shows which one went
    // first: 3 wins with two of type 14 and none of type 13, and loses once both counts are 2.
    const CASE cases[] = {
        {"coal: one mine stands", With(&AI_SECTOR_RECORD::ore_kind_2, 8), {4}, {18}, {}, {{100, 99, 99}}, "plan 4 2"},
        {"coal: two mines stand", With(&AI_SECTOR_RECORD::ore_kind_2, 8), {4}, {18, 18}, {}, {{100, 99, 99}}, ""},
        {"iron: two mines stand", With(&AI_SECTOR_RECORD::ore_kind_1, 8), {2}, {19, 19}, {}, pass_twice, "plan 2 0"},
        {"iron: three mines stand", With(&AI_SECTOR_RECORD::ore_kind_1, 8), {2}, {19, 19, 19}, {}, pass_twice, ""},
        {"stone: a quarry stands", With(&AI_SECTOR_RECORD::rock_total, 3), {1}, {2}, {}, {{100, 3, 100}, {100, 99, 99}},
         ""},
        {"pigs: one type 14 counted, no second farm", With(&AI_SECTOR_RECORD::ore_kind_1, 8), {2, 3}, {}, {{14, 1}},
         pass_twice, "plan 2 0"},
        {"pigs: two type 14 counted", With(&AI_SECTOR_RECORD::ore_kind_1, 8), {2, 3}, {}, {{14, 2}}, pass_twice,
         "plan 3 0"},
        {"pigs: as many type 13 as type 14", With(&AI_SECTOR_RECORD::ore_kind_1, 8), {2, 3}, {}, {{14, 2}, {13, 2}},
         pass_twice, "plan 2 0"},
    };
    sectors = std::make_unique<AI_SECTOR_MAP>();
    std::vector<uint16_t> buildings;
    // All three flags are two steps from the centre (12, 12). The buildings are placed once, and
    // each case only rewrites their types.
    for (const auto& at : {std::array<uint16_t, 2>{10, 12}, {14, 12}, {12, 14}})
        buildings.push_back(PutBuilding(Flag(at[0], at[1]), 1));
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.rule);
        delete ai;
        MakePlayer({12, 14, 16});
        // AddPlayerBuilding adds to the counts, so they start afresh for each case.
        InitPlayerStats();
        AddPlayerLand(PLAYER, 1000);
        for (const auto& [type, count] : c.counted)
            AddPlayerBuilding(PLAYER, type, count);
        // Buildings beyond the case's list go back to type 1, which no case looks for. {18, 18}
        // thus leaves the third at 1, whatever the case before had put there.
        for (size_t i = 0; i < buildings.size(); ++i)
            Building(buildings[i]).type = i < c.standing.size() ? c.standing[i] : 1;
        const_cast<AI_SECTOR_RECORD&>(sectors->GetRecord(1, 1)) = c.record;
        for (const uint8_t category : c.filed)
            CurrentEconomist()->AddRequest(category, -1, -1, true);
        ASSERT_TRUE(PinDraws(c.draws));
        static_cast<AI_SECTOR_PLANNER_MODULE*>(ai->GetModule(12))->EvaluateSector(1, 1);
        EXPECT_EQ(PlannedOrders(), c.ordered);
    }
    InitPlayerStats();
}

}  // namespace
