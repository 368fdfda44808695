// Homeless figures: becoming one, the store search once per window, the
// wander, death when boxed in or out of patience.
#include "world/figures/homeless.h"

#include <gtest/gtest.h>

#include "engine/gfx/map_layers.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/map/map_object_type.h"
#include "world/map/node_queries.h"
#include "world/players/player_stats.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/transport/economy_test_fixture.h"
#include "world/transport/node_figures.h"
#include "world/transport/route_pool.h"
#include "world/world_values.h"

namespace {

// Each test sets up figures on the fixture's map, drives them through one pool tick, one
// FindNearestStore call or a direct call to MakeHomeless or DropFromRoad, and then reads the
// outcome from the records and pools. The tests share SEARCH_TOKEN and PLAYER_STATISTICS, which
// lie outside the figures, so the fixture sets both before a test body runs. With the token taken
// from the start, a ticked figure wanders or dies unless the test frees the token first.
constexpr uint8_t WORKER_JOB = 5;

class HomelessTest : public ECONOMY_TEST {
protected:
    void SetUp() override
    {
        ECONOMY_TEST::SetUp();
        InitPlayerStats();
        // A nonzero token counts as taken, which keeps the wander and death tests from turning
        // into store searches.
        SEARCH_TOKEN = 1;
    }
    void TearDown() override
    {
        // The token is freed again so that no later test inherits a taken one.
        SEARCH_TOKEN = 0;
        ECONOMY_TEST::TearDown();
    }

