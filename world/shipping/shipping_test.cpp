/*
 * Runs ships, harbours and expeditions through a real 48 x 48 world instead of replacing its
 * parts. ShippingTest lays out land and water and supplies helpers that make harbours, launch
 * ships and let time pass; ExpeditionTest adds unowned land with one harbour site. The tests set
 * stocks and demands directly in the records, call one operation or tick the figures, and then
 * compare the records. The region table, player statistics and GAME_TIME are global, so the
 * fixture resets the first two and a test that depends on the time sets it itself.
 */
#include "world/shipping/shipping.h"

#include <gtest/gtest.h>

#include "world/map/build_predicates.h"
#include "world/map/map_node.h"
#include "world/map/node_queries.h"
#include "world/map/terrain_type.h"
#include "world/map/region_table.h"
#include "world/players/player_stats.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/ship_pool.h"
#include "world/shipping/ship_course.h"
#include "world/transport/economy_test_fixture.h"
#include "world/transport/route_pool.h"
#include "world/world.h"
#include "world/world_values.h"

namespace {

// Region numbers, used as indices into REGION_TABLE; they gain their meaning from the kinds that
// SetUp enters.
constexpr uint8_t WATER = 9;
constexpr uint8_t LAND = 1;
constexpr uint16_t SIDE = 48;
// Harbour flags and launch nodes lie on row 10, the last row of land before the water.
constexpr uint16_t FIRST_WATER_ROW = 11;
constexpr uint16_t LAST_WATER_ROW = 30;

// A 48 x 48 meadow of player 0 whose rows 11 to 30 are a water region, with
// helpers for harbours on its north shore and ships on the water.
class ShippingTest : public ECONOMY_TEST {
protected:
    void SetUp() override
    {
        WORLD_TEST::SetUp();
        MakeWorld(SIDE);
        // The table is emptied first, so that the two regions entered below are the only ones with
        // a kind.
        ClearRegionTable();
        REGION_TABLE[LAND].kind = static_cast<uint8_t>(RegionKind::Land);
        REGION_TABLE[WATER].kind = static_cast<uint8_t>(RegionKind::Water);
        for (int16_t y = 0; y < SIDE; ++y) {
            for (int16_t x = 0; x < SIDE; ++x)
                SetNodeRegion(x, y, y >= FIRST_WATER_ROW && y <= LAST_WATER_ROW ? WATER : LAND);
        }
        // The statistics outlive a single test; without the reset, ship numbers would continue
        // from the test before.
        for (PLAYER_STATS& stats : PLAYER_STATISTICS)
            stats = PLAYER_STATS{};
    }

    void TearDown() override
    {
        ClearRegionTable();
        ECONOMY_TEST::TearDown();
    }

    /** A complete harbour with its store and harbour record at a new flag
     *  on row 10; its ships lie one node south-west of the flag. */
    uint16_t Harbour(uint16_t flag_x)
    {
        const uint16_t building = PutStore(Flag(flag_x, 10));
        Building(building).type = building_type::harbour;
        const uint16_t harbour = world->harbours->Create(building, 0);
        EXPECT_NE(harbour, HARBOUR_POOL::none);
        // The building holds its harbour's index in two bytes, the low one first: index 0x0102
        // would be stored as 2 and 1.
        Building(building).input_slots[2] = static_cast<uint8_t>(harbour);
        Building(building).input_slots[3] = static_cast<uint8_t>(harbour >> 8);
        AddPlayerBuilding(0, building_type::harbour, 1);
        return harbour;
    }

    HARBOUR& HarbourRecord(uint16_t index) const { return *world->harbours->GetRecord(index); }
    STORE& HarbourStore(uint16_t index) const { return *HarbourRecord(index).GetStore(); }
    SHIP& Ship(uint16_t index) const { return *world->ships->GetRecord(index); }

    /** A ship of player 0 launched from the shore node (x, 10). */
    uint16_t Launch(uint16_t x)
    {
        const uint16_t figure = LaunchShip(x, 10, 0);
        EXPECT_NE(figure, 0xFFFF);
        // LaunchShip answers with the figure, while the tests work with the ship, so the index is
        // read back from the figure's data.
        return Figure(figure).GetWord(ship_figure::ship);
    }

