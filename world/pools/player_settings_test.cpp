// The players' settings: sliders that set priorities, transport positions,
// tool shares and their balancing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/storable_test_support.h"
#include "world/players/player_stats.h"
#include "world/pools/player_settings.h"

namespace {

// Checks the settings of player 2 against the default tables, through the public methods and by
// reading the block directly. Each test gets new settings and freshly initialised player
// statistics, because the tool share tests add buildings, wares and figures to those statistics.
// Expected values that a test did not set itself come from the defaults.
class PlayerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseStorableClasses();
        InitPlayerStats();
        owned = std::make_unique<PLAYER_SETTINGS>();
    }
    void TearDown() override
    {
        owned.reset();
        // Clears the counts a test added, so that they do not reach later tests.
        InitPlayerStats();
    }

    std::unique_ptr<PLAYER_SETTINGS> owned;
    PLAYER_SETTINGS_BLOCK& block() const { return *owned->GetBlock(2); }
};

TEST_F(PlayerSettingsTest, MineFoodSliderSetsAllThreeFoods)
{
    // Entry 1 of group 0 is building type 20, whose default priority is 50.
    owned->SetDistribution(2, 0, 1, 17);
    EXPECT_EQ(owned->GetDistribution(2, 0, 1), 17);
    for (const uint8_t food : {6, 8, 7})
        EXPECT_EQ(+block().input_priority[20][food], 17) << +food;
    EXPECT_EQ(+block().input_priority[21][6], 30) << "entry 0 is type 21's";
    EXPECT_EQ(+block().input_priority[20][9], 50) << "other wares keep their priority";
}

TEST_F(PlayerSettingsTest, SliderOfConstructionSitesSetsTheirPriority)
{
    // Entry 0 of group 4 is the construction site marker and its ware is 1, so site_priority
    // changes and ware 2 keeps the default 100.
    owned->SetDistribution(2, 4, 0, 12);
    EXPECT_EQ(+block().site_priority[1], 12);
    EXPECT_EQ(+block().site_priority[2], 100);
    owned->SetDistribution(2, 4, 2, 33);
    EXPECT_EQ(+block().input_priority[16][1], 33);
    owned->SetDistribution(2, 2, 2, 99);  // group 2 has two entries
    owned->SetDistribution(2, 6, 0, 99);
    EXPECT_EQ(owned->GetDistribution(2, 2, 2), 0);
    // Byte 3 is where entry 2 would be stored; it is still zero, so the refused call wrote
    // nothing.
    EXPECT_EQ(+block().distribution[2][3], 0);
}

TEST_F(PlayerSettingsTest, TransportPositionsAndPriorities)
{
    EXPECT_EQ(owned->FindTransportPosition(2, 0), 10);
    EXPECT_EQ(owned->FindTransportPosition(2, 13), 13);
    EXPECT_EQ(owned->FindTransportPosition(2, 14), 255);
    // 75 means rank 0, so ware 15 belongs to group 10.
    EXPECT_EQ(owned->GetTransportPriority(2, 15), 75);
    owned->SetTransportPriority(2, 15, 5);
    EXPECT_EQ(owned->GetTransportPriority(2, 15), 5);
    EXPECT_EQ(owned->GetTransportPriority(2, 31), 0);
    EXPECT_EQ(owned->GetToolShare(2, 20), 70);
    owned->SetToolShare(2, 27, 3);
    // Ware 28 is one past the last tool, so this call must change nothing.
    owned->SetToolShare(2, 28, 3);
    EXPECT_EQ(owned->GetToolShare(2, 27), 3);
    EXPECT_EQ(owned->GetToolShare(2, 15), 0);
    EXPECT_EQ(owned->GetToolShare(2, 28), 0);
}

TEST_F(PlayerSettingsTest, ToolTheBuildingsLackGetsTheWholeShare)
{
    // Two woodcutters (type 0, job 1, tool 17) without a woodcutter.
    AddPlayerBuilding(2, 0, 1);
    AddPlayerSite(2, 0, 1);
    ASSERT_TRUE(owned->AdjustToolShares(2));
    // Tools nobody lacks drop to 0, whatever their default share was.
    for (uint8_t tool = 16; tool <= 27; ++tool)
        EXPECT_EQ(owned->GetToolShare(2, tool), tool == 17 ? 100 : 0) << +tool;

    // A fisher short (type 3, job 2, tool 23): one of two woodcutters is
    // short, so the shares are 100 and 50.
    AddPlayerBuilding(2, 3, 1);
    AddPlayerWares(2, 17, 1);
    AddPlayerBuilding(2, 0, 1);
    ASSERT_TRUE(owned->AdjustToolShares(2));
    EXPECT_EQ(owned->GetToolShare(2, 17), 100);
    EXPECT_EQ(owned->GetToolShare(2, 23), 50);
}

TEST_F(PlayerSettingsTest, NothingLackingChangesNoShare)
{
    AddPlayerBuilding(2, 0, 2);
    AddPlayerWares(2, 17, 1);
    // One tool 17 in stock and one figure of job 1 together cover the two buildings, so the
    // default share of 40 stays.
    AddPlayerFigures(2, 1, 1);
    EXPECT_FALSE(owned->AdjustToolShares(2));
    EXPECT_EQ(owned->GetToolShare(2, 17), 40);
}

}  // namespace
