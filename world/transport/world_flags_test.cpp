// Setting and removing flags through the world: the split of a road under a
// new flag with its figures and requests, and what a removed flag takes
// with it.
#include <gtest/gtest.h>

#include <vector>

#include "world/figures/figure_fields.h"
#include "world/map/map_object_type.h"
#include "world/pools/building_pool.h"
#include "world/transport/node_figures.h"
#include "world/transport/transport_test_fixture.h"

namespace {

// Road from A (2, 5) to B (9, 5) with inner nodes x = 3 .. 8 (positions 1 ..
// 6); the new flag goes on (5, 5), inner index j = 2, position 3.
constexpr uint16_t SPLIT_X = 5;
// The whole road lies in this row, so position p on it is the node x = 2 + p, with A at 0 and B at
// 7.
constexpr uint16_t ROW = 5;

// Starts each test with one unsplit road between two flags. Tests place a flag on it or remove
// parts of it, then read the outcome from the flag, road, ware, request and figure records.
class WorldFlagsTest : public TRANSPORT_TEST {
protected:
    // Tests with several cases call TearDown and SetUp themselves to get a fresh world, so the
    // flags and the road have to be made here and not in a constructor.
    void SetUp() override
    {
        WORLD_TEST::SetUp();
        MakeWorld();
        a = Flag(2, ROW);
        b = Flag(9, ROW);
        road = RoadEast(a, b);
    }

    /** The two roads at the new flag, west half first. */
    std::pair<uint16_t, uint16_t> Halves(uint16_t flag) const
    {
        // This works only for a road that runs west to east through the flag; a road in another
        // direction has to be read by its own directions.
        return {FlagRecord(flag).road[DIR_WEST], FlagRecord(flag).road[DIR_EAST]};
    }

