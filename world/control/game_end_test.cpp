// The end tests: the land share of a free game (with allies, and with no
// land at all), conquest, and the last headquarters of a campaign region.
#include <gtest/gtest.h>

#include <vector>

#include "world/hooks/campaign_hooks.h"
#include "world/control/game_control_block.h"
#include "world/players/player_stats.h"
#include "world/hooks/ui_hooks.h"

namespace {

// Fields of the packed control block are compared by value (+field): gtest
// takes its arguments by reference, and a reference to a misaligned field is
// undefined.

struct WINDOW_CALL {
    uint16_t kind;
    uint8_t player;
    uint16_t argument;
};

// At namespace scope so that the hook lambdas, which capture nothing, can record into them. SetUp
// empties both.
std::vector<WINDOW_CALL> WINDOWS;
int REGIONS_WON = 0;

class GameEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every slot is switched off after the reset, so only players added through Player() take
        // part. The land table test also calls this by hand between its cases.
        GAME_CONTROL = InitialGameControlBlock();
        for (PLAYER_SLOT& slot : GAME_CONTROL.slots)
            slot.active = 0;
        InitPlayerStats();
        WINDOWS.clear();
        REGIONS_WON = 0;
        WORLD_UI.open_window = [](uint16_t kind, uint8_t player, uint16_t argument) {
            WINDOWS.push_back({kind, player, argument});
        };
        WORLD_CAMPAIGN.region_won = [] { ++REGIONS_WON; };
    }
    void TearDown() override
    {
        // The hooks, the control block and the statistics are global and would otherwise carry
        // over into later tests.
        ResetWorldUiHooks();
        ResetWorldCampaignHooks();
        GAME_CONTROL = InitialGameControlBlock();
        InitPlayerStats();
    }

    // Land of 0 still makes the player active, which the no-land case and the last campaign test
    // use.
    static void Player(uint8_t p, uint32_t land)
    {
        GAME_CONTROL.slots[p].active = 1;
        AddPlayerLand(p, land);
    }
    static void Ally(uint8_t a, uint8_t b)
    {
        // Both directions are set because the end tests ask IsAllied from the point of view of the
        // player being tested.
        GAME_CONTROL.alliances[a][b] = 1;
        GAME_CONTROL.alliances[b][a] = 1;
    }
    // The winner of one free-game test, -1 for none.
    static int FreeGameWinner()
    {
        // Only the window list is cleared, not game_decided, so a second call after a win reports
        // -1.
        WINDOWS.clear();
        CheckEndFreeGame();
        if (WINDOWS.empty())
            return -1;
        EXPECT_EQ(1u, WINDOWS.size());
        EXPECT_EQ(27, WINDOWS[0].kind);
        EXPECT_EQ(1, WINDOWS[0].argument);
        EXPECT_EQ(1, +(GAME_CONTROL.game_decided));
        return WINDOWS[0].player;
    }
};

TEST_F(GameEndTest, LandShareAboveSeventyFourPercentWins)
{
    struct CASE {
        const char* what;
        std::vector<uint32_t> land;           // players 0 .. n-1
        std::vector<std::pair<uint8_t, uint8_t>> allies;
        int winner;
    };
    // The share is a whole-number division that must exceed 74: 749 * 100 / 1000 gives 74, so 74.9
    // % does not win. With allies 1 and 3 both reach 60 + 20 = 80, and the lower number is found
    // first.
    const CASE cases[] = {
        {"75 % alone wins", {75, 25}, {}, 0},
        {"74 % alone does not", {74, 26}, {}, -1},
        {"74.9 % does not", {749, 251}, {}, -1},
        {"the second player's 75 %", {20, 75, 5}, {}, 1},
        {"allies 60 % + 20 %: the first of them", {10, 60, 10, 20}, {{1, 3}}, 1},
        {"allies 50 % + 24 %: not enough", {50, 26, 24}, {{0, 2}}, -1},
        {"no land at all: no winner", {0, 0, 0}, {}, -1},
    };
    GAME_CONTROL.victory_rule = victory_land;
    for (const CASE& c : cases) {
        // Clears the land, alliances and decision of the previous case. It also resets the victory
        // rule, which must be set again afterwards.
        SetUp();
        GAME_CONTROL.victory_rule = victory_land;
        for (size_t p = 0; p < c.land.size(); ++p)
            Player(static_cast<uint8_t>(p), c.land[p]);
        for (const auto& [a, b] : c.allies)
            Ally(a, b);
        EXPECT_EQ(c.winner, FreeGameWinner()) << c.what;
    }
}