    /** World steps of the figures until the ship lies idle; false when it
     *  still sails after `limit` steps. */
    bool SailUntilIdle(uint16_t ship, int limit = 3000)
    {
        for (int step = 0; step < limit; ++step) {
            world->figures->Tick(1);
            // The time is advanced by hand alongside the ticks, because idle ships decide by
            // GAME_TIME when to look for a harbour or cargo.
            ++GAME_TIME;
            // An idle state alone is not enough: the figure must also have ended its walk and
            // stand on its node.
            if (Ship(ship).GetState() == SHIP::state_idle && !Figure(Ship(ship).figure).IsWalking())
                return true;
        }
        return false;
    }

    // A fatal assertion returns from the function it stands in and so needs a void one; that is
    // why the node comes back through references.
    void ShipNodeOf(uint16_t ship, uint16_t& x, uint16_t& y) const { ASSERT_TRUE(ShipNode(Ship(ship), x, y)); }
};

TEST_F(ShippingTest, HarbourKnowsItsWaterAndWhereShipsLie)
{
    // With the flag at (6, 10) the harbour itself stands at (5, 9), the node that comes back below
    // for a water region it does not touch.
    const uint16_t harbour = Harbour(6);
    EXPECT_TRUE(HarbourRecord(harbour).BordersWater(WATER));
    EXPECT_FALSE(HarbourRecord(harbour).BordersWater(LAND)) << "only water regions are sides";
    uint16_t x = 0;
    uint16_t y = 0;
    world->harbours->HarbourWaterNode(harbour, WATER, x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 10) << "the flag's side holds a flag: the next side on the water";
    world->harbours->HarbourWaterNode(harbour, 77, x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 9) << "no side on that water: the harbour's own node";
    EXPECT_EQ(world->harbours->FindHarbourOnWater(0, WATER), harbour);
    EXPECT_EQ(world->harbours->FindHarbourOnWater(1, WATER), HARBOUR_POOL::none);
}

TEST_F(ShippingTest, LaunchedShipsCountAndAreFoundByOwner)
{
    // Starting from 4 shows that the number is the raised counter, 5 and then 6, and not the
    // ship's index.
    PLAYER_STATISTICS[0].ship_counter = 4;
    const uint16_t first = Launch(10);
    const uint16_t second = Launch(14);
    // The unary plus makes a temporary int of the field. The test macros bind their arguments by
    // reference, which a packed field does not allow, and 8-bit values then print as numbers
    // instead of characters.
    EXPECT_EQ(+Ship(first).number, 5);
    EXPECT_EQ(+Ship(second).number, 6);
    EXPECT_EQ(+PLAYER_STATISTICS[0].ship_counter, 6);
    EXPECT_EQ(+Ship(first).water_region, WATER);
    EXPECT_EQ(+Ship(first).GetState(), SHIP::state_idle);
    EXPECT_EQ(+Ship(first).GetMode(), SHIP::mode_service);
    EXPECT_EQ(world->ships->FirstOfPlayer(0), first);
    EXPECT_EQ(world->ships->LastOfPlayer(0), second);
    EXPECT_EQ(world->ships->NextOfPlayer(first), second);
    EXPECT_EQ(world->ships->NextOfPlayer(second), second) << "the last ship stays";
    EXPECT_EQ(world->ships->PrevOfPlayer(first), first);
    EXPECT_EQ(world->ships->FirstOfPlayer(1), SHIP_POOL::none);
    // Row 3 has land on all sides, so the launch is refused before a ship or figure is made.
    EXPECT_EQ(LaunchShip(10, 3, 0), 0xFFFF) << "no water beside the node";
}

TEST_F(ShippingTest, LoadingStopsAtFortyItemsAndTakesAJobOnlyWhenAllOfItFits)
{
    struct CASE {
        uint16_t stock;
        uint16_t job_demand;
        uint16_t wares_loaded;
        uint16_t figures_loaded;
    };
    // The demand for the ware is 50 throughout, so stock or capacity sets the limit. 60 in stock
    // fill the ship with 40. 35 wares and 5 figures make exactly 40, but 35 and 6 would make 41,
    // and then none of the 6 board.
    const CASE cases[] = {
        {60, 0, 40, 0},
        {35, 5, 35, 5},
        {35, 6, 35, 0},
        {0, 3, 0, 3},
    };
    for (const CASE& c : cases) {
        // Each case gets a fresh world, so that stocks and ships of the previous one cannot change
        // its result.
        SetUp();
        const uint16_t from = Harbour(6);
        const uint16_t to = Harbour(20);
        HarbourStore(from).ware_counts[10] = c.stock;
        HarbourStore(from).job_counts[3] = 10;
        HarbourRecord(to).ware_demand[10] = 50;
        HarbourRecord(to).job_demand[3] = c.job_demand;
        // Any value but 0 will do here: it shows that loading resets the harbour's waiting count.
        HarbourRecord(from).waiting = 9;
        const uint16_t ship = Launch(10);
        LoadShip(ship, from, to);
        EXPECT_EQ(+Ship(ship).ware_counts[10], c.wares_loaded) << c.stock;
        EXPECT_EQ(+Ship(ship).job_counts[3], c.figures_loaded) << c.job_demand;
        EXPECT_EQ(+Ship(ship).ware_total + Ship(ship).figure_total, c.wares_loaded + c.figures_loaded);
        EXPECT_EQ(+HarbourStore(from).ware_counts[10], c.stock - c.wares_loaded);
        EXPECT_EQ(+HarbourStore(from).job_counts[3], 10 - c.figures_loaded);
        EXPECT_EQ(+HarbourRecord(from).waiting, 0);
        TearDown();
    }
    // The last case has torn its world down, and the framework will call TearDown once more after
    // the test; this gives it a world to tear down.
    SetUp();
}

TEST_F(ShippingTest, ShareFollowsTheDemandOfAllTheOwnersHarbours)
{
    const uint16_t a = Harbour(6);
    const uint16_t b = Harbour(20);
    // The demands add up to 4, of which b has 3. Of 10 units that is 7.5, and the integer division
    // drops the half.
    HarbourRecord(a).ware_demand[4] = 1;
    HarbourRecord(b).ware_demand[4] = 3;
    EXPECT_EQ(world->harbours->ShareForHarbour(b, 4, 10), 7) << "10 x 3 / 4";
    EXPECT_EQ(world->harbours->ShareForHarbour(b, 5, 10), 0) << "no demand anywhere";
    // Ware 5 has no demand, yet the send-out setting alone brings b all 10 units.
    HarbourStore(b).ToggleWareSendOut(5);
    EXPECT_EQ(world->harbours->ShareForHarbour(b, 5, 10), 10) << "sent out: all of it";
    // The stop setting outweighs demand: b still asks for 3 of ware 4 and gets nothing.
    HarbourStore(b).ToggleWareStop(4);
    EXPECT_EQ(world->harbours->ShareForHarbour(b, 4, 10), 0) << "stopped";
}

TEST_F(ShippingTest, AReadyExpeditionDrawsTheShipBeforeAnyCargo)
{
    const uint16_t here = Harbour(6);
    const uint16_t cargo = Harbour(20);
    const uint16_t expedition = Harbour(34);
    EXPECT_EQ(world->harbours->ChooseShipDestination(here, WATER), HARBOUR_POOL::none) << "nothing to carry";
    HarbourStore(here).ware_counts[15] = 20;
    HarbourRecord(cargo).ware_demand[15] = 20;
    EXPECT_EQ(world->harbours->ChooseShipDestination(here, WATER), cargo);
    HARBOUR& ready = HarbourRecord(expedition);
    ready.expedition = 1;
    ready.expedition_ware1 = 4;
    ready.expedition_ware2 = 6;
    // The wares are complete with 4 and 6, so the missing builder is the one thing that keeps the
    // expedition from being ready.
    ready.expedition_builders = 0;
    EXPECT_EQ(world->harbours->ChooseShipDestination(here, WATER), cargo) << "no builder yet: not ready";
    ready.expedition_builders = 1;
    // The other harbour still wants its 20 units, so this shows the order of preference and not a
    // lack of cargo.
    EXPECT_EQ(world->harbours->ChooseShipDestination(here, WATER), expedition);
}

TEST_F(ShippingTest, HarboursOrderWhatNoConnectedHarbourHoldsOnlyWithTwoOrMore)
{
    const uint16_t lone = Harbour(6);
    HarbourRecord(lone).ware_demand[7] = 2;
    HarbourRecord(lone).job_demand[5] = 1;
    // Requests are compared with this starting count, so any already in the table do not matter.
    const uint32_t before = world->requests->GetCount();
    world->harbours->Tick100();
    EXPECT_EQ(world->requests->GetCount(), before) << "one harbour orders nothing";
    EXPECT_EQ(+HarbourRecord(lone).ware_ordered[7], 0);
    // The waiting count rises even in a pass that orders nothing.
    EXPECT_EQ(+HarbourRecord(lone).waiting, 1);

    const uint16_t other = Harbour(20);
    // The second harbour has the job but not ware 7, so only the ware has to be ordered from
    // outside.
    HarbourStore(other).job_counts[5] = 1;
    world->harbours->Tick100();
    EXPECT_EQ(+HarbourRecord(lone).ware_ordered[7], 1) << "one order per pass, up to the demand";
    EXPECT_EQ(+HarbourRecord(lone).job_ordered[5], 0) << "the other harbour holds the job";
    EXPECT_EQ(world->requests->GetCount(), before + 1);
    // The third pass raises the orders to 2, which meets the demand; the fourth adds none. The
    // waiting count still goes up in both and reaches 4.
    world->harbours->Tick100();
    world->harbours->Tick100();
    EXPECT_EQ(+HarbourRecord(lone).ware_ordered[7], 2);
    EXPECT_EQ(world->requests->GetCount(), before + 2);
    EXPECT_EQ(+HarbourRecord(lone).waiting, 4);
}

TEST_F(ShippingTest, AnIdleShipLooksForAHarbourOnlyEvery120Steps)
{
    const uint16_t harbour = Harbour(6);
    const uint16_t ship = Launch(16);
    HarbourRecord(harbour).ware_demand[3] = 1;
    // 119 is not a multiple of 120, so this step must leave the ship without a harbour; the next
    // time value is the first to let it search.
    GAME_TIME = 119;
    world->figures->Tick(1);
    EXPECT_EQ(+Ship(ship).harbour_or_x, 0xFFFF);
    EXPECT_EQ(+Ship(ship).GetState(), SHIP::state_idle);
    GAME_TIME = 120;
    world->figures->Tick(1);
    EXPECT_EQ(+Ship(ship).harbour_or_x, harbour);
    EXPECT_EQ(+Ship(ship).GetState(), SHIP::state_sailing);
    // The cargo is put aboard during the voyage, so it can reach the store only by being unloaded
    // on arrival.
    Ship(ship).ware_counts[3] = 2;
    Ship(ship).ware_total = 2;
    // A fixed number of steps is used because the ship may leave again to explore, so idleness
    // would not mark its arrival clearly.
    for (int step = 0; step < 400; ++step) {
        world->figures->Tick(1);
        ++GAME_TIME;
    }
    EXPECT_EQ(+HarbourStore(harbour).ware_counts[3], 2) << "unloaded on arrival";
    EXPECT_EQ(+Ship(ship).ware_total, 0);
    EXPECT_EQ(+Ship(ship).harbour_or_x, harbour) << "it stays in service, exploring the coast meanwhile";
}

TEST_F(ShippingTest, ShipsCarryWaresBetweenTwoHarbours)
{
    const uint16_t from = Harbour(6);
    const uint16_t to = Harbour(20);
    HarbourStore(from).ware_counts[13] = 5;
    HarbourRecord(to).ware_demand[13] = 5;
    // Node (5, 10) is where ships lie for the harbour with its flag at x = 6, so the ship is
    // already in place and ShipArrive can be called directly.
    const uint16_t ship = Launch(5);
    Ship(ship).harbour_or_x = from;
    ShipArrive(ship);
    EXPECT_EQ(+Ship(ship).ware_counts[13], 5);
    EXPECT_EQ(+Ship(ship).harbour_or_x, to);
    ASSERT_EQ(+Ship(ship).GetState(), SHIP::state_sailing);
    // On arrival the ship unloads and may set off exploring within the same step, in which case
    // the wait lasts until that trip ends too. The unloaded stock is not affected.
    ASSERT_TRUE(SailUntilIdle(ship));
    EXPECT_EQ(+HarbourStore(to).ware_counts[13], 5);
    EXPECT_EQ(+HarbourStore(from).ware_counts[13], 0);
}

TEST_F(ShippingTest, ARouteReadPastItsLengthIsReplacedAndTheShipArrives)
{
    const uint16_t ship = Launch(16);
    // The route is built by hand with its position at 40 although its length is 2. It has to be
    // taken as finished and replaced by a searched path, not read further.
    const uint16_t route = world->routes->Create();
    ROUTE& record = *world->routes->GetRecord(route);
    record.length = 2;
    record.position = 40;
    record.target_x = 20;
    record.target_y = 15;
    Ship(ship).route = route;
    Ship(ship).SetState(SHIP::state_sailing);
    // In this mode the target comes from the route record itself, so the bad route must still
    // supply (20, 15) before it is freed.
    Ship(ship).SetMode(SHIP::mode_exploring);
    ASSERT_TRUE(SailUntilIdle(ship));
    uint16_t x = 0;
    uint16_t y = 0;
    ShipNodeOf(ship, x, y);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 15);
    // Arrival frees the replacement route as well, so the ship holds no index afterwards.
    EXPECT_EQ(+Ship(ship).route, 0xFFFF);
    world->figures->Tick(1);
    EXPECT_EQ(+Ship(ship).GetMode(), SHIP::mode_service) << "exploring ends in service";
}

