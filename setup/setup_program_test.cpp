/*
 * Runs the installer as a whole on the test machine and checks the files, the state and the fatal
 * error it leaves behind. Host files are laid out first, then Main or SCR_Run works through them.
 * FatalOf turns a fatal end into a value that can be compared. A null SETUP_ScreenMap afterwards
 * shows that the screen was closed.
 */
#include "setup/setup_program.h"

#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/dos/drive_map.h"
#include "setup/qxlib/qxopm_iff_test_support.h"
#include "setup/qxlib/qxrtl.h"
#include "setup/script.h"
#include "setup/setup_screen.h"
#include "setup/setup_test_support.h"

namespace {

class SetupProgramTest : public SetupTest {
 protected:
  // The name goes in before the pointers are taken, since inserting later could move the strings.
  // No null pointer follows the last argument, so the code under test must go by argc.
  int Main(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "setup");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return SETUP_Main(static_cast<int>(argv.size()), argv.data());
  }
  void TearDown() override {
    // A test that opens the screen itself may leave it open; after a finished run this call does
    // nothing. It comes before the base class takes the machine down.
    SETUP_CloseScreen();
    SetupTest::TearDown();
  }
};

TEST_F(SetupProgramTest, HelpNamesTheHandBackFileAndEndsWithZero) {
  ConsoleClearRawOutput();
  EXPECT_EQ(Main({"--help"}), 0);
  EXPECT_NE(ConsoleRawOutput().find("setup [HAND-BACK-FILE]"), std::string::npos);
  EXPECT_FALSE(SETUP_State().has_hand_back);
}

TEST_F(SetupProgramTest, WithoutADriveTheInstallerStandsInTheCurrentFolder) {
  WriteHostFile("CD/SETUP.INI", "[SYSTEM]\r\nLANGUAGE=3\r\nCD_ROM_DRIVE=D\r\n");
  ASSERT_EQ(RTL_ChangeDir("C:\\CD"), 0);
  // The folder holds no INSTALL.SCR, so the run ends at the loading step, after paths and settings
  // were taken but before a screen was opened. LANGUAGE counts from 1 in the file, so 3 becomes
  // language 2.
  SetupFatal fatal = FatalOf([&] { Main({}); });
  EXPECT_EQ(SETUP_State().source_root, "C:\\CD\\");
  EXPECT_EQ(SETUP_State().ini_path, "C:\\CD\\SETUP.INI");
  EXPECT_EQ(SETUP_State().language, 2);
  EXPECT_EQ(SETUP_State().cd_drive, 'D');
  EXPECT_EQ(fatal.number, 1002);
  EXPECT_EQ(SETUP_ScreenMap(), nullptr);
}

TEST_F(SetupProgramTest, AScriptRunsOnTheScreenAndTheRunEndsWithZero) {
  std::filesystem::path target = MakeTempDirectory();
  ASSERT_TRUE(PlatformMapDrive('E', target));
  WriteHostFile("SETUP.INI", "[SYSTEM]\r\nLANGUAGE=2\r\n");
  WriteHostFile("A.DAT", "a");
  WriteHostFile("INSTALL.SCR",
                "MD E:\\GAME\r\nCOPY C:\\*.DAT E:\\GAME\\\r\nCOPY C:\\SETUP.INI E:\\GAME\\\r\nEND\r\n");
  EXPECT_EQ(Main({"E:\\BACK.TXT"}), 0);
  EXPECT_EQ(ReadHostFile(target / "GAME" / "A.DAT"), "a");
  EXPECT_EQ(ReadHostFile(target / "GAME" / "SETUP.INI"), "[SYSTEM]\r\nLANGUAGE=2\r\n");
  // The length is given because the file ends in a zero byte: 8 bytes for the section line, 8 for
  // "PATH=$$$" and the zero make 17. The script chose no target path, hence "$$$".
  EXPECT_EQ(ReadHostFile(target / "BACK.TXT"), std::string("[PATH]\r\nPATH=$$$\0", 17));
  EXPECT_EQ(SETUP_ScreenMap(), nullptr);
  std::filesystem::remove_all(target);
}

