/*
 * Runs the installer's file operations, directly and through script commands, on real host folders
 * and checks what is left on disk. A test lays out files under root_, which answers as drive C:,
 * maps temporary folders as further drives where needed, and calls the operation with DOS paths. A
 * failing operation ends the installer with a numbered error, which FatalOf hands back as a value
 * for comparison. Drive settings, the critical error handler and SETUP_State() are shared with the
 * code under test, so a test sets them before the call it checks.
 */
#include "setup/files.h"

#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/dos/drive_map.h"
#include "setup/script.h"
#include "setup/setup_critical.h"
#include "setup/setup_test_support.h"

namespace {

namespace fs = std::filesystem;

// Folder names of the drives whose free space a test sets.
std::string g_d_name;
std::string g_e_name;

// The tests see the same files in two ways: the calls take DOS paths, the checks take host paths
// relative to root_. A path translated wrongly therefore shows up as a missing or misplaced file.
class FilesTest : public SetupTest {
 protected:
  bool HostExists(const fs::path& relative) { return fs::exists(root_ / relative); }
  std::string Where() {
    char where[100];
    RTL_GetCurrentDir(where, sizeof(where));
    return where;
  }
  // Preparing and running share one FatalOf, so an error from either step comes back as the
  // result. Number 0 means that the script ended without an error.
  SetupFatal RunScript(std::string_view text) {
    return FatalOf([&] {
      SCR_Prepare(&script_, text);
      SCR_Run(script_);
    });
  }
  InstallScript script_;
};

TEST_F(FilesTest, ChangingDirectoryTakesTheDriveAndThenTheFolder) {
  fs::path other = MakeTempDirectory();
  ASSERT_TRUE(PlatformMapDrive('E', other));
  fs::create_directories(other / "SUB");
  fs::create_directories(root_ / "GAME");
  ASSERT_EQ(RTL_ChangeDir("E:\\SUB"), 0);
  // A bare drive letter, in either case, goes to the folder that drive was last in, here the SUB
  // set just above. With a backslash behind it, as in the next call, it goes to the root instead.
  FILE_ChangeDir("e:");
  EXPECT_EQ(Where(), "E:\\SUB");
  FILE_ChangeDir("E:\\");
  EXPECT_EQ(Where(), "E:\\");
  FILE_ChangeDir("C:\\GAME");
  EXPECT_EQ(Where(), "C:\\GAME");
  // A path without a drive stays on the current one, which is C: since the call before. The
  // trailing backslash of "GAME\" below is dropped before the change.
  FILE_ChangeDir("\\");
  EXPECT_EQ(Where(), "C:\\");
  FILE_ChangeDir("GAME\\");
  EXPECT_EQ(Where(), "C:\\GAME");
  // A missing drive and a missing folder are separate errors: the first names the letter, the
  // second the folder without its drive.
  SetupFatal drive = FatalOf([] { FILE_ChangeDir("Q:\\"); });
  EXPECT_EQ(drive.number, 1013);
  EXPECT_EQ(drive.text, "Cannot change to drive Q.");
  SetupFatal folder = FatalOf([] { FILE_ChangeDir("C:\\NOPE"); });
  EXPECT_EQ(folder.number, 1014);
  EXPECT_EQ(folder.text, "Canot change to directory \\NOPE.");
  fs::remove_all(other);
}

TEST_F(FilesTest, FullPathsResolveTheCurrentFolderAndDotsWithinTheDrive) {
  fs::create_directories(root_ / "GAME" / "DATA");
  ASSERT_EQ(RTL_ChangeDir("C:\\GAME"), 0);
  EXPECT_EQ(FILE_FullPath("a.txt"), "C:\\GAME\\A.TXT");
  // "C:DATA" has no backslash after the colon, so it starts from C:'s current folder GAME, and the
  // single dot drops out.
  EXPECT_EQ(FILE_FullPath("C:DATA\\.\\X"), "C:\\GAME\\DATA\\X");
  // From C:\GAME the first ".." already reaches the root; the two left over stay there instead of
  // failing.
  EXPECT_EQ(FILE_FullPath("..\\..\\..\\X"), "C:\\X");
  EXPECT_EQ(FILE_FullPath("\\"), "C:\\");
}

TEST_F(FilesTest, ACopyTakesEveryBlockAndACopyOntoItselfChangesNothing) {
  // 70000 bytes are more than a 16-bit count can hold (65535), so the copy cannot pass with one
  // such block.
  std::string bytes(70000, 0);
  // The i / 251 term keeps the pattern from repeating every 256 bytes. Byte 0 is 0, while byte
  // 65536 is 458752 + 261, which is 5 in its low eight bits, so a block written twice or at the
  // wrong place is noticed.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  WriteHostFile("SRC/BIG.DAT", bytes);
  fs::create_directories(root_ / "DST");
  FILE_Copy("C:\\SRC\\BIG.DAT", "C:\\DST\\BIG.DAT");
  EXPECT_EQ(ReadHostFile("DST/BIG.DAT"), bytes);
  ASSERT_EQ(RTL_ChangeDir("C:\\SRC"), 0);
  // Source and target are the same file under two spellings, one relative and one full in lower
  // case. Comparing the given texts would miss that, and opening the target for writing would
  // empty the source.
  FILE_Copy("BIG.DAT", "c:\\src\\big.dat");
  EXPECT_EQ(ReadHostFile("SRC/BIG.DAT"), bytes);
}

TEST_F(FilesTest, CopyFailuresNameTheirFileAndLeaveNoPartialCopy) {
  SetupFatal missing = FatalOf([] { FILE_Copy("C:\\NONE.DAT", "C:\\OUT.DAT"); });
  EXPECT_EQ(missing.number, 1015);
  EXPECT_EQ(missing.text, "Cannot open copy-file: C:\\NONE.DAT.");

  WriteHostFile("BIG.DAT", std::string(70000, 'b'));
  // The source exists here, so the message has to name the target, the file that could not be
  // opened.
  SetupFatal no_folder = FatalOf([] { FILE_Copy("C:\\BIG.DAT", "C:\\NOPE\\OUT.DAT"); });
  EXPECT_EQ(no_folder.text, "Cannot open copy-file: C:\\NOPE\\OUT.DAT.");

  SetupFatal full;
  {
    // The limit lies below the 70000 bytes of the source, so the target opens and writing fails
    // part way. The inner block keeps the limit to this one copy.
    FileSizeLimit limit(40000);
    full = FatalOf([] { FILE_Copy("C:\\BIG.DAT", "C:\\OUT.DAT"); });
  }
  EXPECT_EQ(full.number, 1016);
  EXPECT_EQ(full.text, "Cannot write C:\\OUT.DAT . Capacity?");
  EXPECT_FALSE(HostExists("OUT.DAT"));
}

TEST_F(FilesTest, AReadErrorIsNoEndOfFile) {
  // Reading a process's own memory at offset 0 fails with an I/O error.
  fs::create_symlink("/proc/self/mem", root_ / "BAD.DAT");
  // The handler is what turns the failed read into retries and a recorded error. It is
  // process-wide, so it is taken out again before the checks.
  DosSetCriticalErrorHandler(SETUP_CriticalErrorHandler);
  SetupFatal fatal = FatalOf([] { FILE_Copy("C:\\BAD.DAT", "C:\\OUT.DAT"); });
  DosSetCriticalErrorHandler(nullptr);
  EXPECT_EQ(fatal.number, 1031);
  EXPECT_EQ(fatal.text, "Read error.");
  // Taking the failed read for the end of the file would have left an empty OUT.DAT and reported
  // success.
  EXPECT_FALSE(HostExists("OUT.DAT"));
  EXPECT_TRUE(SETUP_State().critical_error);
  EXPECT_EQ(SETUP_State().critical_code, static_cast<int32_t>(CriticalErrorKind::ReadFault));
  // The handler asked for three retries before it let the read fail.
  EXPECT_EQ(SETUP_State().critical_retries, 3);
}

TEST_F(FilesTest, WildcardCopiesGoIntoTheDestinationsFolderPart) {
  WriteHostFile("SRC/A.TXT", "a");
  WriteHostFile("SRC/B.TXT", "b");
  WriteHostFile("SRC/C.DAT", "c");
  fs::create_directories(root_ / "DOCS");
  FILE_CopyWild("C:\\SRC\\*.TXT", "C:\\DOCS", false);
  EXPECT_EQ(ReadHostFile("A.TXT"), "a");
  EXPECT_EQ(ReadHostFile("B.TXT"), "b");
  EXPECT_FALSE(HostExists("DOCS/A.TXT"));
  FILE_CopyWild("C:\\SRC\\*.TXT", "C:\\DOCS\\", false);
  EXPECT_EQ(ReadHostFile("DOCS/B.TXT"), "b");
  EXPECT_FALSE(HostExists("DOCS/C.DAT"));
  // A pattern that matches nothing is no error, while a plain name that is missing, as in the next
  // call, ends the run.
  FILE_CopyWild("C:\\SRC\\*.XYZ", "C:\\DOCS\\", false);
  SetupFatal missing = FatalOf([] { FILE_CopyWild("C:\\SRC\\SETUP.INI", "C:\\DOCS\\", false); });
  EXPECT_EQ(missing.number, 1015);
  EXPECT_EQ(missing.text, "Cannot open copy-file: C:\\SRC\\SETUP.INI.");
  // Source and target folder are the same, so each file is copied onto itself and has to keep its
  // contents.
  FILE_CopyWild("C:\\SRC\\*.*", "C:\\SRC\\", false);
  EXPECT_EQ(ReadHostFile("SRC/A.TXT"), "a");
}

TEST_F(FilesTest, ARecursiveCopyMakesEachSubfolderOnce) {
  WriteHostFile("CD/ROOT.DAT", "r");
  WriteHostFile("CD/DATA/ONE.DAT", "1");
  WriteHostFile("CD/DATA/DEEP/TWO.DAT", "2");
  // GAME\DATA exists beforehand and DEEP does not: the copy must accept the one and make the
  // other.
  fs::create_directories(root_ / "GAME" / "DATA");
  SETUP_State().source_root = "C:\\CD\\";
  SETUP_State().target_path = "C:\\GAME";
  FILE_InstallPath("*.*", "", true);
  EXPECT_EQ(ReadHostFile("GAME/ROOT.DAT"), "r");
  EXPECT_EQ(ReadHostFile("GAME/DATA/ONE.DAT"), "1");
  EXPECT_EQ(ReadHostFile("GAME/DATA/DEEP/TWO.DAT"), "2");
  fs::create_directories(root_ / "FLAT");
  // The target path works with and without a trailing backslash, unlike the destination of a
  // wildcard copy.
  SETUP_State().target_path = "C:\\FLAT\\";
  // The folder part of the pattern is not carried over: DATA\ONE.DAT lands directly in FLAT. With
  // false the subfolder DEEP is left out.
  FILE_InstallPath("DATA\\*.*", "", false);
  EXPECT_EQ(ReadHostFile("FLAT/ONE.DAT"), "1");
  EXPECT_FALSE(HostExists("FLAT/DEEP"));
}

TEST_F(FilesTest, MakingAPathCreatesEveryMissingLevelOrNone) {
  fs::create_directories(root_ / "A");
  FILE_MakePath("C:\\A\\B\\C");
  EXPECT_TRUE(fs::is_directory(root_ / "A" / "B" / "C"));
  // Both levels are missing here, and the trailing backslash adds no empty level.
  FILE_MakePath("C:\\X\\Y\\");
  EXPECT_TRUE(fs::is_directory(root_ / "X" / "Y"));
  // A file where a folder should go.
  WriteHostFile("A/F", "f");
  // F exists but is a file, so G cannot be made below it.
  SetupFatal fatal = FatalOf([] { FILE_MakePath("C:\\A\\F\\G"); });
  EXPECT_EQ(fatal.number, 1025);
  EXPECT_EQ(fatal.text, "Could not create directory C:\\A\\F\\G.");
  // A name no folder can take, after N and O were made: both go again.
  EXPECT_EQ(FatalOf([] { FILE_MakePath("C:\\A\\N\\O\\BAD*\\G"); }).number, 1025);
  EXPECT_FALSE(HostExists("A/N"));
}

TEST_F(FilesTest, MakingAPathCreatesAtMostThirtyFolders) {
  std::string thirty = "C:";
  for (int i = 0; i < 30; ++i) thirty += "\\D";
  FILE_MakePath(thirty.c_str());
  EXPECT_TRUE(FILE_IsDirectory(thirty.c_str()));
  // The tree must go first. With 30 levels still there, the next call would have to make only one
  // folder and would not reach the limit.
  fs::remove_all(root_ / "D");
  // 31 missing levels are one too many, and the check below shows that not even the first of them
  // stays.
  EXPECT_EQ(FatalOf([&] { FILE_MakePath((thirty + "\\D").c_str()); }).number, 1025);
  EXPECT_FALSE(HostExists("D"));
}

TEST_F(FilesTest, DeletingTakesFilesPatternsOrAWholeTree) {
  WriteHostFile("GAME/A.TXT", "a");
  WriteHostFile("GAME/B.DAT", "b");
  WriteHostFile("GAME/SUB/DEEP/C.DAT", "c");
  FILE_Delete("C:\\GAME\\*.TXT");
  EXPECT_FALSE(HostExists("GAME/A.TXT"));
  EXPECT_TRUE(HostExists("GAME/B.DAT"));
  // With a trailing backslash only the files directly in the folder go; subfolders and what they
  // hold stay.
  FILE_Delete("C:\\GAME\\");
  EXPECT_FALSE(HostExists("GAME/B.DAT"));
  EXPECT_TRUE(HostExists("GAME/SUB/DEEP/C.DAT"));
  // Deleting a name that does not exist is no error.
  FILE_Delete("C:\\NONE");
  // Without the backslash the same name means the folder itself with everything below it.
  FILE_Delete("C:\\GAME");
  EXPECT_FALSE(HostExists("GAME"));
  EXPECT_TRUE(fs::is_directory(root_));
}

TEST_F(FilesTest, DeletingATreeNeverFollowsALinkOutOfIt) {
  fs::path outside = MakeTempDirectory();
  std::ofstream(outside / "KEEP.DAT") << "k";
  WriteHostFile("GAME/A.DAT", "a");
  // One link leads to a folder and one to a file. Deleting has to remove the links themselves and
  // leave alone what they point to.
  fs::create_directory_symlink(outside, root_ / "GAME" / "OUT");
  fs::create_symlink(outside / "KEEP.DAT", root_ / "GAME" / "K.DAT");
  FILE_Delete("C:\\GAME");
  EXPECT_FALSE(HostExists("GAME/A.DAT"));
  // is_symlink looks at the link itself. exists would follow it and also be false for a link left
  // behind whose target was gone.
  EXPECT_FALSE(fs::is_symlink(root_ / "GAME" / "K.DAT"));
  EXPECT_TRUE(fs::exists(outside / "KEEP.DAT"));
  fs::remove_all(outside);
}

TEST_F(FilesTest, DrivesAreOfferedWithMoreRoomThanNeededOrWhenTheyAnswer) {
  fs::path d = MakeTempDirectory();
  fs::path e = MakeTempDirectory();
  ASSERT_TRUE(PlatformMapDrive('D', d));
  ASSERT_TRUE(PlatformMapDrive('E', e));
  // C: 1000 clusters of 32 KB, D: 10, E: none; 32 KB per cluster.
  SetHostDiskSpaceQuery([](const char* folder, HostDiskSpace* out) {
    // The lambda captures nothing and reads the folder names from the globals when it is called.
    // They may be filled in after it is installed, but before the first query for a drive's room.
    std::string name = folder;
    uint64_t clusters = name.find(g_d_name) != std::string::npos   ? 10
                        : name.find(g_e_name) != std::string::npos ? 0
                                                                   : 1000;
    out->free_bytes = clusters * 32768;
    out->total_bytes = 2000 * 32768;
    return true;
  });
  g_d_name = d.filename().string();
  g_e_name = e.filename().string();
  // The flag starts set, as if left by an earlier error. The drives must be listed all the same,
  // and the flag is down at the end.
  SETUP_State().critical_error = true;
  // The need is given in KB and must be exceeded: D: has 10 * 32 = 320 KB, enough for 319 but not
  // for 320. C: likewise has 32000 KB and drops out at exactly that number.
  EXPECT_EQ(SETUP_DrivesWithRoom(319), std::vector<char>({'C', 'D'}));
  EXPECT_EQ(SETUP_DrivesWithRoom(320), std::vector<char>({'C'}));
  EXPECT_EQ(SETUP_DrivesWithRoom(32000), std::vector<char>());
  EXPECT_EQ(SETUP_AnsweringDrives(), std::vector<char>({'D', 'E'}));
  EXPECT_FALSE(SETUP_State().critical_error);
  SetHostDiskSpaceQuery(nullptr);
  fs::remove_all(d);
  fs::remove_all(e);
}

TEST_F(FilesTest, APathCannotClimbAboveItsDrive) {
  // FILE_FullPath stops surplus ".." at the root, but making such a path is refused, so no X
  // appears there.
  EXPECT_EQ(FatalOf([] { FILE_MakePath("C:\\..\\..\\X"); }).number, 1025);
  EXPECT_TRUE(fs::is_empty(root_));
}

TEST_F(FilesTest, AWriteProtectedTargetEndsTheRunNamingTheDrive) {
  WriteHostFile("SRC.DAT", "s");
  ASSERT_TRUE(PlatformWriteProtectDrive('C', true));
  DosSetCriticalErrorHandler(SETUP_CriticalErrorHandler);
  ConsoleClearRawOutput();
  SetupFatal folder = FatalOf([] { FILE_MakePath("C:\\GAME"); });
  EXPECT_EQ(folder.text, "Could not create directory C:\\GAME.");
  // The handler writes the drive message to the console, while the fatal error keeps its own text
  // about the folder.
  EXPECT_EQ(ConsoleRawOutput(), "Drive C is write-protected. Installation aborted.\n");
  SetupFatal copy = FatalOf([] { FILE_Copy("C:\\SRC.DAT", "C:\\DST.DAT"); });
  EXPECT_EQ(copy.text, "Cannot open copy-file: C:\\DST.DAT.");
  EXPECT_EQ(SETUP_State().critical_code, 0);
  // Write protection is answered with Fail at once, so no retry is used up.
  EXPECT_EQ(SETUP_State().critical_retries, 0);
  DosSetCriticalErrorHandler(nullptr);
  EXPECT_FALSE(HostExists("GAME"));
  EXPECT_FALSE(HostExists("DST.DAT"));
}

TEST_F(FilesTest, RenameReplacesTheNewNameAndAMissingOldNameKeepsIt) {
  WriteHostFile("A.TXT", "a");
  WriteHostFile("B.TXT", "b");
  EXPECT_EQ(RunScript("RENAME A.TXT B.TXT\r").number, 0);
  EXPECT_EQ(ReadHostFile("B.TXT"), "a");
  EXPECT_FALSE(HostExists("A.TXT"));
  SetupFatal fatal = RunScript("\rRENAME A.TXT B.TXT\r");
  EXPECT_EQ(fatal.number, 1017);
  EXPECT_EQ(fatal.text, "Cannot rename file in line 2:RENAME A.TXT B.TXT");
  EXPECT_EQ(ReadHostFile("B.TXT"), "a");
}

TEST_F(FilesTest, FileCommandsRunTheirOperations) {
  WriteHostFile("CD/DATA/ONE.DAT", "1");
  WriteHostFile("CD/X.TXT", "x");
  SETUP_State().source_root = "C:\\CD\\";
  SETUP_State().target_path = "C:\\GAME";
  // The order of the commands matters. CREATE HERE and DELETE DATA use relative names, so
  // CD_TARGET puts HERE into GAME and CD_SOURCE makes DELETE take CD\DATA, not GAME\DATA. The
  // copies out of CD\DATA have to come before that.
  EXPECT_EQ(RunScript("MD C:\\GAME\\DATA\rMD C:\\COPY\rINSTALL_DIRS DATA\\*.* DATA\\\rINSTALL X.TXT\r"
                      "CREATE C:\\GAME\\EMPTY\rCOPY C:\\CD\\*.* C:\\COPY\\ /S\rCD_TARGET\rCREATE HERE\r"
                      "CD_SOURCE\rDELETE DATA\rCD C:\\GAME\\DATA\rEND\r")
                .number,
            0);
  EXPECT_EQ(ReadHostFile("GAME/DATA/ONE.DAT"), "1");
  EXPECT_EQ(ReadHostFile("GAME/X.TXT"), "x");
  EXPECT_EQ(ReadHostFile("GAME/EMPTY"), "");
  EXPECT_EQ(ReadHostFile("GAME/HERE"), "");
  EXPECT_EQ(ReadHostFile("COPY/DATA/ONE.DAT"), "1");
  EXPECT_FALSE(HostExists("CD/DATA"));
  EXPECT_EQ(Where(), "C:\\GAME\\DATA");
  WriteHostFile("GAME/EMPTY", "kept");
  // CREATE leaves the contents of an existing file alone.
  EXPECT_EQ(RunScript("CREATE C:\\GAME\\EMPTY\r").number, 0);
  EXPECT_EQ(ReadHostFile("GAME/EMPTY"), "kept");
  SetupFatal create = RunScript("CREATE C:\\NOPE\\E\r");
  EXPECT_EQ(create.text, "Cannot create empty file C:\\NOPE\\E.");
  SetupFatal syntax = RunScript("COPY a b -s\r");
  EXPECT_EQ(syntax.text, "Syntax error in line 1:COPY a b -s.");
}

TEST_F(FilesTest, EachFileCommandChecksItsWordCount) {
  // Each line has too few or too many words for its command and must end as a syntax error.
  for (const char* line : {"COPY a", "COPY a b c d e", "INSTALL", "INSTALL a b c", "INSTALL_DIRS", "MD",
                           "MKDIR a b", "MAKEDIR", "CREATE", "DELETE a b", "RENAME a", "CD", "CHDIR a b",
                           "CD_SOURCE x", "CD_TARGET x", "WRITE_INI_ENTRY a b c"}) {
    SetupFatal fatal = RunScript(std::string(line) + "\r");
    EXPECT_EQ(fatal.number, 1012) << line;
  }
}

TEST_F(FilesTest, TheCriticalErrorHookFailsAtOnceOrRetriesThreeTimesInTheRun) {
  struct Step {
    CriticalErrorKind kind;
    CriticalErrorAnswer answer;
  } steps[] = {
      {CriticalErrorKind::WriteProtected, CriticalErrorAnswer::Fail},
      {CriticalErrorKind::DriveNotReady, CriticalErrorAnswer::Fail},
      {CriticalErrorKind::ReadFault, CriticalErrorAnswer::Retry},
      {CriticalErrorKind::WriteFault, CriticalErrorAnswer::Retry},
      {CriticalErrorKind::WriteProtected, CriticalErrorAnswer::Fail},
      {CriticalErrorKind::GeneralFailure, CriticalErrorAnswer::Retry},
      {CriticalErrorKind::ReadFault, CriticalErrorAnswer::Fail},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(SETUP_CriticalErrorHandler(3, step.kind, false), step.answer);
    EXPECT_EQ(SETUP_State().critical_code, static_cast<int32_t>(step.kind));
  }
  EXPECT_TRUE(SETUP_State().critical_error);
  EXPECT_EQ(SETUP_State().critical_device, 3);
}

}  // namespace