TEST_F(ShippingTest, ForgottenHarbourLeavesItsShipsIdle)
{
    const uint16_t from = Harbour(6);
    const uint16_t to = Harbour(20);
    const uint16_t ship = Launch(5);
    Ship(ship).harbour_or_x = from;
    HarbourStore(from).ware_counts[13] = 5;
    HarbourRecord(to).ware_demand[13] = 5;
    ShipArrive(ship);
    ASSERT_EQ(+Ship(ship).GetState(), SHIP::state_sailing);
    // Counted after departure, so the ship's own route is included and must be the one that
    // disappears.
    const uint32_t routes = world->routes->GetCount();
    // The ship has loaded and is bound for the second harbour, so that is the one whose loss has
    // to stop it.
    world->ships->ForgetHarbour(to);
    EXPECT_EQ(+Ship(ship).harbour_or_x, 0xFFFF);
    EXPECT_EQ(+Ship(ship).GetState(), SHIP::state_idle);
    EXPECT_EQ(world->routes->GetCount(), routes - 1) << "its route is freed";
}

// The expedition's coast: land east of x = 30 on rows 5 to 12 belongs to
// nobody, with a harbour site at (36, 10) beside the water.
class ExpeditionTest : public ShippingTest {
protected:
    static constexpr int16_t SITE_X = 36;
    static constexpr int16_t SITE_Y = 10;

