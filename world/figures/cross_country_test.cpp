// Cross-country walkers: waiting and re-routing when blocked, the work at
// the spot, the explorer's spot limit, and a soldier chasing enemy carriers.
#include "world/figures/cross_country.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/map_layers.h"
#include "world/figures/cross_country_test_fixture.h"
#include "world/map/map_objects.h"
#include "world/map/map_type.h"
#include "world/map/node_queries.h"
#include "world/pools/fight_pool.h"
#include "world/pools/request_pool.h"
#include "world/territory/exploration.h"
#include "world/transport/node_figures.h"
#include "world/hooks/ui_hooks.h"

namespace {

// These are job numbers as the Walker helper takes them. WOODCUTTER also serves as an index into a
// store's job_counts below.
constexpr uint8_t WOODCUTTER = 1;
constexpr uint8_t GEOLOGIST = 21;
constexpr uint8_t SOLDIER = 22;

class CrossCountryTest : public CROSS_COUNTRY_TEST {
protected:
    // The byte also holds the target kind in its low three bits, so the mask is needed before
    // comparing with a mode: 0x11 & 0x38 gives 16, which is blocked_mode.
    uint8_t Mode(uint16_t figure) const
    {
        return Figure(figure).GetByte(cross_country_figure::target_mode) & cross_country_figure::mode_bits;
    }
    uint8_t Waited(uint16_t figure) const { return Figure(figure).GetByte(cross_country_figure::blocked); }
    // One step is one tick of the whole figure pool, not one node of the map, so a walker may need
    // many of them to get from node to node.
    void Step(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            world->figures->Tick(1);
    }
};

// The whole round is run through the pool's ticks: out of the door, to the tree, the work, back
// and in again. The loop latches what it sees on the way, because those states have passed by the
// time it ends.
TEST_F(CrossCountryTest, AWoodcutterWalksToHisTreeFellsItAndPutsTheLogOutAtHome)
{
    PlantTree(8, 10, 0, true);
    ASSERT_TRUE(world->buildings->StartWork(home));
    int steps = 0;
    uint16_t woodcutter = FIGURE_POOL::none;
    bool worked = false;
    bool going_in = false;
    bool cargo_named_a_route = false;
    // The steps == 0 case lets the first tick run before there is a figure to ask about. After
    // that the loop ends when he is freed on going in, or at 2000 ticks if he never comes back.
    for (; steps < 2000 && (steps == 0 || world->figures->IsInUse(woodcutter)); ++steps) {
        world->figures->Tick(1);
        if (steps == 0)
            woodcutter = GetNodeFigure(FlagRecord(b).x, FlagRecord(b).y);
        // The tick just run may have freed him, so IsInUse is asked again before his record is
        // read.
        worked = worked || (world->figures->IsInUse(woodcutter) && Figure(woodcutter).GetKind() == FIGURE::working &&
                            Pos(woodcutter) == (MAP_NODE{8, 10}));
        // He stands at the door on the way out as well. The inside bit tells going in from
        // leaving.
        if (world->figures->IsInUse(woodcutter) && Figure(woodcutter).GetKind() == FIGURE::at_door &&
            (Figure(woodcutter).GetByte(door_figure::action) & door_figure::inside_bit) != 0) {
            going_in = true;
            cargo_named_a_route = cargo_named_a_route || Figure(woodcutter).GetWord(door_figure::cargo) != 0xFFFF;
        }
    }
    EXPECT_TRUE(worked) << "he worked at the tree";
    EXPECT_TRUE(going_in);
    EXPECT_FALSE(cargo_named_a_route) << "going in, his cargo word names no route, so a save then loads";
    EXPECT_FALSE(world->figures->IsInUse(woodcutter)) << "he went back in after " << steps << " steps";
    EXPECT_EQ(GetPlayerWareCount(0, 0), 1);
    // This one is an assertion because the next line follows first_ware, which names a ware just
    // when one lies at the flag.
    ASSERT_EQ(+FlagRecord(b).ware_count, 1) << "the log lies at his flag";
    EXPECT_EQ(+Ware(FlagRecord(b).first_ware).kind, 0);
    EXPECT_EQ(world->routes->GetCount(), 0u) << "his route was given back";
}

TEST_F(CrossCountryTest, AHomelessFigureAtTheEndOfItsRouteEntersOnlyAStore)
{
    uint16_t store = 0;
    PutStore(c, &store);
    PutBuilding(a, 0);
    // Start and end of the route are the same node, so the walker has arrived by its first tick.
    // The target byte is then overwritten with no target, which leaves the building at that flag
    // to decide what becomes of him.
    const auto to_flag = [&](uint16_t flag) {
        const uint16_t walker = Walker(WOODCUTTER, FlagRecord(flag).x, ROW, FlagRecord(flag).x, ROW);
        Figure(walker).SetByte(cross_country_figure::target_mode,
                               cross_country_figure::target_none | cross_country_figure::walking);
        return walker;
    };
    const uint16_t at_hut = to_flag(a);
    const uint16_t at_store = to_flag(c);
    Step();
    EXPECT_EQ(Figure(at_hut).GetKind(), FIGURE::homeless) << "a woodcutter's hut is no store";
    ASSERT_EQ(Figure(at_store).GetKind(), FIGURE::at_door);
    EXPECT_EQ(Figure(at_store).GetByte(door_figure::action), 0x83);
    // Going through the door takes several ticks. The bound of 100 makes a walker who never gets
    // in fail the test instead of hanging it.
    for (int i = 0; i < 100 && world->figures->IsInUse(at_store); ++i)
        Step();
    EXPECT_FALSE(world->figures->IsInUse(at_store));
    EXPECT_EQ(Store(store).job_counts[WOODCUTTER], 1) << "counted in the store";
}

TEST_F(CrossCountryTest, AWorkerLeavesThroughTheDoorAndASoldierWaitsThereBehindAnotherDoorFigure)
{
    const uint16_t worker = world->figures->CreateCrossCountryFromBuilding(0, WOODCUTTER, home, 12, 12);
    ASSERT_NE(worker, FIGURE_POOL::none);
    EXPECT_EQ(Figure(worker).GetKind(), FIGURE::at_door);
    EXPECT_EQ(Figure(worker).GetByte(door_figure::action), door_figure::leaving_for_work);
    EXPECT_EQ(Figure(worker).GetWord(door_figure::subject), home);
    EXPECT_EQ(Pos(worker), (MAP_NODE{static_cast<int16_t>(FlagRecord(b).x), ROW}));
    EXPECT_EQ(Figure(worker).GetSpeed(), FIGURE::standard_speed);
    EXPECT_NE(Building(home).state & building_state::door_open, 0);
    // No tick has run since the worker was made, so he still occupies the door. The second figure
    // therefore gets the held bit and speed 0 on top of the same leaving action.
    const uint16_t soldier = world->figures->CreateCrossCountryFromBuilding(0, SOLDIER, home, 12, 12);
    ASSERT_NE(soldier, FIGURE_POOL::none);
    EXPECT_EQ(Figure(soldier).GetByte(door_figure::action), door_figure::held_bit | door_figure::leaving_for_work);
    EXPECT_EQ(Figure(soldier).GetSpeed(), 0) << "it waits in the door";
    // Impassable nodes all around (20, 20): no path leads there.
    for (int d = 0; d < 6; ++d) {
        // The position is made anew for each direction, so each step starts from (20, 20) and the
        // six results form a closed ring. Stepping one position on and on would trace a path
        // instead.
        MAPPOS near(20, 20, 32, 32);
        near.Step(d);
        SetBuildQuality(static_cast<int16_t>(near.x), static_cast<int16_t>(near.y), 0x10);
    }
    // The two figures made above may hold routes of their own, so the count is compared with its
    // value just before the failing call and not with zero.
    const uint32_t routes = world->routes->GetCount();
    EXPECT_EQ(world->figures->CreateCrossCountryFromBuilding(0, WOODCUTTER, home, 20, 20), FIGURE_POOL::none);
    EXPECT_EQ(world->routes->GetCount(), routes) << "the route was given back";
}

TEST_F(CrossCountryTest, AScoutRevealsUnseenLandAheadAndRedrawsItOnce)
{
    struct REDRAW {
        int16_t x;
        int16_t y;
        uint8_t radius;
    };
    // A static can be used by the lambda without a capture. It keeps its contents if the test is
    // repeated in one process, hence the clear.
    static std::vector<REDRAW> redraws;
    redraws.clear();
    WORLD_UI.redraw_node = [](int16_t x, int16_t y, uint8_t radius) { redraws.push_back({x, y, radius}); };
    // The land ahead must not be fully seen yet, or the first step would have nothing to reveal
    // and no redraw to record.
    ASSERT_NE(GetTriangleVisibility(13, 12, 0), visibility::all);
    const uint16_t scout = Walker(27, 12, 12, 16, 12);
    Step();
    ASSERT_EQ(redraws.size(), 1u);
    EXPECT_EQ(redraws[0].x, 13);
    EXPECT_EQ(redraws[0].y, 12);
    EXPECT_EQ(redraws[0].radius, 5);
    EXPECT_EQ(GetTriangleVisibility(14, 12, 0), visibility::all) << "the rings around the node ahead are seen";
    EXPECT_EQ(Pos(scout), (MAP_NODE{13, 12}));
    // The first reveal already covered (14, 12), so moving on to it must add no second entry. The
    // loop waits for that move, for at most 40 ticks.
    for (int i = 0; i < 40 && Pos(scout) == (MAP_NODE{13, 12}); ++i)
        Step();
    EXPECT_EQ(redraws.size(), 1u) << "seen land is not redrawn again";
}

TEST_F(CrossCountryTest, ABlockedWalkerWaitsTwentyTimesThenSearchesAroundFigures)
{
    // The walker at (12, 12) heads east to (16, 12); a fight is marked on
    // the node in front of it, where a resting figure stands too.
    const uint16_t walker = Walker(WOODCUTTER, 12, 12, 16, 12);
    // The fight mark is what stops a woodcutter. The resting figure alone would not, but it makes
    // the node unusable for a search that accepts just empty nodes, so the new route has to bend
    // around it.
    SetFightMark(13, 12);
    PutFigure(FIGURE::resting, 13, 12);
    Step();
    ASSERT_EQ(Mode(walker), cross_country_figure::blocked_mode);
    EXPECT_EQ(Figure(walker).GetDirection(), DIR_EAST) << "it faces the blocked node";
    Step(19);
    EXPECT_EQ(Waited(walker), 19);
    EXPECT_EQ(Pos(walker), (MAP_NODE{12, 12})) << "it waits in place";
    // Tick 1 found the node blocked with the count at 0, and 19 more brought it to 19. This 21st
    // tick reaches the limit of 20, searches and resets the count. The walker does not move until
    // the tick after.
    Step();
    EXPECT_EQ(Mode(walker), cross_country_figure::walking) << "a way around the figure was found";
    EXPECT_EQ(Waited(walker), 0);
    Step();
    EXPECT_TRUE(Figure(walker).IsWalking());
    EXPECT_NE(Pos(walker), (MAP_NODE{13, 12}));
    EXPECT_NE(Pos(walker), (MAP_NODE{12, 12}));
}

TEST_F(CrossCountryTest, WithoutAWayAroundTheWalkerKeepsWaitingAndSearchesAgainAfterTwentyMore)
{
    const uint16_t walker = Walker(WOODCUTTER, 12, 12, 16, 12);
    SetFightMark(13, 12);
    // Figures stand all around the spot: no way avoids them.
    for (int d = 0; d < 6; ++d) {
        // The ring includes (15, 12) and leaves the spot itself empty. A search that avoids
        // figures can thus never enter (16, 12), whichever way it comes.
        MAPPOS near(16, 12, 32, 32);
        near.Step(d);
        PutFigure(FIGURE::resting, static_cast<uint16_t>(near.x), static_cast<uint16_t>(near.y));
    }
    Step(20);
    EXPECT_EQ(Waited(walker), 19);
    // The failed search must not cost him his old route or make him homeless. He stays blocked and
    // begins another round of waiting.
    Step();
    EXPECT_EQ(Mode(walker), cross_country_figure::blocked_mode);
    EXPECT_EQ(Waited(walker), 0) << "the count restarts";
    Step(19);
    EXPECT_EQ(Waited(walker), 19);
    // The count stands at 19, so the next tick would be due for a search. He is on (13, 12) after
    // that very tick, which shows that a freed node is taken at once along the old route.
    ClearFightMark(13, 12);
    Step();
    EXPECT_EQ(Mode(walker), cross_country_figure::walking) << "the node in front is free again";
    EXPECT_EQ(Pos(walker), (MAP_NODE{13, 12}));
}

TEST_F(CrossCountryTest, AWoodcutterFellsOnlyWhenAloneAtTheTree)
{
    for (const bool alone : {true, false}) {
        SCOPED_TRACE(alone ? "alone" : "not alone");
        PlantTree(14, 12, 0, true);
        const uint16_t walker = Walker(WOODCUTTER, 14, 12, 14, 12);
        if (!alone)
            PutFigure(FIGURE::resting, 14, 12, 3);
        Step();
        EXPECT_EQ(Figure(walker).GetKind(), alone ? FIGURE::working : FIGURE::cross_country);
        EXPECT_EQ(GoesHome(walker), !alone);
        // Whoever is left on the node from the first round would be company in the second, and the
        // resting figure would no longer be what makes the difference.
        world->figures->ForEachOnNode(14, 12, [&](uint16_t index, const FIGURE&) {
            world->figures->Free(index);
            return true;
        });
    }
}

TEST_F(CrossCountryTest, AGeologistGoesHomeOnceItsSpotCountPassesFourteen)
{
    // The count is raised before it is compared: 13 becomes 14 and he looks for another spot,
    // while 14 becomes 15, passes the limit and sends him home.
    for (const uint8_t visited : {13, 14}) {
        SCOPED_TRACE(+visited);
        // A sign already stands on the spot: he looks for the next one.
        SetResourceSign(14, 12, 5, 0);
        const uint16_t walker = Walker(GEOLOGIST, 14, 12, 14, 12);
        Figure(walker).SetByte(cross_country_figure::spots_visited, visited);
        Step();
        EXPECT_EQ(Figure(walker).GetByte(cross_country_figure::spots_visited), visited + 1);
        EXPECT_EQ(GoesHome(walker), visited == 14);
        // Looking further and going home both need a fresh route, so an end must be set in either
        // round.
        EXPECT_NE(RouteEnd(walker).x, -1) << "walking either way";
        world->figures->Free(walker);
    }
}

TEST_F(CrossCountryTest, ASoldierChasesEnemyCarriersOffTheirRoadWhichAsksForANewOne)
{
    // A carrier of player 0 stands on road ab; an attacking soldier of
    // player 1 looks at its node.
    const uint16_t carrier = PutFigure(FIGURE::road_carrier, 3, ROW, FIGURE::no_job);
    Figure(carrier).SetWord(road_figure::road, ab);
    Figure(carrier).SetWord(road_figure::carrier_ware, figure_field::none);
    Figure(carrier).SetWord(road_figure::carrier_animation, figure_field::none);
    Figure(carrier).SetByte(road_figure::position, 1);
    // The road's side of the link is set by hand to match the carrier standing on it. Chasing him
    // off must take the count from 1 to 0 and turn the type back to ordinary.
    Road(ab).carriers = 1;
    Road(ab).type = ROAD::busy | ROAD::manned_bit;
    const uint16_t soldier = Walker(SOLDIER, 3, ROW - 1, 12, 12, 1);
    const uint16_t fight = world->fights->CreateRecord();
    *world->fights->GetRecord(fight) = FIGHT{0x0400, 10, soldier, 0xFFFF, 0, 0xFFFF, 0};
    // The link runs both ways: the fight record names the soldier, and his fight word names the
    // record. Without it he would not be judged as a fighting soldier.
    Figure(soldier).SetWord(figure_field::fight, fight);

    // The question has a side effect: asking about the node is what chases the carrier off, and
    // the answer is still that the way is free.
    EXPECT_FALSE(IsNextNodeBlocked(*world->figures, Figure(soldier), 3, ROW)) << "no soldier fights there";
    EXPECT_EQ(Figure(carrier).GetKind(), FIGURE::homeless);
    EXPECT_EQ(+Road(ab).carriers, 0);
    EXPECT_EQ(Road(ab).GetType(), ROAD::ordinary);
    ASSERT_TRUE(world->requests->IsInUse(Road(ab).request));
    EXPECT_EQ(Request(Road(ab).request).what, REQUEST_POOL::job_carrier);
    EXPECT_EQ(Request(Road(ab).request).purpose, REQUEST_POOL::purpose_road);
    EXPECT_EQ(Request(Road(ab).request).flag, a);

    // A fighting soldier of the other side on the node blocks it, until
    // the walker's own fight closes.
    const uint16_t defender = PutFigure(FIGURE::cross_country, 3, ROW, SOLDIER);
    const uint16_t defender_fight = world->fights->CreateRecord();
    *world->fights->GetRecord(defender_fight) = FIGHT{0x0800, 10, defender, 0xFFFF, 0, fight, 0};
    Figure(defender).SetWord(figure_field::fight, defender_fight);
    EXPECT_TRUE(IsNextNodeBlocked(*world->figures, Figure(soldier), 3, ROW));
    // Nothing but the kind of the walker's own fight changes here, from 0x0400 to 0x0403. The
    // defender still stands on the node, yet it no longer blocks.
    world->fights->GetRecord(fight)->kind = 0x0403;
    EXPECT_FALSE(IsNextNodeBlocked(*world->figures, Figure(soldier), 3, ROW));
    // The former carrier is no soldier, so the defender fighting on the node does not stop him.
    // Setting the mark on the same node then turns the answer around.
    EXPECT_FALSE(IsNextNodeBlocked(*world->figures, Figure(carrier), 3, ROW)) << "others look at the fight mark";
    SetFightMark(3, ROW);
    EXPECT_TRUE(IsNextNodeBlocked(*world->figures, Figure(carrier), 3, ROW));
}

}  // namespace
