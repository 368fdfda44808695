// Deleting and renaming files through DOS paths.
#include <filesystem>
#include <vector>

#include "platform/dos/critical_error.h"
#include "platform/dos/critical_error_raise.h"
#include "platform/dos/dos_services.h"
#include "platform/dos/drive_map.h"
#include "platform/test_machine.h"

namespace {

using DosRenameTest = TestMachine;

TEST_F(DosRenameTest, RenameReplacesAnExistingTargetWithoutRegardToCase) {
  WriteHostFile("INDEX.TMP", "new");
  WriteHostFile("INDEX.IDX", "old");
  // Both arguments are spelled unlike the host files, so the rename has to find source and target
  // by a search that ignores case. A lookup by exact spelling could miss INDEX.IDX on a
  // case-sensitive host and leave two files side by side.
  ASSERT_EQ(DosRenameFile("index.tmp", "Index.Idx"), kDosOk);
  EXPECT_EQ(ReadHostFile("INDEX.IDX"), "new");
  EXPECT_FALSE(std::filesystem::exists(root_ / "INDEX.TMP"));
}

TEST_F(DosRenameTest, RenameAndDeleteReportDosErrors) {
  WriteHostFile("A.DAT", "a");
  EXPECT_EQ(DosRenameFile("MISSING.DAT", "B.DAT"), kDosFileNotFound);
  EXPECT_EQ(DosRenameFile("A.DAT", "NODIR\\B.DAT"), kDosPathNotFound);
  // The drive's root has no parent, so climbing out of it counts as a missing path, just like the
  // absent NODIR above.
  EXPECT_EQ(DosRenameFile("A.DAT", "..\\B.DAT"), kDosPathNotFound);
  EXPECT_EQ(DosDeleteFile("MISSING.DAT"), kDosFileNotFound);
  // This deletion also shows that the failed renames left their source in place, and that deleting
  // ignores case too.
  ASSERT_EQ(DosDeleteFile("a.dat"), kDosOk);
  EXPECT_FALSE(std::filesystem::exists(root_ / "A.DAT"));
}

}  // namespace

namespace {

class WriteProtectedDriveTest : public TestMachine {
 protected:
  // Answering Fail makes the interrupted call give up and return kCriticalFailError. The function
  // is static so that its plain address can serve as the handler, which is why its log has to be
  // static as well.
  static CriticalErrorAnswer Record(uint8_t drive, CriticalErrorKind kind, bool) {
    seen.push_back({drive, kind});
    return CriticalErrorAnswer::Fail;
  }
  static inline std::vector<std::pair<uint8_t, CriticalErrorKind>> seen;
};

TEST_F(WriteProtectedDriveTest, EveryWriteMeetsTheHookAndReadsStillWork) {
  WriteHostFile("OLD.TXT", "old");
  std::filesystem::create_directories(root_ / "DIR");
  ASSERT_TRUE(PlatformWriteProtectDrive('c', true));
  // The log is static and outlives a single test object, so earlier entries would spoil the count
  // below.
  seen.clear();
  DosSetCriticalErrorHandler(Record);
  uint16_t handle = 0;
  EXPECT_EQ(DosCreateFile("C:\\NEW.TXT", 0, &handle), kCriticalFailError);
  EXPECT_EQ(DosOpenFile("C:\\OLD.TXT", 1, &handle), kCriticalFailError);
  EXPECT_EQ(DosMakeDirectory("C:\\MADE"), kCriticalFailError);
  EXPECT_EQ(DosRemoveDirectory("C:\\DIR"), kCriticalFailError);
  EXPECT_EQ(DosDeleteFile("C:\\OLD.TXT"), kCriticalFailError);
  EXPECT_EQ(DosRenameFile("C:\\OLD.TXT", "C:\\RENAMED.TXT"), kCriticalFailError);
  // Six refused calls must give exactly six entries: one hook call each, with no retry after Fail.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [drive, kind] : seen) {
    // Drives count from 0 = A:, so C: is 2.
    EXPECT_EQ(drive, 2);
    EXPECT_EQ(kind, CriticalErrorKind::WriteProtected);
  }
  ASSERT_EQ(DosOpenFile("C:\\OLD.TXT", 0, &handle), kDosOk);
  // Three bytes are read into four zeroed ones, and the last zero ends the string for the
  // comparison.
  char text[4] = {};
  uint32_t got = 0;
  EXPECT_EQ(DosReadFile(handle, text, 3, &got), kDosOk);
  EXPECT_STREQ(text, "old");
  DosCloseFile(handle);
  EXPECT_FALSE(std::filesystem::exists(root_ / "NEW.TXT"));
  EXPECT_FALSE(std::filesystem::exists(root_ / "MADE"));
  EXPECT_TRUE(std::filesystem::exists(root_ / "DIR"));
  EXPECT_EQ(ReadHostFile("OLD.TXT"), "old");
  DosSetCriticalErrorHandler(nullptr);
  EXPECT_FALSE(PlatformWriteProtectDrive('Q', true));
}

}  // namespace
