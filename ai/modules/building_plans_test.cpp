#include "ai/modules/building_plans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <vector>

#include "ai/modules/ai_world_test_fixture.h"
#include "ai/modules/economy_module.h"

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

    void StartAndRun(uint16_t plan_number, uint16_t flags)
    {
        MakePlayer({14, 16});
        ASSERT_TRUE(StartPlan(plan_number, flags, START_X, START_Y));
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
        for (uint16_t slot = 0; slot < AI_TASK_SLOTS; ++slot) {
            const AI_TASK* task = ai->GetTask(slot);
            if (task == nullptr || task->kind != task_kind::build || seen.count(task) != 0)
                continue;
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
        auto* group = new AI_BUILD_GROUP_TASK;
        InitBuildGroupTask(*group, 0, x, y, 0);
        ASSERT_TRUE(ai->AddTask(group, child, module_type::builder));
        auto* search = new AI_SITE_SEARCH_TASK;
        InitSiteSearchTask(*search, 0, x, y, 0);
        ASSERT_TRUE(ai->AddTask(search, group, module_type::build_grouper));
        module->OnChildResult(plan, child, result, 0);
    }

    bool Finished() const
    {
        const AI_PLAYER_HEADER& h = ai->Header();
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
    economist->data.cooldown[0] = 12;
    ChildReports(0);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(economist->RequestCount(0), 1);
    EXPECT_EQ(economist->data.cooldown[0], 0);
    int at_start = 0;
    for (const BUILD_REQUEST& r : economist->data.requests)
        at_start += r.category == 0 && r.x == START_X && r.y == START_Y ? 1 : 0;
    EXPECT_EQ(at_start, 1) << "filed where the plan started, not at its anchor";
}

}  // namespace