    uint16_t a = 0;
    uint16_t b = 0;
    // The index from before the split. The record may be used again for one of the halves, so
    // tests take the new roads from the flag instead.
    uint16_t road = 0;
};

TEST_F(WorldFlagsTest, FlagOffTheMapOrTooCloseIsRefused)
{
    const uint16_t flags = world->flags->GetCount();
    // The map is 32 nodes wide, so x = 32 is the first column outside it, and 0xFFFF is what -1
    // becomes as an unsigned coordinate. The third spot is on the map but only one step from A.
    EXPECT_EQ(world->PlaceFlag(1, 32, 3, 0), FLAG::none);
    EXPECT_EQ(world->PlaceFlag(1, 3, 0xFFFF, 0), FLAG::none);
    EXPECT_EQ(world->PlaceFlag(1, 3, ROW, 0), FLAG::none);
    EXPECT_EQ(world->flags->GetCount(), flags);
}

TEST_F(WorldFlagsTest, FlagOnARoadSplitsItIntoTwoThatMeetThere)
{
    // One ware lies at each end and heads for the other, and one of them has already been chosen
    // by a carrier, so the split has to correct both directions and both states.
    const uint16_t ware_to_b = LayWare(a, b, WARE::chosen_by_carrier);
    const uint16_t ware_to_a = LayWare(b, a);
    const uint16_t f = world->PlaceFlag(1, SPLIT_X, ROW, 0);
    ASSERT_NE(f, FLAG::none);
    EXPECT_EQ(GetNodeObject(SPLIT_X, ROW), map_object::FLAG | f);
    // A half may take over the old index, so the index being in use proves nothing. What must be
    // gone is a road that still joins A and B directly.
    EXPECT_FALSE(world->roads->IsUsed(road) && Road(road).start_flag == a && Road(road).end_flag == b);
    const auto [west, east] = Halves(f);
    ASSERT_NE(west, ROAD_TABLE::none);
    ASSERT_NE(east, ROAD_TABLE::none);
    EXPECT_EQ(world->roads->GetCount(), 2);
    EXPECT_EQ(+Road(west).start_flag, a);
    EXPECT_EQ(+Road(west).end_flag, f);
    // The new flag takes one of the six inner nodes: x = 3 and 4 stay with the west half, x = 6, 7
    // and 8 with the east half.
    EXPECT_EQ(+Road(west).inner_count, 2);
    EXPECT_EQ(+Road(east).start_flag, f);
    EXPECT_EQ(+Road(east).end_flag, b);
    EXPECT_EQ(+Road(east).inner_count, 3);
    EXPECT_EQ(+FlagRecord(a).neighbour[DIR_EAST], f);
    EXPECT_EQ(+FlagRecord(b).neighbour[DIR_WEST], f);
    // Both wares now have the new flag as their next stop, and the chosen one is waiting again,
    // since the choice was made for a road that no longer exists.
    EXPECT_EQ(+world->wares->GetRecord(ware_to_b)->next_flag, f);
    EXPECT_EQ(+world->wares->GetRecord(ware_to_b)->state, WARE::waiting);
    EXPECT_EQ(+world->wares->GetRecord(ware_to_a)->next_flag, f);
    // The split may suspend redrawing while it works, but the counter has to be balanced again at
    // the end.
    EXPECT_EQ(REDRAW_SUSPENDED, 0);
}

// One figure on the old road and the place the split must give it. Before the flag at position 3
// the position stays as it was; from the flag on, the east half counts from the flag, so 5 becomes
// 5 - 3 = 2 and a figure on the flag itself gets 0.
struct SPLIT_CASE {
    const char* name;
    uint8_t kind;          // carrier or road walker
    uint8_t position;      // on the old road
    bool old_served;       // the old request has a carrier on its way
    int half;              // 0 west, 1 east
    uint8_t new_position;
};

// A carrier mans the half it ends up on, so that half needs no request. A walker does not count as
// a carrier yet, so both halves still ask for one.
TEST_F(WorldFlagsTest, SplitHandsFiguresAndRequestsToTheHalves)
{
    const std::vector<SPLIT_CASE> cases = {
        {"carrier before the flag, open request", FIGURE::road_carrier, 1, false, 0, 1},
        {"carrier on the flag, open request", FIGURE::road_carrier, 3, false, 1, 0},
        {"carrier after the flag, served request", FIGURE::road_carrier, 5, true, 1, 2},
        {"carrier before the flag, served request", FIGURE::road_carrier, 2, true, 0, 2},
        {"walker before the flag, served request", FIGURE::road_walker, 1, true, 0, 1},
        {"walker on the flag, open request", FIGURE::road_walker, 3, false, 1, 0},
        {"walker after the flag, open request", FIGURE::road_walker, 6, false, 1, 3},
    };
    for (const SPLIT_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case splits the road for good, so the world is built anew for every one.
        TearDown();
        SetUp();
        const uint16_t old_request = Road(road).request;
        // This walker stands far from the road and is tied to it only through the old request, so
        // it shows whether that request was kept or dropped.
        const uint16_t walker_on_the_way = PutFigure(FIGURE::road_walker, 20, 20);
        if (c.old_served) {
            Request(old_request).kind = REQUEST_POOL::kind_served;
            Request(old_request).assigned = walker_on_the_way;
        }
        // Node, road and position must agree, since the figure stands at x = 2 + position in the
        // road's row.
        const uint16_t figure = PutFigure(c.kind, static_cast<uint16_t>(2 + c.position), ROW);
        Figure(figure).SetWord(road_figure::road, road);
        Figure(figure).SetByte(road_figure::position, c.position);

        const uint16_t f = world->PlaceFlag(1, SPLIT_X, ROW, 0);
        ASSERT_NE(f, FLAG::none);
        const auto [west, east] = Halves(f);
        const uint16_t halves[2] = {west, east};
        EXPECT_EQ(+Figure(figure).GetWord(road_figure::road), halves[c.half]);
        EXPECT_EQ(+Figure(figure).GetByte(road_figure::position), c.new_position);
        const bool carrier = c.kind == FIGURE::road_carrier;
        // The old served request can pass to one half only. The west half is checked first, so it
        // gets the request unless a carrier already mans it; then the east half does.
        bool old_taken = false;
        for (int h = 0; h < 2; ++h) {
            SCOPED_TRACE(h);
            const ROAD& half = Road(halves[h]);
            const bool joined = carrier && h == c.half;
            EXPECT_EQ(+half.carriers, joined ? 1 : 0);
            EXPECT_EQ((half.type & ROAD::manned_bit) != 0, joined);
            if (joined) {
                EXPECT_EQ(+half.request, REQUEST_POOL::none);
            } else if (c.old_served && !old_taken) {
                EXPECT_EQ(+half.request, old_request);
                // The request moves to the start flag of the half that keeps it. For the east half
                // that is the new flag, not A.
                EXPECT_EQ(+Request(old_request).flag, +half.start_flag);
                old_taken = true;
            } else {
                ASSERT_TRUE(world->requests->IsInUse(half.request));
                EXPECT_EQ(+Request(half.request).kind, REQUEST_POOL::kind_figure);
                EXPECT_EQ(+Request(half.request).flag, +half.start_flag);
            }
        }
        // A carrier leaves one half without anyone, hence one request; with a walker both halves
        // are unmanned, hence two.
        const int expected_requests = (carrier ? 1 : 2);
        EXPECT_EQ(world->requests->GetCount(), expected_requests);
        // In each served case one half still lacks a carrier and keeps the request, so the figure
        // on its way is not sent home.
        EXPECT_EQ(+Figure(walker_on_the_way).GetKind(), FIGURE::road_walker);
    }
}

// When both halves already have a carrier, neither can take over the served request. It has to be
// freed, and the figure it had sent for becomes homeless.
TEST_F(WorldFlagsTest, CarriersOnBothHalvesSendTheServedOldCarrierHome)
{
    const uint16_t old_request = Road(road).request;
    const uint16_t on_the_way = PutFigure(FIGURE::road_walker, 20, 20);
    Request(old_request).kind = REQUEST_POOL::kind_served;
    Request(old_request).assigned = on_the_way;
    // Positions 1 and 6 lie on either side of the new flag at position 3, so each half gets one
    // carrier.
    for (const uint8_t position : {1, 6}) {
        const uint16_t carrier = PutFigure(FIGURE::road_carrier, static_cast<uint16_t>(2 + position), ROW);
        Figure(carrier).SetWord(road_figure::road, road);
        Figure(carrier).SetByte(road_figure::position, position);
    }
    ASSERT_NE(world->PlaceFlag(1, SPLIT_X, ROW, 0), FLAG::none);
    EXPECT_EQ(world->requests->GetCount(), 0);
    EXPECT_EQ(+Figure(on_the_way).GetKind(), FIGURE::homeless);
}

TEST_F(WorldFlagsTest, KeepRoadLeavesTheRoadWhole)
{
    const uint16_t f = world->PlaceFlag(1, SPLIT_X, ROW, 1);
    ASSERT_NE(f, FLAG::none);
    EXPECT_TRUE(world->roads->IsUsed(road));
    EXPECT_EQ(+Road(road).inner_count, 6);
    EXPECT_EQ(world->roads->GetCount(), 1);
    // The flag stands on the road's node but has no link to it: the road still has all six inner
    // nodes and runs past the flag.
    EXPECT_EQ(+FlagRecord(f).neighbour[DIR_WEST], FLAG::none);
}

TEST_F(WorldFlagsTest, FlagOnABusyRoadIsABusyFlagAndBothHalvesAreBusy)
{
    // The type is set directly, without the traffic that would lead to it, and must then pass to
    // both halves.
    Road(road).type = ROAD::busy;
    const uint16_t f = world->PlaceFlag(1, SPLIT_X, ROW, 0);
    ASSERT_NE(f, FLAG::none);
    // The call asked for kind 1, so the 2 shows that the busy road overrides the caller.
    EXPECT_EQ(+FlagRecord(f).kind, 2);
    const auto [west, east] = Halves(f);
    EXPECT_EQ(+Road(west).GetType(), ROAD::busy);
    EXPECT_EQ(+Road(east).GetType(), ROAD::busy);
}

TEST_F(WorldFlagsTest, OpenRoadIsNotSplit)
{
    const uint16_t c = Flag(2, 9);
    const auto steps = East(2, 9, 5);
    // The road has a start flag but no end flag yet. With only one end there are no two halves to
    // make, even though the new flag lands on an inner node and keep_road is 0.
    const uint16_t open = world->BuildRoad(1, c, ROAD::open_end, 5, steps.data());
    ASSERT_NE(open, ROAD_TABLE::none);
    const uint16_t f = world->PlaceFlag(1, 5, 9, 0);
    ASSERT_NE(f, FLAG::none);
    EXPECT_TRUE(world->roads->IsUsed(open));
    EXPECT_EQ(+Road(open).inner_count, 5);
    // The start flag must still hold the open marker and not the new flag as its neighbour.
    EXPECT_EQ(+FlagRecord(c).neighbour[DIR_EAST], FLAG::open_road);
}

TEST_F(WorldFlagsTest, SplitWithAFullRoadTableIsRefusedFirst)
{
    // Empty records fill the table, so the two halves could not both find a place.
    while (!world->roads->IsFull())
        world->roads->CreateRecord();
    const uint16_t flags = world->flags->GetCount();
    // A copy of the road marks is compared after the refused call, because a split that stopped
    // halfway could leave the map changed even with the records intact.
    const auto marks = Layer(MapLayer::RoadMarks);
    EXPECT_EQ(world->PlaceFlag(1, SPLIT_X, ROW, 0), FLAG::none);
    EXPECT_EQ(world->flags->GetCount(), flags);
    EXPECT_TRUE(world->roads->IsUsed(road));
    EXPECT_EQ(Layer(MapLayer::RoadMarks), marks);
    // The same node is accepted once no split is asked for, which shows that the full road table
    // caused the refusal and not the spot.
    EXPECT_NE(world->PlaceFlag(1, SPLIT_X, ROW, 1), FLAG::none);
}

// The hooks are lambdas without captures, so they report through variables outside the test.
uint16_t removed_flag_seen = 0xFFFF;
uint16_t closed_object = 0xFFFF;

TEST_F(WorldFlagsTest, RemovedFlagTakesItsRoadsBuildingWaresAndFigures)
{
    const uint16_t c = Flag(9, 9);
    const auto down = std::vector<ROAD_STEP>{{9, 6}, {9, 7}, {9, 8}};
    // A second road to c makes the removal go through more than one direction of the flag.
    const uint16_t second_road = world->BuildRoad(1, b, c, 3, down.data());
    ASSERT_NE(second_road, ROAD_TABLE::none);
    const uint16_t building = world->buildings->CreateRecord();
    *world->buildings->GetRecord(building) = BUILDING{};
    world->buildings->GetRecord(building)->type = 0;
    world->buildings->GetRecord(building)->flag = b;
    world->SetDoorObject(b, building);
    EXPECT_EQ(world->GetFlagBuilding(b), building);
    // The two wares differ in where they lie: the one on the removed flag is lost with it, while
    // the one at A only loses its next stop.
    const uint16_t lying = LayWare(b, a);
    const uint16_t bound_for_b = LayWare(a, b);
    const uint16_t sent = world->requests->CreateWorkerRequest(b, 5, REQUEST_POOL::purpose_worker,
                                                               REQUEST_POOL::origin_player);
    const uint16_t on_flag = PutFigure(FIGURE::road_carrier, 9, ROW);
    // Both figures walk across country to the removed flag. Only the job differs, 27 against 5,
    // and only the explorer may lose its goal.
    const uint16_t explorer = PutFigure(FIGURE::cross_country, 20, 20, 27);
    Figure(explorer).SetWord(road_figure::cross_country_target, b);
    const uint16_t other_walker = PutFigure(FIGURE::cross_country, 21, 20, 5);
    Figure(other_walker).SetWord(road_figure::cross_country_target, b);
    // The values are reset so that the checks below can pass only through hooks called by this
    // removal.
    removed_flag_seen = 0xFFFF;
    closed_object = 0xFFFF;
    WORLD_UI.on_flag_removed = [](uint16_t flag) { removed_flag_seen = flag; };
    WORLD_UI.close_windows_of_object = [](uint16_t object) { closed_object = object; };

    // The first 1 also destroys the building behind the flag, and the second closes its windows.
    world->RemoveFlag(b, 1, 1);

    EXPECT_FALSE(world->flags->IsUsed(b));
    EXPECT_EQ(GetNodeObject(9, ROW), 0);
    EXPECT_EQ(world->roads->GetCount(), 0);
    EXPECT_EQ(+FlagRecord(a).neighbour[DIR_EAST], FLAG::none);
    EXPECT_EQ(+FlagRecord(c).neighbour[DIR_NORTH_WEST], FLAG::none);
    EXPECT_FALSE(world->buildings->IsInUse(building));
    EXPECT_EQ(closed_object, building);
    EXPECT_EQ(removed_flag_seen, b);
    EXPECT_FALSE(world->wares->IsInUse(lying));
    // The ware at A stays in use and now names the flag it lies on as its next one, as it has no
    // road left to take.
    EXPECT_EQ(+world->wares->GetRecord(bound_for_b)->next_flag, a);
    EXPECT_FALSE(world->requests->IsInUse(sent));
    // Both roads had asked for carriers, so a count of 0 means their requests went along with the
    // worker request.
    EXPECT_EQ(world->requests->GetCount(), 0);
    EXPECT_EQ(+Figure(on_flag).GetKind(), FIGURE::homeless);
    EXPECT_EQ(+Figure(explorer).GetKind(), FIGURE::homeless);
    EXPECT_EQ(+Figure(other_walker).GetKind(), FIGURE::cross_country);
    EXPECT_EQ(Layer(MapLayer::RoadMarks), std::vector<uint8_t>(32 * 32, 0));
}

// The search begins after the given flag, skips flags of other owners and goes on from the start
// of the table. From c it comes round to a, and player 3, who owns only b, gets b back after a
// full turn. An owner without flags gets none.
TEST_F(WorldFlagsTest, NextFlagOfAPlayerWrapsAround)
{
    const uint16_t c = Flag(14, 14);
    FlagRecord(b).owner = 3;
    EXPECT_EQ(world->flags->FindNextOfPlayer(a, 0), c);
    EXPECT_EQ(world->flags->FindNextOfPlayer(c, 0), a);
    // Without a flag to start from, the search begins at the first record.
    EXPECT_EQ(world->flags->FindNextOfPlayer(FLAG::none, 0), a);
    EXPECT_EQ(world->flags->FindNextOfPlayer(b, 3), b);
    EXPECT_EQ(world->flags->FindNextOfPlayer(a, 4), FLAG::none);
}

// The caller passes neither owner nor priority. Both are derived, the owner from the flag's record
// and the priority from the job: 70 for jobs 0 and 29, 50 for the other two tried here.
TEST_F(WorldFlagsTest, WorkerRequestsTakeTheirPriorityFromTheJobAndTheOwnerFromTheFlag)
{
    FlagRecord(b).owner = 4;
    const struct {
        uint8_t job;
        uint8_t priority;
    } cases[] = {{0, 70}, {29, 70}, {5, 50}, {19, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(+c.job);
        // Purpose 2 and origin 1 differ on purpose, so swapped arguments would fail the checks.
        const uint16_t index = world->requests->CreateWorkerRequest(b, c.job, 2, 1);
        ASSERT_NE(index, REQUEST_POOL::none);
        const REQUEST& request = Request(index);
        EXPECT_EQ(+request.kind, REQUEST_POOL::kind_figure);
        EXPECT_EQ(+request.priority, c.priority);
        EXPECT_EQ(+request.what, c.job);
        EXPECT_EQ(+request.purpose, 2);
        EXPECT_EQ(+request.origin, 1);
        EXPECT_EQ(+request.owner, 4);
        EXPECT_EQ(+request.assigned, 0xFFFF);
        EXPECT_EQ(+request.harbour, 0xFFFF);
    }
}

TEST_F(WorldFlagsTest, ClearNodeObjectTakesOnlyStaticObjects)
{
    // 0xC430 has both the 0x8000 and the 0x4000 bit set, each of which alone appears in a code
    // that must stay. It is still cleared, because the kind is compared as a whole and not bit by
    // bit. An empty node stays 0.
    const struct {
        uint16_t code;
        uint16_t after;
    } cases[] = {{0xC430, 0}, {0x1234, 0}, {0x8000 | 7, 0x8000 | 7}, {0x4000 | 3, 0x4000 | 3}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SetNodeObject(20, 20, c.code);
        WORLD::ClearNodeObject(20, 20);
        EXPECT_EQ(GetNodeObject(20, 20), c.after);
    }
}

TEST_F(WorldFlagsTest, SplitGivesACarrierInTheDoorToTheHalfOfItsBuilding)
{
    // A carrier taking a ware into the building behind A (door node north-west
    // of A) belongs to the west half; one behind B to the east half.
    for (const bool behind_a : {true, false}) {
        SCOPED_TRACE(behind_a);
        TearDown();
        SetUp();
        // The door lies one step north-west of the flag and not on the road, so the split cannot
        // meet this carrier by following the road's nodes.
        const MAP_NODE door = NeighbourNode(MAP_NODE{static_cast<int16_t>(behind_a ? 2 : 9), ROW}, DIR_NORTH_WEST);
        const uint16_t figure = PutFigure(FIGURE::at_door, static_cast<uint16_t>(door.x), static_cast<uint16_t>(door.y));
        Figure(figure).SetByte(road_figure::door_action, 0xC1);
        // A carrier in the door keeps its road in a field of its own, and this is the one that
        // must be changed to the half.
        Figure(figure).SetWord(road_figure::door_road, road);
        const uint16_t f = world->PlaceFlag(1, SPLIT_X, ROW, 0);
        ASSERT_NE(f, FLAG::none);
        const auto [west, east] = Halves(f);
        const uint16_t joined = behind_a ? west : east;
        const uint16_t other = behind_a ? east : west;
        EXPECT_EQ(Figure(figure).GetWord(road_figure::door_road), joined);
        // The carrier counts for its half although it is inside the door, so that half gets no
        // request while the other one does.
        EXPECT_EQ(+Road(joined).carriers, 1);
        EXPECT_EQ(+Road(joined).request, REQUEST_POOL::none);
        EXPECT_EQ(+Road(other).carriers, 0);
        EXPECT_TRUE(world->requests->IsInUse(Road(other).request));
    }
}

TEST_F(WorldFlagsTest, ACarrierOnTheDoorNodeOfAFlagWithoutBuildingJoinsItsHalfOnce)
{
    // A road that leaves its start flag north-west, through the node where
    // a building's door would be: the split meets a carrier there both as
    // a door figure and as one on the road.
    MAP_NODE nodes[5] = {{20, 20}};
    // Each node is north-west of the one before: node 0 is the start flag, nodes 1 to 3 are the
    // inner nodes and node 4 is the end flag.
    for (int i = 1; i < 5; ++i)
        nodes[i] = NeighbourNode(nodes[i - 1], DIR_NORTH_WEST);
    const auto at = [&](int i) { return std::pair<uint16_t, uint16_t>(nodes[i].x, nodes[i].y); };
    const uint16_t start = Flag(at(0).first, at(0).second);
    const uint16_t end = Flag(at(4).first, at(4).second);
    std::vector<ROAD_STEP> steps;
    for (int i = 1; i < 4; ++i)
        steps.push_back(ROAD_STEP{at(i).first, at(i).second});
    const uint16_t climb = world->BuildRoad(1, start, end, 3, steps.data());
    ASSERT_NE(climb, ROAD_TABLE::none);
    const uint16_t carrier = PutFigure(FIGURE::road_carrier, at(1).first, at(1).second);
    Figure(carrier).SetWord(road_figure::road, climb);
    // Position 1 is the first inner node, which is also the door node of the start flag. The new
    // flag goes on node 2, so the carrier belongs to the lower half.
    Figure(carrier).SetByte(road_figure::position, 1);

    const uint16_t f = world->PlaceFlag(1, at(2).first, at(2).second, 0);
    ASSERT_NE(f, FLAG::none);
    // The road climbs north-west, so seen from the new flag the half back to the start leaves
    // south-east.
    const uint16_t lower = FlagRecord(f).road[DIR_SOUTH_EAST];
    const uint16_t upper = FlagRecord(f).road[DIR_NORTH_WEST];
    ASSERT_NE(lower, ROAD_TABLE::none);
    ASSERT_NE(upper, ROAD_TABLE::none);
    EXPECT_EQ(Figure(carrier).GetWord(road_figure::road), lower);
    EXPECT_EQ(+Figure(carrier).GetByte(road_figure::position), 1);
    // The carrier can be found in two ways, and counting it for each would give 2.
    EXPECT_EQ(+Road(lower).carriers, 1);
    EXPECT_EQ(+Road(upper).carriers, 0);
}

TEST_F(WorldFlagsTest, RemovedRoadSendsItsFiguresAwayAndLetsItsDoorCarrierForgetIt)
{
    const uint16_t old_request = Road(road).request;
    const uint16_t on_the_way = PutFigure(FIGURE::road_walker, 20, 20);
    Request(old_request).kind = REQUEST_POOL::kind_served;
    Request(old_request).assigned = on_the_way;
    // This walker's road is not set here: standing on an inner node is enough to be sent away with
    // the road.
    const uint16_t on_inner_node = PutFigure(FIGURE::road_walker, 4, ROW);
    // An end flag can also hold figures of other roads, so there the road stored in the figure
    // decides. Two walkers share the node, and only the one with the removed road's index may go.
    const uint16_t walker_at_end = PutFigure(FIGURE::road_walker, 9, ROW);
    Figure(walker_at_end).SetWord(road_figure::road, road);
    const uint16_t other_road_walker = PutFigure(FIGURE::road_walker, 9, ROW);
    Figure(other_road_walker).SetWord(road_figure::road, 77);
    // None of these walkers has a request of its own, so the road's request is the only one the
    // removal has to free.
    for (const uint16_t walker : {on_inner_node, walker_at_end, other_road_walker})
        Figure(walker).SetWord(road_walker_figure::request, REQUEST_POOL::none);
    const MAP_NODE door = NeighbourNode(MAP_NODE{2, ROW}, DIR_NORTH_WEST);
    const uint16_t in_door = PutFigure(FIGURE::at_door, static_cast<uint16_t>(door.x), static_cast<uint16_t>(door.y));
    Figure(in_door).SetByte(road_figure::door_action, 0xC1);
    Figure(in_door).SetWord(road_figure::door_road, road);

    world->RemoveRoad(road);

    EXPECT_EQ(Figure(on_the_way).GetKind(), FIGURE::homeless);
    EXPECT_EQ(Figure(on_inner_node).GetKind(), FIGURE::homeless);
    EXPECT_EQ(Figure(walker_at_end).GetKind(), FIGURE::homeless);
    EXPECT_EQ(Figure(other_road_walker).GetKind(), FIGURE::road_walker);
    EXPECT_EQ(Figure(in_door).GetKind(), FIGURE::at_door);
    // The carrier in the door stays at its task and keeps its kind, but the road it would return
    // to is replaced by 0xFFFF.
    EXPECT_EQ(Figure(in_door).GetWord(road_figure::door_road), 0xFFFF);
    EXPECT_EQ(world->requests->GetCount(), 0);
}

}  // namespace
