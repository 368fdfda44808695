// A scripted player plays shipped missions to their final event through
// the world's operations alone: it builds what the mission asks for, the
// triggers fire and show their texts in order through the portrait box's
// hook, the won word is set and "save\mission.dat" unlocks the next
// mission. A won campaign region is stored and opens its successors, and a
// scripted player wins one by conquering its computer rival.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "ai/framework/ai_manager.h"
#include "tools/economy_script/conquest_script.h"
#include "tools/economy_script/economy_script.h"
#include "tools/mkdata/generated_tree_test_support.h"
#include "tools/mkdata/missions/menu_started_game_test_support.h"
#include "session/campaign_progress.h"
#include "world/control/game_control_block.h"
#include "world/missions/mission_unlocks.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"

namespace {

struct PLAYED_MISSION {
    uint16_t mission;
    std::vector<PLAN_STEP> plan;  ///< what the player builds, one after the other
};

// Each plan follows its script's building triggers in their order, so the
// texts must come in the script's order. Mission 0: woodcutter (whose
// trigger makes the sawmill available), quarry, sawmill, forester.
// Mission 1: farm (which makes the mill available), well, mill (which makes
// the bakery available), bakery.
const PLAYED_MISSION kPlayed[] = {
    {0, {{0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {1, 0, 0}}},
    {1, {{6, 0, 0}, {30, 0, 0}, {10, 0, 0}, {11, 0, 0}}},
};

/// The texts a mission's script names, read from the shipped script: the
/// direct event's, the building triggers' by building type in the order of
/// their lines, and the final event's.
struct SCRIPT_TEXTS {
    int16_t first = -1;
    std::vector<std::pair<uint8_t, int16_t>> buildings;
    int16_t last = -1;
};

/// The numbers after the command word of a script line, commas between.
std::vector<int> Parameters(const std::string& line)
{
    std::string numbers = line.substr(line.find(' ') + 1);
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    std::istringstream in(numbers);
    std::vector<int> values;
    for (int value = 0; in >> value;) values.push_back(value);
    return values;
}

SCRIPT_TEXTS ReadScriptTexts(const std::filesystem::path& script)
{
    SCRIPT_TEXTS texts;
    std::ifstream in(script, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string word = line.substr(0, line.find(' '));
        const std::vector<int> p = Parameters(line);
        if (word == "!MET_DIRECT_EVENT" && p.size() == 4)
            texts.first = int16_t(p[2]);
        else if (word == "!MET_HOUSE_AMOUNT" && p.size() == 6)
            texts.buildings.emplace_back(uint8_t(p[2]), int16_t(p[4]));
        else if (word == "!MET_END_EVENT" && p.size() == 9)
            texts.last = int16_t(p[7]);
    }
    return texts;
}

constexpr int kMostSteps = 60000;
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

    char script_name[16];
    std::snprintf(script_name, sizeof script_name, "MIS_%04u.RTX", unsigned(played.mission));
    const SCRIPT_TEXTS script = ReadScriptTexts(Game() / "DATA" / "MISSIONS" / script_name);
    ASSERT_EQ(script.buildings.size(), played.plan.size()) << "one building trigger for each building of the plan";
    std::vector<int16_t> expected{script.first};
    for (size_t i = 0; i < played.plan.size(); ++i) {
        ASSERT_EQ(script.buildings[i].first, played.plan[i].type) << "the plan follows the script, building " << i;
        expected.push_back(script.buildings[i].second);
    }
    expected.push_back(script.last);

    WORLD& world = *game.container->world;
    ECONOMY_SCRIPT player(world);
    const std::span<const PLAN_STEP> plan(played.plan);
    // The next building is placed once the one before it is finished, so
    // that they are finished in the plan's order.
    uint16_t building = ECONOMY_SCRIPT::none;
    const auto finished = [&] {
        return building == ECONOMY_SCRIPT::none ||
               (world.buildings->IsInUse(building) &&
                world.buildings->GetRecord(building)->TestState(building_state::complete) != 0);
    };
    int steps = 0;
    while (GAME_CONTROL.result_pending == 0 && steps < kMostSteps) {
        if (steps % kGrowEvery == 0 && player.PlanPosition(0) < int(plan.size()) && finished()) {
            const uint16_t placed = player.Grow(0, plan);
            if (placed != ECONOMY_SCRIPT::none) building = placed;
        }
        game.container->RunSteps(8);
        steps += 8;
    }
    std::printf("mission %d won after %d steps\n", played.mission, steps);
    EXPECT_EQ(player.PlanPosition(0), int(plan.size())) << "every building of the plan placed";
    ASSERT_EQ(int(GAME_CONTROL.result_pending), 1) << "the final event came within " << kMostSteps << " steps";
    // Every trigger's text once, in the order of the script: the welcome,
    // the buildings' as they were finished, the final event's.
    EXPECT_EQ(MENU_STARTED_GAME::shown_texts, expected);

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
    /// "save\mission2.dat" holds exactly the won regions, and read back as
    /// the game reads it at start-up it opens exactly the regions given.
    static void ExpectProgress(const std::set<int>& won, const std::set<int>& open)
    {
        std::ifstream in(SaveFile(Game(), "MISSION2.DAT"), std::ios::binary);
        const std::string progress((std::istreambuf_iterator<char>(in)), {});
        ASSERT_EQ(progress.size(), sizeof(CAMPAIGN_PROGRESS_RECORD));
        for (int r = 0; r < CAMPAIGN_REGIONS; ++r) EXPECT_EQ(progress[size_t(2 * r)] != 0, won.count(r) != 0) << r;
        CAMPAIGN_PROGRESS = {};
        ReadMissionProgress();
        for (int r = 0; r < CAMPAIGN_REGIONS; ++r)
            EXPECT_EQ(RegionAvailable(uint8_t(r)), open.count(r) != 0) << "region " << r;
    }
};

// Region 0, chosen on the start menu's world map, starts with its computers
// allied with each other and the human alone; once the human is the last
// player with a headquarters (here the rivals' headquarters are taken down
// through the world's demolition),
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

