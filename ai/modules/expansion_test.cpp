#include "ai/modules/expansion.h"

#include <gtest/gtest.h>

#include "ai/modules/ai_world_test_fixture.h"
#include "world/map/build_predicates.h"
#include "world/territory/node_territory.h"
#include "world/world_random_test_support.h"

namespace {

// Player 0 keeps the columns below 16; the rest of the meadow is no one's.
class EXPANSION_TEST : public AI_WORLD_TEST {
protected:
    void SetUp() override
    {
        AI_WORLD_TEST::SetUp();
        ReseedWorldRandom();
        for (int y = 0; y < 32; ++y) {
            for (int x = 16; x < 32; ++x)
                SetNodeOwner(x, y, 7);
        }
    }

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

    SetNodeOwner(15, 6, 7);
    SetNodeOwner(14, 6, 7);
    ASSERT_TRUE(FindApproachSite(19, 6, PLAYER, site_x, site_y));
    EXPECT_EQ(site_x, 13) << "the border moved two nodes west";

    EXPECT_FALSE(FindApproachSite(19, 6, 1, site_x, site_y)) << "player 1 has no flag on its land";
}

TEST_F(EXPANSION_TEST, NearbyLandChoosesABuildableNodeThatIsNotThePlayers)
{
    MakePlayer({6, 7});
    auto* target = new AI_TARGET_TASK;
    InitTargetTask(*target, 12, 12, AI_TARGET_TASK::mode_nearby_land, 0, 0);
    ASSERT_TRUE(ai->AddTask(target, nullptr, AI_NONE));
    ai->GetModule(7)->StepTask(target);
    const std::vector<const AI_PUSH_TASK*> pushes = Pushes();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_NE(GetNodeOwner(pushes[0]->target_x, pushes[0]->target_y), PLAYER);
    EXPECT_TRUE(CanBuildSmall(pushes[0]->target_x, pushes[0]->target_y));
    EXPECT_EQ(pushes[0]->state, AI_PUSH_TASK::plan);
}

TEST_F(EXPANSION_TEST, APushEndsOnceItsTargetIsThePlayers)
{
    MakePlayer({0, 1, 2, 4, 5, 6, 8});
    auto* push = new AI_PUSH_TASK;
    InitPushTask(*push, 12, 12);
    ASSERT_TRUE(ai->AddTask(push, nullptr, AI_NONE));
    const uint16_t slot = push->slot;
    Run(3);
    EXPECT_EQ(ai->GetTask(slot), nullptr) << "its target already was the player's";
}

TEST_F(EXPANSION_TEST, APushOrdersAMilitaryBuildingAtTheBorder)
{
    MakePlayer({0, 1, 2, 4, 5, 6, 8});
    auto* push = new AI_PUSH_TASK;
    InitPushTask(*push, 19, 6);
    ASSERT_TRUE(ai->AddTask(push, nullptr, AI_NONE));
    const uint16_t slot = push->slot;
    Run(60);
    ASSERT_EQ(ai->GetTask(slot), push) << "it waits for its building";
    int military = 0;
    for (uint16_t b = 0; b <= world->buildings->GetHighest(); ++b) {
        if (world->buildings->IsInUse(b) && Building(b).GetCategory() == building_category::military)
            ++military;
    }
    EXPECT_EQ(military, 1);
    EXPECT_EQ(push->state, AI_PUSH_TASK::placed);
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
        TearDown();
        SetUp();
        MakePlayer({0, 1, 2, 4, 5, 6, 8});
        GAME_TIME = 0;
        auto* push = new AI_PUSH_TASK;
        InitPushTask(*push, 19, 6);
        ASSERT_TRUE(ai->AddTask(push, nullptr, AI_NONE));
        const uint16_t slot = push->slot;
        Run(60);
        ASSERT_EQ(push->state, AI_PUSH_TASK::placed);
        BUILDING& building = Building(push->building);
        building.ClearState(building_state::complete | building_state::occupied);
        building.SetState(c.building_state);
        GAME_TIME = push->created + c.age;
        // The push is the only active task: each tick steps it.
        Run(2);
        const AI_TASK* left = ai->GetTask(slot);
        EXPECT_EQ(left != nullptr, c.waits || c.goes_on);
        if (left == nullptr)
            continue;
        EXPECT_EQ(push->state, c.waits ? AI_PUSH_TASK::placed : AI_PUSH_TASK::waiting_for_site);
    }
}

}  // namespace
