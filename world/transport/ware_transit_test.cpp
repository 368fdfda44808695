// Wares moving flag by flag: putting them down, handing them to carriers,
// losing a destination and finding a taker again.
#include <gtest/gtest.h>

#include "world/players/player_stats.h"
#include "world/pools/request_pool.h"
#include "world/transport/economy_test_fixture.h"
#include "world/world_step.h"
#include "world/world_values.h"

namespace {

constexpr uint8_t INPUT_WARE = 4;     // type 10 takes ware 4 in slot 0
constexpr uint8_t TAKER_TYPE = 10;

// Gives each test wares that already have a served request, so a test can start at the moment a
// ware is put on a flag. The flags lie so that a ware at a bound for c has b as its next flag, and
// several checks rest on that.
class WareTransitTest : public ECONOMY_TEST {
protected:
    /** A ware of the kind served by a new request at the flag, not yet at
     *  any flag. */
    uint16_t WareFor(uint16_t flag, uint8_t kind = INPUT_WARE)
    {
        // The ware comes first because the request is created around its index. The check is an
        // EXPECT, since gtest's fatal assertions work only in functions that return void.
        const uint16_t ware = world->wares->Create(0xFFFF, WARE::waiting, kind);
        EXPECT_NE(world->requests->CreateForWare(flag, ware, REQUEST_POOL::origin_ordinary), 0xFFFF);
        return ware;
    }

