// A scripted player plays shipped missions to their final event through
// the world's operations alone: it builds what the mission asks for, the
// triggers fire and show their texts in order through the portrait box's
// hook, the won word is set and "save\mission.dat" unlocks the next
// mission. A won campaign region is stored and opens its successors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "tools/economy_script/economy_script.h"
#include "tools/mkdata/generated_tree_test_support.h"
#include "tools/mkdata/missions/menu_started_game_test_support.h"
#include "session/campaign_progress.h"
#include "world/control/game_control_block.h"
#include "world/missions/mission_unlocks.h"

namespace {

struct PLAYED_MISSION {
    uint16_t mission;
    std::vector<PLAN_STEP> plan;  ///< what the player builds, in order
    int16_t final_text;           ///< the text of the final event
};

// Mission 0: a woodcutter first (its trigger makes the sawmill available),
// then forester, quarry and sawmill. Mission 1: farm (which makes the mill
// available), well, mill (which makes the bakery available), bakery.
const PLAYED_MISSION kPlayed[] = {
    {0, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {5, 0, 0}}, 10},
    {1, {{6, 0, 0}, {30, 0, 0}, {10, 0, 0}, {11, 0, 0}}, 10},
};

constexpr int kMostSteps = 40000;
constexpr int kGrowEvery = 100;

class MissionPlayerTest : public GeneratedTree, public ::testing::WithParamInterface<PLAYED_MISSION> {};

