// The road builder on a meadow world of player 0: steps by click, the back
// step, the end on a flag or a split road, the limits, the found paths and
// the builders of two desktops.
#include "ui/desktop/road_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/landscape/road_building_marks.h"
#include "world/map/node_queries.h"
#include "world/map/terrain_type.h"
#include "world/transport/transport_test_fixture.h"

// Stands outside the unnamed namespace, because the comparison of vectors looks the operator up in
// the namespace of ROAD_STEP, which is the global one.
static bool operator==(const ROAD_STEP& a, const ROAD_STEP& b)
{
    return a.x == b.x && a.y == b.y;
}

namespace {

// At namespace scope because the current_player hook below is a lambda without captures. Tests
// with two players change it to say whose desktop is acting.
uint8_t acting_player = 0;

// The builders here work on a real world: clicks go in, and the roads, flags and marks they leave
// are checked. The hooks are installed as in the game, so that the road rules read the acting
// player's builder and a removed flag reaches every builder.
class ROAD_BUILDER_TEST : public TRANSPORT_TEST {
protected:
    void SetUp() override
    {
        TRANSPORT_TEST::SetUp();
        acting_player = 0;
        InstallRoadBuilderHooks();
        // Set after the installation, which leaves this hook alone; CurrentRoadBuilderState needs
        // it to pick a builder.
        WORLD_UI.current_player = [] { return acting_player; };
    }
    void TearDown() override
    {
        ResetWorldUiHooks();
        TRANSPORT_TEST::TearDown();
    }

    /// A builder of the player, recording what it tells its desktop.
    std::unique_ptr<ROAD_BUILDER> Builder(uint8_t player = 0)
    {
        // The callback writes into the fixture, so a builder must not outlive it. The tests hold
        // theirs in local pointers, which are gone before TearDown.
        return std::make_unique<ROAD_BUILDER>(player, [this](bool on) { told.push_back(on); });
    }
    /// Road building from the flag at (x, y).
    void StartAt(ROAD_BUILDER& builder, int16_t x, int16_t y)
    {
        // While the builder is inactive a click merely moves the position, and Start then looks
        // for the flag there.
        builder.Click(x, y);
        ASSERT_TRUE(builder.Start(ROAD_BUILDER::land_road));
    }
    // Counts previews too, which is how the tests notice one left behind.
    int UsedRoads() const { return world->roads->GetCount(); }
    // The nodes between the flags; for an open preview this includes the path's end.
    std::vector<ROAD_STEP> InnerNodes(uint16_t road) const
    {
        const ROAD_STEP* steps = world->roads->GetSteps(road);
        return std::vector<ROAD_STEP>(steps, steps + Road(road).inner_count);
    }
    static bool At(const ROAD_BUILDER& builder, int16_t x, int16_t y)
    {
        return builder.Position().x == x && builder.Position().y == y;
    }