    /** A ware the building ordered in its slot 0. */
    uint16_t OrderedBy(uint16_t taker)
    {
        // WareFor makes only the ware and its request, so the order is counted on the building
        // here. Delivery, loss and removal must each bring this count back to 0.
        Building(taker).OrderPlaced(0);
        return WareFor(Building(taker).flag);
    }
};

TEST_F(WareTransitTest, NinthWareIsRefusedAndKeepsItsState)
{
    // Eight wares use up every place on the flag, so FreeSlot has none left to name.
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(world->wares->PutWareOnFlag(a, WareFor(c)));
    EXPECT_EQ(world->wares->FreeSlot(a), WARE_POOL::no_slot);
    // The ninth ware starts in a state other than waiting and with no next flag, so a refusal that
    // had already begun to route it or change its state would show below.
    const uint16_t ninth = world->wares->Create(0xFFFF, WARE::carried_out_no_destination, 3);
    Ware(ninth).next_flag = 0xFFFF;
    EXPECT_FALSE(world->wares->PutWareOnFlag(a, ninth));
    EXPECT_EQ(+Ware(ninth).state, WARE::carried_out_no_destination);
    EXPECT_EQ(+Ware(ninth).next_flag, 0xFFFF);
    EXPECT_EQ(+FlagRecord(a).ware_count, 8);
}

TEST_F(WareTransitTest, WareTakesTheLowestFreePlaceAndItsNextFlag)
{
    const uint16_t first = WareFor(c);
    const uint16_t second = WareFor(c);
    const uint16_t third = WareFor(c);
    ASSERT_TRUE(world->wares->PutWareOnFlag(a, first));
    ASSERT_TRUE(world->wares->PutWareOnFlag(a, second));
    // This frees place 0 while the second ware still holds place 1. The third ware must then fill
    // the gap at 0 instead of going to 2, and the count is 2 - 1 + 1 = 2.
    ASSERT_TRUE(world->wares->Unlink(a, first));
    ASSERT_TRUE(world->wares->PutWareOnFlag(a, third));
    EXPECT_EQ(+Ware(second).slot, 1);
    EXPECT_EQ(+Ware(third).slot, 0);
    EXPECT_EQ(+Ware(third).next_flag, b);
    EXPECT_EQ(+FlagRecord(a).ware_count, 2);
    EXPECT_FALSE(world->wares->Unlink(a, first)) << "no longer in the chain";
    // The answer is the flag where the ware lies, seen from the flag it is heading for: asked at b
    // it is a, while c is not the ware's next flag and gets none.
    EXPECT_EQ(world->wares->FindFlagHolding(b, third), a);
    EXPECT_EQ(world->wares->FindFlagHolding(c, third), 0xFFFF);
}

TEST_F(WareTransitTest, WareAtItsDestinationIsDeliveredNeverPutDown)
{
    const uint16_t taker = PutBuilding(c, TAKER_TYPE);
    const uint16_t ware = OrderedBy(taker);
    // The request index is read now because delivery frees the ware that holds it.
    const uint16_t request = Ware(ware).request;
    // The player's count starts at 1, so a ware taken off (0) and a ware counted twice (2) would
    // both fail the last check.
    AddPlayerWares(0, INPUT_WARE, 1);
    // True means that the ware was taken care of, not that it lies there: the flag's count stays 0
    // and the ware record is free again.
    ASSERT_TRUE(world->wares->PutWareOnFlag(c, ware));
    EXPECT_EQ(+FlagRecord(c).ware_count, 0);
    EXPECT_FALSE(world->wares->IsInUse(ware));
    EXPECT_FALSE(world->requests->IsInUse(request));
    EXPECT_EQ(Building(taker).GetInputCount(0), 1);
    EXPECT_EQ(Building(taker).GetOrdered(0), 0);
    EXPECT_EQ(+Building(taker).ordered_total, 0);
    EXPECT_EQ(GetPlayerWareCount(0, INPUT_WARE), 1) << "a production building keeps the ware counted";
}

TEST_F(WareTransitTest, CarrierTakesTheHighestPriorityThenTheEarliestWare)
{
    // Two wares of one kind tie on priority, so only the order in which they were put down can
    // decide between them.
    const uint16_t earlier = WareFor(c, 1);
    const uint16_t later = WareFor(c, 1);
    ASSERT_TRUE(world->wares->PutWareOnFlag(a, earlier));
    ASSERT_TRUE(world->wares->PutWareOnFlag(a, later));
    EXPECT_EQ(world->wares->ChooseWareForCarrier(a, b), earlier);
    const uint16_t coin = WareFor(c, 15);
    ASSERT_TRUE(world->wares->PutWareOnFlag(a, coin));
    EXPECT_EQ(world->wares->ChooseWareForCarrier(a, b), coin) << "ware 15 has the first transport rank";
    // The flag starts as the opposite of the expected answer, so a call that never writes it fails
    // the test.
    bool at_first = false;
    EXPECT_EQ(world->wares->TakeForCarrier(a, b, at_first, 0), coin);
    EXPECT_TRUE(at_first);
    EXPECT_EQ(+Ware(coin).state, WARE::chosen_by_carrier);
    bool chosen = true;
    // The coin is already chosen by a carrier and no longer competes, so the peek falls back to
    // the earlier ware, which is still unchosen.
    EXPECT_EQ(world->wares->PeekForCarrier(a, b, chosen), earlier);
    EXPECT_FALSE(chosen);
}

TEST_F(WareTransitTest, CarrierFromThirtyPercentLooksAtTheFarFlagFirst)
{
    // One ware lies at each end of the road, each heading for the other end, so the percentage
    // alone decides which one is taken: 29 still looks at a first, 30 looks at b.
    const uint16_t toward_b = WareFor(c);
    const uint16_t toward_a = WareFor(a);
    ASSERT_TRUE(world->wares->PutWareOnFlag(a, toward_b));
    ASSERT_TRUE(world->wares->PutWareOnFlag(b, toward_a));
    ASSERT_EQ(+Ware(toward_a).next_flag, a);
    struct CASE {
        uint8_t percent;
        uint16_t ware;
        bool at_first;
    };
    for (const CASE& test : {CASE{29, toward_b, true}, CASE{30, toward_a, false}}) {
        SCOPED_TRACE(+test.percent);
        // Taking a ware marks it as chosen, so both go back to waiting before each case.
        Ware(toward_a).state = WARE::waiting;
        Ware(toward_b).state = WARE::waiting;
        bool at_first = !test.at_first;
        EXPECT_EQ(world->wares->TakeForCarrier(a, b, at_first, test.percent), test.ware);
        EXPECT_EQ(at_first, test.at_first);
    }
    // The last case left b's ware chosen and a's ware waiting. The first call at 30 therefore
    // finds nothing at b and turns to a, and the second finds nothing at either end.
    bool at_first = false;
    EXPECT_EQ(world->wares->TakeForCarrier(a, b, at_first, 30), toward_b) << "b has nothing left toward a";
    EXPECT_EQ(world->wares->TakeForCarrier(a, b, at_first, 30), 0xFFFF);
}

TEST_F(WareTransitTest, LostTargetFreesTheRequestAndTheWareForgetsIt)
{
    const uint16_t taker = PutBuilding(c, TAKER_TYPE);
    const uint16_t ware = OrderedBy(taker);
    // LoseTarget overwrites the ware's request with 0xFFFF, so the index has to be kept
    // beforehand.
    const uint16_t request = Ware(ware).request;
    world->wares->LoseTarget(ware);
    EXPECT_EQ(+Ware(ware).state, WARE::no_destination);
    EXPECT_EQ(+Ware(ware).request, 0xFFFF);
    EXPECT_FALSE(world->requests->IsInUse(request));
    EXPECT_EQ(+Building(taker).ordered_total, 0);
    EXPECT_EQ(world->wares->GetTarget(ware), 0xFFFF);
}

TEST_F(WareTransitTest, SiteThatLosesAConstructionWareAsksForItAgain)
{
    const uint16_t site = PutSite(c, 5);
    // This request has no ware yet. Attaching the ware to the site must find it and turn it into a
    // served one, not create a second.
    const uint16_t request = world->requests->CreateWareRequest(c, 2, REQUEST_POOL::origin_ordinary);
    const uint16_t ware = world->wares->Create(0xFFFF, WARE::waiting, 2);
    world->buildings->AttachWareToSite(site, ware);
    ASSERT_EQ(+Ware(ware).request, request);
    EXPECT_EQ(+Request(request).kind, REQUEST_POOL::kind_served);
    EXPECT_EQ(Building(site).GetOrdered(1), 1);
    world->wares->LoseTarget(ware);
    // Unlike the request of a finished building, which is freed, the site's request stays in use
    // and goes back to an open ware request with nothing assigned.
    EXPECT_EQ(+Request(request).kind, REQUEST_POOL::kind_ware);
    EXPECT_EQ(+Request(request).assigned, 0xFFFF);
    EXPECT_EQ(+Ware(ware).request, 0xFFFF);
    EXPECT_EQ(Building(site).GetOrdered(1), 0);
    EXPECT_EQ(+Building(site).ordered_total, 0);
}

TEST_F(WareTransitTest, WareWhoseRoadGoesFindsATakerAtTheEightyStepPass)
{
    const uint16_t taker = PutBuilding(c, TAKER_TYPE);
    uint16_t store = 0;
    // A second road from a to the store's flag keeps a connected once the road toward c is gone,
    // so a new taker can be reached.
    const uint16_t d = Flag(2, ROW + 4);
    const std::vector<ROAD_STEP> down = {{2, ROW + 1}, {2, ROW + 2}, {2, ROW + 3}};
    ASSERT_NE(world->BuildRoad(1, a, d, 3, down.data()), 0xFFFF);
    PutStore(d, &store);
    const uint16_t ware = OrderedBy(taker);
    const uint16_t old_request = Ware(ware).request;
    ASSERT_TRUE(world->wares->PutWareOnFlag(a, ware));
    ASSERT_EQ(+Ware(ware).next_flag, b);

    // The ware lies at a and needs this road to get to c. Losing it must cancel the old order and
    // leave the ware pointing at its own flag.
    world->RemoveRoad(ab);
    EXPECT_EQ(+Ware(ware).state, WARE::no_destination);
    EXPECT_EQ(+Ware(ware).next_flag, a);
    EXPECT_FALSE(world->requests->IsInUse(old_request));
    EXPECT_EQ(+Building(taker).ordered_total, 0);

    // The pass runs where (phase + 3) mod 80 is 0.
    while (WORLD_PHASE != 76)
        world->Tick(1);
    // At phase 76 the sum is 79, so the ware is still without a destination. One more tick brings
    // the sum to 80 and the pass runs.
    EXPECT_EQ(+Ware(ware).state, WARE::no_destination);
    world->Tick(1);
    EXPECT_EQ(+Ware(ware).state, WARE::waiting);
    EXPECT_EQ(+Ware(ware).next_flag, d);
    // The ware now goes to the store at d, not back to the building that ordered it, which it can
    // no longer reach.
    EXPECT_EQ(world->wares->GetTarget(ware), d);
    EXPECT_EQ(Request(Ware(ware).request).kind, REQUEST_POOL::kind_served);
}

TEST_F(WareTransitTest, DroppedFlagLetsItsWaresGoAndUncountsThem)
{
    // The ware lies at a but its taker stands at c, so removing a must also take back an order at
    // a building beyond the removed flag.
    const uint16_t taker = PutBuilding(c, TAKER_TYPE);
    const uint16_t ware = OrderedBy(taker);
    const uint16_t request = Ware(ware).request;
    AddPlayerWares(0, INPUT_WARE, 3);
    ASSERT_TRUE(world->wares->PutWareOnFlag(a, ware));
    world->RemoveFlag(a, 1, 1);
    EXPECT_FALSE(world->wares->IsInUse(ware));
    EXPECT_FALSE(world->requests->IsInUse(request));
    EXPECT_EQ(+Building(taker).ordered_total, 0);
    // One of the three counted wares is lost with the flag, which leaves 2. A delivery to a
    // production building, by contrast, leaves the count alone.
    EXPECT_EQ(GetPlayerWareCount(0, INPUT_WARE), 2);
}

}  // namespace
