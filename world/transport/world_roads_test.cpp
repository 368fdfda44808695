// Building and removing roads through the world: the refusals with their
// reasons, the links and marks a road leaves, and the count that makes a
// road busy.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "world/messages/message_system.h"
#include "world/transport/transport_test_fixture.h"
#include "world/world_step_passes.h"

namespace {

// Runs the world's road calls between two flags on one row, a at (2,5) and b at (6,5), and checks
// what they leave in the flags, the requests and the map marks. SetUp only makes the world and the
// flags; each test builds its own roads, so the tests do not depend on each other. Refusals are
// checked by comparing snapshots from before and after the call, with Links supplying the flag
// part. Later tests set record fields directly to reach a state, such as a manned road, without
// running the game up to it.
class WorldRoadsTest : public TRANSPORT_TEST {
protected:
    void SetUp() override
    {
        // The world must exist before Flag can place anything in it.
        WORLD_TEST::SetUp();
        MakeWorld();
        a = Flag(2, 5);
        b = Flag(6, 5);
    }

    std::vector<uint16_t> Links() const
    {
        std::vector<uint16_t> links;
        // Takes free records along as well, up to and including the highest, so a stray write to
        // an unused flag also shows in the comparison.
        for (uint16_t f = 0; f <= world->flags->GetHighest(); ++f) {
            for (int d = 0; d < 6; ++d) {
                links.push_back(FlagRecord(f).neighbour[d]);
                links.push_back(FlagRecord(f).road[d]);
            }
        }
        return links;
    }

