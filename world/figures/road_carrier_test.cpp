// Road carriers: resting in the middle of a short road, the wait before a
// full flag and the swap there, a ware taken from under a carrier, the
// staggered idle checks, and the ware carried into the building behind the
// flag.
#include "world/figures/road_figures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "engine/core/random.h"
#include "world/economy/anim_program.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/figures/figure_step.h"
#include "world/figures/road_carrier_table.h"
#include "world/map/map_pos.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/ware_table.h"
#include "world/transport/economy_test_fixture.h"
#include "world/transport/node_figures.h"
#include "world/world_values.h"

namespace {

// The carrier's state byte packs two things: the low three bits hold what it is doing and this bit
// its heading. CARRYING | TOWARD_START is 3 | 8 = 11, a loaded carrier bound for the road's start
// flag; plain CARRYING heads for the end flag.
constexpr uint8_t TOWARD_START = 0x08;
constexpr uint8_t CARRYING = 3;
constexpr uint8_t FETCHING = 2;
constexpr uint8_t WARE_KIND = 1;

// Adds hand-built carriers and wares to the economy fixture, so that a test can start in the
// middle of a situation instead of playing up to it. The helpers write the figure's record
// directly, so every field a carrier's step reads has to be set here.
class RoadCarrierTest : public ECONOMY_TEST {
protected:
    // A carrier of the road standing at the position, in the state.
    uint16_t PutCarrier(uint16_t road, uint8_t position, uint8_t state, uint16_t ware = 0xFFFF, uint8_t direction = 0)
    {
        // Positions count from 0 at the start flag over the inner nodes 1 .. inner_count to
        // inner_count + 1 at the end flag. The figure must stand on the node its position names,
        // because the step works out its direction from the node and its next stop from the
        // position.
        uint16_t x = 0;
        uint16_t y = 0;
        EXPECT_TRUE(world->roads->GetPosition(road, position, x, y));
        const uint16_t carrier = PutFigure(FIGURE::road_carrier, x, y, FIGURE::no_job);
        FIGURE& figure = Figure(carrier);
        // Only the direction is set and the speed bits stay 0, so the carrier starts out standing
        // and acts on the first tick.
        figure.direction_speed = static_cast<uint8_t>(direction << FIGURE::direction_shift);
        figure.SetByte(road_figure::carrier_variant, 0);
        // Without a cursor here the carrier counts as playing no animation, which leaves the idle
        // checks free to run.
        figure.SetWord(road_figure::carrier_animation, figure_field::none);
        figure.SetWord(road_figure::road, road);
        figure.SetWord(road_figure::carrier_ware, ware);
        figure.SetByte(road_figure::position, position);
        figure.SetByte(road_figure::carrier_state, state);
        // The road's own record has to know of the carrier too; setting the figure's road word
        // alone does not tell it.
        Road(road).SetManned();
        Road(road).AddCarrier();
        return carrier;
    }

    // A ware of kind 1 on its way to a building at the flag.
    uint16_t WareFor(uint16_t flag, uint8_t state)
    {
        // Request and ware must point at each other: the ware is created for the request, and then
        // the request is marked served with the ware as the assigned one. A ware made this way
        // lies at no flag, which suits one that is already in a carrier's hands.
        const uint16_t request = world->requests->CreateWareRequest(flag, WARE_KIND, REQUEST_POOL::origin_ordinary);
        const uint16_t ware = world->wares->Create(request, state, WARE_KIND);
        Request(request).kind = REQUEST_POOL::kind_served;
        Request(request).assigned = ware;
        return ware;
    }

    // The game time of the next idle check of the figure.
    static uint32_t CheckTime(uint16_t figure) { return (3 - figure % 3) % 3; }

    void WalkToTheEnd(uint16_t figure)
    {
        // A step takes several ticks, and the loop stops as soon as the figure stands, before it
        // acts again. The guard ends a walk that does not finish after 100 ticks, so the test
        // fails at its next check instead of hanging.
        for (int guard = 0; guard < 100 && Figure(figure).IsWalking(); ++guard)
            world->figures->Tick(1);
    }

