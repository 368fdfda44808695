// Deleting and renaming files through DOS paths.
#include <filesystem>

#include "platform/dos/dos_services.h"
#include "platform/test_machine.h"

namespace {

using DosRenameTest = TestMachine;

TEST_F(DosRenameTest, RenameReplacesAnExistingTargetWithoutRegardToCase) {
  WriteHostFile("INDEX.TMP", "new");
  WriteHostFile("INDEX.IDX", "old");
  ASSERT_EQ(DosRenameFile("index.tmp", "Index.Idx"), kDosOk);
  EXPECT_EQ(ReadHostFile("INDEX.IDX"), "new");
  EXPECT_FALSE(std::filesystem::exists(root_ / "INDEX.TMP"));
}

TEST_F(DosRenameTest, RenameAndDeleteReportDosErrors) {
  WriteHostFile("A.DAT", "a");
  EXPECT_EQ(DosRenameFile("MISSING.DAT", "B.DAT"), kDosFileNotFound);
  EXPECT_EQ(DosRenameFile("A.DAT", "NODIR\\B.DAT"), kDosPathNotFound);
  EXPECT_EQ(DosRenameFile("A.DAT", "..\\B.DAT"), kDosPathNotFound);
  EXPECT_EQ(DosDeleteFile("MISSING.DAT"), kDosFileNotFound);
  ASSERT_EQ(DosDeleteFile("a.dat"), kDosOk);
  EXPECT_FALSE(std::filesystem::exists(root_ / "A.DAT"));
}

}  // namespace
