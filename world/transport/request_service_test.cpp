// Transport requests: their first priorities, the 16-step pass that ages
// and serves the most urgent ones, the construction-ware reserve and the
// 240-step orders of buildings.
#include <gtest/gtest.h>

#include <vector>

#include "world/messages/message_system.h"
#include "world/players/player_stats.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/request_pool.h"
#include "world/transport/construction_reserve.h"
#include "world/transport/economy_test_fixture.h"
#include "world/transport/store_searches.h"

namespace {


// Drives the request pool in a small world with three flags, a, b and c, joined by the roads ab
// and bc, and checks the priorities, flags and records left behind. The fixture removes the roads'
// own requests first, so the tests start with an empty pool and can rely on request indices and
// counts. Most tests set up stores, sites or buildings, create requests and then run a pass; some
// call a single step such as ServeFigure or FindWorkerSource to keep the list out of the way.
// Priorities are often written straight into the record after creation, because creation sets its
// own.
class RequestServiceTest : public ECONOMY_TEST {
protected:
    void SetUp() override
    {
        ECONOMY_TEST::SetUp();
        // The roads' own carrier requests would take places in the list.
        for (const uint16_t road : {ab, bc}) {
            world->requests->Free(Road(road).request);
            // The link is cleared too, since serving a water carrier looks for the road that names
            // the request's index, and a freed index can be handed out again.
            Road(road).request = 0xFFFF;
        }
    }

