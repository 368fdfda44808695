// Journey 5, a campaign region: the main page's campaign button opens the
// world map; a click on the first region picks it, its start button shows
// the region's loading picture and starts the game, where the computer
// players are allies of each other. A save right after the start shows
// what the game set up.
#include "tests/journeys/free_game_script.h"
#include "tests/journeys/journey_test_support.h"
#include "tests/journeys/saved_game.h"

namespace journey {
namespace {

TEST_F(JOURNEY, TheFirstRegionOfTheWorldMapStartsWithAlliedComputers)
{
    SCRIPT script = NewScript();
    script.Key(20, "SPACE");
    script.Click(40, 380, 150);  // the main page's campaign
    script.Shot(70, "campaign_world_map_expected.png");
    script.Click(80, 302, 124);  // the first region's marker
    script.Shot(110, "campaign_region_expected.png");
    script.Click(120, 320, 450);  // start the region
    // The menu's last picture comes first, then the region's picture stands
    // while the game loads, between black and the game's first picture.
    script.SnapNext(124, "campaign_start_let_go.png");
    script.ShotNext(124, "campaign_loading_expected.png");
    script.Shot(500, "campaign_game_expected.png");
    SaveIntoTheFirstSlot(script, 520);
    script.Shot(600, "campaign_saved_expected.png");
    LeaveTheGame(script, 700);
    const COMMAND_RESULT run = Run(kGame, GameFolder(), script);
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;

    GAME_CONTROL_BLOCK saved{};
    ASSERT_TRUE(SavedControlBlock(GameFolder(), 900, saved));
    EXPECT_EQ(saved.game_mode, game_mode_campaign);
    EXPECT_EQ(saved.campaign_region, 0);
    EXPECT_EQ(saved.slots[0].control_type, control_human_mouse_1);
    int computers = 0;
    for (int a = 1; a < CONTROL_PLAYERS; ++a) {
        if (saved.slots[a].active == 0) continue;
        ++computers;
        EXPECT_EQ(saved.slots[a].control_type, control_computer) << a;
        for (int b = 1; b < CONTROL_PLAYERS; ++b) {
            if (saved.slots[b].active != 0) {
                EXPECT_EQ(saved.alliances[a][b], 1) << a << " and " << b;
            }
        }
        EXPECT_EQ(saved.alliances[a][0], 0) << "the human is nobody's ally";
    }
    EXPECT_GE(computers, 2);
    ExpectShotsAsKept(script);
}

}  // namespace
}  // namespace journey