TEST_F(GameEndTest, InactivePlayersLandDoesNotCount)
{
    GAME_CONTROL.victory_rule = victory_land;
    Player(0, 75);
    Player(1, 25);
    // Player 5 gets land but no active slot. The total stays 100 and player 0 wins with 75; with
    // this land in the total alone, the share would be 75 * 100 / 1100 = 6.
    AddPlayerLand(5, 1000);
    Ally(0, 5);
    EXPECT_EQ(0, FreeGameWinner());
}

TEST_F(GameEndTest, ADecidedGameIsNotTestedAgain)
{
    GAME_CONTROL.victory_rule = victory_land;
    Player(0, 100);
    EXPECT_EQ(0, FreeGameWinner());
    // The land still suffices; it is game_decided, set by the first win, that stops the second
    // test.
    EXPECT_EQ(-1, FreeGameWinner());
}

TEST_F(GameEndTest, OtherRulesNeverEnd)
{
    // A lone player with all the land would win under either known rule, so only the rule number
    // prevents it.
    Player(0, 100);
    for (uint16_t rule : {uint16_t{0}, uint16_t{3}, uint16_t{0xFFFF}}) {
        GAME_CONTROL.victory_rule = rule;
        EXPECT_EQ(-1, FreeGameWinner()) << rule;
    }
}

TEST_F(GameEndTest, ConquestWhenNoEnemyHasABuilding)
{
    GAME_CONTROL.victory_rule = victory_conquest;
    Player(0, 10);
    Player(1, 10);
    Player(2, 10);
    AddPlayerBuilding(0, 24, 1);
    AddPlayerBuilding(1, 5, 1);
    AddPlayerBuilding(2, 24, 1);
    Ally(0, 2);
    // Player 1's building blocks players 0 and 2, and theirs block player 1.
    EXPECT_EQ(-1, FreeGameWinner());
    SubPlayerBuilding(1, 5, 1);
    EXPECT_EQ(0, FreeGameWinner()) << "player 2 is an ally of player 0";
}

TEST_F(GameEndTest, CampaignRegionIsWonWhenNoOtherHeadquartersIsLeft)
{
    GAME_CONTROL.game_mode = game_mode_campaign;
    for (uint8_t p : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
        Player(p, 10);
        AddPlayerBuilding(p, HEADQUARTERS_TYPE, 1);
    }
    AddPlayerBuilding(5, HEADQUARTERS_TYPE, 1);  // inactive: does not count
    CheckEndPrepared();
    EXPECT_TRUE(WINDOWS.empty());
    // Players 0 and 2 still see each other's headquarters, so nobody wins yet.
    SubPlayerBuilding(1, HEADQUARTERS_TYPE, 1);
    CheckEndPrepared();
    EXPECT_TRUE(WINDOWS.empty());
    SubPlayerBuilding(2, HEADQUARTERS_TYPE, 1);
    CheckEndPrepared();
    // An assertion that ends the test, since the next lines read the first entry.
    ASSERT_EQ(1u, WINDOWS.size());
    EXPECT_EQ(27, WINDOWS[0].kind);
    EXPECT_EQ(0, WINDOWS[0].player);
    EXPECT_EQ(1, +(GAME_CONTROL.result_pending));
    EXPECT_EQ(1, +(GAME_CONTROL.game_decided));
    EXPECT_EQ(1, REGIONS_WON);
    CheckEndPrepared();
    EXPECT_EQ(1u, WINDOWS.size()) << "shown once";
    EXPECT_EQ(1, REGIONS_WON);
}

TEST_F(GameEndTest, CampaignWinnerIsTheFirstPlayerLeftInOrder)
{
    // Player 1 is tested first but passed over, because player 3 still has a headquarters.
    Player(1, 0);
    Player(3, 0);
    AddPlayerBuilding(3, HEADQUARTERS_TYPE, 1);
    CheckEndPrepared();
    ASSERT_EQ(1u, WINDOWS.size());
    EXPECT_EQ(3, WINDOWS[0].player);
}

}  // namespace