    // The figure belongs to player 0, whose statistics the tests read. A failed creation is
    // reported with EXPECT because the ASSERT macros cannot be used in a function that returns a
    // value.
    uint16_t Homeless(uint16_t x, uint16_t y, uint8_t job = WORKER_JOB)
    {
        const uint16_t figure = world->figures->CreateHomeless(0, job, x, y);
        EXPECT_NE(figure, FIGURE_POOL::none);
        return figure;
    }
    uint16_t Patience(uint16_t figure) const { return Figure(figure).GetWord(homeless_figure::patience); }
};

TEST_F(HomelessTest, ANewHomelessFigureHasNoFightAndAPatienceByItsJob)
{
    const uint16_t worker = Homeless(20, 20);
    EXPECT_EQ(Figure(worker).GetKind(), FIGURE::homeless);
    EXPECT_EQ(Figure(worker).GetWord(figure_field::fight), 0xFFFF);
    EXPECT_EQ(Figure(worker).GetByte(homeless_figure::mode), 1);
    // Only the bounds are checked, 30 and 130 included, so the test does not depend on the exact
    // patience given.
    EXPECT_GE(Patience(worker), 30);
    EXPECT_LE(Patience(worker), 130);
    EXPECT_EQ(GetNodeFigure(20, 20), worker);
    EXPECT_EQ(Patience(Homeless(20, 22, 23)), 254) << "a soldier";
}

TEST_F(HomelessTest, OnlyTheFirstFigureOfASearchWindowLooksForAStore)
{
    PutStore(c);
    const uint16_t first = Homeless(12, 10);
    const uint16_t second = Homeless(14, 10);
    // Both figures exist before the token is freed, so they compete for it within the same tick.
    // The expectations rely on the first one created being stepped first.
    SEARCH_TOKEN = 0;
    world->figures->Tick(1);
    EXPECT_EQ(SEARCH_TOKEN, 1);
    EXPECT_EQ(Figure(first).GetKind(), FIGURE::cross_country) << "it found a way to the store's flag";
    const uint16_t route = Figure(first).GetWord(cross_country_figure::route);
    ASSERT_TRUE(world->routes->IsInUse(route));
    uint16_t x = 0;
    uint16_t y = 0;
    world->routes->GetTarget(route, x, y);
    // The unary plus hands the macro a promoted copy instead of a reference to the record's field.
    EXPECT_EQ(x, +FlagRecord(c).x);
    EXPECT_EQ(y, +FlagRecord(c).y);
    EXPECT_EQ(Figure(first).GetByte(cross_country_figure::target_mode), 0x0B);
    EXPECT_EQ(Figure(second).GetKind(), FIGURE::homeless) << "the token was taken";
    EXPECT_TRUE(Figure(second).IsWalking()) << "so it wanders";
}

TEST_F(HomelessTest, TheNearestStoreOfTheOwnerThatTakesTheJobIsFound)
{
    const uint16_t near_store = PutStore(b);
    PutStore(c);
    const uint16_t figure = Homeless(9, 6);
    // x and y are both the start of the search and its result. They are set anew before each
    // search that should succeed, because the previous one left a flag position in them.
    uint16_t x = 9;
    uint16_t y = 6;
    ASSERT_TRUE(FindNearestStore(Figure(figure), x, y));
    EXPECT_EQ(x, +FlagRecord(c).x);
    Building(near_store).GetStoreRecord()->job_stop[0] = 0;
    // The search starts from the coordinates passed in, not from the figure, which still stands at
    // (9, 6). Moving the start from x 9 to x 7 is enough to make b nearer than c.
    x = 7;
    y = 6;
    ASSERT_TRUE(FindNearestStore(Figure(figure), x, y));
    EXPECT_EQ(x, +FlagRecord(b).x);
    // Each job has its own bit: 1 << 5 gives 32, which stops job 5 alone at this store.
    Building(near_store).GetStoreRecord()->job_stop[0] = 1 << WORKER_JOB;
    x = 7;
    y = 6;
    ASSERT_TRUE(FindNearestStore(Figure(figure), x, y));
    EXPECT_EQ(x, +FlagRecord(c).x) << "a store that stops the job is passed over";
    // Owner and kind share one byte, so the kind is written back along with owner 1 to keep the
    // figure homeless.
    Figure(figure).owner_kind = static_cast<uint8_t>(1 | FIGURE::homeless << FIGURE::kind_shift);
    EXPECT_FALSE(FindNearestStore(Figure(figure), x, y)) << "another owner's stores do not count";
}

TEST_F(HomelessTest, AWanderingFigureStepsToAPassableNeighbour)
{
    const uint16_t figure = Homeless(20, 20);
    world->figures->Tick(1);
    ASSERT_TRUE(Figure(figure).IsWalking());
    uint16_t x = 0;
    uint16_t y = 0;
    // The position is asked of the pool because a chained figure's own x and y need not hold it.
    world->figures->GetPos(Figure(figure), x, y);
    MAPPOS from(20, 20, 32, 32);
    EXPECT_EQ(from.DirectionTo(x, y), Figure(figure).GetDirection());
    // The old node is given up as soon as the step begins, while the figure is still walking.
    EXPECT_EQ(GetNodeFigure(20, 20), 0xFFFF);
    EXPECT_EQ(Figure(figure).GetSpeed() >= 13 && Figure(figure).GetSpeed() <= 16, true) << "level ground";
}

TEST_F(HomelessTest, ABoxedInFigureDiesAndLeavesItsOwnersCount)
{
    // The count must fall from 3 to 2 over creation and death together, so creating a homeless
    // figure must not raise it.
    PLAYER_STATISTICS[0].figures[WORKER_JOB] = 3;
    const uint16_t figure = Homeless(20, 20);
    MAPPOS centre(20, 20, 32, 32);
    for (int d = 0; d < 6; ++d) {
        // Step changes the position in place, so each direction starts from a fresh copy of the
        // centre.
        MAPPOS next = centre;
        next.Step(d);
        // A fight mark makes a node impassable to the wanderer; with all six neighbours marked
        // there is no step left.
        SetFightMark(next.x, next.y);
    }
    world->figures->Tick(1);
    EXPECT_FALSE(world->figures->IsInUse(figure));
    EXPECT_EQ(PLAYER_STATISTICS[0].figures[WORKER_JOB], 2);
    EXPECT_EQ(GetNodeFigure(20, 20), 0xFFFF);
    EXPECT_EQ(GetNodeObject(20, 20), map_object::NONE) << "no grave for a figure that did not run out of patience";
}

TEST_F(HomelessTest, AGraveIsLeftOnlyOnAnEmptyNode)
{
    struct CASE {
        uint16_t object;
        uint16_t after;
    };
    for (const CASE test : {CASE{map_object::NONE, map_object::REMAINS_GRAVE}, CASE{map_object::TREE, map_object::TREE}}) {
        // The object is set on each pass, which also clears the grave the first pass left on the
        // same node.
        SetNodeObject(20, 20, test.object);
        const uint16_t figure = Homeless(20, 20);
        // With a patience of 1, the single tick below uses up the last of it.
        Figure(figure).SetWord(homeless_figure::patience, 1);
        world->figures->Tick(1);
        EXPECT_FALSE(world->figures->IsInUse(figure));
        EXPECT_EQ(GetNodeObject(20, 20), test.after);
    }
}

TEST_F(HomelessTest, AFigureCarryingAPictureIsCountedAsItsJobWithoutTheWare)
{
    // Row 39 of the job table is counted as job 4 and shows ware 1.
    PLAYER_STATISTICS[0].wares[1] = 5;
    const uint16_t bearer = PutFigure(FIGURE::at_door, 20, 20, 39);
    Figure(bearer).SetByte(door_figure::action, door_figure::product_bearer);
    // The job changes from 39 to 4 and the shown ware leaves the statistics, taking ware 1 from 5
    // to 4.
    Figure(bearer).MakeHomeless();
    EXPECT_EQ(Figure(bearer).GetKind(), FIGURE::homeless);
    EXPECT_EQ(Figure(bearer).job, 4);
    EXPECT_EQ(PLAYER_STATISTICS[0].wares[1], 4);

    const uint16_t worker = PutFigure(FIGURE::cross_country, 22, 20, 4);
    // The walker owns this route; once its record is reused for the homeless state, nothing else
    // would release it.
    uint16_t route = world->routes->Create();
    Figure(worker).SetWord(cross_country_figure::route, route);
    Figure(worker).MakeHomeless();
    EXPECT_EQ(Figure(worker).job, 4) << "a plain job stays";
    EXPECT_EQ(PLAYER_STATISTICS[0].wares[1], 4);
    EXPECT_FALSE(world->routes->IsInUse(route)) << "a cross-country walker's route is given back";
}

TEST_F(HomelessTest, AFigureAtWorkGivesBackItsAnimationCursorAndNoOther)
{
    // This second cursor belongs to no figure under test and shows that only the worker's own
    // cursor is freed.
    const uint16_t neighbours = world->anim_cursors->Create(89);
    const uint16_t worker = PutFigure(FIGURE::working, 22, 20, WORKER_JOB);
    const uint16_t cursor = world->anim_cursors->Create(89);
    ASSERT_NE(cursor, ANIMCURSOR_POOL::none);
    Figure(worker).SetWord(working_figure::cursor, cursor);
    Figure(worker).MakeHomeless();
    EXPECT_EQ(Figure(worker).GetKind(), FIGURE::homeless);
    EXPECT_FALSE(world->anim_cursors->IsInUse(cursor));
    EXPECT_EQ(Figure(worker).GetWord(working_figure::cursor), ANIMCURSOR_POOL::none);
    EXPECT_TRUE(world->anim_cursors->IsInUse(neighbours));
    EXPECT_EQ(world->anim_cursors->GetCount(), 1u);
}

TEST_F(HomelessTest, ACarrierBecomesAHomelessCarrierOrSecondCarrier)
{
    struct CASE {
        uint8_t variant;
        uint8_t job;
    };
    for (const CASE test : {CASE{0, 0}, CASE{2, 29}}) {
        // Both carriers start with job 255, so the resulting job can only come from the variant: 0
        // gives job 0 and 2 gives job 29.
        const uint16_t carrier = PutFigure(FIGURE::road_carrier, 20, 20, 255);
        Figure(carrier).SetByte(road_figure::carrier_variant, test.variant);
        // The carrier has no road here, so DropFromRoad has to work without a road record.
        Figure(carrier).SetWord(road_figure::road, 0xFFFF);
        Figure(carrier).DropFromRoad();
        EXPECT_EQ(Figure(carrier).GetKind(), FIGURE::homeless);
        EXPECT_EQ(Figure(carrier).job, test.job);
    }
}

TEST_F(HomelessTest, ACarrierDroppedFromItsRoadGivesUpTheWareItCarries)
{
    PLAYER_STATISTICS[0].wares[1] = 2;
    const uint16_t ware = world->wares->Create(0xFFFF, WARE::chosen_by_carrier, 1);
    const uint16_t carrier = PutFigure(FIGURE::road_carrier, 4, ROW, 1);
    Figure(carrier).SetWord(road_figure::road, ab);
    Figure(carrier).SetWord(road_figure::carrier_ware, ware);
    // The carrier state decides what happens to the ware: a carried one is destroyed and player
    // 0's count falls from 2 to 1.
    Figure(carrier).SetByte(road_figure::carrier_state, road_figure::state_carrying);
    Figure(carrier).DropFromRoad();
    EXPECT_FALSE(world->wares->IsInUse(ware));
    EXPECT_EQ(PLAYER_STATISTICS[0].wares[1], 1);
    EXPECT_EQ(Figure(carrier).GetKind(), FIGURE::homeless);

    const uint16_t fetched = LayWare(a, b, WARE::chosen_by_carrier);
    const uint16_t fetching = PutFigure(FIGURE::road_carrier, 4, ROW, 255);
    Figure(fetching).SetWord(road_figure::road, ab);
    Figure(fetching).SetWord(road_figure::carrier_ware, fetched);
    // While fetching, the carrier only names the ware and does not hold it, so dropping the
    // carrier must leave the ware in existence.
    Figure(fetching).SetByte(road_figure::carrier_state, road_figure::state_fetching);
    Figure(fetching).DropFromRoad();
    EXPECT_EQ(Ware(fetched).state, WARE::waiting) << "the ware it was on its way to waits for another carrier";
}

}  // namespace
