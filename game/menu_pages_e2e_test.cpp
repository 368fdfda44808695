// End to end, the start menu's pages off the free game's path: the campaign
// map before and after a region is picked, the credits' pictures, the
// free-game page on the smallest heap, and a mission whose script names a
// sprite list the data set lacks. Each runs the game program with an input
// script in a copy of the data set.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/menu_e2e_test_support.h"

namespace {

using namespace menu_e2e;

constexpr int kWorldLeft = (640 - 560) / 2;
constexpr int kWorldTop = 30;

std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class MenuPagesEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        const COMMAND_RESULT made = CopyDataSet(data_);
        ASSERT_EQ(made.exit_code, 0) << made.output;
    }
    std::filesystem::path Game(const char* relative) const { return data_.path() / "game" / relative; }

    TEMP_FOLDER data_;
    TEMP_FOLDER shots_;
};

// Region 0 won and chosen: its won marker in the ring, open markers on its
// three successors 1, 4 and 6, none on the greyed rest. A press on region
// 4 moves the ring there.
TEST_F(MenuPagesEndToEnd, TheCampaignMapMarksOpenAndWonRegionsAndTheChosenOne)
{
    const uint8_t progress[19] = {1, 0};
    std::ofstream(Game("SAVE/MISSION2.DAT"), std::ios::binary).write(reinterpret_cast<const char*>(progress), 19);
    const std::filesystem::path before = shots_.path() / "menu_e2e_campaign_expected.png";
    const std::filesystem::path after = shots_.path() / "menu_e2e_campaign_chosen_expected.png";
    std::string script = Key(20, "SPACE");
    script += Click(40, 380, 150);  // the main page's campaign map
    script += Shot(80, before);
    script += Click(100, kWorldLeft + 174, kWorldTop + 25);  // region 4's marker
    script += Shot(140, after);
    script += Key(160, "ESC");
    script += LeaveFromMainPage(200);
    const COMMAND_RESULT run = RunGame(data_, script);
    EXPECT_EQ(run.exit_code, 1) << run.output;

    ExpectKeptShot(before, "menu_e2e_campaign_expected.png");
    ExpectKeptShot(after, "menu_e2e_campaign_chosen_expected.png");
    // The ring goes from region 0's marker (262, 94 on the world picture) to
    // region 4's (174, 25); the cloth of each is 7 pixels right and 12 up.
    struct MARK {
        int x, y;
    };
    for (const MARK& at : {MARK{262, 94}, MARK{174, 25}}) {
        const int ring_left = kWorldLeft + at.x + 7 - 16;
        const int ring_top = kWorldTop + at.y - 12 - 16;
        EXPECT_NE(ShotPart(before, ring_left, ring_top, 32, 6), ShotPart(after, ring_left, ring_top, 32, 6))
            << "the ring at " << at.x << ", " << at.y;
    }
}

// The credits' first step has no picture, the second its own (each step's
// picture differs, as the data set's check of the list holds); the picture
// stands above the narrow text page, which begins at y 140.
TEST_F(MenuPagesEndToEnd, TheCreditsShowAPictureBesideTheirNames)
{
    const int start = 44;  // the credits button's release
    auto step_tick = [](int step) { return start + 500 * step + 60; };
    auto shot = [&](int step) { return shots_.path() / ("step" + std::to_string(step) + ".png"); };
    std::string script = Key(20, "SPACE");
    script += Click(40, 380, 220);  // the main page's credits
    for (int step : {0, 1}) script += Shot(step_tick(step), shot(step));
    script += Key(step_tick(1) + 40, "SPACE");
    script += LeaveFromMainPage(step_tick(1) + 100);
    const COMMAND_RESULT run = RunGame(data_, script);
    EXPECT_EQ(run.exit_code, 1) << run.output;

    auto picture_part = [&](int step) { return ShotPart(shot(step), 410, 94, 140, 44); };
    ASSERT_FALSE(picture_part(1).empty());
    EXPECT_NE(picture_part(0), picture_part(1)) << "step 0 shows no picture, step 1 picture 4";
    const std::filesystem::path kept = shots_.path() / "menu_e2e_credits_expected.png";
    std::filesystem::copy_file(shot(1), kept);
    ExpectKeptShot(kept, "menu_e2e_credits_expected.png");
}

// On the smallest heap the map and its nations need more than there is:
// the page says how much is missing, as a negative number, and offers no
// start button.
TEST_F(MenuPagesEndToEnd, TheFreeGamePageOnTheSmallestHeapShowsTheShortfall)
{
    const std::filesystem::path shot = shots_.path() / "menu_e2e_small_heap_expected.png";
    std::string script = Key(20, "SPACE");
    script += Click(40, 380, 110);  // the main page's free game
    script += Shot(80, shot);
    script += Key(100, "ESC");
    script += LeaveFromMainPage(140);
    const COMMAND_RESULT run = RunGame(data_, script, "heap_max_size=4500000");
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_NE(run.output.find("4500000 bytes for game heap allocated."), std::string::npos) << run.output;
    ExpectKeptShot(shot, "menu_e2e_small_heap_expected.png");
}

TEST_F(MenuPagesEndToEnd, AMissionNamingASpriteListTheDataSetLacksEndsWithTheScriptsError)
{
    const std::filesystem::path mission = Game("DATA/MISSIONS/MIS_0000.RTX");
    std::string text = Slurp(mission);
    const std::string group = "[GLOBAL_MAP_SETTINGS]";
    const size_t at = text.find(group);
    ASSERT_NE(at, std::string::npos) << text;
    text.insert(at + group.size(), "\r\n!GLOBAL_SET_BOBS 12");
    std::ofstream(mission, std::ios::binary) << text;
    std::string script = Key(20, "SPACE");
    script += Click(40, 160, 110);  // the main page's first mission
    script += "at 2000 quit\nat 2040 quit\n";
    const COMMAND_RESULT run = RunGame(data_, script);
    EXPECT_EQ(run.exit_code, 255) << run.output;
    EXPECT_NE(run.output.find("SCRIPT ERROR: Sprite list not found in line "), std::string::npos) << run.output;
}

}  // namespace
