// Placing buildings: build quality by size, the headquarters' site claim and
// start stock, and what a refusal leaves behind.
#include <gtest/gtest.h>

#include "engine/gfx/map_layers.h"
#include "world/economy/building_test_fixture.h"
#include "world/economy/hq_start_stock.h"
#include "world/control/game_control_block.h"
#include "world/map/build_predicates.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/players/player_stats.h"
#include "world/pools/store_pool.h"

namespace {

class PlaceBuildingTest : public BUILDING_TEST {
protected:
    static constexpr uint16_t X = 16;
    static constexpr uint16_t Y = 16;

    // Takes the same step from the building as PlaceBuilding does, so the tests look for the flag
    // where the placing puts it.
    static MAPPOS FlagNodeOf(uint16_t x, uint16_t y)
    {
        MAPPOS node(x, y, MAP_LAYERS.width, MAP_LAYERS.height);
        node.Step(DIR_FLAG_OF_BUILDING);
        return node;
    }
};

TEST_F(PlaceBuildingTest, SizeClassMustFitTheBuildQuality)
{
    struct CASE {
        uint8_t type;
        uint8_t quality;
        bool placed;
    };
    // Small 0, medium 5, mine 18, large 6 against quality levels 1 .. 5.
    const CASE cases[] = {
        {0, 1, false}, {0, 2, true},  {0, 3, true},   {0, 4, true},   {0, 5, false},
        {5, 2, false}, {5, 3, true},  {5, 4, true},   {5, 5, false},  {18, 4, false},
        {18, 5, true}, {6, 3, false}, {6, 4, true},   {6, 5, false},  {6, 2, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << +c.type << " quality " << +c.quality);
        // Each case gets a fresh world, so that a building or flag of an earlier case cannot block
        // the next one or pass for its result.
        delete world;
        MakeWorld();
        SetBuildQuality(X, Y, c.quality);
        const uint16_t building = world->PlaceBuilding(X, Y, c.type, 0);
        EXPECT_EQ(building != BUILDING_POOL::none, c.placed);
        const MAPPOS flag = FlagNodeOf(X, Y);
        EXPECT_EQ(+GetFlagAt(flag.x, flag.y) != FLAG::none, c.placed) << "no flag is set for a refused size";
        if (c.placed) {
            EXPECT_EQ(GetBuildingAt(X, Y), building);
            EXPECT_EQ(Building(building).type, c.type);
            EXPECT_EQ(GetPlayerSiteCount(0, c.type), 1);
        }
    }
}

// Type 6 marks its west, north-west and north-east neighbours but not the east one, so the
// footprint is only part of the ring around the node. Demolishing must clear all three marks
// again.
TEST_F(PlaceBuildingTest, LargeBuildingHoldsThreeMoreNodesUntilItGoes)
{
    const uint16_t building = world->PlaceBuilding(X, Y, 6, 0);
    ASSERT_NE(building, BUILDING_POOL::none);
    MAPPOS node(X, Y, MAP_LAYERS.width, MAP_LAYERS.height);
    MAPPOS west = node;
    west.Step(DIR_WEST);
    MAPPOS north_west = node;
    north_west.Step(DIR_NORTH_WEST);
    MAPPOS north_east = node;
    north_east.Step(DIR_NORTH_EAST);
    for (const MAPPOS& p : {west, north_west, north_east})
        EXPECT_TRUE(IsLargeFootprint(p.x, p.y)) << p.x << ", " << p.y;
    MAPPOS east = node;
    east.Step(DIR_EAST);
    EXPECT_FALSE(IsLargeFootprint(east.x, east.y));

    EXPECT_EQ(world->DemolishBuildingAt(X, Y), building);
    for (const MAPPOS& p : {west, north_west, north_east})
        EXPECT_FALSE(IsLargeFootprint(p.x, p.y)) << p.x << ", " << p.y;
    EXPECT_EQ(GetBuildingAt(X, Y), BUILDING_POOL::none);
    EXPECT_EQ(world->DemolishBuildingAt(X, Y), BUILDING_POOL::none) << "nothing stands there any more";
}

TEST_F(PlaceBuildingTest, NodeOffTheMapOrUnknownTypeIsRefused)
{
    // Each call breaks one rule: x past the edge, y past the edge, a type without a row, and a
    // demolition at 0xFFFF, which is a very large x and not -1.
    EXPECT_EQ(world->PlaceBuilding(32, 4, 0, 0), BUILDING_POOL::none);
    EXPECT_EQ(world->PlaceBuilding(4, 40, building_type::headquarters, 0), BUILDING_POOL::none);
    EXPECT_EQ(world->PlaceBuilding(X, Y, 32, 0), BUILDING_POOL::none);
    EXPECT_EQ(world->DemolishBuildingAt(0xFFFF, 0), BUILDING_POOL::none);
    EXPECT_EQ(world->buildings->GetCount(), 0u);
}

TEST_F(PlaceBuildingTest, FlagPlacedStaysWhenTheBuildingTableRefuses)
{
    // The records are made directly in the pool and not by placing, which fills the table while
    // the node at X, Y stays free to build on.
    while (world->buildings->GetCount() < BUILDING_POOL::maximum_capacity) {
        const uint16_t index = world->buildings->CreateRecord();
        Building(index) = BUILDING{};
        Building(index).type = 0;
        Building(index).flag = a;
    }
    const uint16_t flags_before = world->flags->GetCount();
    // Type 0 passes the size test and gets its flag before the pool refuses it. Only a
    // headquarters is checked against a full table beforehand.
    EXPECT_EQ(world->PlaceBuilding(X, Y, 0, 0), BUILDING_POOL::none);
    const MAPPOS flag = FlagNodeOf(X, Y);
    EXPECT_NE(+GetFlagAt(flag.x, flag.y), FLAG::none);
    EXPECT_EQ(world->flags->GetCount(), flags_before + 1);
    EXPECT_EQ(GetBuildingAt(X, Y), BUILDING_POOL::none);
}

TEST_F(PlaceBuildingTest, HeadquartersSiteClaimTakesTenNodesOnce)
{
    FreeLandFrom(HQ_Y - 4);
    const uint32_t land_before = GetPlayerLandArea(3);
    MAP_CURSOR.Set(HQ_X, HQ_Y);
    EXPECT_EQ(WORLD::ClaimHeadquartersSite(3), 1);
    // The claim has moved MAP_CURSOR along, so the check follows the walk with a position of its
    // own.
    MAPPOS walk(HQ_X, HQ_Y, MAP_LAYERS.width, MAP_LAYERS.height);
    int claimed = 0;
    for (int y = HQ_Y - 4; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            claimed += GetNodeOwner(x, y) == 3 ? 1 : 0;
    }
    // The count and the loop below need each other: the loop shows that every step was claimed,
    // the count that the ten nodes are all different and that no other node in these rows was
    // taken.
    EXPECT_EQ(claimed, 10);
    for (int i = 0; i < hq_claim_steps; ++i) {
        // The owner is read before the step, in the same order as the claim sets it.
        EXPECT_EQ(+GetNodeOwner(walk.x, walk.y), 3) << "step " << i;
        walk.Step(HQ_CLAIM_WALK[i]);
    }
    EXPECT_EQ(GetPlayerLandArea(3), land_before + 10);

    // The cursor must be set back, or the second claim would be tried where the first walk ended.
    MAP_CURSOR.Set(HQ_X, HQ_Y);
    EXPECT_EQ(WORLD::ClaimHeadquartersSite(4), 0) << "the site is no longer unclaimed";
    // The refusal comes before any node is taken, so no land is booked for player 4.
    EXPECT_EQ(GetPlayerLandArea(4), 0u);
}

TEST_F(PlaceBuildingTest, HeadquartersNeedsAnUnclaimedSiteButNoBuildQuality)
{
    // The claim is refused before the flag is looked for, which is why the flag node must still be
    // empty.
    EXPECT_EQ(world->PlaceBuilding(HQ_X, HQ_Y, building_type::headquarters, 0), BUILDING_POOL::none)
        << "the land is player 0's";
    const MAPPOS flag = FlagNodeOf(HQ_X, HQ_Y);
    EXPECT_EQ(+GetFlagAt(flag.x, flag.y), FLAG::none);

    FreeLandFrom(HQ_Y - 4);
    SetBuildQuality(HQ_X, HQ_Y, 2);  // small only: a large size class is not asked for
    const uint16_t hq = world->PlaceBuilding(HQ_X, HQ_Y, building_type::headquarters, 0);
    ASSERT_NE(hq, BUILDING_POOL::none);
    EXPECT_EQ(+Building(hq).state, 0x114);
    EXPECT_NE(Building(hq).GetStoreRecord(), nullptr);
    EXPECT_EQ(+Building(hq).occupation_number, 1);
    EXPECT_EQ(world->buildings->GetNextOccupationNumber(), 2);
    EXPECT_EQ(GetPlayerBuildingCount(0, building_type::headquarters), 1);
    EXPECT_EQ(GetNodeOwner(HQ_X, HQ_Y), 0);
    EXPECT_GT(GetPlayerLandArea(0), 10u) << "its land reaches past its site";
}

TEST_F(PlaceBuildingTest, StartStockByGameModeAndLevel)
{
    struct CASE {
        uint16_t mode;
        uint8_t level;
        uint16_t times;
    };
    // Only a free game reads the level: level 2 gives 2 * 2 = 4, so ware 0 stands at 12 * 4 = 48.
    // A campaign stays at 2 for levels 0 and 2 alike.
    const CASE cases[] = {
        {game_mode_free, 0, 1},     {game_mode_free, 1, 2},     {game_mode_free, 2, 4},
        {game_mode_campaign, 0, 2}, {game_mode_campaign, 2, 2}, {game_mode_mission, 2, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << +c.level);
        delete world;
        MakeWorld();
        // The player statistics are not a member of the world, so they are set up afresh for each
        // case as well.
        InitPlayerStats();
        FreeLandFrom(HQ_Y - 4);
        // Mode and level must be set before the placing, which reads them while it fills the
        // store.
        GAME_CONTROL.game_mode = c.mode;
        GAME_CONTROL.starting_stock_level = c.level;
        const uint16_t hq = world->PlaceBuilding(HQ_X, HQ_Y, building_type::headquarters, 0);
        ASSERT_NE(hq, BUILDING_POOL::none);
        const STORE& store = *Building(hq).GetStoreRecord();
        EXPECT_EQ(+store.ware_counts[0], 12 * c.times);
        EXPECT_EQ(+store.ware_counts[30], 6 * c.times);
        // Ware 16 is not part of the start stock, so it stays at 0 whatever the factor.
        EXPECT_EQ(+store.ware_counts[16], 0);
        EXPECT_EQ(+store.job_counts[0], 26 * c.times);
        EXPECT_EQ(+store.job_counts[22], 23 * c.times);
        // The player's totals must agree with the table times the factor, just as the store's own
        // counts do.
        EXPECT_EQ(GetPlayerWareCount(0, 2), 34 * c.times);
        EXPECT_EQ(GetPlayerFigureCount(0, 19), 5 * c.times);
        // Even the wares whose held count has just risen must show nothing produced.
        for (int ware = 0; ware < STATS_WARE_KINDS; ++ware)
            EXPECT_EQ(+PLAYER_STATISTICS[0].produced_since_sample[ware], 0) << "ware " << ware;
    }
}

TEST_F(PlaceBuildingTest, StorehouseKindsStopAtTheStoreTableLimit)
{
    // 198 stores of other buildings and one storehouse site leave room for
    // exactly one more store.
    for (int i = 0; i < 198; ++i)
        ASSERT_NE(world->stores->Create(static_cast<uint16_t>(1000 + i)), 0xFFFF);
    const uint16_t first = world->PlaceBuilding(X, Y, building_type::storehouse, 0);
    ASSERT_NE(first, BUILDING_POOL::none);
    // A storehouse site counts against the limit as soon as it is placed: 198 + 1 = 199, which
    // leaves one place.
    EXPECT_TRUE(world->buildings->HasRoomForStore());
    const uint16_t second = world->PlaceBuilding(X + 4, Y, building_type::storehouse, 0);
    ASSERT_NE(second, BUILDING_POOL::none) << "the 200th";
    EXPECT_FALSE(world->buildings->HasRoomForStore());
    EXPECT_EQ(world->PlaceBuilding(X + 8, Y, building_type::storehouse, 0), BUILDING_POOL::none) << "the 201st";
    const MAPPOS flag = FlagNodeOf(X + 8, Y);
    EXPECT_EQ(+GetFlagAt(flag.x, flag.y), FLAG::none) << "refused before anything is placed";
    // The pool refuses by itself too, so the limit also holds for a harbour created without going
    // through PlaceBuilding.
    EXPECT_EQ(world->buildings->Create(c, building_type::harbour), BUILDING_POOL::none);
    // The same node accepts a building of type 0, so the node was not closed to all building when
    // the storehouse was refused.
    EXPECT_NE(world->PlaceBuilding(X + 8, Y, 0, 0), BUILDING_POOL::none) << "other kinds need no store";

    // The limit follows the present number and not the number ever placed: giving up one of the
    // 200 opens a place again.
    world->DemolishBuildingAt(X, Y);
    EXPECT_TRUE(world->buildings->HasRoomForStore()) << "a site given up makes room";
}

}  // namespace