    uint16_t a = 0;
    uint16_t b = 0;
};

// The builder receives the fixture, the world and the flags a and b, in that order. It is a
// std::function because some cases capture further flags made in the test.
struct ROAD_CASE {
    const char* name;
    uint16_t expected_result;
    std::function<uint16_t(WorldRoadsTest&, WORLD&, uint16_t, uint16_t)> build;
};

TEST_F(WorldRoadsTest, ResultOfEveryRoadCreation)
{
    const auto steps = East(2, 5, 3);
    // This road occupies the east direction of a and the west direction of b, which the two
    // "taken" cases run into.
    ASSERT_NE(world->BuildRoad(1, a, b, 3, steps.data()), ROAD_TABLE::none);
    const uint16_t c = Flag(4, 3);
    const uint16_t d = Flag(3, 7);
    const uint16_t far = Flag(12, 5);
    const std::vector<ROAD_CASE> cases = {
        {"from a flag to itself", road_same_flags,
         [](WorldRoadsTest&, WORLD& w, uint16_t s, uint16_t) { return w.BuildRoad(1, s, s, 0, nullptr); }},
        {"start direction taken", road_start_taken,
         [d](WorldRoadsTest&, WORLD& w, uint16_t s, uint16_t) {
             // The path (2,5), (3,5), (3,6), (3,7) is unbroken, so only its first step east out of
             // a can be refused.
             const ROAD_STEP path[] = {{3, 5}, {3, 6}};
             return w.BuildRoad(1, s, d, 2, path);
         }},
        {"end direction taken", road_end_taken,
         [c](WorldRoadsTest&, WORLD& w, uint16_t, uint16_t e) {
             // The start at c is free and the nodes join up, but the last one, (5,5), enters b
             // from the west, where the first road already ends.
             const ROAD_STEP path[] = {{5, 4}, {5, 5}};
             return w.BuildRoad(1, c, e, 2, path);
         }},
        {"a gap between two nodes", road_steps_unfit,
         [far](WorldRoadsTest&, WORLD& w, uint16_t, uint16_t e) {
             // The missing (8,5) is the only defect; the rest runs on to the flag at (12,5).
             const ROAD_STEP path[] = {{7, 5}, {9, 5}, {10, 5}, {11, 5}};
             return w.BuildRoad(1, e, far, 4, path);
         }},
        {"a node off the map", road_steps_unfit,
         [far](WorldRoadsTest&, WORLD& w, uint16_t, uint16_t e) {
             const ROAD_STEP path[] = {{7, 5}, {8, 5}, {40, 5}, {11, 5}};
             return w.BuildRoad(1, e, far, 4, path);
         }},
        {"no nodes between flags that are no neighbours", road_steps_unfit,
         [far](WorldRoadsTest&, WORLD& w, uint16_t, uint16_t e) { return w.BuildRoad(1, e, far, 0, nullptr); }},
        {"the last node is no neighbour of the end flag", road_steps_unfit,
         [far](WorldRoadsTest&, WORLD& w, uint16_t, uint16_t e) {
             // The steps themselves join up. Only the check after the loop sees that (9,5) does
             // not touch (12,5).
             const ROAD_STEP path[] = {{7, 5}, {8, 5}, {9, 5}};
             return w.BuildRoad(1, e, far, 3, path);
         }},
        {"an open road without nodes", road_steps_unfit,
         [](WorldRoadsTest&, WORLD& w, uint16_t, uint16_t e) { return w.BuildRoad(1, e, ROAD::open_end, 0, nullptr); }},
        {"a start flag not in use", road_steps_unfit,
         [](WorldRoadsTest&, WORLD& w, uint16_t, uint16_t e) {
             // None of the five flags placed here has number 50, and the single node would
             // otherwise lead to b.
             const ROAD_STEP path[] = {{5, 5}};
             return w.BuildRoad(1, 50, e, 1, path);
         }},
    };
    for (const ROAD_CASE& c_ : cases) {
        SCOPED_TRACE(c_.name);
        // Taken afresh for each case. The first road is part of the snapshots, so damage to it
        // would be noticed as well.
        const uint16_t roads = world->roads->GetCount();
        const uint16_t requests = world->requests->GetCount();
        const auto links = Links();
        const auto marks = Layer(MapLayer::RoadMarks);
        EXPECT_EQ(c_.build(*this, *world, a, b), ROAD_TABLE::none);
        EXPECT_EQ(ROAD_RESULT, c_.expected_result);
        EXPECT_EQ(world->roads->GetCount(), roads);
        EXPECT_EQ(world->requests->GetCount(), requests);
        EXPECT_EQ(Links(), links);
        EXPECT_EQ(Layer(MapLayer::RoadMarks), marks);
    }
}

TEST_F(WorldRoadsTest, BuiltRoadLinksFlagsMarksNodesAndAsksForACarrier)
{
    const auto steps = East(2, 5, 3);
    const uint16_t road = world->BuildRoad(1, a, b, 3, steps.data());
    ASSERT_NE(road, ROAD_TABLE::none);
    EXPECT_EQ(ROAD_RESULT, road_built);
    // The unary plus hands the macro a plain copy of the field's value, as the macro takes its
    // arguments by reference.
    EXPECT_EQ(+FlagRecord(a).neighbour[DIR_EAST], b);
    EXPECT_EQ(+FlagRecord(a).road[DIR_EAST], road);
    EXPECT_EQ(+FlagRecord(b).neighbour[DIR_WEST], a);
    for (uint16_t x = 3; x <= 5; ++x)
        EXPECT_NE(GetNodeRoadMarks(static_cast<int16_t>(x), 5), 0) << x;
    const REQUEST& request = Request(Road(road).request);
    EXPECT_EQ(+request.flag, a);
    EXPECT_EQ(+request.what, REQUEST_POOL::job_carrier);
    EXPECT_EQ(+request.purpose, REQUEST_POOL::purpose_road);
    EXPECT_EQ(+request.priority, 70);
    EXPECT_EQ(world->FindRoadAt(4, 5), road);
    // The node of flag a is an end of the road and not an inner node, so nothing is found there.
    EXPECT_EQ(world->FindRoadAt(2, 5), ROAD_TABLE::none);
    EXPECT_EQ(world->GetRoadTowards(b, a), road);
    uint16_t x = 0;
    uint16_t y = 0;
    // Positions count the flags too: 0 is a, 1 to 3 are the inner nodes, 4 is b, and 5 lies past
    // the end.
    ASSERT_TRUE(world->GetRoadStep(road, 4, x, y));
    EXPECT_EQ(x, 6);
    EXPECT_FALSE(world->GetRoadStep(road, 5, x, y));

    // The carrier request is still open at this point, so the removal has to take it away too.
    world->RemoveRoad(road);
    EXPECT_EQ(world->roads->GetCount(), 0);
    EXPECT_EQ(world->requests->GetCount(), 0);
    EXPECT_EQ(+FlagRecord(a).neighbour[DIR_EAST], FLAG::none);
    EXPECT_EQ(+FlagRecord(b).neighbour[DIR_WEST], FLAG::none);
    EXPECT_EQ(GetNodeRoadMarks(4, 5), 0);
}

TEST_F(WorldRoadsTest, WaterRoadAsksForAWaterCarrierAndAnOpenRoadForNone)
{
    const auto steps = East(2, 5, 3);
    const uint16_t water = world->BuildRoad(3, a, b, 3, steps.data());
    EXPECT_EQ(+Request(Road(water).request).what, REQUEST_POOL::job_water_carrier);
    // Leaves a to the north-west, beside the water road going east, so two roads share the flag.
    const ROAD_STEP up[] = {{2, 4}, {2, 3}};
    const uint16_t open = world->BuildRoad(1, a, ROAD::open_end, 2, up);
    ASSERT_NE(open, ROAD_TABLE::none);
    EXPECT_EQ(+FlagRecord(a).neighbour[DIR_NORTH_WEST], FLAG::open_road);
    EXPECT_EQ(+Road(open).request, REQUEST_POOL::none);
    // Must clear only the open road's own link; the last check shows that the east link survives.
    world->RemoveRoad(open);
    EXPECT_EQ(+FlagRecord(a).neighbour[DIR_NORTH_WEST], FLAG::none);
    EXPECT_EQ(+FlagRecord(a).neighbour[DIR_EAST], b);
}

TEST_F(WorldRoadsTest, FullTableRefusesWithReasonTwo)
{
    const auto steps = East(2, 5, 3);
    // Fills the table with bare records that link no flags, so the full table is the only possible
    // reason to refuse.
    while (!world->roads->IsFull())
        world->roads->CreateRecord();
    EXPECT_EQ(world->BuildRoad(1, a, b, 3, steps.data()), ROAD_TABLE::none);
    EXPECT_EQ(ROAD_RESULT, road_table_full);
    EXPECT_EQ(+FlagRecord(a).neighbour[DIR_EAST], FLAG::none);
}

TEST_F(WorldRoadsTest, RoadTurnsBusyOnceAtTheHundredthTransport)
{
    const uint16_t road = RoadEast(a, b);
    // The first carrier's request is still open, so this call returns it and counts nothing.
    EXPECT_EQ(world->CountRoadTransport(road), +Road(road).request);
    // Puts the road in the state after its carrier has arrived. Counting starts from 0 here.
    world->requests->FreeRecord(Road(road).request);
    Road(road).SetManned();
    // Calls 1 to 99 return 0; the one after the loop is the hundredth and makes the road busy.
    for (int i = 1; i < 100; ++i)
        ASSERT_EQ(world->CountRoadTransport(road), 0) << i;
    const uint16_t second = world->CountRoadTransport(road);
    ASSERT_EQ(second, +Road(road).request);
    ASSERT_TRUE(world->requests->IsInUse(second));
    EXPECT_EQ(+Request(second).what, REQUEST_POOL::job_second_carrier);
    EXPECT_EQ(+Road(road).GetType(), ROAD::busy);
    EXPECT_NE(+Road(road).type & ROAD::manned_bit, 0);
    EXPECT_EQ(+FlagRecord(a).kind, 2);
    EXPECT_EQ(+FlagRecord(b).kind, 2);
    // The bits of the mark from 6 upwards hold the road type, so the map must follow the record to
    // type 2.
    EXPECT_EQ(GetNodeRoadMarks(4, 5) >> 6, 2);
    // Asking again gives the same request and makes no further one.
    EXPECT_EQ(world->CountRoadTransport(road), second);

    // Without an open request, a road that is already busy neither counts on nor asks for a third
    // carrier.
    world->requests->FreeRecord(Road(road).request);
    const uint16_t count = Road(road).transports;
    EXPECT_EQ(world->CountRoadTransport(road), 0);
    EXPECT_EQ(+Road(road).transports, count);
    EXPECT_EQ(world->requests->GetCount(), 0);
}

TEST_F(WorldRoadsTest, DecayPassLowersOrdinaryRoadsOnly)
{
    const uint16_t ordinary = RoadEast(a, b);
    const uint16_t c = Flag(10, 5);
    const uint16_t busy = RoadEast(b, c, 2);
    Road(ordinary).transports = 5;
    Road(ordinary).SetManned();
    Road(busy).transports = 5;
    // Calls the pass directly, so exactly one lowering happens between the checks.
    WORLD_STEP.roads();
    EXPECT_EQ(+Road(ordinary).transports, 4);
    EXPECT_EQ(+Road(busy).transports, 5);
    // At 0 the count has to stay, not drop below it.
    Road(ordinary).transports = 0;
    WORLD_STEP.roads();
    EXPECT_EQ(+Road(ordinary).transports, 0);
}

TEST_F(WorldRoadsTest, RoadMessageShowsTheMiddleNodeOfTheRealRoad)
{
    SetPlayers(game_mode_free);
    MESSAGE_SYSTEM messages;
    const uint16_t road = RoadEast(a, b);
    PostPlayerMessage(6, 0, road, 0, 0);
    const auto* message = static_cast<const MESSAGE*>(GetMessageList(0)->all.First());
    ASSERT_NE(message, nullptr);
    // The road runs over x 2 to 6 with both flags, five nodes, so the middle one is (4,5).
    EXPECT_EQ(+message->x, 4);
    EXPECT_EQ(+message->y, 5);
}

TEST_F(WorldRoadsTest, BuildQualityBesideAFlagReadsTheFlagsKind)
{
    // On the meadow a node keeps its small-building quality over a flag of
    // kind 1 at its flag place, but not over one of kind 3.
    for (const uint8_t kind : {1, 3}) {
        SCOPED_TRACE(+kind);
        const uint16_t flag = world->PlaceFlag(kind, 14, 15, 0);
        ASSERT_NE(flag, FLAG::none);
        // The qualities are stored values and must be worked out again after the flag is placed.
        UpdateBuildQualityAll();
        // Kind 3 costs the node the 0x04 bit: 0x24 becomes 0x20.
        EXPECT_EQ(GetBuildQuality(14, 14), kind == 3 ? 0x20 : 0x24);
        // Frees the node again, so the second round can place its flag on the same spot.
        world->RemoveFlag(flag, 1, 1);
    }
}

}  // namespace
