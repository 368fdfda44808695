// Road walkers: made on their goal flag, walking over two roads into a store,
// taking up a road as its carrier at either end, losing their road, losing
// their way, leaving their road while bound for a store, and the builder
// consumed at its site.
#include "world/figures/road_figures.h"

#include <gtest/gtest.h>

#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/map/map_pos.h"
#include "world/players/player_stats.h"
#include "world/transport/economy_test_fixture.h"
#include "world/transport/node_figures.h"
#include "world/world_values.h"

namespace {

// This bit shares the purpose byte with the purpose number, so a walker with purpose 1 reads 0x09
// while heading for its road's start and 0x01 while heading for its end.
constexpr uint8_t TOWARD_START = 0x08;
constexpr uint8_t JOB = 5;

// Each test lays out stores, sites or requests over the base fixture's flags a, b, c and roads ab,
// bc, puts a walker into the middle of its life and then lets the figure pool move it, by ticks or
// by one direct call. Road ab runs from a to b and bc from b to c. A walker keeps its record
// number when it turns into another kind of figure, so the tests go on reading the same index
// afterwards; only the builder's record is freed.
class RoadWalkerTest : public ECONOMY_TEST {
protected:
    void SetUp() override
    {
        ECONOMY_TEST::SetUp();
        InitPlayerStats();
    }

    // A road walker of the job on the road at the position, heading for
    // the road's start or end, with its purpose and request (or goal flag).
    uint16_t PutWalker(uint16_t road, uint8_t position, bool toward_start, uint8_t purpose, uint16_t request,
                       uint8_t job = JOB)
    {
        // EXPECT_TRUE is used below because a fatal assertion cannot stand in a function that
        // returns a value; x and y therefore start at 0 in case the position lookup fails.
        uint16_t x = 0;
        uint16_t y = 0;
        EXPECT_TRUE(world->roads->GetPosition(road, position, x, y));
        const uint16_t walker = PutFigure(FIGURE::road_walker, x, y, job);
        FIGURE& figure = Figure(walker);
        figure.SetWord(figure_field::fight, figure_field::none);
        figure.SetWord(road_walker_figure::road, road);
        // The purpose decides how this word is read: a flag number for a walker bound for a store,
        // otherwise a request number. The request's own assigned word is not set here, so a test
        // that needs the link sets it itself.
        figure.SetWord(road_walker_figure::request, request);
        figure.SetByte(road_walker_figure::position, position);
        figure.SetByte(road_walker_figure::purpose, static_cast<uint8_t>(purpose | (toward_start ? TOWARD_START : 0)));
        return walker;
    }

    // Steps the world until the figure is no longer a road walker.
    void StepWhileWalker(uint16_t figure, int limit = 400)
    {
        // The use check comes first because the record may be freed during a tick, as the
        // builder's is. Running into the limit reports nothing, so callers must check the figure's
        // state afterwards.
        for (int step = 0; step < limit && world->figures->IsInUse(figure) &&
                           Figure(figure).GetKind() == FIGURE::road_walker;
             ++step) {
            // The clock starts again at 1 with each call, so a second call in one test sets the
            // time back.
            GAME_TIME = static_cast<uint32_t>(step + 1);
            world->figures->Tick(1);
        }
    }