    void SetUp() override
    {
        ShippingTest::SetUp();
        for (int16_t y = 5; y <= 12; ++y) {
            for (int16_t x = 30; x <= 44; ++x)
                SetNodeOwner(x, y, territory::nobody);
        }
        // The flag is added to the existing value, so the terrain type stored in the same byte is
        // kept.
        SetTerrainB(SITE_X, SITE_Y, static_cast<uint8_t>(GetTerrainB(SITE_X, SITE_Y) | TERRAIN_B_HARBOUR_SITE));
        // Build quality depends on the owners and the site flag set above, so it is worked out
        // again after both.
        UpdateBuildQualityAll();
    }

    /** A ship in expedition mode at (x, y) with the expedition aboard. */
    uint16_t Expedition(uint16_t x, uint16_t y)
    {
        const uint16_t ship = Launch(16);
        // The launch helper works on the shore row only, so the figure is moved afterwards: off
        // its old cell first, then onto the wanted one.
        world->figures->RemoveFromCell(Ship(ship).figure);
        world->figures->PutOnCell(Ship(ship).figure, x, y);
        Ship(ship).SetMode(SHIP::mode_expedition);
        Ship(ship).ware_counts[1] = 4;
        Ship(ship).ware_counts[2] = 5;
        Ship(ship).job_counts[19] = 1;
        // The totals must agree with the single counts: 4 + 5 wares and one figure.
        Ship(ship).ware_total = 9;
        Ship(ship).figure_total = 1;
        // The player's overall ware counts include cargo aboard ships. They are raised here so
        // that founding a harbour can bring them back down to 0.
        AddPlayerWares(0, 1, 4);
        AddPlayerWares(0, 2, 5);
        return ship;
    }
};