    bool LiesAt(uint16_t flag, uint16_t ware)
    {
        // The flag holds only the first ware and a count, so the answer comes from following the
        // chain. The result is gathered with |= so that a later ware that does not match cannot
        // undo a hit.
        bool found = false;
        world->wares->ForEachInChain(FlagRecord(flag).first_ware, FlagRecord(flag).ware_count,
                                     [&](uint16_t index, WARE&) { found |= index == ware; });
        return found;
    }

    uint8_t Position(uint16_t figure) const { return Figure(figure).GetByte(road_figure::position); }
    uint8_t StateBits(uint16_t figure) const { return Figure(figure).GetByte(road_figure::carrier_state); }
    uint16_t CarriedWare(uint16_t figure) const { return Figure(figure).GetWord(road_figure::carrier_ware); }
};

TEST_F(RoadCarrierTest, OnAOneNodeRoadTheCarrierRestsOnItsOnlyNodeAndTurnsToIdle)
{
    // Flags two columns apart leave a single node between them, so position 1 is the start, the
    // middle and the end of the road's inner part all at once.
    const uint16_t left = Flag(14, 12);
    const uint16_t right = Flag(16, 12);
    const uint16_t road = RoadEast(left, right);
    ASSERT_EQ(Road(road).inner_count, 1);
    struct CASE {
        uint8_t direction;
        uint8_t faces;
        uint8_t state;  // 1: it idles and draws for an animation
    };
    // An idle carrier turns one direction per check toward 1 or 2, whichever is nearer: 0 goes up
    // to 1, 5 wraps round to 0, 4 goes down to 3 and 3 to 2. Only one that already faces 1 or 2
    // changes to state 1 and draws.
    for (const CASE test : {CASE{0, 1, 0}, CASE{3, 2, 0}, CASE{4, 3, 0}, CASE{5, 0, 0}, CASE{1, 1, 1}, CASE{2, 2, 1}}) {
        SCOPED_TRACE(+test.direction);
        const uint16_t carrier = PutCarrier(road, 1, 0, 0xFFFF, test.direction);
        Road(road).traffic = 25;
        // A check falls due when time plus index divides by 3. For index 4 CheckTime gives 3 - 1 =
        // 2, and 2 + 4 = 6 does; the outer % 3 turns the 3 of an index such as 6 into 0.
        GAME_TIME = CheckTime(carrier);
        // Two generators start from the same seed, and the expected one draws only where the
        // carrier should. If the next values agree, the carrier made just as many draws. The state
        // of 1 also relies on this seed's draw lying beyond the last row of the idle table.
        WORLD_RANDOM = RANDOM(77);
        RANDOM expected(77);
        if (test.state == 1)
            expected.Get(2000);
        world->figures->Tick(1);
        EXPECT_FALSE(Figure(carrier).IsWalking()) << "the middle of the road is its only node";
        EXPECT_EQ(Position(carrier), 1);
        EXPECT_EQ(Figure(carrier).GetDirection(), test.faces);
        EXPECT_EQ(StateBits(carrier), test.state);
        EXPECT_EQ(Road(road).traffic, 15) << "an idle check without a ware lowers the traffic by 10";
        EXPECT_EQ(WORLD_RANDOM.Next(), expected.Next()) << "one draw of 0 .. 2000 only when it idles";
        // Each case puts its own carrier on the same node, so the last one has to go first.
        world->figures->Free(carrier);
    }
}

TEST_F(RoadCarrierTest, BeforeAFullFlagTheCarrierWaitsThenSwapsItsWareInOneCall)
{
    // The carried ware is bound for c, beyond b, so it has to be put down at b and cannot leave
    // the network there.
    const uint16_t carried = WareFor(c, WARE::carried_out);
    // Position 3 is the last inner node of the road and b is position 4, so the carrier is one
    // step short of the flag.
    const uint16_t carrier = PutCarrier(ab, 3, CARRYING, carried);
    std::vector<uint16_t> lying;
    // Eight wares fill the flag. All of them go on to c, so none gives the carrier a reason to
    // step onto b yet.
    for (int i = 0; i < 8; ++i)
        lying.push_back(LayWare(b, c));
    // The times 0 to 4 cover each remainder of the three-step check period, so the waiting cannot
    // depend on an idle check.
    for (int step = 0; step < 5; ++step) {
        GAME_TIME = static_cast<uint32_t>(step);
        world->figures->Tick(1);
        ASSERT_FALSE(Figure(carrier).IsWalking()) << "no ware on b goes back along the road: it waits";
        ASSERT_EQ(Position(carrier), 3);
    }
    // A ware from inside the chain is chosen, so the carrier has to search past the first one and
    // the unlinking has to join up its neighbours.
    const uint16_t swap = lying[3];
    // Pointing the next flag at a makes this ware travel back along road ab, which is what turns
    // it into one the carrier can swap for.
    Ware(swap).next_flag = a;
    world->figures->Tick(1);
    EXPECT_TRUE(Figure(carrier).IsWalking());
    EXPECT_EQ(Position(carrier), 4) << "a ware to swap lies on b: it walks onto the flag";
    WalkToTheEnd(carrier);
    // Arriving and swapping are separate steps: at the end of the walk the carrier still holds its
    // first ware.
    ASSERT_EQ(CarriedWare(carrier), carried);

    world->figures->Tick(1);
    EXPECT_EQ(CarriedWare(carrier), swap);
    EXPECT_EQ(StateBits(carrier), CARRYING | TOWARD_START);
    // A loaded first carrier shows its ware through the job byte, which takes only the low byte of
    // the ware's picture.
    EXPECT_EQ(Figure(carrier).job, WARE_TABLE[WARE_KIND].picture & 0xFF);
    EXPECT_EQ(Ware(swap).state, WARE::carried_out);
    EXPECT_FALSE(LiesAt(b, swap));
    EXPECT_TRUE(LiesAt(b, carried));
    EXPECT_EQ(+Ware(carried).next_flag, c);
    // One ware left and one came within the same call, so the count is 8 again. Putting down first
    // would have needed a ninth place.
    EXPECT_EQ(FlagRecord(b).ware_count, 8);
    EXPECT_FALSE(Figure(carrier).IsWalking()) << "it sets off with the swap ware on its next call";
}

TEST_F(RoadCarrierTest, ASecondCarrierSwapsAtAFullFlagToo)
{
    // The position after the last inner node is the end flag b itself, so this carrier skips the
    // wait and can swap on its first tick.
    const uint8_t end = static_cast<uint8_t>(Road(ab).inner_count + 1);
    const uint16_t carried = WareFor(c, WARE::carried_out);
    const uint16_t carrier = PutCarrier(ab, end, CARRYING, carried);
    // The variant marks this as the road's second carrier; PutCarrier makes first carriers with
    // variant 0.
    Figure(carrier).SetByte(road_figure::carrier_variant, 2);
    std::vector<uint16_t> lying;
    for (int i = 0; i < 8; ++i)
        lying.push_back(LayWare(b, c));
    // The swap ware sits at another place in the chain than in the first carrier's test.
    const uint16_t swap = lying[5];
    Ware(swap).next_flag = a;
    world->figures->Tick(1);
    EXPECT_EQ(CarriedWare(carrier), swap);
    EXPECT_EQ(StateBits(carrier), CARRYING | TOWARD_START);
    EXPECT_EQ(Figure(carrier).job, FIGURE::no_job) << "a second carrier shows no ware";
    EXPECT_TRUE(LiesAt(b, carried));
    EXPECT_FALSE(LiesAt(b, swap));
    EXPECT_EQ(FlagRecord(b).ware_count, 8);
}

TEST_F(RoadCarrierTest, PickingUpCountsTheRoadsLoadUntilItAsksForASecondCarrier)
{
    // The road's first carrier is there: its request is gone.
    world->requests->Free(Road(ab).request);
    // The road must not go on naming the freed request: the check after the first pick expects no
    // request in use, and the one after the second has to find a new one.
    Road(ab).request = 0xFFFF;
    // Starting two below the limit, the first pick brings the count to busy_after - 1 and the road
    // stays ordinary. The second reaches busy_after, which makes it busy and creates the request.
    Road(ab).transports = ROAD::busy_after - 2;
    const uint8_t end = static_cast<uint8_t>(Road(ab).inner_count + 1);
    for (int pick = 1; pick <= 2; ++pick) {
        SCOPED_TRACE(pick);
        // The ware already has the state it gets when a carrier is sent for it; a fetching carrier
        // picks up only a ware that is still waiting for it.
        const uint16_t ware = LayWare(b, a, WARE::chosen_by_carrier);
        // The first round's carrier stays on the road. In the second round it is loaded and merely
        // walks off toward a, so the count rises only by the new carrier's pick.
        const uint16_t carrier = PutCarrier(ab, end, FETCHING, ware);
        world->figures->Tick(1);
        ASSERT_EQ(CarriedWare(carrier), ware);
        ASSERT_EQ(StateBits(carrier), CARRYING | TOWARD_START) << "picked up";
        EXPECT_EQ(Road(ab).transports, ROAD::busy_after - 2 + pick);
        EXPECT_EQ(Road(ab).GetType(), pick == 1 ? ROAD::ordinary : ROAD::busy);
        EXPECT_EQ(world->requests->IsInUse(Road(ab).request), pick == 2);
    }
    EXPECT_EQ(+Request(Road(ab).request).what, REQUEST_POOL::job_second_carrier);
    // The request is made at a, the road's start flag, although the pick that caused it happened
    // at b.
    EXPECT_EQ(+Request(Road(ab).request).flag, a);
}

TEST_F(RoadCarrierTest, AStepUphillIsSlowAndAStepDownhillFast)
{
    // Position 2 of the road lies four above position 1.
    uint16_t x = 0;
    uint16_t y = 0;
    // The step's speed follows from the height of the next node minus that of the present one: 14
    // - 10 = 4 on the way up and 10 - 14 = -4 on the way down.
    for (const auto& [position, height] : {std::pair{1, 10}, std::pair{2, 14}}) {
        ASSERT_TRUE(world->roads->GetPosition(ab, static_cast<uint8_t>(position), x, y));
        SetNodeHeight(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint8_t>(height));
    }
    // The shared rotor at 0: the next step takes the speeds' second column,
    // uphill 7, level 14, downhill 22.
    FIGURE_SPEED_ROTOR = 0;
    const uint16_t up = PutCarrier(ab, 1, CARRYING, WareFor(c, WARE::carried_out));
    world->figures->Tick(1);
    ASSERT_EQ(Position(up), 2);
    EXPECT_EQ(Figure(up).GetSpeed(), 7);

    // The first step has moved the shared rotor on. Without the reset the downhill step would read
    // another column and the expected 22 would not hold.
    FIGURE_SPEED_ROTOR = 0;
    const uint16_t down = PutCarrier(ab, 2, CARRYING | TOWARD_START, WareFor(a, WARE::carried_out));
    world->figures->Tick(1);
    ASSERT_EQ(Position(down), 1);
    EXPECT_EQ(Figure(down).GetSpeed(), 22);
}

TEST_F(RoadCarrierTest, AWareTakenByAnotherFigureLeavesTheFetchingCarrierIdleWhereItIs)
{
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "taken" : "still there");
        // The ware lies at a, position 0, and the carrier stands on position 1 heading for the
        // start, so one step takes it there.
        const uint16_t ware = LayWare(a, b, WARE::chosen_by_carrier);
        const uint16_t carrier = PutCarrier(ab, 1, FETCHING | TOWARD_START, ware);
        if (taken) {
            // Another figure taking the ware does two things: it removes it from the flag's chain
            // and changes its state. The carrier keeps its index in either case and must notice
            // for itself that the ware is gone.
            ASSERT_TRUE(world->wares->Unlink(a, ware));
            Ware(ware).state = WARE::carried_out;
        }
        // One step past the check, the carrier that loses its ware has no idle check due, so the
        // test sees the loss alone and no turn, draw or new ware on top of it.
        GAME_TIME = CheckTime(carrier) + 1;
        world->figures->Tick(1);
        if (taken) {
            EXPECT_FALSE(Figure(carrier).IsWalking());
            EXPECT_EQ(Position(carrier), 1);
            // The mask leaves out the heading bit, which means nothing for an idle carrier and may
            // stay as it was.
            EXPECT_EQ(StateBits(carrier) & 0x07, 0);
            EXPECT_EQ(CarriedWare(carrier), 0xFFFF);
        } else {
            EXPECT_TRUE(Figure(carrier).IsWalking());
            EXPECT_EQ(Position(carrier), 0);
            WalkToTheEnd(carrier);
            // The walk only brings the carrier onto the flag; this further step does the picking
            // up and turns the heading round toward b.
            world->figures->Tick(1);
            EXPECT_EQ(StateBits(carrier), CARRYING) << "picked up, it heads for the end flag";
            EXPECT_EQ(Ware(ware).state, WARE::carried_out);
            EXPECT_FALSE(LiesAt(a, ware));
            EXPECT_EQ(Figure(carrier).job, WARE_TABLE[WARE_KIND].picture & 0xFF);
        }
        world->figures->Free(carrier);
    }
}

