/*
 * Tests the settings file and the hand-back file against real files in a temporary folder that
 * stands for drive C:. A test writes the file from the host side, calls the installer's functions
 * with DOS paths, and compares the resulting bytes or state. The hand-back tests add a second
 * drive so that a change of drive or directory that is not undone becomes visible. The script
 * tests reach the same functions through SCR_Run.
 */
#include "setup/ini.h"

#include <gtest/gtest.h>

#include "platform/bios/equipment.h"
#include "platform/dos/drive_map.h"
#include "setup/qxlib/qxrtl.h"
#include "setup/script.h"
#include "setup/setup_test_support.h"

namespace {

class IniTest : public SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    SETUP_State().ini_path = "C:\\SETUP.INI";
  }
  // The buffer is filled with 'x' first, so a value that is not cleared or terminated properly
  // comes back with stray characters. The size may be at most 100, the length of the buffer.
  std::string Get(const char* section, const char* key, size_t size = 100, bool* found = nullptr) {
    char buffer[100];
    std::memset(buffer, 'x', sizeof(buffer));
    bool ok = INI_GetString(section, key, buffer, size);
    if (found) *found = ok;
    return buffer;
  }
  bool HostExists(const char* relative) { return std::filesystem::exists(root_ / relative); }
};

// Keys are compared over the shorter length, so "LANG" finds LANGUAGE, and "VESA" stops at
// VESA_VERSION_NUMBER because that line comes first. A key without "=" is found with an empty
// value. A key ahead of the section counts, but one in a section after it does not.
TEST_F(IniTest, KeysAreReadByPrefixWithoutBlanksAndWithoutRegardToCase) {
  struct Case {
    const char* file;
    const char* section;
    const char* key;
    bool found;
    const char* value;
  } cases[] = {
      {"[SYSTEM]\r\n  VESA=Y   ; comment\r\n", "SYSTEM", "VESA", true, "Y"},
      {"[SYSTEM]\r\nLANGUAGE=2\r\n", "SYSTEM", "LANG", true, "2"},
      {"[SYSTEM]\r\nVESA_VERSION_NUMBER=2\r\nVESA=Y\r\n", "SYSTEM", "VESA", true, "2"},
      {"[system]\r\n\r\nvesa=N\r\n", "SYSTEM", "VESA", true, "N"},
      {"[SYSTEM]\r\nVESA\r\n", "SYSTEM", "VESA", true, ""},
      {"[OTHER]\r\nLANGUAGE=4\r\n[SYSTEM]\r\n", "SYSTEM", "LANGUAGE", true, "4"},
      {"[SYSTEM]\r\nVESA=Y\r\n[VESA]\r\nLANGUAGE=4\r\n", "SYSTEM", "LANGUAGE", false, ""},
      // The section is entered in any case, so the next one ends the search.
      {"[system]\r\nA=1\r\n[OTHER]\r\nVESA=2\r\n", "SYSTEM", "VESA", false, ""},
      {"[SYSTEM]\n\tSOURCE_PATH=D:\\\n", "SYSTEM", "SOURCE_PATH", true, "D:\\"},
  };
  for (const Case& c : cases) {
    WriteHostFile("SETUP.INI", c.file);
    bool found = false;
    EXPECT_EQ(Get(c.section, c.key, 100, &found), c.value) << c.file;
    EXPECT_EQ(found, c.found) << c.file;
  }
}

TEST_F(IniTest, ALineIsReadUpTo198Characters) {
  // A 190-character key, "=" and a value: 198 characters are read whole,
  // a 199th is lost.
  const std::string key(190, 'K');
  // 190 + 1 + 7 makes 198, so "ABCDEFG" is read whole; the H of the second value would be
  // character 199.
  for (const auto& [value, read] : {std::pair{"ABCDEFG", "ABCDEFG"}, std::pair{"ABCDEFGH", "ABCDEFG"}}) {
    WriteHostFile("SETUP.INI", "[SYSTEM]\r\n" + key + "=" + value + "\r\n");
    EXPECT_EQ(Get("SYSTEM", key.c_str()), read) << value;
  }
}

