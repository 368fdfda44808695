// The figure layer: chains of figures on a node, walk timing, slope speeds
// and the queue in front of a fight.
#include <gtest/gtest.h>

#include "world/figures/figure_pool.h"
#include "world/figures/figure_step.h"
#include "world/map/node_queries.h"
#include "world/transport/node_figures.h"
#include "world/transport/transport_test_fixture.h"
#include "world/world_values.h"

namespace {

// Tests that depend on GAME_TIME or FIGURE_SPEED_ROTOR set these globals themselves before they
// step or ask for a speed.
class FigurePoolTest : public TRANSPORT_TEST {
protected:
    void SetUp() override
    {
        TRANSPORT_TEST::SetUp();
        MakeWorld();
    }

    // A figure of player 1 and the kind, made through the pool and put on
    // the node. (Player 0's figure of kind 0 would read as a free record.)
    uint16_t Make(uint8_t kind, uint16_t x, uint16_t y)
    {
        const uint16_t index = world->figures->Create();
        Figure(index) = FIGURE{};
        // The shift binds before the OR: kind 7 gives 1 | 56 = 57. The walking and held bits stay
        // 0 until a test starts a walk.
        Figure(index).owner_kind = static_cast<uint8_t>(1 | kind << FIGURE::kind_shift);
        // The cleared record would hold request 0, a possible record index; 0xFFFF names none. The
        // word is written whatever the kind, so a carrier gets it too.
        Figure(index).SetWord(road_walker_figure_request, 0xFFFF);
        // PutOnCell comes last because it fills x and y, which clearing the record would wipe.
        world->figures->PutOnCell(index, x, y);
        return index;
    }

    void Pos(uint16_t index, uint16_t& x, uint16_t& y) const { world->figures->GetPos(Figure(index), x, y); }