    std::vector<bool> told;
};

TEST_F(ROAD_BUILDER_TEST, StartsOnlyAtAnOwnFlagWithRoomInTheRoadTable)
{
    MakeWorld();
    // The owner is set before the flag is placed, so that the flag at (20, 10) belongs to player
    // 1.
    SetNodeOwner(20, 10, 1);
    Flag(10, 10);
    Flag(20, 10);
    auto builder = Builder();
    builder->Click(12, 10);
    EXPECT_FALSE(builder->Start(ROAD_BUILDER::land_road));  // no flag
    builder->Click(20, 10);
    EXPECT_FALSE(builder->Start(ROAD_BUILDER::land_road));  // player 1's flag
    // Refused starts are silent: the pointer shape must not change for them.
    EXPECT_TRUE(told.empty());
    builder->Click(10, 10);
    EXPECT_TRUE(builder->Start(ROAD_BUILDER::land_road));
    EXPECT_TRUE(builder->IsActive());
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_FALSE(builder->Start(ROAD_BUILDER::land_road));  // already active
}

TEST_F(ROAD_BUILDER_TEST, NeighbourClicksGrowThePreviewAndTheBackClickShortensIt)
{
    MakeWorld();
    const uint16_t start = Flag(10, 10);
    auto builder = Builder();
    StartAt(*builder, 10, 10);
    builder->Click(11, 10);
    builder->Click(12, 10);
    ASSERT_EQ(builder->StepCount(), 2);
    EXPECT_TRUE(At(*builder, 12, 10));
    // The path runs east, so the way back is west.
    EXPECT_EQ(builder->BackDirection(), DIR_WEST);
    const uint16_t preview = builder->PreviewRoad();
    ASSERT_TRUE(world->roads->IsUsed(preview));
    EXPECT_TRUE(Road(preview).IsOpen());
    EXPECT_EQ(Road(preview).start_flag, start);
    // Both steps count as inner nodes, because an open road has no end flag yet.
    EXPECT_EQ(InnerNodes(preview), (std::vector<ROAD_STEP>{{11, 10}, {12, 10}}));
    EXPECT_EQ(builder->LastResult(), preview);

    builder->Click(11, 10);  // the node the path came from
    EXPECT_EQ(builder->StepCount(), 1);
    EXPECT_TRUE(At(*builder, 11, 10));
    // Still one road: the longer preview was removed before the shorter one was laid.
    EXPECT_EQ(UsedRoads(), 1);
    EXPECT_EQ(InnerNodes(builder->PreviewRoad()), (std::vector<ROAD_STEP>{{11, 10}}));

    builder->Click(10, 10);  // back onto the start flag's node
    EXPECT_EQ(builder->StepCount(), 0);
    EXPECT_TRUE(At(*builder, 10, 10));
    EXPECT_EQ(builder->PreviewRoad(), ROAD_BUILDER::none);
    EXPECT_EQ(UsedRoads(), 0);
    EXPECT_EQ(builder->BackDirection(), ROAD_BUILDER::no_direction);
    // Going back to the start flag empties the path but does not end road building.
    EXPECT_TRUE(builder->IsActive());
}

TEST_F(ROAD_BUILDER_TEST, ClickingAnOwnFlagFinishesTheRoadWithoutTheFlagsNode)
{
    MakeWorld();
    const uint16_t a = Flag(10, 10);
    const uint16_t b = Flag(14, 10);
    auto builder = Builder();
    StartAt(*builder, 10, 10);
    // Four clicks make four steps. The fourth meets flag b and finishes the road, with three inner
    // nodes left.
    for (int16_t x = 11; x <= 14; ++x) builder->Click(x, 10);
    EXPECT_FALSE(builder->IsActive());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    const uint16_t road = builder->LastResult();
    ASSERT_TRUE(world->roads->IsUsed(road));
    EXPECT_EQ(UsedRoads(), 1);  // the preview is gone
    EXPECT_FALSE(Road(road).IsOpen());
    EXPECT_EQ(Road(road).start_flag, a);
    EXPECT_EQ(Road(road).end_flag, b);
    EXPECT_EQ(InnerNodes(road), (std::vector<ROAD_STEP>{{11, 10}, {12, 10}, {13, 10}}));
}

TEST_F(ROAD_BUILDER_TEST, AFlagOfAnotherPlayerAtTheNextNodeIsRefused)
{
    MakeWorld();
    SetNodeOwner(13, 10, 1);
    Flag(10, 10);
    Flag(13, 10);
    auto builder = Builder();
    StartAt(*builder, 10, 10);
    builder->Click(11, 10);
    builder->Click(12, 10);
    // The step is entered and taken back, so the count is 2 again and the preview still ends at
    // (12, 10).
    builder->Click(13, 10);
    EXPECT_TRUE(builder->IsActive());
    EXPECT_EQ(builder->StepCount(), 2);
    EXPECT_TRUE(At(*builder, 12, 10));
    EXPECT_EQ(UsedRoads(), 1);
}

TEST_F(ROAD_BUILDER_TEST, TheHundredAndFirstStepIsRefusedUntilAStepBack)
{
    // Larger than the usual world, because the row of clicks runs up to x 103.
    MakeWorld(128, 100, 100);
    Flag(2, 10);
    auto builder = Builder();
    StartAt(*builder, 2, 10);
    // From 3 to 102 are exactly 100 clicks, each on the neighbour of the last node.
    for (int16_t x = 3; x <= 102; ++x) builder->Click(x, 10);
    ASSERT_EQ(builder->StepCount(), ROAD_BUILDER::max_steps);
    builder->Click(103, 10);
    EXPECT_EQ(builder->StepCount(), ROAD_BUILDER::max_steps);
    EXPECT_TRUE(At(*builder, 102, 10));
    // The back step works on a full path, and the place it frees can be used again.
    builder->Click(101, 10);
    EXPECT_EQ(builder->StepCount(), ROAD_BUILDER::max_steps - 1);
    builder->Click(102, 10);
    EXPECT_EQ(builder->StepCount(), ROAD_BUILDER::max_steps);
    EXPECT_EQ(InnerNodes(builder->PreviewRoad()).size(), ROAD_BUILDER::max_steps);
}

TEST_F(ROAD_BUILDER_TEST, AFartherClickLaysAFoundPathOfAtMostTwentySteps)
{
    MakeWorld(64);
    Flag(10, 10);
    auto builder = Builder();
    StartAt(*builder, 10, 10);
    // Too far for the search budget, so not even part of the way is laid.
    builder->Click(31, 10);  // 21 steps away: no path
    EXPECT_EQ(builder->StepCount(), 0);
    builder->Click(30, 10);  // 20 steps
    EXPECT_EQ(builder->StepCount(), 20);
    EXPECT_TRUE(At(*builder, 30, 10));
    EXPECT_TRUE(builder->IsActive());
    const uint16_t preview = builder->PreviewRoad();
    ASSERT_TRUE(world->roads->IsUsed(preview));
    EXPECT_EQ(InnerNodes(preview).back(), (ROAD_STEP{30, 10}));
    // The preview is a real road of the world and marks the nodes it passes.
    EXPECT_NE(GetNodeRoadMarks(29, 10), 0);
}

TEST_F(ROAD_BUILDER_TEST, AFoundPathEndsOnAnOwnFlagAtItsTarget)
{
    MakeWorld();
    const uint16_t a = Flag(10, 10);
    const uint16_t b = Flag(15, 10);
    auto builder = Builder();
    StartAt(*builder, 10, 10);
    // Five steps away, so this goes through the search. The fifth step lands on flag b, which
    // leaves four inner nodes.
    builder->Click(15, 10);
    EXPECT_FALSE(builder->IsActive());
    const uint16_t road = builder->LastResult();
    ASSERT_TRUE(world->roads->IsUsed(road));
    EXPECT_EQ(Road(road).start_flag, a);
    EXPECT_EQ(Road(road).end_flag, b);
    EXPECT_EQ(Road(road).inner_count, 4);
    EXPECT_EQ(UsedRoads(), 1);
}

TEST_F(ROAD_BUILDER_TEST, AFoundPathEndsOnAnOwnRoadAtItsTargetWithANewFlag)
{
    MakeWorld();
    const uint16_t c = Flag(20, 14);
    const uint16_t d = Flag(24, 14);
    // The target (22, 14) lies in the middle of this road, two nodes from either flag.
    RoadEast(c, d);
    const uint16_t a = Flag(22, 10);
    auto builder = Builder();
    StartAt(*builder, 22, 10);
    // The way down takes four steps. The last is refused until a flag splits the old road at the
    // target; then it is repeated and finishes the new road with three inner nodes.
    builder->Click(22, 14);
    EXPECT_FALSE(builder->IsActive());
    const uint16_t split = GetFlagAt(22, 14);
    ASSERT_NE(split, FLAG::none);
    const uint16_t road = builder->LastResult();
    ASSERT_TRUE(world->roads->IsUsed(road));
    EXPECT_EQ(Road(road).start_flag, a);
    EXPECT_EQ(Road(road).end_flag, split);
    EXPECT_EQ(Road(road).inner_count, 3);
    EXPECT_EQ(UsedRoads(), 3);  // the old road split in two, and the new one
}

TEST_F(ROAD_BUILDER_TEST, AFoundPathStopsBeforeAFlagOfAnotherPlayer)
{
    MakeWorld();
    SetNodeOwner(15, 10, 1);
    Flag(10, 10);
    Flag(15, 10);
    auto builder = Builder();
    StartAt(*builder, 10, 10);
    // The search does not ask who owns the flag at its target. The walk gets four steps far, to
    // (14, 10), and keeps them.
    builder->Click(15, 10);
    EXPECT_TRUE(builder->IsActive());
    EXPECT_EQ(builder->StepCount(), 4);
    EXPECT_TRUE(At(*builder, 14, 10));
}

// The only gap in a wall across the map is a pond the search may cross
// but no road may: the path stops at its shore.
TEST_F(ROAD_BUILDER_TEST, AFoundPathStopsWhereTheWorldRefusesTheNextStep)
{
    MakeWorld();
    constexpr uint8_t WATER = 5;  // of terrain class 7
    for (int16_t y = 9; y <= 10; ++y)
        for (int16_t x = 12; x <= 13; ++x) {
            SetTerrainA(x, y, WATER);
            SetTerrainB(x, y, WATER);
        }
    // Works out the build qualities from the new terrain, so it must come before the values set by
    // hand below, which it would overwrite.
    UpdateBuildQualityAll();
    // Columns 12 and 13 bar roads in every row but row 10, where the water lies. The search looks
    // at the quality and passes; the road rules refuse the step.
    for (int16_t y = 0; y < 32; ++y)
        for (int16_t x = 12; x <= 13; ++x) SetBuildQuality(x, y, y == 10 ? 0 : build_quality::NO_ROAD);
    for (int16_t x = 10; x <= 16; ++x)
        if (x < 12 || x > 13) SetBuildQuality(x, 10, 0);
    Flag(10, 10);
    auto builder = Builder();
    StartAt(*builder, 10, 10);
    builder->Click(16, 10);
    EXPECT_TRUE(builder->IsActive());
    // Steps to x 11 and 12 are laid; the one from 12 to 13 is refused, and as 13 is not the target
    // no flag is tried.
    EXPECT_EQ(builder->StepCount(), 2);
    EXPECT_TRUE(At(*builder, 12, 10));
}

TEST_F(ROAD_BUILDER_TEST, ANeighbourOnAnOwnRoadGetsAFlagThatEndsThePath)
{
    MakeWorld();
    const uint16_t c = Flag(12, 12);
    const uint16_t d = Flag(16, 12);
    RoadEast(c, d);
    Flag(14, 10);
    auto builder = Builder();
    StartAt(*builder, 14, 10);
    builder->Click(14, 11);
    // A neighbour this time, so Click itself splits the road before it steps. The step then meets
    // the new flag and ends the path with one inner node.
    builder->Click(14, 12);
    const uint16_t split = GetFlagAt(14, 12);
    ASSERT_NE(split, FLAG::none);
    EXPECT_FALSE(builder->IsActive());
    const uint16_t road = builder->LastResult();
    ASSERT_TRUE(world->roads->IsUsed(road));
    EXPECT_EQ(Road(road).end_flag, split);
    EXPECT_EQ(InnerNodes(road), (std::vector<ROAD_STEP>{{14, 11}}));
}

TEST_F(ROAD_BUILDER_TEST, AFlagPlacedAtTheEndFinishesTheRoad)
{
    MakeWorld();
    Flag(10, 10);
    auto builder = Builder();
    StartAt(*builder, 10, 10);
    for (int16_t x = 11; x <= 13; ++x) builder->Click(x, 10);
    // The path's end at x 13 becomes the flag's node, so of the three steps two remain as inner
    // nodes.
    builder->PlaceOrRemoveFlag(1);
    EXPECT_FALSE(builder->IsActive());
    const uint16_t end = GetFlagAt(13, 10);
    ASSERT_NE(end, FLAG::none);
    const uint16_t road = builder->LastResult();
    ASSERT_TRUE(world->roads->IsUsed(road));
    EXPECT_EQ(Road(road).end_flag, end);
    EXPECT_EQ(InnerNodes(road), (std::vector<ROAD_STEP>{{11, 10}, {12, 10}}));
    EXPECT_EQ(UsedRoads(), 1);
}

TEST_F(ROAD_BUILDER_TEST, OnlyTheStartFlagsRemovalEndsRoadBuilding)
{
    MakeWorld();
    Flag(10, 10);
    const uint16_t other = Flag(20, 20);
    auto builder = Builder();
    StartAt(*builder, 10, 10);
    builder->Click(11, 10);
    // The removal reaches the builder through the hook, which compares the flag with its start
    // flag and leaves path and preview alone.
    world->RemoveFlag(other, 1, 1);
    EXPECT_TRUE(builder->IsActive());
    EXPECT_EQ(UsedRoads(), 1);
}

// Two desktops: player 1's road building ends when its start flag goes,
// although the flag went while player 0's desktop was acting.
TEST_F(ROAD_BUILDER_TEST, RemovingAStartFlagEndsTheRoadBuildingOfEveryDesktop)
{
    MakeWorld();
    // The eastern half goes to player 1, so that each player has land for a flag and a path.
    for (int y = 0; y < 32; ++y)
        for (int x = 16; x < 32; ++x) SetNodeOwner(x, y, 1);
    Flag(6, 10);
    const uint16_t far = Flag(22, 10);
    auto first = Builder(0);
    // A list of its own, since told would mix the messages of both builders. It is declared before
    // the builder whose callback writes to it.
    std::vector<bool> second_told;
    auto second = std::make_unique<ROAD_BUILDER>(1, [&](bool on) { second_told.push_back(on); });
    StartAt(*first, 6, 10);
    first->Click(7, 10);
    // The road rules read the builder of the acting player, so the player has to change before the
    // second builder takes steps.
    acting_player = 1;
    StartAt(*second, 22, 10);
    second->Click(23, 10);
    second->Click(24, 10);
    ASSERT_EQ(UsedRoads(), 2);

    acting_player = 0;
    // Removed through the world and not through a builder, so the hook is the one way the second
    // builder can learn of it.
    world->RemoveFlag(far, 1, 1);
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(second->PreviewRoad(), ROAD_BUILDER::none);
    EXPECT_EQ(second_told, (std::vector<bool>{true, false}));
    EXPECT_TRUE(first->IsActive());
    // The road left is the first builder's preview; the second one's is gone together with its
    // road marks.
    EXPECT_EQ(UsedRoads(), 1);
    EXPECT_EQ(GetNodeRoadMarks(23, 10), 0);
}

TEST_F(ROAD_BUILDER_TEST, RemoveRoadHereTakesOnlyTheBuildersOwnRoad)
{
    MakeWorld();
    // Row 20 belongs to player 1 from x 16 on, which makes the second road foreign to the builder
    // of player 0.
    for (int x = 16; x < 32; ++x) SetNodeOwner(x, 20, 1);
    const uint16_t own = RoadEast(Flag(4, 20), Flag(8, 20));
    const uint16_t foreign = RoadEast(Flag(20, 20), Flag(24, 20));
    auto builder = Builder();
    // The builder is inactive, so this moves the position onto the road without splitting it.
    builder->Click(22, 20);
    builder->RemoveRoadHere();
    EXPECT_TRUE(world->roads->IsUsed(foreign));
    builder->Click(6, 20);
    builder->RemoveRoadHere();
    EXPECT_FALSE(world->roads->IsUsed(own));
}

TEST_F(ROAD_BUILDER_TEST, TheWorldReadsTheActingPlayersBuilderAndThePainterItsMarks)
{
    MakeWorld();
    Flag(10, 10);
    auto builder = Builder(0);
    builder->SetMarkerMode(ROAD_BUILDER::water_route);
    EXPECT_EQ(CurrentRoadBuilderState().mode, ROAD_BUILDER::water_route);
    builder->SetMarkerMode(ROAD_BUILDER::land_road);
    StartAt(*builder, 10, 10);
    builder->SetMarkerMode(ROAD_BUILDER::water_route);  // refused while active
    builder->Click(11, 10);
    builder->Click(12, 10);
    builder->SetCursorNode(5, 6);
    const ROAD_BUILDER_STATE state = CurrentRoadBuilderState();
    EXPECT_EQ(state.mode, ROAD_BUILDER::land_road);
    EXPECT_EQ(state.step_count, 2);
    // The builder stores the way back, west; State turns it round into the direction of the last
    // step.
    EXPECT_EQ(state.last_direction, DIR_EAST);
    // No builder plays player 3, so the world gets the default state and not that of player 0.
    acting_player = 3;
    EXPECT_EQ(CurrentRoadBuilderState().step_count, 0);

    // The painter's marks are kept per player and do not depend on who is acting.
    const ROAD_BUILDING_MARKS& marks = ROAD_BUILDING_MARKS_OF[0];
    EXPECT_EQ(marks.present, 1);
    EXPECT_EQ(marks.active, 1);
    EXPECT_EQ(marks.end_x, 12);
    EXPECT_EQ(marks.back_direction, DIR_WEST);
    EXPECT_EQ(marks.cursor_x, 5);
    EXPECT_EQ(marks.cursor_y, 6);
    // Destroying an active builder cancels its path: the marks are cleared and the open road is
    // taken out of the world.
    builder.reset();
    EXPECT_EQ(ROAD_BUILDING_MARKS_OF[0].present, 0);
    EXPECT_EQ(UsedRoads(), 0);  // the preview went with the builder
}

}  // namespace