TEST_F(IniTest, AValueIsCutToTheBufferAndAMissingFileClearsIt) {
  WriteHostFile("SETUP.INI", "[SYSTEM]\r\nSOURCE_PATH=D:\\GAMES\\\r\n");
  // A size of 5 leaves room for four characters and the terminating zero.
  EXPECT_EQ(Get("SYSTEM", "SOURCE_PATH", 5), "D:\\G");
  SETUP_State().ini_path = "C:\\NONE.INI";
  // Starts as true so that the false checked below must come from the call.
  bool found = true;
  EXPECT_EQ(Get("SYSTEM", "SOURCE_PATH", 100, &found), "");
  EXPECT_FALSE(found);
}

// The cases cover a key added at the end, one inserted before the next section, a missing section,
// a replaced key and an empty file. Bare line feeds come back as CR LF, a comment shrinks to its
// semicolon, and a replaced key takes the caller's spelling.
TEST_F(IniTest, WritingReplacesInsertsOrAppendsAndRewritesEveryLinePrepared) {
  struct Case {
    const char* before;
    const char* key;
    const char* after;
  } cases[] = {
      {"[SYSTEM]\r\nVESA=Y\r\n", "CD_ROM_DRIVE", "[SYSTEM]\r\nVESA=Y\r\nCD_ROM_DRIVE=E\r\n"},
      {"[SYSTEM]\r\nVESA=Y\r\n[VESA]\r\n", "CD_ROM_DRIVE", "[SYSTEM]\r\nVESA=Y\r\nCD_ROM_DRIVE=E\r\n[VESA]\r\n"},
      {"[OTHER]\nA=1\n", "CD_ROM_DRIVE", "[OTHER]\r\nA=1\r\n[SYSTEM]\r\nCD_ROM_DRIVE=E\r\n"},
      {"; a comment\r\n\r\n[system]\r\n cd_rom_drive=D  x\r\nB=2\r\n", "CD_ROM_DRIVE",
       ";\r\n\r\n[system]\r\nCD_ROM_DRIVE=E\r\nB=2\r\n"},
      {"", "CD_ROM_DRIVE", "[SYSTEM]\r\nCD_ROM_DRIVE=E\r\n"},
  };
  for (const Case& c : cases) {
    WriteHostFile("SETUP.INI", c.before);
    EXPECT_TRUE(INI_PutString("SYSTEM", c.key, "E")) << c.before;
    EXPECT_EQ(ReadHostFile("SETUP.INI"), c.after) << c.before;
    EXPECT_FALSE(HostExists("SETUP.TMP"));
  }
  // Writing needs an existing file and must not create one.
  SETUP_State().ini_path = "C:\\NONE.INI";
  EXPECT_FALSE(INI_PutString("SYSTEM", "A", "1"));
  EXPECT_FALSE(HostExists("NONE.INI"));
}

TEST_F(IniTest, ARewriteThatFailsMidwayLeavesTheSettingsFileAsItWas) {
  std::string before = "[SYSTEM]\r\n" + std::string(40, 'K') + "=1\r\nVESA=N\r\n";
  WriteHostFile("SETUP.INI", before);
  // Set beforehand to show that a failed write clears the flag too.
  SETUP_State().critical_error = true;
  {
    // The disk fills up after 20 bytes of the temporary file.
    FileSizeLimit limit(20);
    EXPECT_FALSE(INI_PutString("SYSTEM", "VESA", "Y"));
  }
  EXPECT_EQ(ReadHostFile("SETUP.INI"), before);
  EXPECT_FALSE(HostExists("SETUP.TMP"));
  EXPECT_FALSE(SETUP_State().critical_error);
}

TEST_F(IniTest, ASettingsFileThatReadsShortIsNotReplaced) {
  // A kernel file that claims a page of length but reads a few bytes.
  const char* kShort = "/sys/devices/system/cpu/online";
  if (!std::filesystem::exists(kShort)) GTEST_SKIP() << "no " << kShort;
  std::filesystem::create_symlink(kShort, root_ / "SETUP.INI");
  EXPECT_FALSE(INI_PutString("SYSTEM", "VESA", "Y"));
  // A completed rewrite would have put an ordinary file in place of the link, so the link still
  // being there shows that no swap took place.
  EXPECT_TRUE(std::filesystem::is_symlink(root_ / "SETUP.INI"));
  EXPECT_FALSE(HostExists("SETUP.TMP"));
}