TEST_F(ExpeditionTest, ScanFindsTheSiteInItsDirectionAndSetsTheTarget)
{
    // Checks the fixture first: without a node fit for a large building, the scan would fail for a
    // reason that has nothing to do with ships.
    ASSERT_TRUE(CanBuildLarge(SITE_X, SITE_Y));
    const uint16_t ship = Expedition(SITE_X, 16);
    EXPECT_TRUE(ExpeditionScan(ship, 255));
    int directions = 0;
    for (const uint16_t found : Ship(ship).harbour_sites)
        directions += found;
    // The entries hold 0 or 1 per direction, so a sum of 1 means that the single site was noted
    // once and not in several directions.
    EXPECT_EQ(directions, 1);
    uint8_t direction = 0;
    while (Ship(ship).harbour_sites[direction] == 0)
        ++direction;
    EXPECT_TRUE(ExpeditionScan(ship, direction));
    // The opposite direction, for example 4 for 1, has no site. The target checked next must
    // therefore still be the one from the successful scan.
    EXPECT_FALSE(ExpeditionScan(ship, static_cast<uint8_t>((direction + 3) % 6)));
    EXPECT_EQ(+Ship(ship).harbour_or_x, SITE_X + 1) << "the site's neighbour toward the water";
    EXPECT_EQ(+Ship(ship).target_y, SITE_Y);
    // An order from 0 to 5 picks the site of that direction and sends the ship off at once.
    EXPECT_TRUE(ExpeditionOrder(ship, direction));
    EXPECT_EQ(+Ship(ship).GetState(), SHIP::state_sailing);
}

