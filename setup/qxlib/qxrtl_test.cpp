// The run-time calls: CR LF lines both ways, path splitting, attributes,
// directories, drives and searches.
#include "setup/qxlib/qxrtl.h"

#include "setup/qxlib/qx_test_machine.h"

namespace {

// Runs the run-time calls against the test machine's drive C: and checks what they leave behind.
// The line test reads and writes the host files directly, so the exact line endings show. The last
// test is one sequence in which later steps rely on the directory and files left by earlier ones,
// so its order matters.
class RtlTest : public QxTestMachine {};

TEST_F(RtlTest, LinesAreWrittenWithCrLfAndReadWithoutIt) {
  int handle = RTL_Open("LINES.TXT", kRtlWrite | kRtlCreate | kRtlTruncate);
  ASSERT_GE(handle, 0);
  EXPECT_TRUE(RTL_WriteLine(handle, "[SYSTEM]"));
  EXPECT_TRUE(RTL_WriteLine(handle, ""));
  EXPECT_TRUE(RTL_WriteLine(handle, "LANGUAGE=GER"));
  RTL_Close(handle);
  EXPECT_EQ(ReadHostFile("LINES.TXT"), "[SYSTEM]\r\n\r\nLANGUAGE=GER\r\n");

  // Mixes both line endings with a line longer than the buffer and a last line that has no ending.
  WriteHostFile("MIXED.TXT", "one\r\ntwo\nthree-is-longer\r\nlast");
  handle = RTL_Open("MIXED.TXT", kRtlRead);
  // Holds 7 characters and the zero, so the third line is cut to "three-i"; its remainder must not
  // turn up as a line of its own.
  char line[8];
  std::vector<std::string> lines;
  while (RTL_ReadLine(handle, line, sizeof(line))) lines.emplace_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three-i", "last"}));
  RTL_Close(handle);
}

TEST_F(RtlTest, SplitPathGivesDriveDirectoryNameAndExtension) {
  struct Case {
    const char* path;
    const char* drive;
    const char* dir;
    const char* name;
    const char* ext;
  };
  // In "A.B.C" only the last dot splits, and a path that ends in a separator has no name.
  const Case cases[] = {
      {"C:\\GAME\\DATA\\SETUP.INI", "C:", "\\GAME\\DATA\\", "SETUP", ".INI"},
      {"D:SETUP.EXE", "D:", "", "SETUP", ".EXE"},
      {"\\GAME\\README", "", "\\GAME\\", "README", ""},
      {"A.B.C", "", "", "A.B", ".C"},
      {"C:\\GAME\\", "C:", "\\GAME\\", "", ""},
      {"dir/sub/file.txt", "", "dir/sub/", "file", ".txt"},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    RtlPathParts parts;
    RTL_SplitPath(c.path, &parts);
    EXPECT_STREQ(parts.drive, c.drive) << c.path;
    EXPECT_STREQ(parts.dir, c.dir) << c.path;
    EXPECT_STREQ(parts.name, c.name) << c.path;
    EXPECT_STREQ(parts.ext, c.ext) << c.path;
  }
  RtlPathParts parts;
  std::string long_name(300, 'N');
  RTL_SplitPath(long_name.c_str(), &parts);
  // The 256-byte buffer keeps 255 characters and the zero.
  EXPECT_EQ(std::string(parts.name), std::string(255, 'N'));
}

TEST_F(RtlTest, AttributesOfAFileAFolderAndAMissingPath) {
  WriteHostFile("DATA/FILE.DAT", "x");
  uint8_t attributes = 0;
  EXPECT_EQ(RTL_GetFileAttributes("DATA\\FILE.DAT", &attributes), 0);
  EXPECT_EQ(attributes, kDosAttrArchive);
  EXPECT_EQ(RTL_GetFileAttributes("DATA", &attributes), 0);
  EXPECT_EQ(attributes, kDosAttrDirectory);
  EXPECT_EQ(RTL_GetFileAttributes("DATA\\NONE.DAT", &attributes), -1);
  // Read straight after the failed call, before another failure can replace the error.
  EXPECT_EQ(RTL_LastError(), kDosFileNotFound);
}

TEST_F(RtlTest, DirectoriesFilesDrivesAndSearches) {
  EXPECT_EQ(RTL_MakeDir("GAME"), 0);
  // The directory exists by now, so making it again fails.
  EXPECT_EQ(RTL_MakeDir("GAME"), -1);
  EXPECT_EQ(RTL_ChangeDir("GAME"), 0);
  char current[64];
  ASSERT_TRUE(RTL_GetCurrentDir(current, sizeof(current)));
  EXPECT_STREQ(current, "C:\\GAME");
  // "C:\GAME" needs 8 bytes with its zero.
  char tiny[4];
  EXPECT_FALSE(RTL_GetCurrentDir(tiny, sizeof(tiny)));
  int handle = RTL_Open("ONE.DAT", kRtlWrite | kRtlCreate);
  RTL_Write(handle, "12345", 5);
  // The length is found by seeking, so a handle opened only for writing will do.
  EXPECT_EQ(RTL_FileLength(handle), 5);
  RTL_Close(handle);
  EXPECT_EQ(RTL_Rename("ONE.DAT", "TWO.DAT"), 0);
  RtlFind find;
  ASSERT_EQ(RTL_FindFirst("*.DAT", 0, &find), 0);
  EXPECT_STREQ(find.name, "TWO.DAT");
  EXPECT_EQ(find.size, 5u);
  // The renamed file is the only match, so the search ends here.
  EXPECT_EQ(RTL_FindNext(&find), -1);
  EXPECT_EQ(RTL_LastError(), kDosNoMoreFiles);
  EXPECT_EQ(RTL_Delete("TWO.DAT"), 0);
  // The directory has to be empty and no longer current before it can be removed.
  EXPECT_EQ(RTL_ChangeDir("\\"), 0);
  EXPECT_EQ(RTL_RemoveDir("GAME"), 0);
  EXPECT_EQ(RTL_GetDrive(), 3);
  EXPECT_EQ(RTL_SetDrive(4), -1);
  // The failed change must leave C:, drive 3, current.
  EXPECT_EQ(RTL_GetDrive(), 3);
  RtlDiskFree space{};
  EXPECT_EQ(RTL_GetDiskFree(0, &space), 0);
  EXPECT_EQ(space.bytes_per_sector, 512u);
  // Drive 4 is D:, which this machine does not have.
  EXPECT_EQ(RTL_GetDiskFree(4, &space), -1);
}

}  // namespace