TEST_F(RoadCarrierTest, IdleChecksRunEveryThirdStepStaggeredByTheFigureIndex)
{
    // Both carriers stand in the middle of their roads and already face direction 1, so a check
    // has nothing to walk to, and the drop in traffic shows when it ran.
    const uint16_t first = PutCarrier(ab, 2, 0, 0xFFFF, 1);
    const uint16_t second = PutCarrier(bc, 2, 0, 0xFFFF, 1);
    // Neighbouring indexes leave different remainders by 3, so the two carriers cannot check in
    // the same step.
    ASSERT_EQ(second, first + 1);
    // Two checks take 10 each, 200 to 190 to 180, so the traffic stays well above zero and every
    // check shows as a change.
    Road(ab).traffic = 200;
    Road(bc).traffic = 200;
    std::vector<uint32_t> checks_ab;
    std::vector<uint32_t> checks_bc;
    // The loop counts with the game time itself, as that is what the check reads. Six steps are
    // two full periods: with indexes 4 and 5 the checks fall at 2 and 5 for the first and at 1 and
    // 4 for the second.
    for (GAME_TIME = 0; GAME_TIME < 6; ++GAME_TIME) {
        const uint8_t before_ab = Road(ab).traffic;
        const uint8_t before_bc = Road(bc).traffic;
        world->figures->Tick(1);
        if (Road(ab).traffic != before_ab)
            checks_ab.push_back(GAME_TIME);
        if (Road(bc).traffic != before_bc)
            checks_bc.push_back(GAME_TIME);
    }
    const uint32_t at_ab = CheckTime(first);
    const uint32_t at_bc = CheckTime(second);
    EXPECT_EQ(checks_ab, (std::vector<uint32_t>{at_ab, at_ab + 3}));
    EXPECT_EQ(checks_bc, (std::vector<uint32_t>{at_bc, at_bc + 3}));
}