TEST_F(IniTest, StartUpTakesLanguageOneToFourAndTheCdRomLetter) {
  struct Case {
    const char* file;
    int32_t language;
    char cd;
  } cases[] = {
      {"[SYSTEM]\r\nLANGUAGE=3\r\nCD_ROM_DRIVE=E\r\n", 2, 'E'},
      {"[SYSTEM]\r\nLANGUAGE=4\r\n", 3, 0},
      {"[SYSTEM]\r\nLANGUAGE=5\r\nCD_ROM_DRIVE=\r\n", 1, 0},
      {"[SYSTEM]\r\nLANGUAGE=0\r\n", 1, 0},
      {"[SYSTEM]\r\nLANGUAGE=x\r\n", 1, 0},
  };
  for (const Case& c : cases) {
    WriteHostFile("SETUP.INI", c.file);
    // Language 1 and no drive are the starting values; the cases with an unusable LANGUAGE or an
    // empty drive expect to find them unchanged.
    SETUP_State().language = 1;
    SETUP_State().cd_drive = 0;
    SETUP_ReadIni();
    EXPECT_EQ(SETUP_State().language, c.language) << c.file;
    EXPECT_EQ(SETUP_State().cd_drive, c.cd) << c.file;
  }
}

TEST_F(IniTest, TheSystemSectionGoesIntoAnExistingFileAtTheTarget) {
  SetupState& state = SETUP_State();
  state.target_path = "C:\\GAME";
  state.source_root = "D:\\";
  state.cd_drive = 'D';
  state.language = 1;
  SETUP_MoveIniToTarget();
  EXPECT_EQ(state.ini_path, "C:\\GAME\\SETUP.INI");
  std::filesystem::create_directories(root_ / "GAME");
  // There is no file in the target directory yet, and the call must not make one.
  SETUP_WriteSystemSection(true);
  EXPECT_FALSE(HostExists("GAME/SETUP.INI"));

  WriteHostFile("GAME/SETUP.INI", "[SYSTEM]\r\nEDIT_SCREEN=1\r\n");
  SETUP_WriteSystemSection(false);
  // The expected letter is computed from the same equipment word, so the test does not depend on
  // whether the machine reports an FPU.
  std::string fpu = (BiosGetEquipment() & kEquipmentFpu) ? "Y" : "N";
  EXPECT_EQ(ReadHostFile("GAME/SETUP.INI"),
            "[SYSTEM]\r\nEDIT_SCREEN=1\r\nVESA=N\r\nFPU=" + fpu + "\r\nCD_ROM_DRIVE=D\r\nSOURCE_PATH=D:\\\r\nLANGUAGE=2\r\n");
}

// Gives C: and D: a current directory below the root each, so that returning to the root instead
// of the directory found would be noticed.
class HandBackTest : public IniTest {
 protected:
  void SetUp() override {
    IniTest::SetUp();
    other_ = MakeTempDirectory();
    ASSERT_TRUE(PlatformMapDrive('D', other_));
    std::filesystem::create_directories(root_ / "WORK");
    std::filesystem::create_directories(other_ / "CDDIR");
    ASSERT_EQ(RTL_ChangeDir("D:\\CDDIR"), 0);
    ASSERT_EQ(RTL_ChangeDir("C:\\WORK"), 0);
  }
  void TearDown() override {
    // The machine is stopped first, and the folder behind drive D: is removed after that.
    IniTest::TearDown();
    std::filesystem::remove_all(other_);
  }
  // The current drive and directory of C: and D: as "C:\WORK D:\CDDIR".
  std::string Where() {
    char c[100], d[100];
    // Drive numbers start at 1 for A, so 3 is C: and 4 is D:. The drive found is set again at the
    // end, so that looking does not itself move anything.
    int drive = RTL_GetDrive();
    RTL_SetDrive(3);
    RTL_GetCurrentDir(c, sizeof(c));
    RTL_SetDrive(4);
    RTL_GetCurrentDir(d, sizeof(d));
    RTL_SetDrive(drive);
    return std::to_string(drive) + " " + c + " " + d;
  }
  std::filesystem::path other_;
};

