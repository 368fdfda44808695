// The attributes of files, directories and missing paths.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos/dos_services.h"
#include "platform/test_machine.h"

namespace {

// Checks the DOS attributes against host files made in the fixture's folder. Paths go in with
// drive letters, mixed case and missing parts, and both the error code and the output byte are
// compared.
class DosAttributesTest : public TestMachine {};

TEST_F(DosAttributesTest, FilesFoldersAndMissingPaths) {
  WriteHostFile("DATA/README.TXT", "text");
  // Starts at a value no lookup here gives, so a byte left untouched shows up as such.
  uint8_t attributes = 0xEE;
  ASSERT_EQ(DosGetFileAttributes("c:\\data\\readme.txt", &attributes), kDosOk);
  EXPECT_EQ(attributes, kDosAttrArchive);
  ASSERT_EQ(DosGetFileAttributes("C:\\DATA", &attributes), kDosOk);
  EXPECT_EQ(attributes, kDosAttrDirectory);
  ASSERT_EQ(DosGetFileAttributes("C:\\", &attributes), kDosOk);
  EXPECT_EQ(attributes, kDosAttrDirectory);
  attributes = 0xEE;
  EXPECT_EQ(DosGetFileAttributes("C:\\DATA\\MISSING.TXT", &attributes), kDosFileNotFound);
  EXPECT_EQ(DosGetFileAttributes("C:\\NOWHERE\\README.TXT", &attributes), kDosPathNotFound);
  // Going above the root is a path error, and none of the three failures may write the output
  // byte.
  EXPECT_EQ(DosGetFileAttributes("C:\\..\\README.TXT", &attributes), kDosPathNotFound);
  EXPECT_EQ(attributes, 0xEE);
}

TEST_F(DosAttributesTest, AFileThatCannotBeWrittenIsReadOnly) {
  WriteHostFile("LOCKED.DAT", "x");
  chmod((root_ / "LOCKED.DAT").c_str(), 0444);
  // The superuser passes a W_OK check even on mode 0444, so the expected read-only bit could not
  // appear.
  if (access((root_ / "LOCKED.DAT").c_str(), W_OK) == 0) GTEST_SKIP() << "running as a user who writes anything";
  uint8_t attributes = 0;
  ASSERT_EQ(DosGetFileAttributes("LOCKED.DAT", &attributes), kDosOk);
  EXPECT_EQ(attributes, kDosAttrArchive | kDosAttrReadOnly);
}

}  // namespace