TEST_F(RoadCarrierTest, BetweenItsChecksAnIdleCarrierKeepsItsStateUnlessItHoldsStrayBits)
{
    // Off its check step an idle carrier's step only rewrites its state
    // byte as state and heading: a clean byte stays, stray high bits go.
    struct CASE {
        uint8_t state;
        uint8_t after;
    };
    // The clean byte 0x09 counts as idle, so the carrier can be passed over until its check. 0x10
    // and 0x88 carry bits beyond state and heading, fail IsCarrierIdle and get the full step,
    // which stores 0 and 0x08.
    for (const CASE test : {CASE{TOWARD_START | 1, TOWARD_START | 1}, CASE{0x10, 0}, CASE{0x80 | TOWARD_START, TOWARD_START}}) {
        SCOPED_TRACE(+test.state);
        const uint16_t carrier = PutCarrier(ab, 2, test.state, 0xFFFF, 1);
        GAME_TIME = CheckTime(carrier) + 1;
        world->figures->Tick(1);
        EXPECT_EQ(StateBits(carrier), test.after);
        EXPECT_EQ(Position(carrier), 2);
        EXPECT_FALSE(Figure(carrier).IsWalking());
        world->figures->Free(carrier);
    }
}

TEST_F(RoadCarrierTest, TheTickSettlesAnIdleCheckInTheMiddleExactlyAsTheFullStepWould)
{
    // The middle of road ab is its position 2; c lies beyond b. Settled
    // checks must leave the record, the traffic, the ware and the draws as
    // the carrier's own step does; refused ones must leave everything
    // untouched.
    enum LYING { NO_WARE, WARE_FOR_A, WARE_FOR_C };
    struct CASE {
        uint8_t position;
        uint8_t state;
        uint8_t direction;
        uint8_t variant;
        LYING lying;
        bool settled;
        uint8_t traffic_after;
    };
    // All cases start with a traffic of 25: a check that finds no ware takes 10 and leaves 15, a
    // ware given adds 1 and makes 26, and a refused check leaves 25.
    const CASE cases[] = {
        {2, 0, 1, 0, NO_WARE, true, 15},                    // rests and draws for an animation
        {2, TOWARD_START | 1, 0, 0, NO_WARE, true, 15},     // turns, keeping its heading bit
        {2, 1, 2, 2, NO_WARE, true, 15},                    // a second carrier only wears the traffic down
        {2, TOWARD_START | 1, 1, 0, WARE_FOR_A, true, 26},  // takes the ware at b and heads for it
        {2, 0, 1, 0, WARE_FOR_C, true, 15},                 // a ware for another road is left lying
        {1, 0, 1, 0, NO_WARE, false, 25},                   // off the middle it must walk there
        {1, 0, 1, 0, WARE_FOR_A, false, 25},                // and fetch a ware from where it stands
    };
    for (const CASE& test : cases) {
        SCOPED_TRACE(testing::Message() << +test.position << " " << +test.state << " " << +test.variant << " "
                                        << test.lying);
        const uint16_t carrier = PutCarrier(ab, test.position, test.state, 0xFFFF, test.direction);
        Figure(carrier).SetByte(road_figure::carrier_variant, test.variant);
        // The ware always lies at b. Bound for a it must travel back over ab and is this carrier's
        // to fetch; bound for c it belongs to the next road.
        const uint16_t ware = test.lying == NO_WARE ? WARE_POOL::none : LayWare(b, test.lying == WARE_FOR_A ? a : c);
        const uint8_t ware_state = ware != WARE_POOL::none ? Ware(ware).state : 0;
        GAME_TIME = CheckTime(carrier);
        Road(ab).traffic = 25;
        WORLD_RANDOM = RANDOM(77);
        // A copy of the whole record serves twice: to put the carrier back before the second run,
        // and to show that a refused check changed no byte.
        const FIGURE before = Figure(carrier);

        // The short way is called directly, not through the tick, so its answer and its effects
        // can be looked at before anything else runs.
        EXPECT_EQ(SettleIdleCheckInTheMiddle(*world->figures, Figure(carrier), carrier), test.settled);
        const FIGURE settled = Figure(carrier);
        const uint8_t settled_traffic = Road(ab).traffic;
        const uint8_t settled_ware_state = ware != WARE_POOL::none ? Ware(ware).state : 0;
        // The draw is taken from a copy, because drawing from the world's generator would itself
        // move it on.
        const uint16_t settled_next_draw = RANDOM(WORLD_RANDOM).Next();
        EXPECT_EQ(settled_traffic, test.traffic_after);
        if (test.lying == WARE_FOR_A && test.settled) {
            EXPECT_EQ(CarriedWare(carrier), ware);
            EXPECT_EQ(StateBits(carrier), FETCHING) << "the ware lies at the end flag";
        }
        if (test.settled) {
            // Everything the short way may have changed goes back to its starting value: record,
            // traffic, ware state and generator. Anything left over would make the full step start
            // from another situation and the comparison worthless.
            Figure(carrier) = before;
            Road(ab).traffic = 25;
            if (ware != WARE_POOL::none)
                Ware(ware).state = ware_state;
            WORLD_RANDOM = RANDOM(77);
            // RoadCarrierStep takes its figure from CURRENT_FIGURE, which is normally filled
            // during a tick. Called by hand, it needs index, record, direction and node set here.
            CURRENT_FIGURE.index = carrier;
            CURRENT_FIGURE.record = &Figure(carrier);
            CURRENT_FIGURE.direction = before.GetDirection();
            world->figures->GetPos(before, CURRENT_FIGURE.x, CURRENT_FIGURE.y);
            RoadCarrierStep(*world->figures);
            // Cleared again so that the record pointer does not outlive the carrier, which is
            // freed at the end of the case.
            CURRENT_FIGURE = CURRENT_FIGURE_STATE{};
            // Comparing the raw bytes also catches a difference in a field this test does not
            // name.
            EXPECT_EQ(std::memcmp(&Figure(carrier), &settled, sizeof(FIGURE)), 0);
            EXPECT_EQ(Road(ab).traffic, settled_traffic);
            if (ware != WARE_POOL::none) {
                EXPECT_EQ(Ware(ware).state, settled_ware_state);
            }
            EXPECT_EQ(WORLD_RANDOM.Next(), settled_next_draw);
        } else {
            EXPECT_EQ(std::memcmp(&before, &settled, sizeof(FIGURE)), 0);
            EXPECT_EQ(settled_ware_state, ware_state);
            EXPECT_EQ(settled_next_draw, RANDOM(77).Next());
        }
        // The ware must leave b's chain, or the carrier of the next case would find it there and
        // be given it.
        if (ware != WARE_POOL::none)
            world->wares->Unlink(b, ware);
        world->figures->Free(carrier);
    }
}