TEST_F(HandBackTest, TheFileHoldsThePathAndAZeroAndNothingMoves) {
  std::filesystem::create_directories(root_ / "TEMP");
  SETUP_State().has_hand_back = true;
  SETUP_State().hand_back_path = "C:\\TEMP\\RESULT.TXT";
  SETUP_State().target_path = "C:\\GAME";
  std::string before = Where();
  SETUP_WritePathFile();
  // The length is given because the literal holds a zero byte: 13 characters up to "PATH=", 7 for
  // the path and the zero make 21.
  EXPECT_EQ(ReadHostFile("TEMP/RESULT.TXT"), std::string("[PATH]\r\nPATH=C:\\GAME\0", 21));
  EXPECT_EQ(Where(), before);
}

TEST_F(HandBackTest, AnotherDriveIsLeftAsFoundWhetherOrNotTheFileIsWritten) {
  std::filesystem::create_directories(other_ / "OUT");
  SETUP_State().has_hand_back = true;
  SETUP_State().target_path = "$$$";
  std::string before = Where();
  // In turn: a lower-case drive letter, a directory that does not exist, a path without a
  // directory, and a drive that is not mapped. The first alone produces a file.
  for (const char* path : {"d:\\OUT\\R.TXT", "D:\\MISSING\\R.TXT", "D:R.TXT", "Q:\\R.TXT"}) {
    SETUP_State().hand_back_path = path;
    SETUP_WritePathFile();
    EXPECT_EQ(Where(), before) << path;
  }
  EXPECT_EQ(ReadHostFile(other_ / "OUT" / "R.TXT"), std::string("[PATH]\r\nPATH=$$$\0", 17));
  EXPECT_FALSE(std::filesystem::exists(other_ / "CDDIR" / "R.TXT"));
}

TEST_F(HandBackTest, EndWritesDollarsOnlyWhenTheSettingsWereNotWritten) {
  std::filesystem::create_directories(root_ / "TEMP");
  SETUP_State().has_hand_back = true;
  SETUP_State().hand_back_path = "C:\\TEMP\\R.TXT";
  InstallScript script;
  // A script that does nothing but end, so the file can come only from the end of the run.
  SCR_Prepare(&script, "END\r");
  SCR_Run(script);
  EXPECT_EQ(ReadHostFile("TEMP/R.TXT"), std::string("[PATH]\r\nPATH=$$$\0", 17));
  // Removed so that its absence after the second run proves that nothing was written.
  std::filesystem::remove(root_ / "TEMP" / "R.TXT");
  SETUP_State().settings_written = true;
  SETUP_State().target_path = "C:\\GAME";
  SCR_Run(script);
  EXPECT_FALSE(HostExists("TEMP/R.TXT"));
}

TEST_F(IniTest, WriteIniEntryChecksItsWordsAndNeedsAnExistingFile) {
  InstallScript script;
  SCR_Prepare(&script, "WRITE_INI_ENTRY EDIT_SCREEN 2\rEND\r");
  SCR_Run(script);
  // Without a settings file the command passes without an error and creates nothing.
  EXPECT_FALSE(HostExists("SETUP.INI"));
  WriteHostFile("SETUP.INI", "[SYSTEM]\r\n");
  SCR_Run(script);
  EXPECT_EQ(ReadHostFile("SETUP.INI"), "[SYSTEM]\r\nEDIT_SCREEN=2\r\n");
  // The value is missing here, which is a fatal error instead.
  SCR_Prepare(&script, "WRITE_INI_ENTRY EDIT_SCREEN\r");
  EXPECT_EQ(FatalOf([&] { SCR_Run(script); }).number, 1012);
}

}  // namespace