TEST_P(MissionPlayerTest, TheScriptedPlayerReachesTheFinalEvent)
{
    const PLAYED_MISSION& played = GetParam();
    MENU_STARTED_GAME game;
    ASSERT_TRUE(game.HasPrograms());
    // A player who has won the missions before this one.
    std::string before(MISSION_UNLOCKS_INITIAL);
    for (uint16_t n = 0; n <= played.mission; ++n) before[n] = MISSION_UNLOCKED;
    std::ofstream(Game() / "SAVE" / "MISSION.DAT", std::ios::binary) << before;
    ASSERT_NO_FATAL_FAILURE(game.StartMission(played.mission));
    ASSERT_EQ(game.started.commands.skipped, 0u);

    ECONOMY_SCRIPT player(*game.container->world);
    const std::span<const PLAN_STEP> plan(played.plan);
    int steps = 0;
    while (GAME_CONTROL.result_pending == 0 && steps < kMostSteps) {
        if (steps % kGrowEvery == 0 && player.PlanPosition(0) < int(plan.size()))
            player.Grow(0, plan);
        game.container->RunSteps(8);
        steps += 8;
    }
    std::printf("mission %d won after %d steps\n", played.mission, steps);
    EXPECT_EQ(player.PlanPosition(0), int(plan.size())) << "every building of the plan placed";
    ASSERT_EQ(int(GAME_CONTROL.result_pending), 1) << "the final event came within " << kMostSteps << " steps";
    // Every trigger's text once: the welcome first, the final event's
    // last, the buildings' in the order they were finished.
    std::vector<int16_t> shown = MENU_STARTED_GAME::shown_texts;
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), played.final_text);
    std::sort(shown.begin(), shown.end());
    std::vector<int16_t> every;
    for (int16_t id = 0; id <= played.final_text; id = int16_t(id + 2)) every.push_back(id);
    EXPECT_EQ(shown, every);

    std::ifstream in(Game() / "SAVE" / "MISSION.DAT", std::ios::binary);
    const std::string unlocks((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(unlocks.size(), size_t(MISSION_UNLOCK_COUNT));
    for (int n = 0; n < MISSION_UNLOCK_COUNT; ++n)
        EXPECT_EQ(unlocks[size_t(n)], n <= played.mission + 1 ? '1' : '0') << "mission " << n;
}

std::string Name(const ::testing::TestParamInfo<PLAYED_MISSION>& info)
{
    return "Mission" + std::to_string(info.param.mission);
}

INSTANTIATE_TEST_SUITE_P(ShippedMissions, MissionPlayerTest, ::testing::ValuesIn(kPlayed), Name);

/// The host path of a file of the game tree's save folder, found as the
/// game finds it, regardless of case; empty when there is none.
std::filesystem::path SaveFile(const std::filesystem::path& game, const std::string& name)
{
    for (const auto& entry : std::filesystem::directory_iterator(game / "SAVE")) {
        std::string found = entry.path().filename().string();
        for (char& c : found) c = char(std::toupper(static_cast<unsigned char>(c)));
        if (found == name)
            return entry.path();
    }
    return {};
}

class CampaignRegionTest : public GeneratedTree {
protected:
    void SetUp() override
    {
        GeneratedTree::SetUp();
        const std::filesystem::path progress = SaveFile(Game(), "MISSION2.DAT");
        if (!progress.empty())
            std::filesystem::remove(progress);
        CAMPAIGN_PROGRESS = {};
        InstallCampaignProgressHook();
    }
    void TearDown() override
    {
        CAMPAIGN_PROGRESS = {};
        GeneratedTree::TearDown();
    }
};

// Region 0, chosen on the start menu's world map, starts with its computers
// allied with each other and the human alone; once the human is the last player with a headquarters (here the
// rivals' headquarters are taken down through the world's demolition),
// the world's end test marks the region won: "save\mission2.dat" holds it
// and the regions that follow it on the world map become available.
TEST_F(CampaignRegionTest, AWonRegionIsStoredAndOpensItsSuccessors)
{
    MENU_STARTED_GAME game;
    ASSERT_TRUE(game.HasPrograms());
    ASSERT_NO_FATAL_FAILURE(game.StartRegion(0));
    const int players = GAME_CONTROL.map_player_count;
    ASSERT_EQ(players, 3);
    EXPECT_EQ(game.started.headquarters, players);
    EXPECT_EQ(int(GAME_CONTROL.slots[1].character), int(MAP_HEADER_BUFFER.player_character[1]));
    EXPECT_TRUE(IsAllied(1, 2));
    EXPECT_TRUE(IsAllied(2, 1));
    EXPECT_FALSE(IsAllied(0, 1));
    EXPECT_FALSE(IsAllied(2, 0));
    EXPECT_TRUE(SaveFile(Game(), "MISSION2.DAT").empty()) << "nothing won yet";
    EXPECT_FALSE(RegionAvailable(1));

    for (int step = 0; step < 400; step += 8) game.container->RunSteps(8);
    EXPECT_EQ(int(GAME_CONTROL.result_pending), 0) << "three players hold headquarters";
    for (uint8_t p = 1; p < players; ++p)
        ASSERT_NE(game.container->world->DemolishBuildingAt(GAME_CONTROL.hq_positions[p].x, GAME_CONTROL.hq_positions[p].y),
                  0xFFFF);
    for (int step = 0; step < 800 && GAME_CONTROL.result_pending == 0; step += 8) game.container->RunSteps(8);
    ASSERT_EQ(int(GAME_CONTROL.result_pending), 1);

    std::ifstream in(SaveFile(Game(), "MISSION2.DAT"), std::ios::binary);
    const std::string progress((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(progress.size(), sizeof(CAMPAIGN_PROGRESS_RECORD));
    EXPECT_NE(progress[0], 0) << "region 0 won";
    for (int r = 1; r < CAMPAIGN_REGIONS; ++r) EXPECT_EQ(progress[size_t(2 * r)], 0) << r;
    CAMPAIGN_PROGRESS = {};
    ReadMissionProgress();
    for (int r = 0; r < CAMPAIGN_REGIONS; ++r)
        EXPECT_EQ(RegionAvailable(uint8_t(r)), r == 0 || r == 1 || r == 4 || r == 6) << "region " << r;
}

}  // namespace