TEST(RoadCarrierIdleProgramsTest, EachRowServesHigherDrawsThanTheRowBefore)
{
    // A resting carrier takes any draw beyond the last row as no animation
    // without looking at the rows: that holds only while they rise.
    for (const auto& rows : CARRIER_IDLE_PROGRAMS) {
        // The comparison is strict because a row that ended where the one before it ends could
        // serve no draw of its own. The first table rises 0, 2, 6, 9, 16.
        for (int row = 1; row < carrier_idle_program_count; ++row)
            EXPECT_GT(rows[row].highest_draw, rows[row - 1].highest_draw) << row;
    }
}

TEST_F(RoadCarrierTest, AnIdleCarrierIsGivenAWareAndSetsOffForItOnItsNextCall)
{
    // The ware lies at the end flag and must go to a, so carrying it means a trip back along the
    // carrier's own road.
    const uint16_t ware = LayWare(b, a);
    const uint16_t carrier = PutCarrier(ab, 2, 1, 0xFFFF, 1);
    Road(ab).traffic = 7;
    GAME_TIME = CheckTime(carrier);
    world->figures->Tick(1);
    EXPECT_EQ(CarriedWare(carrier), ware);
    EXPECT_EQ(StateBits(carrier), FETCHING) << "the ware lies at the end flag";
    EXPECT_EQ(Ware(ware).state, WARE::chosen_by_carrier);
    EXPECT_EQ(Road(ab).traffic, 8);
    EXPECT_FALSE(Figure(carrier).IsWalking()) << "it does not move in the call that gives it the ware";
    // The time has not moved on: a carrier that is fetching acts on every step and does not wait
    // for a check.
    world->figures->Tick(1);
    EXPECT_EQ(Position(carrier), 3);
}