    /** Open requests of ware 1 at the flag, counted. */
    int OpenWareRequests(uint16_t flag, uint8_t ware) const
    {
        int count = 0;
        for (uint16_t i = 0; i < world->requests->GetCapacity(); ++i) {
            // A served request changes its kind and drops out of this count, so the tests see only
            // what is still waiting.
            if (world->requests->IsInUse(i) && Request(i).flag == flag && Request(i).kind == REQUEST_POOL::kind_ware &&
                Request(i).what == ware)
                ++count;
        }
        return count;
    }
};

TEST_F(RequestServiceTest, WareRequestsStartAtTheOwnersValues)
{
    Settings().site_priority[1] = 33;
    Settings().input_priority[10][4] = 44;
    PutSite(b, 5);
    PutBuilding(c, 10);
    struct CASE {
        uint16_t flag;
        uint8_t ware;
        uint8_t priority;
    };
    // Flag a has no building and gets the default 10, b has a site and takes the site value 33,
    // and c has a complete building of type 10 and takes its input value 44.
    for (const CASE& test : {CASE{a, 4, 10}, CASE{b, 1, 33}, CASE{c, 4, 44}}) {
        SCOPED_TRACE(test.flag);
        const uint16_t open = world->requests->CreateWareRequest(test.flag, test.ware, REQUEST_POOL::origin_ordinary);
        EXPECT_EQ(+Request(open).priority, test.priority);
        EXPECT_EQ(+Request(open).kind, REQUEST_POOL::kind_ware);
        EXPECT_EQ(+Request(open).purpose, REQUEST_POOL::purpose_ware);
        const uint16_t ware = world->wares->Create(0xFFFF, WARE::waiting, test.ware);
        // The request for an existing ware starts at the same value, as the origin is ordinary and
        // no garrison is involved; only the full rules could make the two differ.
        const uint16_t served = world->requests->CreateForWare(test.flag, ware, REQUEST_POOL::origin_ordinary);
        EXPECT_EQ(+Request(served).priority, test.priority);
        EXPECT_EQ(+Request(served).kind, REQUEST_POOL::kind_served);
        EXPECT_EQ(+Request(served).assigned, ware);
        EXPECT_EQ(+Ware(ware).request, served);
    }
}

TEST_F(RequestServiceTest, TwentyOfTwentyFiveEqualRequestsAreListedAndFailingOnesMakeRoom)
{
    for (int i = 0; i < 25; ++i) {
        const uint16_t request = world->requests->CreateWareRequest(c, 4, REQUEST_POOL::origin_ordinary);
        // The checks below use the loop counter as the request's index, so the test stops if the
        // pool hands out anything else.
        ASSERT_EQ(request, i);
        Request(request).priority = 50;
    }
    // All 25 are aged to 51. The first twenty fill the list, find no store and fall to 11; the
    // last five are not above 51, take no place and stay there.
    world->requests->Tick16();
    for (uint16_t i = 0; i < 25; ++i)
        EXPECT_EQ(+Request(i).priority, i < 20 ? 11 : 51) << i;
    for (size_t place = 0; place < REQUEST_POOL::best_count; ++place)
        EXPECT_EQ(world->requests->GetBest(place), place) << place;

    // Requests 0 to 19 are now at 12 and fill the list again. Request 20 arrives at 52 and takes
    // place 0, then 21 takes place 1, and so on up to 24 at place 4.
    world->requests->Tick16();
    // The first five places, the first among the equal lowest, go to the
    // five requests that waited.
    for (size_t place = 0; place < 5; ++place)
        EXPECT_EQ(world->requests->GetBest(place), 20 + place) << place;
    EXPECT_EQ(world->requests->GetBest(5), 5);
    // Request 20 was aged from 51 to 52, served without success and lowered by 40.
    EXPECT_EQ(+Request(20).priority, 12);
    EXPECT_EQ(+Request(5).priority, 0) << "failed again: 12 - 40 stops at 0";
    EXPECT_EQ(+Request(0).priority, 12) << "not served this time, only aged";
}

TEST_F(RequestServiceTest, EachMoreUrgentRequestTakesTheLowestPlaceLeftByTheOnesBefore)
{
    // Twenty listed at 50 but places 7 and 3 lower; three more urgent ones
    // come after, then one too low to be listed.
    const uint8_t priorities[24] = {50, 50, 50, 20, 50, 50, 50, 10, 50, 50, 50, 50,
                                    50, 50, 50, 50, 50, 50, 50, 50, 60, 60, 60, 5};
    for (uint16_t i = 0; i < 24; ++i) {
        const uint16_t request = world->requests->CreateWareRequest(c, 4, REQUEST_POOL::origin_ordinary);
        ASSERT_EQ(request, i);
        Request(request).priority = priorities[i];
    }
    world->requests->Tick16();
    std::vector<uint16_t> listed;
    for (size_t place = 0; place < REQUEST_POOL::best_count; ++place)
        listed.push_back(world->requests->GetBest(place));
    // After ageing, place 7 holds 11, place 3 holds 21 and the rest hold 51. Request 20 at 61
    // takes place 7, request 21 takes place 3, and request 22 takes place 0, the first of the
    // places left at 51. Request 23 comes to 6 and beats none of them.
    const std::vector<uint16_t> expected = {22, 1, 2, 21, 4, 5, 6, 20, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(+Request(23).priority, 6) << "aged, never listed";
    EXPECT_EQ(+Request(0).priority, 51) << "pushed out of the list, aged only";
}

TEST_F(RequestServiceTest, BusyStoreRaisesByFiveBeforeTheFall)
{
    uint16_t store = 0;
    const uint16_t building = PutStore(a, &store);
    Store(store).ware_counts[4] = 1;
    // The store has the ware, but with its door not free it reports busy instead of sending.
    Building(building).state &= static_cast<uint16_t>(~building_state::door_free);
    // 50 is aged to 51, raised to 56 and lowered to 16. 95 is aged to 96, stops at 100 instead of
    // 101 and is lowered to 60, so the second pair shows that the cap applies before the fall.
    for (const auto& [start, end] : {std::pair<uint8_t, uint8_t>{50, 16}, {95, 60}}) {
        const uint16_t request = world->requests->CreateWareRequest(c, 4, REQUEST_POOL::origin_ordinary);
        Request(request).priority = start;
        world->requests->Tick16();
        EXPECT_EQ(+Request(request).priority, end) << +start;
        EXPECT_EQ(+Request(request).kind, REQUEST_POOL::kind_ware);
        uint16_t freed = request;
        // Freed so that the next round serves its own request alone.
        world->requests->Free(freed);
    }
    // A busy attempt takes nothing out of the store.
    EXPECT_EQ(+Store(store).ware_counts[4], 1);
}

TEST_F(RequestServiceTest, FigureRequestWithoutAStoreEndsAtZeroOrGoes)
{
    // There is no building at c, so neither the harbour move nor the harbour exception for jobs 21
    // and 27 comes into play.
    const uint16_t worker = world->requests->CreateWorkerRequest(c, 5, REQUEST_POOL::purpose_worker, 0);
    const uint16_t scout = world->requests->CreateWorkerRequest(c, 21, REQUEST_POOL::purpose_worker, 0);
    const uint16_t explorer = world->requests->CreateWorkerRequest(c, 27, REQUEST_POOL::purpose_worker, 0);
    const uint16_t water = world->requests->CreateWorkerRequest(a, REQUEST_POOL::job_water_carrier,
                                                                REQUEST_POOL::purpose_road, 0);
    // The request moves to the other end only if the road names it, so the link is set by hand
    // here.
    Road(ab).request = water;
    world->requests->Tick16();
    EXPECT_EQ(+Request(worker).priority, 0);
    EXPECT_EQ(+Request(worker).kind, REQUEST_POOL::kind_figure);
    EXPECT_FALSE(world->requests->IsInUse(scout));
    EXPECT_FALSE(world->requests->IsInUse(explorer));
    EXPECT_EQ(+Request(water).flag, b) << "the next attempt searches from the road's other end";
    EXPECT_EQ(+Request(water).priority, 0);
}

TEST_F(RequestServiceTest, WorkerSourceStandsInWithRanksAndTools)
{
    uint16_t store = 0;
    PutStore(a, &store);
    struct CASE {
        uint8_t job;
        uint8_t supplied;  // 255: none
    };
    // The store gets one each of jobs 22, 26 and 0 and one of ware 19. Job 5 is not among them, so
    // its request can only be met by a substitute.
    Store(store).job_counts[22] = 1;
    Store(store).job_counts[26] = 1;
    Store(store).job_counts[0] = 1;
    Store(store).ware_counts[19] = 1;
    // Job 24 is absent and is met by 26, while 22 is present and stays as it is. Job 5 is found
    // and keeps its number, and neither 1 nor 29 can be supplied.
    for (const CASE& test : {CASE{24, 26}, CASE{22, 22}, CASE{5, 5}, CASE{1, 255}, CASE{29, 255}}) {
        SCOPED_TRACE(+test.job);
        const uint16_t request = world->requests->CreateWorkerRequest(c, test.job, REQUEST_POOL::purpose_worker, 0);
        // If no request could be made for the job, the case counts as one without a source.
        const uint16_t source = world->requests->IsInUse(request) ? FindWorkerSource(request, 250, 7) : 0xFFFF;
        EXPECT_EQ(source != 0xFFFF, test.supplied != 255);
        if (test.supplied != 255) {
            // The search writes the job it settled on back into the request, so the result is read
            // from there.
            EXPECT_EQ(+Request(request).what, test.supplied);
        }
        uint16_t freed = request;
        world->requests->Free(freed);
    }
    // With job 22 gone, its request has to move up to 26, the one left of the two jobs stocked
    // above.
    Store(store).job_counts[22] = 0;
    const uint16_t rank_0 = world->requests->CreateWorkerRequest(c, 22, REQUEST_POOL::purpose_worker, 0);
    EXPECT_NE(FindWorkerSource(rank_0, 250, 7), 0xFFFF);
    EXPECT_EQ(+Request(rank_0).what, 26) << "the lowest rank present";
}

TEST_F(RequestServiceTest, ServingASitesBuilderOrdersItsConstructionWares)
{
    uint16_t store = 0;
    const uint16_t store_building = PutStore(a, &store);
    Store(store).job_counts[REQUEST_POOL::job_builder] = 1;
    // Type 27 needs 3 of ware 1 and 5 of ware 2; the builder is not there.
    const uint16_t site = PutBuilding(c, 27, building_state::site);
    constexpr uint8_t purpose_builder = 2;
    const uint16_t builder =
        world->requests->CreateWorkerRequest(c, REQUEST_POOL::job_builder, purpose_builder, REQUEST_POOL::origin_ordinary);
    // Creating the builder's request orders nothing yet; the wares come only when it is served.
    ASSERT_EQ(OpenWareRequests(c, 1) + OpenWareRequests(c, 2), 0);
    // Served directly, without the ageing and listing of a full pass.
    world->requests->ServeFigure(builder);
    EXPECT_EQ(+Request(builder).kind, REQUEST_POOL::kind_served);
    EXPECT_EQ(Store(store).job_counts[REQUEST_POOL::job_builder], 0);
    EXPECT_EQ(OpenWareRequests(c, 1), 3);
    EXPECT_EQ(OpenWareRequests(c, 2), 5);
    // 3 and 5 requests, each counted once at the site.
    EXPECT_EQ(+Building(site).ordered_total, 8);

    // A worker for a site is no builder: it orders nothing.
    Building(store_building).SetState(building_state::door_free);
    Store(store).job_counts[5] = 1;
    const uint16_t worker = world->requests->CreateWorkerRequest(c, 5, REQUEST_POOL::purpose_worker, 0);
    // Left at 8, the total alone would stop the ordering, and the check below would pass for a
    // builder too. At 0 only the job can be the reason.
    Building(site).ordered_total = 0;
    world->requests->ServeFigure(worker);
    EXPECT_EQ(+Request(worker).kind, REQUEST_POOL::kind_served);
    // These are the three from the builder's turn; the worker added none.
    EXPECT_EQ(OpenWareRequests(c, 1), 3);
    EXPECT_EQ(+Building(site).ordered_total, 0);
}

TEST_F(RequestServiceTest, ReserveKeepsTheLastConstructionWaresForOneSawmillSite)
{
    SetPlayers(0);
    MESSAGE_SYSTEM messages;
    uint16_t store = 0;
    const uint16_t source = PutStore(a, &store);
    // Ware 1 is short from the start and ware 2 is not, so the first calls show that the stock of
    // the ware decides when the reserve begins.
    Store(store).ware_counts[1] = 2;
    Store(store).ware_counts[2] = 5;
    AddPlayerBuilding(0, 0, 1);
    const uint16_t first_site = PutSite(b, 5);
    const uint16_t d = Flag(14, ROW);
    const uint16_t second_site = PutSite(d, 5);
    const uint16_t e = Flag(18, ROW);
    const uint16_t woodcutter_site = PutSite(e, 0);
    PLAYER_STATS& stats = PLAYER_STATISTICS[0];

    // The answer is true when the ware must be held back. The call also changes the player's
    // reserve and sends messages, so the order of the checks in this test matters.
    EXPECT_FALSE(ConstructionWareReserve(3, first_site, source)) << "only wares 1 and 2 are kept";
    EXPECT_FALSE(ConstructionWareReserve(2, first_site, source)) << "5 of ware 2 is more than a sawmill needs";
    EXPECT_FALSE(messages.HasMessageOfKind(8, 0));
    // The call that starts the reserve refuses even the site that will get it. It sends the
    // message of kind 8 and sets the flag, but it lets no ware go.
    EXPECT_TRUE(ConstructionWareReserve(1, first_site, source));
    EXPECT_TRUE(messages.HasMessageOfKind(8, 0));
    EXPECT_EQ(+stats.reserve_flag, 1);

    // The same call again now picks this site as the reserved one and lets the ware pass.
    EXPECT_FALSE(ConstructionWareReserve(1, first_site, source));
    EXPECT_EQ(+stats.reserved_site_type_5, first_site);
    // Once the reserve is on, ware 2 is held back as well, although its stock of 5 did not start
    // it: the reserved site gets it and the other sites do not.
    EXPECT_FALSE(ConstructionWareReserve(2, first_site, source));
    EXPECT_TRUE(ConstructionWareReserve(1, second_site, source));
    EXPECT_TRUE(ConstructionWareReserve(2, woodcutter_site, source)) << "the player has a woodcutter";

    // The reserved site goes: the reserve passes to the next one.
    world->buildings->Destroy(first_site);
    // The second site was refused before; with the reserved one destroyed, it takes over on its
    // next call.
    EXPECT_FALSE(ConstructionWareReserve(1, second_site, source));
    EXPECT_EQ(+stats.reserved_site_type_5, second_site);

    // A finished building of type 5 ends the reserve. The next call notices it, sends the message
    // of kind 9, clears the flag and lets even the site refused above have the ware.
    AddPlayerBuilding(0, 5, 1);
    EXPECT_FALSE(messages.HasMessageOfKind(9, 0));
    EXPECT_FALSE(ConstructionWareReserve(1, woodcutter_site, source));
    EXPECT_TRUE(messages.HasMessageOfKind(9, 0));
    EXPECT_EQ(+stats.reserve_flag, 0);
}

TEST_F(RequestServiceTest, BuildingWithTwoInputsOrdersOneWareAtATime)
{
    const uint16_t mill = PutBuilding(c, 7);  // inputs 4 and 9, 6 each
    // Both slots are empty, and the tie goes to slot 0.
    world->requests->Tick240();
    EXPECT_EQ(Building(mill).GetOrdered(0), 1);
    EXPECT_EQ(OpenWareRequests(c, 4), 1);
    // The order counts as held, so the slots stand at 1 and 0 and the second is now the lowest.
    world->requests->Tick240();
    EXPECT_EQ(Building(mill).GetOrdered(1), 1) << "an empty slot without order orders anyway";
    EXPECT_EQ(OpenWareRequests(c, 9), 1);
    // Both slots stand at 1 through their orders alone. The lowest is no longer 0 and orders are
    // open, so this pass adds nothing.
    world->requests->Tick240();
    EXPECT_EQ(+Building(mill).ordered_total, 2) << "both slots wait for their order";
    EXPECT_EQ(OpenWareRequests(c, 4) + OpenWareRequests(c, 9), 2);
    for (uint8_t slot = 0; slot < 2; ++slot) {
        // Both orders arrive and become stock. The slots still hold 1 each, but no order is open
        // any more, so the next pass orders again, and the tie goes to slot 0.
        Building(mill).OrderArrived(slot);
        Building(mill).AddInput(slot);
    }
    world->requests->Tick240();
    EXPECT_EQ(Building(mill).GetOrdered(0), 1);
    EXPECT_EQ(+Building(mill).ordered_total, 1);
}

TEST_F(RequestServiceTest, FullSlotOrNoWorkOrdersNothing)
{
    const uint16_t full = PutBuilding(c, 10);  // input 4, capacity 6
    // The slot is filled to its capacity of 6, which leaves this building without a slot to
    // choose.
    for (int i = 0; i < 6; ++i)
        Building(full).AddInput(0);
    const uint16_t stopped = PutBuilding(b, 10, building_state::complete | building_state::stopped);
    const uint16_t site = PutSite(a, 10);
    world->requests->Tick240();
    // The pool can be expected to be empty only because the fixture removed the roads' requests.
    EXPECT_EQ(world->requests->GetCount(), 0u);
    EXPECT_EQ(Building(full).ordered_total + Building(stopped).ordered_total + Building(site).ordered_total, 0);
}

}  // namespace

namespace {

TEST_F(RequestServiceTest, DroppedPlayerRequestIsForgottenByTheFigureAtTheDoor)
{
    const uint16_t sent = world->requests->CreateWorkerRequest(c, 5, REQUEST_POOL::purpose_worker,
                                                               REQUEST_POOL::origin_player);
    const uint16_t other = world->requests->CreateWorkerRequest(b, 5, REQUEST_POOL::purpose_worker,
                                                                REQUEST_POOL::origin_player);
    const uint16_t leaving = PutFigure(FIGURE::at_door, 20, 20, 5);
    const uint16_t staying = PutFigure(FIGURE::at_door, 21, 20, 5);
    for (const auto& [figure, request] : {std::pair{leaving, sent}, std::pair{staying, other}}) {
        // Byte 12 holds the figure's action and the word at 13 the index of its request. Dropping
        // the request must clear that word, or the figure would go on naming a freed record.
        Figure(figure).SetByte(12, 3);
        Figure(figure).SetWord(13, request);
        Request(request).kind = REQUEST_POOL::kind_served;
        Request(request).assigned = figure;
    }
    world->requests->DropAtFlag(c);
    EXPECT_FALSE(world->requests->IsInUse(sent));
    EXPECT_EQ(Figure(leaving).GetWord(13), 0xFFFF);
    // Only requests at the given flag are dropped, so the one at b and the figure that names it
    // keep each other.
    EXPECT_TRUE(world->requests->IsInUse(other));
    EXPECT_EQ(Figure(staying).GetWord(13), other);
}

}  // namespace

namespace {

TEST_F(RequestServiceTest, UnservedRequestAtAHarbourMovesToTheNextHarbourOverWater)
{
    // Turns a store into a harbour. The building and the harbour record have to name each other,
    // because the request goes from the building to its record and the pool goes back to a flag.
    const auto harbour_at = [this](uint16_t flag, uint8_t region) {
        const uint16_t building = PutStore(flag);
        Building(building).type = building_type::harbour;
        const uint16_t harbour = world->harbours->CreateRecord();
        *world->harbours->GetRecord(harbour) = HARBOUR{};
        HARBOUR& record = *world->harbours->GetRecord(harbour);
        record.building = building;
        // Only side 4 touches water. The other sides are 255 in every harbour made here, and the
        // check on c and b below shows that an equal 255 does not connect two harbours.
        for (uint8_t& side : record.water_regions)
            side = 255;
        record.water_regions[4] = region;
        // The harbour's index is spread over two input slots with the high byte 0, which is enough
        // for an index below 256.
        Building(building).input_slots[2] = static_cast<uint8_t>(harbour);
        Building(building).input_slots[3] = 0;
        return harbour;
    };
    // The records are made in the order c, b, a. From c the search therefore passes b, which lies
    // on other water, to reach a, and from a it has to start over to find c.
    const uint16_t at_c = harbour_at(c, 3);
    const uint16_t at_b = harbour_at(b, 4);
    EXPECT_FALSE(world->harbours->AreConnected(at_c, at_b)) << "other water";
    EXPECT_EQ(world->harbours->NextConnectedHarbourFlag(at_c), c) << "none connected: its own flag";
    const uint16_t at_a = harbour_at(a, 3);
    EXPECT_TRUE(world->harbours->AreConnected(at_c, at_a));
    EXPECT_EQ(world->harbours->NextConnectedHarbourFlag(at_c), a);
    EXPECT_EQ(world->harbours->NextConnectedHarbourFlag(at_a), c) << "wrapping around";

    // The harbours stock neither ware 4 nor job 5, so both requests fail in every pass and move
    // on. Their priority falls to the bottom, but with two requests in the list they are still
    // tried each time.
    const uint16_t ware = world->requests->CreateWareRequest(c, 4, REQUEST_POOL::origin_ordinary);
    const uint16_t worker = world->requests->CreateWorkerRequest(c, 5, REQUEST_POOL::purpose_worker, 0);
    world->requests->Tick16();
    EXPECT_EQ(+Request(ware).flag, a);
    EXPECT_EQ(+Request(worker).flag, a);
    world->requests->Tick16();
    EXPECT_EQ(+Request(ware).flag, c) << "and back over the water";
    // The request is back at c by now. With a in other hands, the next harbour from c is c itself,
    // so the flag does not change.
    world->harbours->GetRecord(at_a)->owner = 1;
    world->requests->Tick16();
    EXPECT_EQ(+Request(ware).flag, c) << "another owner's harbour is not connected";
}

}  // namespace
