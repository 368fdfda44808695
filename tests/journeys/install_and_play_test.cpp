// Journey 1, install and play: `setup` started on the CD tree installs the
// game into an empty drive C: and hands back where it went; `game` started
// in that folder, with the CD as drive D:, reaches the start menu, starts a
// free game and leaves through the quit window and the closing texts.
#include "tests/journeys/free_game_script.h"
#include "tests/journeys/journey_test_support.h"

namespace journey {
namespace {

// Language menu: English is the second option; main menu: the full
// installation; the drive chooser: C:; the path entry keeps "C:\GAME"; the
// CD-ROM chooser: D:; the note at the end.
const char* const kInstallKeys[] = {"DOWN", "ENTER", "ENTER", "ENTER", "ENTER", "ENTER", "ENTER"};

TEST_F(JOURNEY, InstallThenPlayFromTheInstalledFolder)
{
    const fs::path cd = DataFolder() / "cd";
    const fs::path drive_c = DataFolder() / "c";
    fs::create_directories(drive_c);

    SCRIPT install = NewScript();
    int tick = 10;
    for (const char* key : kInstallKeys) {
        install.Key(tick, key);
        tick += 10;
    }
    // The installer draws on a 320 x 200 screen.
    install.Shot(25, "install_main_menu_expected.png", 320, 200);
    install.Shot(65, "install_last_note_expected.png", 320, 200);
    const COMMAND_RESULT installed =
        Run(kSetup, cd, install,
            "PLATFORM_DRIVE_C='" + drive_c.string() + "' PLATFORM_DRIVE_D=. PLATFORM_START_DRIVE=D",
            "'C:\\BACK.TXT'");
    ASSERT_EQ(installed.exit_code, 0) << installed.output;
    EXPECT_EQ(installed.output, "Flagstone setup\nReading the install script...\n");

    // The hand-back file names the folder; the game starts there.
    const std::string hand_back = ReadFile(drive_c / "BACK.TXT");
    const std::string path_line = "[PATH]\r\nPATH=C:\\";
    ASSERT_EQ(hand_back.rfind(path_line, 0), 0u) << hand_back;
    const std::string folder = hand_back.substr(path_line.size(), hand_back.find('\0') - path_line.size());
    EXPECT_EQ(folder, "GAME");
    const fs::path game_folder = drive_c / folder;
    std::map<std::string, std::string> shipped = Tree(GameFolder());
    std::map<std::string, std::string> copied = Tree(game_folder);
    const std::string settings = copied["SETUP.INI"];
    shipped.erase("SETUP.INI");
    copied.erase("SETUP.INI");
    EXPECT_GT(shipped.size(), 20u);
    EXPECT_TRUE(copied == shipped) << "the installed tree is the shipped one";
    EXPECT_NE(settings.find("CD_ROM_DRIVE=D\r\n"), std::string::npos) << settings;

    SCRIPT play = NewScript();
    play.Shot(10, "install_title_expected.png");
    play.Key(20, "SPACE");
    play.Shot(35, "install_start_menu_expected.png");
    play.Click(40, 380, 110);  // "Free game"
    play.Shot(70, "install_free_game_expected.png");
    play.Click(80, 125, 424);  // "Start the game"
    play.Shot(600, "install_game_expected.png");
    LeaveTheGame(play, 700);
    const COMMAND_RESULT game = Run(kGame, game_folder, play, "PLATFORM_DRIVE_D='" + cd.string() + "'");
    EXPECT_EQ(game.exit_code, 1) << game.output;
    EXPECT_NE(game.output.find("Additional path: D:\\.\n"), std::string::npos) << game.output;
    EXPECT_NE(game.output.find("Mouse port: PS2 mouse detected.\n"), std::string::npos) << game.output;
    EXPECT_EQ(game.output.find("ERROR"), std::string::npos) << game.output;
    ExpectShotsAsKept(install);
    ExpectShotsAsKept(play);
}

}  // namespace
}  // namespace journey
