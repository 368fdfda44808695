// Campaign progress: which regions a set of won regions opens, the progress
// file's round trip through a temporary file, and a missing or short file.
#include "session/campaign_progress.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/drive_fixture_test.h"
#include "world/hooks/campaign_hooks.h"
#include "world/control/game_control_block.h"

namespace {

// The checks compare fields of packed records by value (+field): gtest takes
// its arguments by reference, and a reference to a misaligned field is
// undefined.

void SetWon(const std::set<int>& won)
{
    // Clears the last chosen region as well as the wins, so nothing carries over from an earlier
    // case.
    CAMPAIGN_PROGRESS = {};
    for (int region : won)
        CAMPAIGN_PROGRESS.won[region] = 1;
}

// Asks about every region in turn, so a comparison also catches regions that are open but should
// not be.
std::set<int> Available()
{
    std::set<int> available;
    for (int n = 0; n < CAMPAIGN_REGIONS; ++n) {
        if (RegionAvailable(static_cast<uint8_t>(n)))
            available.insert(n);
    }
    return available;
}

TEST(CampaignProgress, WonRegionsOpenTheirSuccessors)
{
    struct CASE {
        std::set<int> won;
        std::set<int> available;
    };
    // Region 0 is in every expected set, won or not. With 0 and 6 won, 1 and 4 come from region 0,
    // and 7 and 8 from region 6.
    const CASE cases[] = {
        {{}, {0}},
        {{0}, {0, 1, 4, 6}},
        {{3}, {0, 2, 3}},
        {{5}, {0, 5, 7, 8}},
        {{0, 6}, {0, 1, 4, 6, 7, 8}},
        {{2, 4}, {0, 2, 3, 4}},
        {{8}, {0, 5, 6, 8}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const CASE& c : cases) {
        SetWon(c.won);
        EXPECT_EQ(c.available, Available()) << "won: " << c.won.size();
    }
    SetWon({0});
    // 9 is the first number past the table and 255 is CAMPAIGN_NO_REGION; both must be refused
    // before they index an array.
    EXPECT_FALSE(RegionAvailable(9));
    EXPECT_FALSE(RegionAvailable(255));
    CAMPAIGN_PROGRESS = {};
}

TEST(CampaignProgress, TableRecords)
{
    EXPECT_STREQ("europe.wld", CAMPAIGN_TABLE[0].map_file);
    EXPECT_STREQ("japan.lbm", CAMPAIGN_TABLE[8].picture);
    EXPECT_EQ(460, +(CAMPAIGN_TABLE[5].marker_x));
    EXPECT_EQ(262, +(CAMPAIGN_TABLE[5].marker_y));
}

// The progress, the control block and the hooks are global, so they are put back after each test
// and cannot affect the next one.
class CampaignProgressFile : public DriveTest {
protected:
    void SetUp() override
    {
        DriveTest::SetUp();
        std::filesystem::create_directories(directory_ / "save");
        CAMPAIGN_PROGRESS = {};
        GAME_CONTROL = InitialGameControlBlock();
    }
    void TearDown() override
    {
        CAMPAIGN_PROGRESS = {};
        GAME_CONTROL = InitialGameControlBlock();
        ResetWorldCampaignHooks();
        DriveTest::TearDown();
    }
};

TEST_F(CampaignProgressFile, MissingFileMeansNothingWon)
{
    CAMPAIGN_PROGRESS.won[4] = 1;
    // Without a file the read leaves the record as it is, so the empty state asserted below comes
    // from this reset.
    SetWon({});
    ReadMissionProgress();
    EXPECT_EQ(std::set<int>{0}, Available());
}

TEST_F(CampaignProgressFile, WinIsWrittenAndReadBack)
{
    InstallCampaignProgressHook();
    GAME_CONTROL.campaign_region = 6;
    CAMPAIGN_PROGRESS.last_chosen_region = 6;
    // Called through the hook, which also shows that the installation connected it to
    // MarkRegionWon.
    WORLD_CAMPAIGN.region_won();
    const std::string bytes = ReadHostFile("save/mission2.dat");
    ASSERT_EQ(19u, bytes.size());
    // The wins are nine 16-bit values, low byte first, so region 6 sits at byte 12; byte 18 is the
    // chosen region.
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(i == 12 ? 1 : 0, bytes[i]) << i;
    EXPECT_EQ(6, bytes[18]);
    EXPECT_FALSE(std::filesystem::exists(directory_ / "save" / "mission2.tmp"));

    // Emptied so that the values checked next can only come from the file.
    CAMPAIGN_PROGRESS = {};
    ReadMissionProgress();
    EXPECT_EQ(1, +(CAMPAIGN_PROGRESS.won[6]));
    EXPECT_EQ(6, +(CAMPAIGN_PROGRESS.last_chosen_region));
    EXPECT_EQ((std::set<int>{0, 6, 7, 8}), Available());

    // The record just read still holds the win of region 6, so the new file carries both wins.
    GAME_CONTROL.campaign_region = 0;
    MarkRegionWon();
    CAMPAIGN_PROGRESS = {};
    ReadMissionProgress();
    EXPECT_EQ((std::set<int>{0, 1, 4, 6, 7, 8}), Available()) << "the second win replaces the file";
}

TEST_F(CampaignProgressFile, ShortFileChangesNothing)
{
    // One byte short of the 19 needed. The bytes are all ones, so a partial copy would show up as
    // every region won.
    WriteHostFile("save/mission2.dat", std::string(18, '\1'));
    CAMPAIGN_PROGRESS.won[2] = 1;
    EXPECT_THROW(ReadMissionProgress(), FILE_ERROR);
    EXPECT_EQ((std::set<int>{0, 2, 3, 4}), Available());
}

TEST_F(CampaignProgressFile, DamagedChosenRegionFallsBackToTheFirst)
{
    std::string bytes(19, '\0');
    // Byte 2 is the low byte of region 1's win. 40 is no valid region, so the choice becomes 0
    // while the win is kept.
    bytes[2] = 1;
    bytes[18] = 40;
    WriteHostFile("save/mission2.dat", bytes);
    ReadMissionProgress();
    EXPECT_EQ(1, +(CAMPAIGN_PROGRESS.won[1]));
    EXPECT_EQ(0, +(CAMPAIGN_PROGRESS.last_chosen_region));
}

}  // namespace
