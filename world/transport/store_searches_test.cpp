// The searches for a store that gives a ware or figure, for the building
// that takes a ware best and for a store that takes a figure back.
#include <gtest/gtest.h>

#include <vector>

#include "world/pools/harbour_pool.h"
#include "world/transport/economy_test_fixture.h"
#include "world/transport/store_searches.h"

namespace {

// Sets up small road networks, places stores, sites and other buildings at their flags and checks
// which building each search picks. Many cases run on the fixture's flags a, b and c, with b as
// the near candidate and c as the far one, so that one changed value decides the winner. Two side
// effects are checked as well: where a search leaves MAP_CURSOR, and which harbour a request waits
// on. The tests that loop over a table of cases take down the building at b after each row, so the
// next row starts from the same map.
constexpr uint8_t WARE = 4;  // an input of types 7, 8, 10 and 17

class StoreSearchesTest : public ECONOMY_TEST {
protected:
    /** The building at the flag goes, with its store. */
    void RemoveBuildingAt(uint16_t flag)
    {
        uint16_t building = FlagRecord(flag).GetBuilding();
        // The node to clear is wherever GetBuilding left MAP_CURSOR, so nothing that moves the
        // cursor may come between the two calls.
        SetNodeObject(MAP_CURSOR.x, MAP_CURSOR.y, 0);
        if (Building(building).type == building_type::storehouse) {
            // The store's index is kept in the building's record, so it must be read and the store
            // freed before the building's record goes.
            uint16_t store = Building(building).GetStore();
            world->stores->Free(store);
        }
        world->buildings->FreeRecord(building);
    }
};

TEST_F(StoreSearchesTest, AcceptorScoresDemandStoresAndDistance)
{
    // Each road costs 4 steps + load 10 + 1: b is 15 from a, c 30.
    enum AT_B { NOTHING, MILL, STORE_AT_B };
    // The expected winner is named by its place, because the record indices are known only once
    // the buildings stand; the loop turns it into an index.
    enum WINNER { NOBODY, AT_B_WINS, AT_C_WINS };
    struct CASE {
        const char* name;
        AT_B at_b;
        uint8_t s10, s28, s29;  // the store at c
        bool stopped;
        bool sent_out;
        uint8_t ware;
        WINNER winner;
    };
    // The balance rows follow one sum: five points for each unit the store at c is short of the
    // average of the other two wares. With s28 = 4 and s29 = 6 the average is 5, so with s10 = 0
    // ware 10 is short by 5 and gains 25: 27 points against 4 for the store at b.
    const std::vector<CASE> cases = {
        {"demand 62 - 1 beats the store's 5 - 3", MILL, 0, 0, 0, false, false, WARE, AT_B_WINS},
        {"no taker but the store", NOTHING, 0, 0, 0, false, false, WARE, AT_C_WINS},
        {"a stopped store takes nothing", NOTHING, 0, 0, 0, true, false, WARE, NOBODY},
        {"a sent-out ware is not taken back", NOTHING, 0, 0, 0, false, true, WARE, NOBODY},
        {"ware 10 short by 5: 5 + 25 - 3 beats 5 - 1", STORE_AT_B, 0, 4, 6, false, false, 10, AT_C_WINS},
        {"ware 10 short by 2: 5 + 10 - 3 beats 5 - 1", STORE_AT_B, 0, 2, 2, false, false, 10, AT_C_WINS},
        {"ware 28 in balance: 5 - 3 loses to 5 - 1", STORE_AT_B, 4, 4, 4, false, false, 28, AT_B_WINS},
        {"ware 29 above the others: no balance", STORE_AT_B, 0, 0, 6, false, false, 29, AT_B_WINS},
    };
    uint16_t store = 0;
    const uint16_t at_c = PutStore(c, &store);
    for (const CASE& test : cases) {
        SCOPED_TRACE(test.name);
        uint16_t at_b = 0xFFFF;
        if (test.at_b == MILL)
            at_b = PutBuilding(b, 10);
        else if (test.at_b == STORE_AT_B)
            at_b = PutStore(b);
        // The store at c stays for all rows, so its counts and both flags are written in every
        // row, false included; otherwise the stopped row would spoil those after it.
        STORE& s = Store(store);
        s.ware_counts[10] = test.s10;
        s.ware_counts[28] = test.s28;
        s.ware_counts[29] = test.s29;
        s.SetAllWareStop(test.stopped);
        s.SetAllWareSendOut(test.sent_out);
        const uint16_t expected = test.winner == AT_B_WINS ? at_b : test.winner == AT_C_WINS ? at_c : 0xFFFF;
        EXPECT_EQ(FindBestAcceptor(a, 245, test.ware), expected);
        if (at_b != 0xFFFF)
            RemoveBuildingAt(b);
    }
}

TEST_F(StoreSearchesTest, AcceptorsAreSitesForConstructionWaresAndBuildingsWhoseTypeTakesTheWare)
{
    // One building at b (15 from a), nothing else; ware 1 is a construction
    // ware and no input of types 7 or 10, ware 4 an input of both.
    enum KIND { SITE, MILL, BAKERY };
    struct CASE {
        const char* name;
        KIND kind;
        uint8_t ware;
        bool taken;
    };
    const CASE cases[] = {
        {"a site takes a construction ware", SITE, 1, true},
        {"a site takes nothing else", SITE, WARE, false},
        {"a mill takes its input", MILL, WARE, true},
        {"a mill takes no construction ware", MILL, 1, false},
        {"type 7 takes its input too", BAKERY, WARE, true},
    };
    // Only one building stands on the map in each row, so these values need not beat a rival; the
    // rows test whether the ware is taken at all.
    Settings().site_priority[1] = 50;
    Settings().input_priority[7][WARE] = 80;
    Settings().input_priority[10][WARE] = 80;
    for (const CASE& test : cases) {
        SCOPED_TRACE(test.name);
        const uint16_t at_b = test.kind == SITE ? PutSite(b, 10) : PutBuilding(b, test.kind == MILL ? 10 : 7);
        EXPECT_EQ(FindBestAcceptor(a, 245, test.ware), test.taken ? at_b : 0xFFFF);
        RemoveBuildingAt(b);
    }
}

TEST_F(StoreSearchesTest, AnAcceptorSearchLeavesTheCursorAtTheDoorOfTheLastFlagOffered)
{
    // c is offered last. Whether nothing stands there, a site (which takes
    // no ware but a construction ware, so its door is not read), or a mill
    // whose full slot refuses the ware (its door is read), the cursor ends
    // at c's door.
    MAPPOS door(10, ROW, MAP_SIZE.width, MAP_SIZE.height);
    door.Step(DIR_BUILDING_OF_FLAG);
    enum AT_C { NOTHING, SITE, FULL_MILL };
    for (const AT_C at_c : {NOTHING, SITE, FULL_MILL}) {
        SCOPED_TRACE(at_c);
        if (at_c == SITE)
            PutSite(c, 10);
        if (at_c == FULL_MILL) {
            const uint16_t mill = PutBuilding(c, 10);
            // Six units fill slot 0, the slot of ware 4 in type 10. With five the mill would still
            // take a ware, as the next test shows.
            for (int i = 0; i < 6; ++i)
                Building(mill).AddInput(0);
        }
        // The cursor is moved away first, so that a position left by the previous round cannot
        // pass for this round's result.
        MAP_CURSOR.Set(0, 0);
        EXPECT_EQ(FindBestAcceptor(a, 245, WARE), 0xFFFF);
        EXPECT_EQ(MAP_CURSOR.x, door.x);
        EXPECT_EQ(MAP_CURSOR.y, door.y);
        if (at_c != NOTHING)
            RemoveBuildingAt(c);
    }
}

TEST_F(StoreSearchesTest, DemandBelowTheDistanceStillScoresOne)
{
    const uint16_t d = Flag(20, ROW);
    const uint16_t far = Flag(30, ROW);
    RoadEast(c, d);
    RoadEast(d, far);  // a to far: 15 + 15 + 21 + 21 = 72
    const uint16_t mill = PutBuilding(far, 10);
    Settings().input_priority[10][WARE] = 0;
    // A demand of 4 less 72 / 10 = 7 would be -3. The score is held at 1 instead, so a reachable
    // building with room left still beats no taker at all.
    for (int i = 0; i < 5; ++i)
        Building(mill).AddInput(0);  // demand (0 - 83 + 100) / 4 = 4, below 72 / 10
    EXPECT_EQ(FindBestAcceptor(a, 245, WARE), mill);
    EXPECT_EQ(FindBestAcceptor(a, 60, WARE), 0xFFFF) << "beyond the limit";
    Building(mill).AddInput(0);
    EXPECT_EQ(FindBestAcceptor(a, 245, WARE), 0xFFFF) << "a full slot takes nothing";
}

TEST_F(StoreSearchesTest, TenthCandidateEndsTheSearch)
{
    // Flags two nodes apart, 13 apart each: nine weak takers (25 - cost /
    // 10) before a strong one (100 - 13).
    constexpr uint16_t LINE = ROW + 10;
    std::vector<uint16_t> flags;
    // Eleven flags at x = 2, 4 and so on to 22. The last is ten roads from the first, at cost 130,
    // well within the limit of 245, so distance does not keep it out and only the candidate count
    // can.
    for (uint16_t x = 2; x <= 22; x += 2) {
        flags.push_back(Flag(x, LINE));
        if (flags.size() > 1)
            RoadEast(flags[flags.size() - 2], flags.back());
    }
    Settings().input_priority[10][WARE] = 0;
    Settings().input_priority[7][WARE] = 100;
    for (size_t i = 1; i <= 9; ++i)
        PutBuilding(flags[i], 10);
    const uint16_t strong = PutBuilding(flags[10], 7);
    EXPECT_EQ(FindBestAcceptor(flags[0], 245, WARE), strong) << "the tenth candidate is still scored";
    // A mill at the start flag is met first, at cost 0, and scores 25. It pushes the strong
    // building to eleventh place, so the 87 points there are not seen and 25 beats the 24 of the
    // next mill.
    const uint16_t start = PutBuilding(flags[0], 10);
    EXPECT_EQ(FindBestAcceptor(flags[0], 245, WARE), start) << "the strong one would be the eleventh";
}

TEST_F(StoreSearchesTest, WareSourceIsTheNearestStoreHoldingTheWareButNotTheRequestsOwn)
{
    uint16_t own = 0;
    uint16_t near = 0;
    uint16_t far = 0;
    PutStore(a, &own);
    const uint16_t near_building = PutStore(b, &near);
    const uint16_t far_building = PutStore(c, &far);
    // The request's own store holds the ware at distance 0, so the first search proves that it is
    // passed over, and that the empty store at b is too.
    Store(own).ware_counts[WARE] = 1;
    Store(far).ware_counts[WARE] = 1;
    const uint16_t request = world->requests->CreateWareRequest(a, WARE, REQUEST_POOL::origin_ordinary);
    EXPECT_EQ(FindWareSource(request, 250), far_building);
    Store(near).ware_counts[WARE] = 1;
    EXPECT_EQ(FindWareSource(request, 250), near_building);
    Building(near_building).state &= static_cast<uint16_t>(~building_state::complete);
    EXPECT_EQ(FindWareSource(request, 250), far_building) << "a store not complete gives nothing";
    // The store at b is within 20, at cost 15, but still incomplete, and the one at c costs 30, so
    // neither can serve.
    EXPECT_EQ(FindWareSource(request, 20), 0xFFFF) << "beyond the limit";

    Building(near_building).state |= building_state::complete;
    // The store at a is closed to all jobs so that it cannot be the answer itself. Job 5 is then
    // refused at b and goes on to c, while job 6 still stops at b.
    Store(own).SetAllJobStop(true);
    Store(near).ToggleJobStop(5);
    EXPECT_EQ(FindStoreTakingJob(a, 250, 5), far_building);
    EXPECT_EQ(FindStoreTakingJob(a, 250, 6), near_building);
    Store(far).ToggleJobStop(5);
    EXPECT_EQ(FindStoreTakingJob(a, 250, 5), 0xFFFF);
}

TEST_F(StoreSearchesTest, StoreFoundPastAFreedStoreRecordAndCursorLeftAtTheLastFlagOffered)
{
    // The store record freed first leaves a gap the stores' flags are listed
    // across; flags 0-63 and 64-127 share their quick-test bits.
    std::vector<uint16_t> spare;
    // Spare flags use up indices until the next one placed gets 64 + c, which shares c's
    // quick-test bit. They lie in rows of 14, on every second column and row, away from the road
    // under test.
    while (world->flags->GetHighest() < 64 + c - 1) {
        const auto n = static_cast<uint16_t>(spare.size());
        spare.push_back(Flag(static_cast<uint16_t>(2 + 2 * (n % 14)), static_cast<uint16_t>(ROW + 4 + n / 14 * 2)));
    }
    const uint16_t d = Flag(14, ROW);
    ASSERT_EQ(d, 64 + c);
    RoadEast(c, d);
    // This store is made first, so the one at d gets a later record. Removing it leaves the free
    // record in front that the search has to step over.
    PutStore(b);
    uint16_t held = 0;
    const uint16_t store_at_d = PutStore(d, &held);
    RemoveBuildingAt(b);
    ASSERT_GT(held, 0);
    Store(held).ware_counts[WARE] = 1;
    // The building at c has no store, but its flag shares the quick-test bit with d, where a store
    // stands. The search must not take that bit alone as proof of a store.
    PutBuilding(c, 10);
    const uint16_t request = world->requests->CreateWareRequest(a, WARE, REQUEST_POOL::origin_ordinary);
    EXPECT_EQ(FindWareSource(request, 250), store_at_d);

    // A search that finds nothing leaves MAP_CURSOR at the door of the last
    // flag it offered, whether a store stands there or not.
    Store(held).ware_counts[WARE] = 0;
    MAPPOS door(14, ROW, MAP_SIZE.width, MAP_SIZE.height);
    door.Step(DIR_BUILDING_OF_FLAG);
    // The round with the store has to come first, since the other one removes it. The store holds
    // none of the ware by now, so both rounds find nothing.
    for (const bool store_last : {true, false}) {
        SCOPED_TRACE(store_last ? "a store at the last flag" : "no store at the last flag");
        if (!store_last)
            RemoveBuildingAt(d);
        MAP_CURSOR.Set(0, 0);
        EXPECT_EQ(FindWareSource(request, 250), 0xFFFF);
        EXPECT_EQ(MAP_CURSOR.x, door.x);
        EXPECT_EQ(MAP_CURSOR.y, door.y);
    }
}

}  // namespace