TEST_F(RoadCarrierTest, AtItsWaresDestinationTheCarrierCarriesItIntoTheBuilding)
{
    // Without a building behind b the carrier would have nowhere to take a ware that has reached
    // its destination flag.
    PutBuilding(b, 7);
    const uint16_t ware = WareFor(b, WARE::carried_out);
    const uint16_t carrier = PutCarrier(ab, 4, CARRYING, ware);
    world->figures->Tick(1);
    // The same record now belongs to a door figure. Its bytes have a new meaning, so from here on
    // they are read through the door_figure fields and no longer through road_figure.
    const FIGURE& figure = Figure(carrier);
    EXPECT_EQ(figure.GetKind(), FIGURE::at_door);
    EXPECT_EQ(figure.GetByte(door_figure::action), 0xC1);
    // The door figure keeps the road it came from and the ware it carries.
    EXPECT_EQ(+figure.GetWord(door_figure::subject), ab);
    EXPECT_EQ(+figure.GetWord(door_figure::cargo), ware);
    EXPECT_EQ(figure.GetDirection(), DIR_BUILDING_OF_FLAG);
    EXPECT_TRUE(figure.IsWalking());
    // The building's node is found from the flag by one step in the building's direction, on a map
    // of 32 by 32 nodes.
    MAPPOS door(FlagRecord(b).x, FlagRecord(b).y, 32, 32);
    door.Step(DIR_BUILDING_OF_FLAG);
    // The figure is entered on the door's node when the walk starts, not when it ends.
    EXPECT_EQ(GetNodeFigure(static_cast<int16_t>(door.x), static_cast<int16_t>(door.y)), carrier);
}

