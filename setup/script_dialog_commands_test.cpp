/*
 * Runs small scripts against the real dialogs, with the user's keys queued beforehand. Which way a
 * script went shows in the files it creates or in its fatal number. An empty key queue afterwards
 * proves that the expected boxes were shown and waited.
 */
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/dos/critical_error.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/dos_services.h"
#include "setup/gui_dialog_test_support.h"
#include "setup/setup_critical.h"

namespace {

using ScriptDialogTest = SetupScreenTest;

// The menu lines in front give MENU_END an entry with a target, so that its word count is what
// fails. They also make the tested line number 3. No keys are queued, since the count is checked
// before a dialog opens.
TEST_F(ScriptDialogTest, EachDialogCommandChecksItsWordCount) {
  const char* lines[] = {"PRINT a b", "TEXT",       "TEXT a b",   "ASSERT a",          "ASSERT a b c d",
                         "INFO",      "INFO a b",   "ERROR",      "SELECT_TARGET_DRIVE 5", "SELECT_TARGET_PATH",
                         "SELECT_CD_ROM_DRIVE", "MENU_END x"};
  for (const char* line : lines) {
    std::string script = std::string("MENU_START\rMENU_ENTRY a Done\r") + line + "\r:Done\r";
    SetupFatal fatal = Run(script);
    EXPECT_EQ(fatal.number, 1012) << line;
    EXPECT_EQ(fatal.text, std::string("Invalid number of parameters in line 3:") + line + ".") << line;
  }
}

// The three cases cover no, yes with one label and yes with two; each path creates a differently
// named file.
TEST_F(ScriptDialogTest, AssertJumpsToNoOrGoesOnOrJumpsToYes) {
  struct Case {
    uint16_t key;
    const char* line;
    const char* reached;
  } cases[] = {
      {Char('n'), "ASSERT Again? No", "NO"},
      {Char('y'), "ASSERT Again? No", "NEXT"},
      {Char('y'), "ASSERT Again? No Yes", "YES"},
  };
  for (const Case& c : cases) {
    Keys({c.key});
    std::string script = std::string(c.line) +
                         "\rCREATE NEXT\rEND\r:No\rCREATE NO\rEND\r:Yes\rCREATE YES\rEND\r";
    ASSERT_EQ(Run(script).number, 0) << c.line;
    EXPECT_TRUE(std::filesystem::exists(root_ / c.reached)) << c.line;
    std::filesystem::remove(root_ / c.reached);
  }
  // The label is looked up only after the answer, so even the unknown one needs a key first.
  Keys({Char('n')});
  EXPECT_EQ(Run("ASSERT Again? Nowhere\r").number, 1007);
}

// Enter closes the error box and Esc the note box; a box that did not wait would leave a key
// behind.
TEST_F(ScriptDialogTest, ErrorAndInfoWaitForTheirButtonAndTheScriptGoesOn) {
  Keys({kEnter, kEsc});
  ASSERT_EQ(Run("ERROR \"Not there.\"\rINFO Done.\rCREATE AFTER\rEND\r").number, 0);
  EXPECT_TRUE(std::filesystem::exists(root_ / "AFTER"));
  EXPECT_FALSE(Machine().bios_keyboard().HasKey());
}

TEST_F(ScriptDialogTest, WithoutRoomTheDriveChooserSaysSoAndJumps) {
  // 1000 KB free on every drive (992 KB in whole clusters of 32 KB).
  SetHostDiskSpaceQuery([](const char*, HostDiskSpace* out) {
    out->free_bytes = 1000 * 1024;
    out->total_bytes = 2000 * 1024;
    return true;
  });
  Keys({kEnter});
  ConsoleClearRawOutput();
  // 40000 KB does not fit, so Enter closes the error box and the script jumps to Full.
  // SET_LANGUAGE 9 is a trap: going on to the next line would end with 1020.
  ASSERT_EQ(Run("SELECT_TARGET_DRIVE 40000 Full\rSET_LANGUAGE 9\r:Full\rCREATE FULL\rEND\r").number, 0);
  EXPECT_TRUE(std::filesystem::exists(root_ / "FULL"));
  EXPECT_FALSE(Machine().bios_keyboard().HasKey()) << "the error box took the key";
  // 900 KB fits into 992, so the first Enter takes drive C and the second accepts GAME as the
  // path. Here the trap sits behind the label.
  Keys({kEnter, kEnter});
  ASSERT_EQ(Run("SELECT_TARGET_DRIVE 900 Full\rSELECT_TARGET_PATH GAME\rEND\r:Full\rSET_LANGUAGE 9\r").number, 0);
  EXPECT_EQ(SETUP_State().target_drive, 'C');
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "GAME"));
  SetHostDiskSpaceQuery(nullptr);
}

// The path is typed as offered; it must be refused before any folder is made.
TEST_F(ScriptDialogTest, ATargetPathAboveTheDriveEnds1025) {
  Keys({kEnter});
  EXPECT_EQ(Run("SELECT_TARGET_PATH ..\\..\\X\rEND\r").number, 1025);
  EXPECT_TRUE(std::filesystem::is_empty(root_));
}

// The settings file already exists in the target folder, so the drive must be added to it while
// the LANGUAGE line stays as it was.
TEST_F(ScriptDialogTest, TheCdRomDriveGoesIntoTheTargetsSettingsAtOnce) {
  std::filesystem::path cd = MakeTempDirectory();
  ASSERT_TRUE(PlatformMapDrive('D', cd));
  WriteHostFile("GAME/SETUP.INI", "[SYSTEM]\r\nLANGUAGE=2\r\n");
  SETUP_State().target_path = "C:\\GAME";
  Keys({kEnter});
  ASSERT_EQ(Run("SELECT_CD_ROM_DRIVE Main\rEND\r:Main\rSET_LANGUAGE 9\r").number, 0);
  EXPECT_EQ(SETUP_State().cd_drive, 'D');
  EXPECT_EQ(ReadHostFile("GAME/SETUP.INI"), "[SYSTEM]\r\nLANGUAGE=2\r\nCD_ROM_DRIVE=D\r\n");
  std::filesystem::remove_all(cd);
}

TEST_F(ScriptDialogTest, ADriveErrorIsShownInErrorBoxesBeforeTheScreenCloses) {
  // A read failure on the CD: its message and the three hints (two of them
  // empty), each in a box that waits for its button.
  SETUP_State().cd_drive = 'D';
  SETUP_State().critical_error = true;
  SETUP_State().critical_device = 3;
  SETUP_State().critical_code = static_cast<int32_t>(CriticalErrorKind::GeneralFailure);
  Keys({kEnter, kEnter, kEnter, kEnter});
  ConsoleClearRawOutput();
  SetupFatal fatal = FatalOf([] { SETUP_FatalError(1031); });
  EXPECT_EQ(fatal.number, 1031);
  EXPECT_FALSE(Machine().bios_keyboard().HasKey()) << "four boxes took the four keys";
  EXPECT_EQ(SETUP_ScreenMap(), nullptr);
  // The empty hints took a key each as boxes but leave no line in the console text.
  EXPECT_EQ(ConsoleRawOutput(),
            "Cannot read from drive D. Installation aborted.\n"
            "If you are installing from a CD, please carefully remove fingerprints and other stains.\n");
}

}  // namespace