TEST_F(ExpeditionTest, AnExpeditionFoundsAHarbourFromItsCargo)
{
    // One node beside the site goes to player 2, and the land count is raised to match, so that
    // its loss to the new harbour shows up as 0.
    SetNodeOwner(SITE_X + 1, SITE_Y, 2);
    AddPlayerLand(2, 1);
    // The ship lies on (35, 11), directly beside the site, as founding requires.
    const uint16_t ship = Expedition(SITE_X - 1, SITE_Y + 1);
    ASSERT_TRUE(ExpeditionOrder(ship, ship_order::found_harbour));
    const uint16_t building = GetBuildingAt(SITE_X, SITE_Y);
    ASSERT_NE(building, 0xFFFF);
    EXPECT_EQ(Building(building).type, building_type::harbour);
    EXPECT_TRUE(Building(building).IsComplete());
    EXPECT_TRUE(world->harbours->IsInUse(Building(building).GetHarbour()));
    EXPECT_EQ(GetNodeOwner(SITE_X + 1, SITE_Y), 0);
    EXPECT_EQ(GetPlayerLandArea(2), 0u) << "the neighbour of player 2 left its land";
    EXPECT_EQ(+Ship(ship).ware_counts[1], 0);
    EXPECT_EQ(+Ship(ship).ware_counts[2], 0) << "five aboard, all used";
    EXPECT_EQ(+Ship(ship).job_counts[19], 0) << "the builder left the ship";
    EXPECT_EQ(+Ship(ship).ware_total, 0);
    EXPECT_EQ(+Ship(ship).figure_total, 0);
    EXPECT_EQ(GetPlayerWareCount(0, 1), 0);
    EXPECT_EQ(GetPlayerWareCount(0, 2), 0);
    EXPECT_EQ(+Ship(ship).GetMode(), SHIP::mode_service);
    EXPECT_EQ(+Ship(ship).GetState(), SHIP::state_idle);
    EXPECT_EQ(GetPlayerBuildingCount(0, building_type::harbour), 1);
    // The harbour stands complete at once, so it counts as a building and never remains among the
    // player's construction sites.
    EXPECT_EQ(GetPlayerSiteCount(0, building_type::harbour), 0);
}

TEST_F(ExpeditionTest, NoHarbourIsFoundedAndNothingTakenWhenItCannotStand)
{
    // With the store table filled to its limit, the new harbour could not get a store. The
    // assertion inside the loop ends the test if a store cannot be made, so the loop cannot run
    // forever.
    while (world->stores->GetCount() < BUILDING_POOL::store_limit)
        ASSERT_NE(world->stores->Create(0), STORE_POOL::none);
    const uint16_t ship = Expedition(SITE_X - 1, SITE_Y + 1);
    const uint32_t land = GetPlayerLandArea(0);
    EXPECT_FALSE(ExpeditionOrder(ship, ship_order::found_harbour));
    // Land, cargo and mode must all be as before: a refused order may not leave half of a harbour
    // behind.
    EXPECT_EQ(GetNodeOwner(SITE_X, SITE_Y), territory::nobody);
    EXPECT_EQ(GetPlayerLandArea(0), land);
    EXPECT_EQ(+Ship(ship).ware_total, 9);
    EXPECT_EQ(+Ship(ship).GetMode(), SHIP::mode_expedition);
}