TEST_F(RoadCarrierTest, AnIdleAnimationStepsOnUntilItEndsAndTheCarrierRests)
{
    // Steps 0-2 show, step 3 ends the program. The state byte keeps the
    // heading; stray bits in it are dropped as the carrier's step stores
    // the byte; on a road that is gone the carrier does nothing.
    const ANIMSTEP shown{0, 0, 0, 0, 9};
    const ANIMSTEP steps[] = {shown, shown, shown, ANIMSTEP{0, 0, 0, 0, anim_end}};
    const ANIMPROGRAM program(steps, 4);
    struct CASE {
        uint16_t entry;
        uint8_t state;
        bool road_gone;
        uint8_t state_after;
        uint16_t step_after;  // 0xFFFF: the animation ended and its cursor is free
    };
    // From entry 0 the cursor moves to 1. From entry 2 it reaches the end step 3, so the state
    // turns from 4 to 1 and the cursor is given back. In the third case 0x44 is stored as 4. In
    // the last one the cursor stays at 0.
    const CASE cases[] = {
        {0, 4, false, 4, 1},
        {2, TOWARD_START | 4, false, TOWARD_START | 1, 0xFFFF},
        {1, 0x40 | 4, false, 4, 2},
        {0, 4, true, 4, 0},
    };
    for (const CASE& test : cases) {
        SCOPED_TRACE(testing::Message() << test.entry << " " << +test.state << " " << test.road_gone);
        const uint16_t carrier = PutCarrier(ab, 2, test.state, 0xFFFF, 1);
        // Programs are looked up by the owner of the figure, so the test's own program is lent to
        // that player for the case.
        SetPlayerAnimProgram(Figure(carrier).GetOwner(), &program);
        const uint16_t cursor = world->anim_cursors->Create(test.entry);
        ASSERT_NE(cursor, ANIMCURSOR_POOL::none);
        Figure(carrier).SetWord(road_figure::carrier_animation, cursor);
        // Road 999 is not in use, which stands for a road removed under its carrier.
        if (test.road_gone)
            Figure(carrier).SetWord(road_figure::road, 999);
        const uint8_t traffic = Road(ab).traffic;
        const RANDOM before = WORLD_RANDOM;
        // The time is that of a check on purpose: unchanged traffic and an unchanged generator
        // then prove that the animation keeps the check from running.
        GAME_TIME = CheckTime(carrier);
        world->figures->Tick(1);
        EXPECT_EQ(StateBits(carrier), test.state_after);
        EXPECT_EQ(Figure(carrier).GetDirection(), 1);
        EXPECT_FALSE(Figure(carrier).IsWalking());
        EXPECT_EQ(Road(ab).traffic, traffic) << "an animating carrier makes no idle check";
        EXPECT_EQ(WORLD_RANDOM.Next(), RANDOM(before).Next());
        if (test.step_after == 0xFFFF) {
            EXPECT_EQ(Figure(carrier).GetWord(road_figure::carrier_animation), ANIMCURSOR_POOL::none);
            EXPECT_FALSE(world->anim_cursors->IsInUse(cursor));
        } else {
            EXPECT_EQ(Figure(carrier).GetWord(road_figure::carrier_animation), cursor);
            EXPECT_EQ(world->anim_cursors->GetRecord(cursor)->current_step, test.step_after);
            // A cursor that is still running has to be freed by hand; the case that ended has
            // already given its own back.
            uint16_t running = cursor;
            world->anim_cursors->Free(running);
        }
        // The program lives on this test's stack, so the player must not keep a pointer to it.
        SetPlayerAnimProgram(Figure(carrier).GetOwner(), nullptr);
        Figure(carrier).SetWord(road_figure::road, ab);
        world->figures->Free(carrier);
    }
}

}  // namespace
