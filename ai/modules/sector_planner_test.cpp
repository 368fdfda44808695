#include "ai/modules/sector_planner.h"

#include <gtest/gtest.h>

#include <memory>

#include "ai/modules/ai_world_test_fixture.h"
#include "ai/sectors/ai_sector_map.h"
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
        ReseedWorldRandom();
    }
    void TearDown() override
    {
        sectors.reset();
        AI_WORLD_TEST::TearDown();
    }

    // Grown trees on every second node of the sector's rows: half of it.
    void PlantHalfTheSector()
    {
        for (int y = 8; y < 16; ++y) {
            for (int x = 8 + (y & 1); x < 16; x += 2)
                PlantTree(x, y, 0, true);
        }
    }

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
        for (int column = 0; column < 4; ++column) {
            if (column != 1 || row != 1)
                SetNodeOwner(8 * column + 4, 8 * row + 4, 7);
        }
    }
    sectors = std::make_unique<AI_SECTOR_MAP>();
    MakePlayer({12, 14});
    auto* planner = static_cast<AI_SECTOR_PLANNER_MODULE*>(ai->GetModule(12));
    planner->Think();
    EXPECT_EQ(planner->column, 1);
    EXPECT_EQ(planner->row, 1);
    EXPECT_EQ(Orders().size(), 1u);
    planner->Think();
    EXPECT_EQ(Orders().size(), 2u) << "round the map and back to the same sector";
    EXPECT_EQ(planner->column, 1);
    EXPECT_EQ(planner->row, 1);
}

}  // namespace