namespace {

TEST_F(StoreSearchesTest, RequestNoStoreServesWaitsOnTheFirstHarbourMet)
{
    uint16_t harbour_store = 0;
    const uint16_t harbour_building = PutStore(b, &harbour_store);
    Building(harbour_building).type = building_type::harbour;
    const uint16_t harbour = world->harbours->CreateRecord();
    *world->harbours->GetRecord(harbour) = HARBOUR{};
    world->harbours->GetRecord(harbour)->building = harbour_building;
    // Slot 2 takes the harbour's index cut to one byte and slot 3 is cleared, so the link holds
    // for an index below 256.
    Building(harbour_building).input_slots[2] = static_cast<uint8_t>(harbour);
    Building(harbour_building).input_slots[3] = 0;
    PutBuilding(c, 10);

    const uint16_t ware_request = world->requests->CreateWareRequest(c, WARE, REQUEST_POOL::origin_ordinary);
    EXPECT_EQ(FindWareSource(ware_request, 250), 0xFFFF);
    // The unary plus makes a temporary value of the field, so that gtest binds its references to
    // that and prints byte fields as numbers, not as characters.
    EXPECT_EQ(+Request(ware_request).harbour, harbour);
    EXPECT_EQ(FindWareSource(ware_request, 250), 0xFFFF);
    EXPECT_EQ(+world->harbours->GetRecord(harbour)->ware_demand[WARE], 1) << "linked once";

    const uint16_t soldier = world->requests->CreateWorkerRequest(c, 23, REQUEST_POOL::purpose_worker, 0);
    EXPECT_EQ(FindWorkerSource(soldier, 250, 7), 0xFFFF);
    // One request for job 23 is counted under each of the ranks 22 to 26, not just its own, and
    // releasing it has to take the count off again.
    for (uint8_t rank = 22; rank <= 26; ++rank)
        EXPECT_EQ(+world->harbours->GetRecord(harbour)->job_demand[rank], 1) << +rank;
    REQUEST_POOL::ReleaseHarbour(Request(soldier), true);
    REQUEST_POOL::ReleaseHarbour(Request(ware_request), false);
    EXPECT_EQ(+Request(ware_request).harbour, 0xFFFF);
    EXPECT_EQ(+world->harbours->GetRecord(harbour)->ware_demand[WARE], 0);
    EXPECT_EQ(+world->harbours->GetRecord(harbour)->ware_ordered[WARE], 0) << "never below 0";
    EXPECT_EQ(+world->harbours->GetRecord(harbour)->job_demand[26], 0);

    const uint16_t at_harbour = world->requests->CreateWareRequest(b, WARE, REQUEST_POOL::origin_ordinary);
    EXPECT_EQ(FindWareSource(at_harbour, 250), 0xFFFF);
    EXPECT_EQ(+Request(at_harbour).harbour, 0xFFFF) << "a harbour's own request waits on no harbour";
}

}  // namespace