    ExpectProgress({0}, {0, 1, 4, 6});
}

// Frostholm, open once the first region is won, is taken by force against
// its computer rival: the scripted player mines gold, mints coins that
// promote the soldiers of its fortresses, and sends the strongest against
// the rival until its headquarters falls. The end test then stores the win
// and opens the regions that follow it. (Without the mint no soldier is
// promoted: five attacks of 47 soldiers of the lowest rank leave the rival
// standing 60,000 steps on.)
TEST_F(CampaignRegionTest, ARegionIsWonByConquestOfItsComputerRival)
{
    constexpr uint8_t kRegion = 4;
    constexpr int kTurnEvery = 400;
    constexpr int kMostSteps = 60000;
    CAMPAIGN_PROGRESS.won[0] = 1;
    WriteMissionProgress();
    CAMPAIGN_PROGRESS = {};
    ReadMissionProgress();
    ASSERT_TRUE(RegionAvailable(kRegion));
    ASSERT_FALSE(RegionAvailable(2)) << "opened only by the region played here";
    InstallComputerPlayerHooks();
    MENU_STARTED_GAME game;
    ASSERT_TRUE(game.HasPrograms());
    ASSERT_NO_FATAL_FAILURE(game.StartRegion(kRegion));
    ASSERT_EQ(int(GAME_CONTROL.map_player_count), 2);
    ASSERT_EQ(game.started.headquarters, 2);
    ASSERT_NE(game.container->computer_players, nullptr);
    ASSERT_EQ(int(GAME_CONTROL.slots[1].control_type), 2) << "the rival is a computer player";

    CONQUEST_SCRIPT player(*game.container->world, 0, 1);
    int steps = 0;
    int attacks = 0;
    int sent = 0;
    int most_strong = 0;
    while (GAME_CONTROL.result_pending == 0 && steps < kMostSteps) {
        if (steps % kTurnEvery == 0) {
            most_strong = std::max(most_strong, player.StrongSoldiers());
            const uint8_t out = player.Turn();
            attacks += out != 0 ? 1 : 0;
            sent += out;
        }
        game.container->RunSteps(8);
        steps += 8;
    }
    std::printf("region %d won after %d steps, %d attacks, %d soldiers sent\n", kRegion, steps, attacks, sent);
    EXPECT_EQ(player.Placed(), player.PlanLength()) << "mine, mint and the front all built";
    EXPECT_GE(most_strong, CONQUEST_SCRIPT::ready_soldiers) << "coins promoted the garrisons";
    EXPECT_GT(sent, 0);
    ASSERT_EQ(int(GAME_CONTROL.result_pending), 1) << "the rival still holds its headquarters";
    EXPECT_EQ(GetPlayerHeadquartersCount(1), 0);
    EXPECT_EQ(GetPlayerHeadquartersCount(0), 1);
    ExpectProgress({0, kRegion}, {0, 1, 2, 4, 6});
}

}  // namespace
