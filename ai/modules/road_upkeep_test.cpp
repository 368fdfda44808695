#include "ai/modules/road_upkeep.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai/modules/ai_world_test_fixture.h"
#include "world/map/node_queries.h"

namespace {

class ROAD_UPKEEP_TEST : public AI_WORLD_TEST {
protected:
    // A road from the flag along the directions, ending at a new flag.
    uint16_t RoadAlong(uint16_t from, std::vector<int> directions)
    {
        MAPPOS pos(FlagRecord(from).x, FlagRecord(from).y, 32, 32);
        std::vector<ROAD_STEP> steps;
        for (size_t i = 0; i < directions.size(); ++i) {
            pos.Step(directions[i]);
            if (i + 1 < directions.size())
                steps.push_back(ROAD_STEP{static_cast<uint16_t>(pos.x), static_cast<uint16_t>(pos.y)});
        }
        const uint16_t to = Flag(static_cast<uint16_t>(pos.x), static_cast<uint16_t>(pos.y));
        EXPECT_NE(world->BuildRoad(1, from, to, static_cast<uint16_t>(steps.size()), steps.data()), 0xFFFF);
        return to;
    }
};

TEST_F(ROAD_UPKEEP_TEST, AShortcutIsChosenWhenTheDividedRouteCostExceedsTheDistance)
{
    // P (4, 12) and Q (11, 12) lie 7 apart; their road dips three rows
    // south: 10 steps, route cost 10.
    const uint16_t p = Flag(4, 12);
    const uint16_t q = RoadAlong(p, {DIR_SOUTH_EAST, DIR_SOUTH_EAST, DIR_SOUTH_EAST, DIR_EAST, DIR_EAST, DIR_EAST,
                                     DIR_EAST, DIR_NORTH_EAST, DIR_NORTH_EAST, DIR_NORTH_EAST});
    ASSERT_EQ(FlagRecord(q).x, 11);
    ASSERT_EQ(FlagRecord(q).y, 12);
    struct CASE {
        const char* what;
        uint16_t limit;
        uint16_t minimum;
        uint16_t divisor;
        uint16_t chosen;
        uint16_t step_limit;
    };
    const CASE cases[] = {
        {"gain 3", 40, 10, 1, q, 10},               // 10 - 7; 7 + 7 / 2
        {"below the cost minimum", 40, 11, 1, FLAG::none, 0},
        {"beyond the cost limit", 9, 0, 1, FLAG::none, 0},
        {"halved cost below the distance", 40, 0, 2, FLAG::none, 0},
        {"the start flag itself gains nothing", 40, 0, 1, q, 10},
    };
    for (const CASE& c : cases) {
        const SHORTCUT_CHOICE choice = ChooseShortcut(p, c.limit, c.minimum, c.divisor);
        EXPECT_EQ(choice.flag, c.chosen) << c.what;
        if (c.chosen != FLAG::none) {
            EXPECT_EQ(choice.step_limit, c.step_limit) << c.what;
        }
        EXPECT_FALSE(choice.storehouse_seen) << c.what;
    }
    PutStore(q);
    EXPECT_TRUE(ChooseShortcut(p, 40, 11, 1).storehouse_seen) << "seen before the cost minimum is tested";
}

TEST_F(ROAD_UPKEEP_TEST, EveryThirdThinkLooksAtTheNextFlagAndRemovesADeadEnd)
{
    MakePlayer({10});
    AI_MODULE* keeper = ai->GetModule(10);
    for (int i = 0; i < 3; ++i)
        keeper->Think();
    EXPECT_TRUE(world->flags->IsUsed(b)) << "b has two roads";
    for (int i = 0; i < 2; ++i)
        keeper->Think();
    EXPECT_TRUE(world->flags->IsUsed(c)) << "not yet looked at";
    keeper->Think();
    EXPECT_FALSE(world->flags->IsUsed(c)) << "c has one road and no building";
    EXPECT_EQ(world->GetRoadTowards(b, c), 0xFFFF);
    EXPECT_TRUE(world->flags->IsUsed(b));
}

TEST_F(ROAD_UPKEEP_TEST, AFlagThatReachesNoStorehouseGetsAConnectionTask)
{
    // d (20, 12) with one road to e: neither reaches the store at a.
    const uint16_t d = Flag(20, 12);
    const uint16_t e = RoadAlong(d, {DIR_EAST, DIR_EAST, DIR_EAST});
    const uint16_t f = RoadAlong(e, {DIR_EAST, DIR_EAST, DIR_EAST});
    MakePlayer({0, 1, 2, 3, 4, 5, 6, 7, 8, 10});
    auto* keeper = static_cast<AI_ROAD_KEEPER_MODULE*>(ai->GetModule(10));
    keeper->flag_cursor = d;
    keeper->think_counter = 2;
    keeper->Think();
    EXPECT_EQ(keeper->flag_cursor, e);
    bool connect_for_e = false;
    for (uint16_t slot = 0; slot < AI_TASK_SLOTS; ++slot) {
        const AI_TASK* task = ai->GetTask(slot);
        if (task != nullptr && task->kind == task_kind::connect) {
            const auto* connect = static_cast<const AI_CONNECT_TASK*>(task);
            connect_for_e = connect->x == 23 && connect->y == 12 && connect->mode == 1;
        }
    }
    EXPECT_TRUE(connect_for_e);
    Run(5);
    EXPECT_TRUE(ReachesStore(e)) << "the connection was built";
    (void)f;
}

}  // namespace