namespace {

TEST_F(FilesTest, CopiesOntoAFullDriveOrFromAnUnreadableOneLeaveNothing) {
  fs::path d = MakeTempDirectory();
  ASSERT_TRUE(PlatformMapDrive('D', d));
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before it is copied.
  std::ofstream(d / "BIG.DAT", std::ios::binary) << std::string(70000, 'b');
  DosSetCriticalErrorHandler(SETUP_CriticalErrorHandler);
  // 50000 bytes hold only part of the 70000, so the copy fails after it has begun and the part
  // written must go.
  ASSERT_TRUE(PlatformSetDriveSize('C', 50000));
  SetupFatal full = FatalOf([] { FILE_Copy("D:\\BIG.DAT", "C:\\OUT.DAT"); });
  EXPECT_EQ(full.text, "Cannot write C:\\OUT.DAT . Capacity?");
  EXPECT_FALSE(HostExists("OUT.DAT"));
  ASSERT_TRUE(PlatformSetDriveSize('C', 0));
  ASSERT_TRUE(PlatformFailDriveReads('D', true));
  SETUP_State().cd_drive = 'D';
  ConsoleClearRawOutput();
  SetupFatal unreadable = FatalOf([] { FILE_Copy("D:\\BIG.DAT", "C:\\OUT.DAT"); });
  EXPECT_EQ(unreadable.text, "Read error.");
  EXPECT_FALSE(HostExists("OUT.DAT"));
  // rfind from position 0 can match only at the very start, so the drive message must come first
  // and other output may follow.
  EXPECT_EQ(ConsoleRawOutput().rfind("Cannot read from drive D. Installation aborted.\n", 0), 0u);
  DosSetCriticalErrorHandler(nullptr);
  fs::remove_all(d);
}

}  // namespace