    // Offset in the whole record, as SetWord expects, so the word lies in bytes 14 and 15.
    static constexpr int road_walker_figure_request = 14;
};

// A newcomer becomes the node's head and links to the former head through y. Only the figure
// placed first keeps the coordinates, so GetPos must follow c to b to a before it can answer for
// c.
TEST_F(FigurePoolTest, ThreeFiguresChainOnANodeInTheOrderTheyCame)
{
    const uint16_t a = Make(0, 5, 7);
    const uint16_t b = Make(0, 5, 7);
    const uint16_t c = Make(0, 5, 7);
    EXPECT_EQ(GetNodeFigure(5, 7), c);
    EXPECT_EQ(Figure(c).x, 0xFFFF);
    EXPECT_EQ(Figure(c).y, b);
    EXPECT_EQ(Figure(b).y, a);
    EXPECT_EQ(Figure(a).x, 5);
    EXPECT_EQ(Figure(a).y, 7);
    for (const uint16_t figure : {a, b, c}) {
        uint16_t x = 0;
        uint16_t y = 0;
        Pos(figure, x, y);
        EXPECT_EQ(x, 5);
        EXPECT_EQ(y, 7);
    }
}

TEST_F(FigurePoolTest, RemovingAnyFigureOfAChainKeepsTheOthersOnTheNode)
{
    // Each place in the chain needs its own repair. Without a, b must take over the position (9,
    // 4); without b, c must link to a; without c, the node itself must name b.
    struct CASE {
        const char* name;
        int removed;  // 0 a (placed first), 1 b, 2 c (the node's head)
        int head;     // the node's first figure afterwards
    };
    const CASE cases[] = {{"first placed", 0, 2}, {"middle", 1, 2}, {"last placed", 2, 1}};
    for (const CASE& test : cases) {
        SCOPED_TRACE(test.name);
        uint16_t figures[3];
        for (uint16_t& figure : figures)
            figure = Make(0, 9, 4);
        world->figures->RemoveFromCell(figures[test.removed]);
        EXPECT_EQ(GetNodeFigure(9, 4), figures[test.head]);
        int left = 0;
        for (int i = 0; i < 3; ++i) {
            if (i == test.removed)
                continue;
            uint16_t x = 0;
            uint16_t y = 0;
            Pos(figures[i], x, y);
            EXPECT_EQ(x, 9) << "figure " << i;
            EXPECT_EQ(y, 4) << "figure " << i;
            ++left;
        }
        EXPECT_EQ(FiguresOnNode(9, 4).size(), 2u);
        for (int i = 0; i < 3; ++i) {
            if (i != test.removed)
                world->figures->Free(figures[i]);
        }
        // The removed figure is already off the node, so only its record is freed. Free would try
        // to take it out of the chain a second time.
        world->figures->FreeRecord(figures[test.removed]);
        EXPECT_EQ(GetNodeFigure(9, 4), 0xFFFF);
    }
}

TEST_F(FigurePoolTest, AloneCountsOnlyOwnedFigures)
{
    const uint16_t owned = Make(0, 3, 3);
    EXPECT_TRUE(world->figures->IsAloneOnNode(owned));
    EXPECT_FALSE(world->figures->AnyOwnedFigureAt(4, 3));
    const uint16_t animal = Make(0, 3, 3);
    // The whole byte is replaced while the figure stays chained: owner 7 and kind 0, no walking
    // bit. The job byte then counts as a subtype, and the figure is an animal.
    Figure(animal).owner_kind = FIGURE::ownerless;
    Figure(animal).job = FIGURE::animal;
    EXPECT_TRUE(world->figures->IsAloneOnNode(owned)) << "an animal is no company";
    Make(0, 3, 3);
    EXPECT_FALSE(world->figures->IsAloneOnNode(owned));
    EXPECT_TRUE(world->figures->AnyOwnedFigureAt(3, 3));
}

TEST_F(FigurePoolTest, AnEdgeTakesTheWorldStepsItsSpeedNeeds)
{
    struct CASE {
        uint8_t speed;
        int walking_steps;  // ceil(256 / speed) - 1; speed 0 ends on the next step
    };
    // A step starts at progress 256 - speed. At speed 14 that is 242; 17 ticks leave 4, less than
    // the speed, so the 18th sets it to 0. At speed 0 the start wraps to 0 in the byte, and the
    // first tick ends the walk.
    for (const CASE test : {CASE{14, 18}, CASE{1, 255}, CASE{31, 8}, CASE{0, 1}}) {
        SCOPED_TRACE(+test.speed);
        const uint16_t figure = Make(0, 8, 8);
        Figure(figure).StartWalkAtSpeed(DIR_EAST, test.speed);
        int steps = 0;
        // The bound of 300 lies above the longest walk, 255 ticks at speed 1, so a walk that fails
        // to end fails the test instead of hanging it.
        while (Figure(figure).IsWalking() && steps < 300) {
            world->figures->Tick(1);
            ++steps;
        }
        EXPECT_EQ(steps, test.walking_steps);
        EXPECT_EQ(Figure(figure).GetDirection(), DIR_EAST);
        world->figures->Free(figure);
    }
}

TEST_F(FigurePoolTest, SlopeSpeedsCycleOnOneSharedRotor)
{
    // The rotor is global and outlives a test, so it has to start from a known value for the
    // speeds below to hold.
    FIGURE_SPEED_ROTOR = 0;
    EXPECT_EQ(SlopeSpeed(2), 7);
    EXPECT_EQ(SlopeSpeed(2), 9);
    EXPECT_EQ(SlopeSpeed(-2), 24) << "the rotor is shared by every slope";
    EXPECT_EQ(SlopeSpeed(1), 13);
    // The fifth call is back at the rotor's first position. Differences of -1, 0 and 1 count as
    // level, while 2 and 9 share the steep values; eight calls turn the rotor twice and leave it
    // at 0.
    EXPECT_EQ(SlopeSpeed(-1), 14);
    EXPECT_EQ(SlopeSpeed(0), 15);
    EXPECT_EQ(SlopeSpeed(-9), 24);
    EXPECT_EQ(SlopeSpeed(9), 6);
    EXPECT_EQ(FIGURE_SPEED_ROTOR, 0);
}

TEST_F(FigurePoolTest, ARoadFigureWaitsInFrontOfAFightAndMarksTheNodeBehind)
{
    // A carrier walks east from (9, 8) onto (10, 8), where a fight is on.
    const uint16_t carrier = Make(FIGURE::road_carrier, 10, 8);
    Figure(carrier).SetWord(road_figure::road, 0xFFFF);
    Figure(carrier).StartWalk(DIR_EAST);
    SetFightMark(10, 8);
    // Time 0 would be a multiple of 4 and make the carrier look at once. Times 1 to 3 only count
    // down, from 242 to 200.
    GAME_TIME = 1;
    for (; GAME_TIME < 4; ++GAME_TIME)
        world->figures->Tick(1);
    EXPECT_EQ(Figure(carrier).wait_flags, 0) << "figures look for fights only every fourth step";
    const uint8_t progress = Figure(carrier).progress;
    world->figures->Tick(1);  // time 4
    EXPECT_EQ(Figure(carrier).wait_flags, FIGURE::waiting_at_fight | FIGURE::marked_behind);
    EXPECT_TRUE(HasFightMark(9, 8)) << "the node behind is marked for the next in the queue";
    // The stop comes before the countdown, so progress stays at 200 and the walk can resume where
    // it was interrupted.
    EXPECT_EQ(Figure(carrier).progress, progress);

    // A second figure walking onto the marked node queues behind it and
    // finds its own node behind it free to mark.
    const uint16_t follower = Make(FIGURE::road_walker, 9, 8);
    Figure(follower).StartWalk(DIR_EAST);
    // Time 8 is a multiple of 4, so the follower looks for a fight, but not of 7, so the carrier
    // does not look again yet.
    GAME_TIME = 8;
    world->figures->Tick(1);
    EXPECT_EQ(Figure(follower).wait_flags, FIGURE::waiting_at_fight | FIGURE::marked_behind);
    EXPECT_TRUE(HasFightMark(8, 8));

    // The fight ends at time 9; the head of the queue looks again only at
    // time 14, the first multiple of 7.
    ClearFightMark(10, 8);
    for (GAME_TIME = 9; GAME_TIME < 14; ++GAME_TIME) {
        world->figures->Tick(1);
        EXPECT_EQ(Figure(carrier).wait_flags & FIGURE::waiting_at_fight, FIGURE::waiting_at_fight) << GAME_TIME;
        EXPECT_EQ(Figure(follower).wait_flags & FIGURE::waiting_at_fight, FIGURE::waiting_at_fight) << GAME_TIME;
    }
    world->figures->Tick(1);  // time 14
    EXPECT_EQ(Figure(carrier).wait_flags, 0);
    EXPECT_FALSE(HasFightMark(9, 8)) << "it clears its own mark";
    // 200 - 14 = 186. Time 14 is no multiple of 4, so the carrier does not search for a new fight
    // before it counts down.
    EXPECT_EQ(Figure(carrier).progress, progress - FIGURE::standard_speed) << "and walks on in the same step";
    // This depends on the order of records: the tick reaches the carrier first, which clears (9,
    // 8) before the follower checks that node.
    EXPECT_EQ(Figure(follower).wait_flags, 0) << "the queue dissolves from its head, here in the same step";
    EXPECT_FALSE(HasFightMark(8, 8));
}

TEST_F(FigurePoolTest, AFightingSoldierNeverStopsAtAFightMark)
{
    const uint16_t soldier = Make(FIGURE::at_door, 10, 8);
    // Job 24 lies within the soldier jobs 22 to 26, and door action 4 below is not one of the
    // ware-carrying actions 1 and 2. Both are needed, with the fight word, to count as a fighting
    // soldier.
    Figure(soldier).job = 24;
    Figure(soldier).SetWord(9, 3);  // a fight record
    Figure(soldier).SetByte(12, 0x04);
    Figure(soldier).StartWalk(DIR_EAST);
    SetFightMark(10, 8);
    // Door figures look for fights at time 4, so the mark is really met. No door swings, since 4
    // is no multiple of 5. Progress goes from 242 to 228.
    GAME_TIME = 4;
    world->figures->Tick(1);
    EXPECT_EQ(Figure(soldier).wait_flags, 0);
    EXPECT_EQ(Figure(soldier).progress, 256 - 2 * FIGURE::standard_speed);
}

TEST_F(FigurePoolTest, FreeLetsGoOfTheNodeAndTheCarriersRoadCounters)
{
    const uint16_t a = Flag(2, 12);
    const uint16_t b = Flag(6, 12);
    const uint16_t road = RoadEast(a, b);
    Road(road).carriers = 2;
    Road(road).traffic = 3;
    struct CASE {
        uint8_t state;
        uint8_t traffic_after;
    };
    // Fetching (2) and carrying (3) carriers count as the road's traffic.
    for (const CASE test : {CASE{2, 2}, CASE{3, 1}, CASE{0, 1}}) {
        const uint16_t carrier = Make(FIGURE::road_carrier, 4, 12);
        Figure(carrier).SetWord(road_figure::road, road);
        Figure(carrier).SetByte(road_figure::carrier_state, test.state);
        Road(road).carriers = 2;
        world->figures->Free(carrier);
        EXPECT_FALSE(world->figures->IsInUse(carrier));
        EXPECT_EQ(+Road(road).traffic, test.traffic_after) << "state " << +test.state;
        EXPECT_EQ(+Road(road).carriers, 1);
        EXPECT_EQ(GetNodeFigure(4, 12), 0xFFFF);
    }
}

}  // namespace