TEST_F(ExpeditionTest, AReadyExpeditionBoardsTheShipOrGoesBackWithoutASite)
{
    const uint16_t harbour = Harbour(20);
    HARBOUR& record = HarbourRecord(harbour);
    const auto prepare = [&record]() {
        record.expedition = 1;
        // One unit more than the 4 an expedition takes along, to show what becomes of the surplus.
        record.expedition_ware1 = 5;
        record.expedition_ware2 = 6;
        record.expedition_builders = 1;
    };
    prepare();
    // Launched where ships lie for the harbour with its flag at x = 20, so the arrival can be
    // handled without a voyage.
    const uint16_t ship = Launch(19);
    Ship(ship).harbour_or_x = harbour;
    ShipArrive(ship);
    EXPECT_EQ(+Ship(ship).GetMode(), SHIP::mode_expedition);
    EXPECT_EQ(+Ship(ship).ware_counts[1], 4);
    EXPECT_EQ(+Ship(ship).ware_counts[2], 6);
    EXPECT_EQ(+Ship(ship).job_counts[19], 1);
    EXPECT_EQ(+record.expedition, 0);
    EXPECT_EQ(+HarbourStore(harbour).ware_counts[1], 1) << "the fifth unit stays";

    // Clears the site flag alone and leaves the other bits of the terrain byte. The map now has no
    // site, so the second expedition has nowhere to go.
    SetTerrainB(SITE_X, SITE_Y, static_cast<uint8_t>(GetTerrainB(SITE_X, SITE_Y) & ~TERRAIN_B_HARBOUR_SITE));
    prepare();
    const uint16_t other = Launch(19);
    Ship(other).harbour_or_x = harbour;
    EXPECT_FALSE(TakeExpedition(other));
    EXPECT_EQ(+Ship(other).ware_total, 0);
    EXPECT_EQ(+record.expedition, 0);
    // The unit left from the first expedition and the 5 returned by the second make 6. Here the
    // surplus goes back with the rest.
    EXPECT_EQ(+HarbourStore(harbour).ware_counts[1], 6);
    EXPECT_EQ(+HarbourStore(harbour).ware_counts[2], 6);
    EXPECT_EQ(+HarbourStore(harbour).job_counts[19], 1);
}

TEST_F(ShippingTest, StoppedExpeditionFreesItsCourseAndServesAgain)
{
    const uint16_t ship = Launch(16);
    Ship(ship).SetMode(SHIP::mode_expedition);
    // SailTo sets the route and state but not the mode, so the ship remains on an expedition and
    // Stop applies to it.
    ASSERT_TRUE(SailTo(Ship(ship), 24, 20));
    const uint32_t routes = world->routes->GetCount();
    world->ships->Stop(ship);
    EXPECT_EQ(world->routes->GetCount(), routes - 1);
    EXPECT_EQ(+Ship(ship).route, 0xFFFF);
    EXPECT_EQ(+Ship(ship).GetState(), SHIP::state_idle);
    EXPECT_EQ(+Ship(ship).GetMode(), SHIP::mode_service);
    EXPECT_EQ(+Ship(ship).harbour_or_x, 0xFFFF);
    // No harbour 3 has to exist: Stop returns on seeing the service mode, before it touches this
    // field.
    Ship(ship).harbour_or_x = 3;
    world->ships->Stop(ship);
    EXPECT_EQ(+Ship(ship).harbour_or_x, 3) << "a ship in service is not stopped";
}

TEST_F(ShippingTest, ABuilderArrivingForTheExpeditionIsGathered)
{
    const uint16_t harbour = Harbour(6);
    GatherExpeditionBuilder(harbour);
    EXPECT_EQ(+HarbourRecord(harbour).expedition_builders, 1);
    // An index of no harbour must be ignored and leave the count of the real one as it is.
    GatherExpeditionBuilder(HARBOUR_POOL::none);
    EXPECT_EQ(+HarbourRecord(harbour).expedition_builders, 1);
}

TEST_F(ShippingTest, PreparingOrdersExactlyTheMissingUnits)
{
    const uint16_t harbour = Harbour(6);
    // Of the 5 units of ware 1 the expedition takes its 4 and leaves 1. The 2 units of ware 2 all
    // go, and 4 more are needed to make 6.
    HarbourStore(harbour).ware_counts[1] = 5;
    HarbourStore(harbour).ware_counts[2] = 2;
    const uint32_t before = world->requests->GetCount();
    world->harbours->PrepareExpedition(harbour);
    const HARBOUR& record = HarbourRecord(harbour);
    EXPECT_EQ(+record.expedition, 1);
    EXPECT_EQ(+record.expedition_ware1, 4);
    EXPECT_EQ(+record.expedition_ware2, 2);
    EXPECT_EQ(+record.expedition_builders, 0);
    EXPECT_EQ(+HarbourStore(harbour).ware_counts[1], 1);
    EXPECT_EQ(+HarbourStore(harbour).ware_counts[2], 0);
    EXPECT_EQ(world->requests->GetCount(), before + 4 + 1) << "four of ware 2 and the builder";
    // A second call may neither take the remaining unit of ware 1 nor order the missing units
    // again.
    world->harbours->PrepareExpedition(harbour);
    EXPECT_EQ(+record.expedition_ware1, 4) << "a second start keeps what was gathered";
    EXPECT_EQ(world->requests->GetCount(), before + 4 + 1);
}