    MAPPOS BuildingNode(uint16_t flag) const
    {
        // The two 32s are the map's width and height and have to match the fixture's map.
        MAPPOS node(FlagRecord(flag).x, FlagRecord(flag).y, 32, 32);
        node.Step(DIR_BUILDING_OF_FLAG);
        return node;
    }
};

TEST_F(RoadWalkerTest, AWalkerMadeOnItsGoalFlagArrivesAtOnceAndAnotherWalksThereOverTwoRoads)
{
    PutStore(a);
    const MAPPOS door = BuildingNode(a);
    // The call returns the arrived mark here instead of a record number, so the figure has to be
    // looked up at the store's door node.
    EXPECT_EQ(world->figures->CreateRoadWalker(0, JOB, a, a), FIGURE_POOL::arrived);
    const uint16_t at_once = GetNodeFigure(static_cast<int16_t>(door.x), static_cast<int16_t>(door.y));
    ASSERT_TRUE(world->figures->IsInUse(at_once));
    EXPECT_EQ(Figure(at_once).GetKind(), FIGURE::at_door);
    EXPECT_EQ(Figure(at_once).GetByte(door_figure::action), 0x83) << "it goes into the store";
    // Without this the first figure would still take part in the ticks that move the second one.
    world->figures->Free(at_once);

    const uint16_t walker = world->figures->CreateRoadWalker(0, JOB, c, a);
    // Figure numbers lie below the arrived mark, so this also rules out that special result before
    // the value is used as an index.
    ASSERT_LT(walker, FIGURE_POOL::arrived);
    EXPECT_EQ(Figure(walker).GetKind(), FIGURE::road_walker);
    EXPECT_EQ(+Figure(walker).GetWord(road_walker_figure::road), bc);
    // Position 0 is a road's start and inner_count + 1 its end; a road with 3 inner nodes has
    // positions 0 to 4.
    EXPECT_EQ(Figure(walker).GetByte(road_walker_figure::position), Road(bc).inner_count + 1) << "c ends road bc";
    EXPECT_EQ(Figure(walker).GetByte(road_walker_figure::purpose), TOWARD_START | 1);
    EXPECT_EQ(+Figure(walker).GetWord(road_walker_figure::request), a);
    StepWhileWalker(walker);
    EXPECT_EQ(Figure(walker).GetKind(), FIGURE::at_door);
    uint16_t x = 0;
    uint16_t y = 0;
    world->figures->GetPos(Figure(walker), x, y);
    EXPECT_EQ(x, door.x);
    EXPECT_EQ(y, door.y);
}

TEST_F(RoadWalkerTest, ACarrierRequestWalkerTakesUpTheRoadAtWhicheverEndItReachesFirst)
{
    struct CASE {
        const char* name;
        uint16_t walk_road;
        uint8_t job;
        uint8_t position;  // on road ab once it is its carrier
        uint8_t variant;
    };
    const uint8_t end = static_cast<uint8_t>(Road(ab).inner_count + 1);
    // Both walkers head for the start of the road they walk on. On ab that is a, position 0 of ab;
    // on bc it is b, which is the last position of ab. Job 29 also has to give carrier variant 2,
    // where job 0 gives 0.
    for (const CASE test : {CASE{"reaches a, the start of ab", ab, 0, 0, 0},
                            CASE{"reaches b, the end of ab, from c", bc, 29, end, 2}}) {
        SCOPED_TRACE(test.name);
        const uint16_t request = Road(ab).request;
        ASSERT_TRUE(world->requests->IsInUse(request));
        // A served request with the walker as its assigned figure is the state of a request whose
        // figure is already on its way.
        Request(request).kind = REQUEST_POOL::kind_served;
        const uint16_t walker = PutWalker(test.walk_road, 1, true, REQUEST_POOL::purpose_road, request, test.job);
        Request(request).assigned = walker;
        StepWhileWalker(walker);
        const FIGURE& carrier = Figure(walker);
        EXPECT_EQ(carrier.GetKind(), FIGURE::road_carrier);
        EXPECT_FALSE(carrier.IsWalking());
        EXPECT_EQ(+carrier.GetWord(road_figure::road), ab);
        EXPECT_EQ(carrier.GetByte(road_figure::position), test.position);
        EXPECT_EQ(carrier.GetByte(road_figure::carrier_state), 0);
        EXPECT_EQ(carrier.GetByte(road_figure::carrier_variant), test.variant);
        EXPECT_EQ(carrier.job, FIGURE::no_job);
        EXPECT_EQ(Road(ab).request, 0xFFFF);
        EXPECT_FALSE(world->requests->IsInUse(request));
        EXPECT_EQ(Road(ab).carriers, 1);
        EXPECT_NE(Road(ab).type & ROAD::manned_bit, 0);
        world->figures->Free(walker);
        // The first carrier used up the road's request, and the next pass needs an open one at its
        // start.
        Road(ab).request = world->requests->CreateWorkerRequest(a, 0, REQUEST_POOL::purpose_road, 0);
    }
}

TEST_F(RoadWalkerTest, AWalkerWhoseNextFlagHasNoRoadToItIsHomelessAndItsRequestOpenAgain)
{
    PutStore(c);
    const uint16_t request = world->requests->CreateWorkerRequest(c, JOB, REQUEST_POOL::purpose_worker, 0);
    Request(request).kind = REQUEST_POOL::kind_served;
    const uint16_t walker = PutWalker(ab, 1, true, REQUEST_POOL::purpose_worker, request);
    Request(request).assigned = walker;
    // Only a's side of the link is cut; the road record and b's entry stay. The walker is heading
    // for a, away from its goal c.
    for (uint16_t& road : FlagRecord(a).road) {
        if (road == ab)
            road = ROAD_TABLE::none;
    }
    StepWhileWalker(walker);
    EXPECT_EQ(Figure(walker).GetKind(), FIGURE::homeless);
    EXPECT_EQ(Figure(walker).GetByte(homeless_figure::mode), homeless_figure::looking_for_store)
        << "nothing of the walker was written over the homeless figure's fields";
    EXPECT_GE(Figure(walker).GetWord(homeless_figure::patience), homeless_figure::least_patience);
    EXPECT_EQ(Request(request).kind, REQUEST_POOL::kind_figure) << "another figure may answer it";
    EXPECT_EQ(Request(request).assigned, 0xFFFF);
}

TEST_F(RoadWalkerTest, AWalkerThatLostItsWayGoesToTheNearestStoreTakingItsJob)
{
    PutStore(c);
    const uint16_t cut_off = Flag(20, 20);
    const uint16_t request = world->requests->CreateWorkerRequest(cut_off, JOB, REQUEST_POOL::purpose_worker, 0);
    Request(request).kind = REQUEST_POOL::kind_served;
    // The walker already stands on b, the last node of ab, so a single tick is enough to make it
    // choose its way on.
    const uint16_t walker = PutWalker(ab, Road(ab).inner_count + 1, false, REQUEST_POOL::purpose_worker, request);
    Request(request).assigned = walker;
    world->figures->Tick(1);
    EXPECT_EQ(Figure(walker).GetKind(), FIGURE::road_walker);
    EXPECT_EQ(Figure(walker).GetByte(road_walker_figure::purpose), 1) << "to the store, from b along bc";
    // The word held the request's number before and now holds the store's flag, in step with the
    // change to purpose 1.
    EXPECT_EQ(+Figure(walker).GetWord(road_walker_figure::request), c);
    EXPECT_EQ(+Figure(walker).GetWord(road_walker_figure::road), bc);
    EXPECT_EQ(Figure(walker).GetByte(road_walker_figure::position), 0);
    EXPECT_EQ(Request(request).kind, REQUEST_POOL::kind_figure) << "its request waits for another figure";
}

TEST_F(RoadWalkerTest, AWalkerWhoseRequestGoesOnTheRoadHeadsForAStoreFromTheFlagAhead)
{
    // It looks for a store from b, the flag it walks toward, and keeps
    // walking that way.
    uint16_t store = 0;
    PutStore(c, &store);
    const uint16_t request = world->requests->CreateWorkerRequest(a, JOB, REQUEST_POOL::purpose_worker, 0);
    Request(request).kind = REQUEST_POOL::kind_served;
    const uint16_t walker = PutWalker(ab, 2, false, REQUEST_POOL::purpose_worker, request);
    Request(request).assigned = walker;
    // Called directly, without a tick, so the checks below see the change of goal before the
    // walker has moved.
    world->figures->SendToNearestTaker(walker);
    EXPECT_EQ(Figure(walker).GetKind(), FIGURE::road_walker);
    EXPECT_EQ(Figure(walker).GetByte(road_walker_figure::purpose), 1) << "heading kept: toward b";
    EXPECT_EQ(+Figure(walker).GetWord(road_walker_figure::request), c);
    EXPECT_EQ(+Figure(walker).GetWord(road_walker_figure::road), ab);
    StepWhileWalker(walker);
    EXPECT_EQ(Figure(walker).GetKind(), FIGURE::at_door) << "it walked on over b into the store at c";
    EXPECT_EQ(Figure(walker).GetByte(door_figure::action), 0x83);

    const uint16_t stranded = PutWalker(ab, 2, true, REQUEST_POOL::purpose_worker, request);
    // The only store this test puts up stops taking the job, so the second walker has nowhere to
    // go.
    Store(store).ToggleJobStop(JOB);
    world->figures->SendToNearestTaker(stranded);
    EXPECT_EQ(Figure(stranded).GetKind(), FIGURE::homeless) << "no store takes the job";
}

TEST_F(RoadWalkerTest, AWalkerBoundForAStoreThatLosesItsRoadLeavesTheRequestNumberedLikeItsGoalFlagAlone)
{
    // Its request word holds the store's flag c; a ware request that has
    // the same number as c belongs to someone else, whichever way the
    // walker heads.
    PutStore(c);
    uint16_t same_number = REQUEST_POOL::none;
    // Flags and requests are numbered separately, so the same number can mean one of each.
    // Requests are made until one gets c's number; the assertion ends the loop if the pool runs
    // out first.
    while (same_number != c) {
        same_number = world->requests->CreateWareRequest(a, 0, REQUEST_POOL::origin_ordinary);
        ASSERT_NE(same_number, REQUEST_POOL::none);
    }
    // The heading bit changes the purpose byte, so comparing the whole byte with purpose_to_store
    // would match only the walker heading for the end. The other would have its flag number taken
    // for a request.
    for (const bool toward_start : {false, true}) {
        const uint16_t walker = PutWalker(ab, 1, toward_start, road_walker_figure::purpose_to_store, c);
        Figure(walker).DropFromRoad();
        EXPECT_EQ(Figure(walker).GetKind(), FIGURE::homeless) << "toward start " << toward_start;
        EXPECT_EQ(Request(same_number).kind, REQUEST_POOL::kind_ware) << "toward start " << toward_start;
        EXPECT_EQ(Request(same_number).purpose, REQUEST_POOL::purpose_ware);
        EXPECT_EQ(Request(same_number).assigned, REQUEST_POOL::none);
    }
}

TEST_F(RoadWalkerTest, TheBuilderAtItsSiteIsConsumedAndTheSiteGetsItsFigureAtWork)
{
    const uint16_t site = PutSite(c, 7);
    Building(site).output_slots[0] = 0;  // no construction ware used yet: it waits for one
    Building(site).output_slots[1] = 0;
    const uint16_t request = world->requests->CreateWorkerRequest(c, REQUEST_POOL::job_builder, 2, 0);
    Request(request).kind = REQUEST_POOL::kind_served;
    const uint16_t walker = PutWalker(bc, 1, false, 2, request, REQUEST_POOL::job_builder);
    Request(request).assigned = walker;
    StepWhileWalker(walker);
    EXPECT_FALSE(world->requests->IsInUse(request));
    // The site's extra word holds the number of the figure at work, which is a new record and not
    // the walker's.
    const uint16_t at_work = Building(site).extra;
    ASSERT_TRUE(world->figures->IsInUse(at_work));
    EXPECT_FALSE(Figure(at_work).IsOwned());
    EXPECT_EQ(Figure(at_work).job, FIGURE::building_bound);
    EXPECT_NE(at_work, walker);
    EXPECT_FALSE(world->figures->IsInUse(walker)) << "the walker itself is freed";
}

}  // namespace
