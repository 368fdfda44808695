// Journey 4, a mission: mission 0 from the start menu's main page, its
// first text in the portrait box as the game opens (the script's direct
// trigger), read and closed with Enter, and the mission's game behind it.
// The player builds the woodcutter the text asks for and a road to it
// through the popup; at top speed the hut stands soon, and the trigger
// that waits for a woodcutter brings the builder's text.
#include "tests/journeys/free_game_script.h"
#include "tests/journeys/journey_test_support.h"

namespace journey {
namespace {

// Mission 0's valley puts the site, its flag and the headquarters' flag
// where "OMAP01" does.
constexpr WOODCUTTER_PLACE kMission0Woodcutter = kOmap01Woodcutter;

TEST_F(JOURNEY, MissionZeroFromTheMenuOpensWithItsFirstText)
{
    SCRIPT script = NewScript();
    script.Key(20, "SPACE");
    script.Click(40, 160, 110);  // the main page's first mission
    script.Shot(300, "mission_first_text_expected.png");
    script.Key(320, "ENTER");    // the text box is read
    script.Shot(400, "mission_game_expected.png");
    script.Key(410, "H");
    RoadAndWoodcutter(script, 420, kMission0Woodcutter, "mission_");
    RunAtTopSpeed(script, 580);
    // Some 1,300 steps after the speed-up the hut stands and the trigger
    // fires; the shot comes a little later.
    script.Shot(770, "mission_trigger_text_expected.png");
    script.Key(780, "ENTER");
    LeaveTheGame(script, 820);
    const COMMAND_RESULT run = Run(kGame, GameFolder(), script);
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("MISSION SCRIPT"), std::string::npos) << "no line of the script is skipped";
    ExpectShotsAsKept(script);
}

}  // namespace
}  // namespace journey