TEST_F(ShippingTest, ExpeditionRequestsAreServedFromTheHarboursOwnStore)
{
    const uint16_t harbour = Harbour(6);
    world->harbours->PrepareExpedition(harbour);
    ASSERT_EQ(+HarbourRecord(harbour).expedition_ware1, 0);
    // The store is filled only after the preparation has found it empty, so the ware and the
    // builder can reach the expedition only through its requests.
    HarbourStore(harbour).ware_counts[1] = 1;
    HarbourStore(harbour).job_counts[19] = 1;
    for (int pass = 0; pass < 4; ++pass)
        world->requests->Tick16();
    EXPECT_GE(+HarbourRecord(harbour).expedition_ware1, 1);
    EXPECT_EQ(+HarbourRecord(harbour).expedition_builders, 1);
    EXPECT_EQ(+HarbourStore(harbour).job_counts[19], 0);
}

TEST_F(ShippingTest, AnExpeditionWhoseWaresComeByRoadBecomesReady)
{
    const uint16_t harbour = Harbour(6);
    const uint16_t flag = Building(HarbourRecord(harbour).building).flag;
    // With the builder already in the store, preparing takes him at once and leaves just the 10
    // wares to be requested.
    HarbourStore(harbour).job_counts[HARBOUR::expedition_job] = 1;
    world->harbours->PrepareExpedition(harbour);
    ASSERT_EQ(+HarbourRecord(harbour).expedition_builders, 1);
    // Every ware the expedition asked for comes along its road and is put
    // down at the harbour's flag, its destination.
    int delivered = 0;
    // The loop covers the whole capacity and not the count, because requests in use need not lie
    // together and each delivery frees one on the way.
    for (uint32_t i = 0; i < world->requests->GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (!world->requests->IsInUse(index) || Request(index).purpose != REQUEST_POOL::purpose_ware)
            continue;
        ASSERT_EQ(+Request(index).origin, REQUEST_POOL::origin_expedition);
        // Checked before each of the deliveries, so the expedition may not become ready until the
        // last ware has come.
        EXPECT_FALSE(HarbourRecord(harbour).IsExpeditionReady()) << "ready with " << delivered << " wares";
        const uint16_t ware = world->wares->Create(index, WARE::waiting, Request(index).what);
        // Request and ware are linked by hand, the state they would have with the ware on its way;
        // putting it on the flag then completes the delivery.
        Request(index).kind = REQUEST_POOL::kind_served;
        Request(index).assigned = ware;
        EXPECT_TRUE(world->wares->PutWareOnFlag(flag, ware));
        EXPECT_FALSE(world->requests->IsInUse(index));
        ++delivered;
    }
    EXPECT_EQ(delivered, 4 + 6);
    EXPECT_EQ(+HarbourRecord(harbour).expedition_ware1, 4);
    EXPECT_EQ(+HarbourRecord(harbour).expedition_ware2, 6);
    EXPECT_TRUE(HarbourRecord(harbour).IsExpeditionReady());
    // The wares must have joined the expedition's stock and not passed through the harbour's
    // store.
    EXPECT_EQ(+HarbourStore(harbour).ware_counts[1], 0);
    EXPECT_EQ(+HarbourStore(harbour).ware_counts[2], 0);

    // Once the expedition is no longer prepared, a late ware of its request
    // goes into the store instead of a stock no one takes.
    HarbourRecord(harbour).expedition = 0;
    // The request still names the expedition as its origin, so the harbour's own state has to
    // decide where the ware goes.
    const uint16_t late = world->requests->CreateWareRequest(flag, 2, REQUEST_POOL::origin_expedition);
    const uint16_t ware = world->wares->Create(late, WARE::waiting, 2);
    Request(late).kind = REQUEST_POOL::kind_served;
    Request(late).assigned = ware;
    EXPECT_TRUE(world->wares->PutWareOnFlag(flag, ware));
    // The gathered stock stays at 6, and the late unit appears in the store instead.
    EXPECT_EQ(+HarbourRecord(harbour).expedition_ware2, 6);
    EXPECT_EQ(+HarbourStore(harbour).ware_counts[2], 1);
}

}  // namespace
