// What others read of a building: category, owner, kind, extra word, flag.
#include <gtest/gtest.h>

#include <utility>

#include "world/pools/harbour_pool.h"
#include "world/transport/economy_test_fixture.h"

namespace {

// Checks the answers a BUILDING and its pool give to other code. The tests put a building on the
// fixture's map, write its state, flag or extra word directly and read the answer back. Category
// and owner can also be asked through the pool by index, which answers 255 once the record is
// free. The last test ties several pools together: it sets up ware requests by hand, cancels the
// open ones and looks at what is left of the requests, the building's order counts and the
// harbour's demand.
class BuildingQueriesTest : public ECONOMY_TEST {};

struct KIND_CASE {
    uint8_t type;
    uint16_t state;
    uint8_t category;
    bool mine;
    bool military;
    bool occupied_military;
};

TEST_F(BuildingQueriesTest, KindByTypeAndState)
{
    const uint16_t site = building_state::site | building_state::door_free;
    // Site and occupied state differ in the two rows of type 25: it is military in both, but
    // occupied military in the second alone. Type 29 stays out of both military columns even when
    // occupied, being of category 1.
    const KIND_CASE cases[] = {
        {17, building_state::complete, 1, false, false, false},
        {18, 0, 1, true, false, false},
        {21, building_state::complete, 1, true, false, false},
        {22, building_state::complete, 2, false, false, false},
        {24, 0, 2, false, false, true},  // a headquarters defends from its first step
        {25, site, 3, false, true, false},
        {25, building_state::occupied, 3, false, true, true},
        {28, building_state::complete, 3, false, true, true},
        {29, building_state::complete | building_state::occupied, 1, false, false, false},
    };
    for (const KIND_CASE& test : cases) {
        const uint16_t index = PutBuilding(a, test.type, test.state);
        const BUILDING& building = Building(index);
        EXPECT_EQ(building.GetCategory(), test.category) << +test.type;
        EXPECT_EQ(world->buildings->GetCategory(index), test.category) << +test.type;
        EXPECT_EQ(building.IsMine(), test.mine) << +test.type;
        EXPECT_EQ(building.IsMilitary(), test.military) << +test.type;
        EXPECT_EQ(building.IsOccupiedMilitary(), test.occupied_military) << +test.type << " state " << test.state;
        // A copy is handed over so that index still names the record for the check below.
        uint16_t freed = index;
        world->buildings->FreeRecord(freed);
        EXPECT_EQ(world->buildings->GetCategory(index), 255) << "a free record has none";
    }
}

TEST_F(BuildingQueriesTest, ExtraWordOnlyWhereAWorkAreaCanRunOut)
{
    const std::pair<uint8_t, bool> cases[] = {{1, false}, {2, true},   {3, true},   {4, false}, {16, false}, {17, false},
                                              {18, true}, {21, true},  {22, false}, {30, true}, {31, false}};
    for (const auto& [type, shown] : cases) {
        const uint16_t index = PutBuilding(a, type);
        // Written for every type, so a 0 read back means that the type hides the word, not that
        // none was set.
        Building(index).extra = 0x0102;
        EXPECT_EQ(Building(index).GetExtraWord(), shown ? 0x0102 : 0) << +type;
        uint16_t freed = index;
        world->buildings->FreeRecord(freed);
    }
}

TEST_F(BuildingQueriesTest, OwnerAndFullFlagComeFromTheFlag)
{
    const uint16_t index = PutBuilding(b, 7);
    FLAG& flag = *world->flags->GetRecord(b);
    // The building's own record is left alone: a change of the flag's owner must show in both
    // queries at once.
    flag.owner = 3;
    EXPECT_EQ(Building(index).GetOwner(), 3);
    EXPECT_EQ(world->buildings->GetOwner(index), 3);
    // One ware below max_wares is the highest count that is not full, so the two checks pin the
    // limit exactly.
    flag.ware_count = FLAG_POOL::max_wares - 1;
    EXPECT_FALSE(Building(index).IsFlagFull());
    flag.ware_count = FLAG_POOL::max_wares;
    EXPECT_TRUE(Building(index).IsFlagFull());
    // 0xFFFF stands for no flag. The flag record still has owner 3 and a full ware count, so both
    // answers below must come from the missing link.
    Building(index).flag = 0xFFFF;
    EXPECT_EQ(Building(index).GetOwner(), 255) << "no flag, no owner";
    EXPECT_FALSE(Building(index).IsFlagFull());
    uint16_t freed = index;
    world->buildings->FreeRecord(freed);
    EXPECT_EQ(world->buildings->GetOwner(index), 255);
}

TEST_F(BuildingQueriesTest, StateBitsSetClearAndTest)
{
    BUILDING& building = Building(PutBuilding(a, 7, building_state::complete));
    building.SetState(building_state::occupied | building_state::stopped);
    // TestState returns the bits of the mask that are set, not a yes or no: door_free is asked for
    // but unset, so just occupied comes back.
    EXPECT_EQ(building.TestState(building_state::occupied | building_state::door_free), building_state::occupied);
    building.ClearState(building_state::stopped | building_state::complete);
    EXPECT_EQ(+building.state, building_state::occupied);
    EXPECT_EQ(building.TestState(building_state::stopped), 0);
}

TEST_F(BuildingQueriesTest, CancelCoinRequestsDropsOnlyOpenCoinOrders)
{
    const uint16_t tower = PutBuilding(b, 25);  // input slot 0: coins
    REQUEST_POOL& requests = *world->requests;
    uint16_t open_coins[3];
    for (uint16_t& request : open_coins) {
        request = requests.CreateWareRequest(b, 15, REQUEST_POOL::origin_ordinary);
        // The order is booked by hand beside each request, since CancelCoinRequests takes one off
        // for each request it drops. With the served coin the count reaches 4, and 4 - 3 leaves
        // the 1 checked below.
        Building(tower).OrderPlaced(0);
    }
    const uint16_t served = requests.CreateWareRequest(b, 15, REQUEST_POOL::origin_ordinary);
    Building(tower).OrderPlaced(0);
    requests.GetRecord(served)->kind = REQUEST_POOL::kind_served;
    // These two miss the match by one field each: the first has the right flag but another ware,
    // the second asks for coins at another flag.
    const uint16_t other_ware = requests.CreateWareRequest(b, 9, REQUEST_POOL::origin_ordinary);
    const uint16_t elsewhere = requests.CreateWareRequest(c, 15, REQUEST_POOL::origin_ordinary);

    const uint16_t harbour = world->harbours->CreateRecord();
    *world->harbours->GetRecord(harbour) = HARBOUR{};
    // One of the three open requests is tied to the harbour, and the demand is raised by hand to
    // match, so that cancelling has something to take back.
    requests.GetRecord(open_coins[1])->harbour = harbour;
    world->harbours->AddWareDemand(harbour, 15);

    Building(tower).CancelCoinRequests();
    for (uint16_t request : open_coins)
        EXPECT_FALSE(requests.IsInUse(request)) << request;
    EXPECT_TRUE(requests.IsInUse(served)) << "a coin on its way still comes";
    EXPECT_TRUE(requests.IsInUse(other_ware));
    EXPECT_TRUE(requests.IsInUse(elsewhere));
    EXPECT_EQ(Building(tower).GetOrdered(0), 1);
    EXPECT_EQ(+Building(tower).ordered_total, 1);
    EXPECT_EQ(+world->harbours->GetRecord(harbour)->ware_demand[15], 0) << "the harbour lets go";
}

}  // namespace