TEST_F(SetupProgramTest, CommandLinesRunInTheCurrentFolderAndTheScreenComesBack) {
  std::filesystem::create_directories(root_ / "WORK");
  WriteHostFile("INSTALL.SCR",
                "CD C:\\WORK\r\nEXECUTE_SILENT printf one > ONE.TXT\r\n"
                "EXECUTE_OWN_SCREEN \"printf  two\" > TWO.TXT\r\nGOTO Check\r\nEXECUTE_SILENT\r\n:Check\r\n");
  // The GOTO jumps over the bare EXECUTE_SILENT, so this run ends normally; the second script
  // below reaches the same line and ends with 1012.
  ASSERT_EQ(FatalOf([&] { EXPECT_EQ(Main({}), 0); }).number, 0);
  EXPECT_EQ(ReadHostFile("WORK/ONE.TXT"), "one");
  EXPECT_EQ(ReadHostFile("WORK/TWO.TXT"), "two");
  // The first script left WORK as the current folder, and INSTALL.SCR is looked up in the current
  // folder.
  ASSERT_EQ(RTL_ChangeDir("C:\\"), 0);
  WriteHostFile("INSTALL.SCR", "EXECUTE_SILENT\r\n");
  EXPECT_EQ(FatalOf([&] { Main({}); }).number, 1012);
}

TEST_F(SetupProgramTest, ABackgroundCoversTheScreenAndAMissingOneEnds1009) {
  // A 2 x 2 picture of colours 1, 2, 3, 4 scaled onto the 320 x 200 screen;
  // the column step 2 * 1024 / 320 = 6 (truncated) reaches column 1 at x = 171.
  std::vector<uint8_t> picture = IffPicture(2, 2, 0, {1, 2, 3, 4});
  WriteHostFile("BACK.LBM", std::string(picture.begin(), picture.end()));
  // Opened directly instead of through Main, which would close the screen before its pixels could
  // be read.
  SETUP_OpenScreen();
  InstallScript script;
  SCR_Prepare(&script, "LOAD_BACKGROUND BACK.LBM\r");
  SCR_Run(script);
  const OPM* screen = SETUP_ScreenMap();
  // The points lie on both sides of the seams, columns 170 and 171 and rows 99 and 100, so a shift
  // by one pixel in either direction is noticed.
  struct Case {
    int x, y;
    uint8_t colour;
  } cases[] = {{0, 0, 1}, {170, 99, 1}, {171, 0, 2}, {319, 99, 2}, {0, 100, 3}, {170, 199, 3}, {319, 199, 4}};
  for (const Case& c : cases) EXPECT_EQ(OPM_GetPixel(screen, c.x, c.y), c.colour) << c.x << "," << c.y;
  EXPECT_EQ(SETUP_BackgroundPalette().entries[5].green, 250);
  SCR_Prepare(&script, "LOAD_BACKGROUND NONE.LBM\r");
  SetupFatal fatal = FatalOf([&] { SCR_Run(script); });
  EXPECT_EQ(fatal.text, "Cannot load picture:NONE.LBM");
}

TEST_F(SetupProgramTest, AFatalErrorInTheScriptClosesTheScreenFirst) {
  WriteHostFile("INSTALL.SCR", "COPY C:\\NONE.DAT C:\\X.DAT\r\n");
  SetupFatal fatal = FatalOf([&] { Main({}); });
  EXPECT_EQ(fatal.text, "Cannot open copy-file: C:\\NONE.DAT.");
  // The exception skips the LeaveScreen call in SETUP_Main, so a closed screen here is the work of
  // the fatal path itself.
  EXPECT_EQ(SETUP_ScreenMap(), nullptr);
}

}  // namespace
