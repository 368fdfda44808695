// Finding a player's headquarters: the first one in index order whose flag
// the player owns, on the node north-west of its flag.
#include <gtest/gtest.h>

#include <cstring>

#include "world/map/map_test_fixture.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/pool_statics.h"
#include "world/transport/flag_pool.h"

namespace {

class HeadquartersTest : public MAP_TEST {
protected:
    void SetUp() override
    {
        MakeMap(16, 16);
        InitPlayerStats();
        std::memset(buildings, 0xFF, sizeof buildings);
        std::memset(flags, 0, sizeof flags);
        Building(1, 5, 3);            // a woodcutter of player 1 comes first
        Building(2, HEADQUARTERS_TYPE, 4);   // player 2's
        Building(4, HEADQUARTERS_TYPE, 5);   // player 1's
        Building(5, HEADQUARTERS_TYPE, 6);   // player 1's second
        Flag(3, 1, 2, 2);
        Flag(4, 2, 9, 9);
        Flag(5, 1, 7, 6);
        Flag(6, 1, 12, 12);
        POOL_STATICS::Publish(RECORD_CLASS::buildings, this, reinterpret_cast<uint8_t*>(buildings), sizeof(BUILDING), 5);
        POOL_STATICS::Publish(RECORD_CLASS::flags, this, reinterpret_cast<uint8_t*>(flags), sizeof(FLAG), 6);
    }
    void TearDown() override
    {
        POOL_STATICS::Withdraw(RECORD_CLASS::buildings, this);
        POOL_STATICS::Withdraw(RECORD_CLASS::flags, this);
        InitPlayerStats();
        MAP_TEST::TearDown();
    }
    void Building(int index, uint8_t type, uint16_t flag)
    {
        buildings[index].type = type;
        buildings[index].flag = flag;
    }
    void Flag(int index, uint8_t owner, uint16_t x, uint16_t y)
    {
        flags[index].used = 1;
        flags[index].owner = owner;
        flags[index].x = x;
        flags[index].y = y;
    }

    BUILDING buildings[6];
    FLAG flags[7];
};

TEST_F(HeadquartersTest, FirstHeadquartersOfThePlayer)
{
    AddPlayerBuilding(1, HEADQUARTERS_TYPE, 2);
    uint16_t x = 99;
    uint16_t y = 99;
    ASSERT_TRUE(FindPlayerHeadquarters(1, &x, &y));
    // Flag at (7, 6), an even row: north-west is (6, 5).
    EXPECT_EQ(6, x);
    EXPECT_EQ(5, y);
}

TEST_F(HeadquartersTest, NoneCountedOrNoneFound)
{
    uint16_t x = 99;
    uint16_t y = 99;
    EXPECT_FALSE(FindPlayerHeadquarters(2, &x, &y)) << "the statistics count no headquarters";
    EXPECT_EQ(0, x);
    EXPECT_EQ(0, y);
    AddPlayerBuilding(3, HEADQUARTERS_TYPE, 1);
    x = y = 99;
    EXPECT_FALSE(FindPlayerHeadquarters(3, &x, &y));
    EXPECT_EQ(0, x);
    buildings[4].flag = 40;  // a flag index past the table
    AddPlayerBuilding(1, HEADQUARTERS_TYPE, 1);
    ASSERT_TRUE(FindPlayerHeadquarters(1, &x, &y));
    EXPECT_EQ(11, x) << "flag (12, 12) of the second headquarters";
    EXPECT_EQ(11, y);
}

}  // namespace
