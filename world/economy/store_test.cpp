// Stores: what they can hand out, the figures that enter them, the soldiers
// they recruit and the carriers they get, and what they send out.
#include <gtest/gtest.h>

#include "world/players/player_stats.h"
#include "world/transport/economy_test_fixture.h"
#include "world/world.h"

namespace {

class StoreTest : public ECONOMY_TEST {
protected:
    void SetUp() override
    {
        ECONOMY_TEST::SetUp();
        SetPlayers(0);
        building = PutStore(a, &store);
    }

    STORE& S() const { return Store(store); }

    uint16_t store = 0;
    uint16_t building = 0;
};

TEST_F(StoreTest, SoldierRankStandsInForOneNotPresent)
{
    struct CASE {
        std::vector<uint8_t> present;
        uint8_t asked;
        uint8_t given;  // 255: refused
    };
    const std::vector<CASE> cases = {
        {{22, 26}, 24, 26}, {{25, 26}, 22, 25}, {{24}, 24, 24}, {{23}, 26, 23}, {{}, 22, 255}, {{}, 26, 255},
    };
    S().job_counts[0] = 5;  // carriers never become soldiers
    for (const CASE& test : cases) {
        SCOPED_TRACE(+test.asked);
        for (uint8_t rank = 22; rank <= 26; ++rank)
            S().job_counts[rank] = 0;
        for (const uint8_t rank : test.present)
            S().job_counts[rank] = 1;
        uint8_t job = test.asked;
        EXPECT_EQ(S().CanSupply(job), test.given != 255);
        if (test.given != 255) {
            EXPECT_EQ(job, test.given);
        }
    }
}

TEST_F(StoreTest, CarrierBecomesAJobWithItsToolOnly)
{
    struct CASE {
        uint8_t job;
        uint8_t tool;  // put into the store first, 255 none
        bool supplied;
    };
    const std::vector<CASE> cases = {
        {5, 19, true},   {5, 255, false}, {8, 255, true},  {29, 255, false},
        {70, 30, true},  {70, 255, false}, {72, 255, false}, {30, 255, true},
    };
    for (const CASE& test : cases) {
        SCOPED_TRACE(+test.job);
        S() = STORE{};
        S().building = building;
        S().job_counts[0] = 1;
        if (test.tool != 255)
            S().ware_counts[test.tool] = 1;
        uint8_t job = test.job;
        EXPECT_EQ(S().CanSupply(job), test.supplied);
        EXPECT_EQ(job, test.job);
    }
    S().job_counts[0] = 0;
    uint8_t job = 8;
    EXPECT_FALSE(S().CanSupply(job)) << "no carrier to turn";
}

TEST_F(StoreTest, ConvertedCarrierUsesUpItsTool)
{
    S().job_counts[0] = 3;
    S().ware_counts[19] = 2;
    AddPlayerFigures(0, 0, 3);
    AddPlayerWares(0, 19, 2);
    uint8_t job = 5;
    ASSERT_TRUE(S().CanSupply(job));
    EXPECT_EQ(S().MakeFigures(5, 1), 1);
    EXPECT_EQ(+S().job_counts[0], 2);
    EXPECT_EQ(+S().job_counts[5], 1);
    EXPECT_EQ(+S().ware_counts[19], 1);
    EXPECT_EQ(GetPlayerFigureCount(0, 0), 2);
    EXPECT_EQ(GetPlayerFigureCount(0, 5), 1);
    EXPECT_EQ(GetPlayerWareCount(0, 19), 1);
    EXPECT_EQ(S().MakeFigures(5, 1), 1) << "one present is enough";
    EXPECT_EQ(+S().job_counts[0], 2);
}

TEST_F(StoreTest, EnteringFiguresAreCountedAsTheirRowSays)
{
    struct CASE {
        uint8_t job;
        uint8_t counted;  // 255: not counted
        uint8_t ware;     // brought in, 255 none
    };
    const std::vector<CASE> cases = {
        {19, 19, 255}, {39, 4, 1}, {33, 18, 28}, {70, 0, 255}, {40, 255, 255}, {72, 255, 255}, {200, 255, 255},
    };
    for (const CASE& test : cases) {
        SCOPED_TRACE(+test.job);
        S() = STORE{};
        S().building = building;
        world->stores->AddFigure(store, test.job);
        int counted = 0;
        for (uint8_t job = 0; job < 30; ++job)
            counted += S().job_counts[job];
        EXPECT_EQ(counted, test.counted == 255 ? 0 : 1);
        if (test.counted != 255) {
            EXPECT_EQ(+S().job_counts[test.counted], 1);
        }
        int wares = 0;
        for (uint8_t ware = 0; ware < 31; ++ware)
            wares += S().ware_counts[ware];
        EXPECT_EQ(wares, test.ware == 255 ? 0 : 1);
        if (test.ware != 255) {
            EXPECT_EQ(+S().ware_counts[test.ware], 1);
        }
    }
}

TEST_F(StoreTest, RecruitingTakesTheScarcestOfWaresAndCarriers)
{
    AddPlayerBuilding(0, building_type::storehouse, 1);
    for (const auto& [percent, recruits] : {std::pair<uint8_t, uint16_t>{100, 2}, {50, 1}}) {
        SCOPED_TRACE(+percent);
        S().ware_counts[10] = 3;
        S().ware_counts[28] = 5;
        S().ware_counts[29] = 2;
        S().job_counts[0] = 40;
        S().job_counts[22] = 0;
        PLAYER_STATISTICS[0].parameters[0] = percent;
        world->PlayerPass();
        EXPECT_EQ(+S().job_counts[22], recruits);
        EXPECT_EQ(+S().ware_counts[10], 3 - recruits);
        EXPECT_EQ(+S().ware_counts[28], 5 - recruits);
        EXPECT_EQ(+S().ware_counts[29], 2 - recruits);
        EXPECT_EQ(+S().job_counts[0], 40 - recruits + 1) << "land 0 still gives one new carrier";
    }
}

TEST_F(StoreTest, CarriersGrowByLandUpToOneHundred)
{
    uint16_t second = 0;
    PutStore(c, &second);
    AddPlayerBuilding(0, building_type::storehouse, 2);
    struct CASE {
        uint32_t land;
        uint16_t carriers;
        uint16_t after;
    };
    for (const CASE& test : {CASE{1000, 10, 12}, CASE{100, 10, 11}, CASE{2000, 99, 100}, CASE{1000, 104, 100},
                             CASE{1000, 0, 2}}) {
        SCOPED_TRACE(test.carriers);
        PLAYER_STATISTICS[0].land_area = test.land;
        S().job_counts[0] = test.carriers;
        Store(second).job_counts[0] = 50;
        world->PlayerPass();
        EXPECT_EQ(+S().job_counts[0], test.after);
    }
    PLAYER_STATISTICS[0].land_area = 1000;
    Store(second).job_counts[0] = 50;
    GAME_CONTROL.slots[0].active = 0;
    world->PlayerPass();
    EXPECT_EQ(+Store(second).job_counts[0], 50) << "an inactive player's stores stay as they are";
}

TEST_F(StoreTest, FigureSentOutStaysCountedWhenItCannotLeave)
{
    S().job_counts[5] = 1;
    S().ToggleJobSendOut(5);
    ASSERT_TRUE(S().IsJobSentOut(5));
    Building(building).state |= building_state::alternate;  // the pass turns to figures
    while (world->figures->CreateRecord() != FIGURE_POOL::none) {
    }
    world->stores->Pass(store);
    EXPECT_EQ(+Building(building).state & building_state::alternate, 0);
    EXPECT_EQ(+S().job_counts[5], 1) << "no figure could be made, so none left";

    Building(building).state &= static_cast<uint16_t>(~building_state::door_free);
    world->stores->Pass(store);
    EXPECT_EQ(+Building(building).state & building_state::alternate, 0) << "a busy door passes nothing";
}

TEST_F(StoreTest, FlagSetsToggleAndFill)
{
    S().ToggleWareStop(30);
    EXPECT_TRUE(S().IsWareStopped(30));
    EXPECT_EQ(+S().ware_stop[3], 0x40);
    S().ToggleWareStop(30);
    EXPECT_FALSE(S().IsWareStopped(30));
    S().SetAllJobSendOut(true);
    EXPECT_TRUE(S().IsJobSentOut(0));
    EXPECT_TRUE(S().IsJobSentOut(31));
    EXPECT_FALSE(S().IsJobSentOut(32)) << "a set holds 32 bits";
    S().SetAllJobSendOut(false);
    EXPECT_FALSE(S().IsJobSentOut(29));
    EXPECT_EQ(S().StrongestSoldier(), 255);
    S().job_counts[23] = 1;
    S().job_counts[25] = 1;
    EXPECT_EQ(S().StrongestSoldier(), 25);
    EXPECT_EQ(S().WeakestSoldier(), 23);
    EXPECT_EQ(S().LimitWares(4, 3), 0);
}

}  // namespace
