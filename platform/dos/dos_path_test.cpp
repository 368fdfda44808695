// DOS paths against the drive map: case, separators, the drive's root as a
// wall, and the DOS error of each kind of bad path.
#include <gmock/gmock.h>

#include "platform/dos/dos_services.h"
#include "platform/dos/drive_map.h"
#include "platform/test_machine.h"

namespace {

// Checks path handling through the public DOS calls, against a temporary host tree mapped as C:.
// OpenError and ReadAll reduce an open to its error or to the file's contents, so most cases are a
// path and an expected value. Later tests add a second drive, replace the disk-space query and
// turn host paths back into DOS paths.
class DosPathTest : public TestMachine {
 protected:
  void SetUp() override {
    TestMachine::SetUp();
    WriteHostFile("Data/Sub/File.TXT", "hello");
    WriteHostFile("top.txt", "top");
  }

  // Opens for reading and gives the DOS error (closing what was opened).
  uint16_t OpenError(const char* path, uint8_t mode = kDosOpenRead) {
    uint16_t handle = 0;
    uint16_t error = DosOpenFile(path, mode, &handle);
    // Closed at once, so the many cases do not use up handles.
    if (error == kDosOk) DosCloseFile(handle);
    return error;
  }

  std::string ReadAll(const char* path) {
    uint16_t handle = 0;
    // The marker keeps a failed open apart from an empty file.
    if (DosOpenFile(path, kDosOpenRead, &handle) != kDosOk) return "<not opened>";
    char buffer[64] = {};
    uint32_t got = 0;
    DosReadFile(handle, buffer, sizeof(buffer), &got);
    DosCloseFile(handle);
    // Built from the count read, since the buffer has no terminator when a file fills it.
    return std::string(buffer, got);
  }
};

TEST_F(DosPathTest, ComponentsMatchWithoutRegardToCaseAndEitherSeparator) {
  EXPECT_EQ(ReadAll("data\\SUB/file.txt"), "hello");
  EXPECT_EQ(ReadAll("C:\\DATA\\sub\\FILE.TXT"), "hello");
  EXPECT_EQ(ReadAll("c:/Data/Sub/File.TXT"), "hello");
  // Two steps up from DATA\SUB end exactly at the root, which is still allowed.
  EXPECT_EQ(ReadAll("DATA\\SUB\\..\\..\\TOP.TXT"), "top");
  EXPECT_EQ(ReadAll(".\\data\\.\\sub\\file.txt"), "hello");
}

TEST_F(DosPathTest, BadPathsGiveTheirDosErrors) {
  struct Case {
    const char* path;
    uint8_t mode;
    uint16_t error;
  };
  // A missing last component gives kDosFileNotFound, while a missing folder before it gives
  // kDosPathNotFound. A wildcard is refused as a bad component, so it also counts as a path error.
  // The no-inherit bit must not disturb the access mode.
  const Case cases[] = {
      {"..\\top.txt", kDosOpenRead, kDosPathNotFound},
      {"DATA\\..\\..\\top.txt", kDosOpenRead, kDosPathNotFound},
      {"C:\\..\\etc\\passwd", kDosOpenRead, kDosPathNotFound},
      {"/etc/passwd", kDosOpenRead, kDosPathNotFound},
      {"NOPE\\FILE.TXT", kDosOpenRead, kDosPathNotFound},
      {"TOP.TXT\\FILE.TXT", kDosOpenRead, kDosPathNotFound},
      {"Q:\\TOP.TXT", kDosOpenRead, kDosPathNotFound},
      {"DATA\\NOFILE.TXT", kDosOpenRead, kDosFileNotFound},
      {"DATA\\F*.TXT", kDosOpenRead, kDosPathNotFound},
      {"DATA", kDosOpenRead, kDosAccessDenied},
      {"TOP.TXT", 3, kDosInvalidAccessMode},
      {"TOP.TXT", kDosOpenRead | kDosOpenNoInherit, kDosOk},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpenError(c.path, c.mode), c.error) << c.path;
  }
}

TEST_F(DosPathTest, ClimbingAboveTheRootCreatesNothingOutside) {
  uint16_t handle = 0;
  EXPECT_EQ(DosCreateFile("..\\escaped.txt", 0, &handle), kDosPathNotFound);
  EXPECT_EQ(DosMakeDirectory("..\\escaped"), kDosPathNotFound);
  // The error alone would not show that the host was left untouched, so the folder above the root
  // is checked as well.
  EXPECT_FALSE(std::filesystem::exists(root_.parent_path() / "escaped.txt"));
  EXPECT_FALSE(std::filesystem::exists(root_.parent_path() / "escaped"));
}

TEST_F(DosPathTest, NewNamesAreCreatedAsGivenInTheMatchedDirectory) {
  uint16_t handle = 0;
  ASSERT_EQ(DosCreateFile("DATA\\SUB\\NewFile.Dat", 0, &handle), kDosOk);
  DosCloseFile(handle);
  // Existing folders keep their host spelling, Data/Sub, while the new file keeps the spelling of
  // the call.
  EXPECT_TRUE(std::filesystem::exists(root_ / "Data/Sub/NewFile.Dat"));
  ASSERT_EQ(DosMakeDirectory("data\\Saves"), kDosOk);
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "Data/Saves"));
  EXPECT_EQ(DosCreateFile("NOPE\\X.DAT", 0, &handle), kDosPathNotFound);
}

TEST_F(DosPathTest, CurrentDirectoryAndRelativePaths) {
  // Filled beforehand, so the empty string at the root must have been written by the call.
  char current[64] = "junk";
  ASSERT_EQ(DosGetCurrentDirectory(0, current), kDosOk);
  EXPECT_STREQ(current, "");
  ASSERT_EQ(DosChangeDirectory("data\\sub"), kDosOk);
  ASSERT_EQ(DosGetCurrentDirectory(0, current), kDosOk);
  EXPECT_STREQ(current, "DATA\\SUB");
  EXPECT_EQ(ReadAll("file.txt"), "hello");
  EXPECT_EQ(ReadAll("..\\..\\top.txt"), "top");
  EXPECT_EQ(ReadAll("\\top.txt"), "top");
  // The current directory is two levels deep, so the third ".." climbs past the root.
  EXPECT_EQ(OpenError("..\\..\\..\\top.txt"), kDosPathNotFound);
  EXPECT_EQ(DosChangeDirectory("nowhere"), kDosPathNotFound);
  EXPECT_EQ(DosChangeDirectory("file.txt"), kDosPathNotFound);
  ASSERT_EQ(DosGetCurrentDirectory(3, current), kDosOk);  // C: by number
  EXPECT_STREQ(current, "DATA\\SUB");
  // Drive numbers here start at 1 for A:, with 0 for the current drive; 4 is D:, which is not
  // mapped in this test.
  EXPECT_EQ(DosGetCurrentDirectory(4, current), kDosInvalidDrive);
}

TEST_F(DosPathTest, MakeAndRemoveDirectories) {
  EXPECT_EQ(DosMakeDirectory("DATA"), kDosAccessDenied);
  EXPECT_EQ(DosRemoveDirectory("DATA"), kDosAccessDenied);  // not empty
  EXPECT_EQ(DosRemoveDirectory("NOPE"), kDosPathNotFound);
  ASSERT_EQ(DosMakeDirectory("EMPTY"), kDosOk);
  ASSERT_EQ(DosChangeDirectory("EMPTY"), kDosOk);
  // An empty folder is still refused while it is the current directory, so the test goes back to
  // the root before removing it.
  EXPECT_EQ(DosRemoveDirectory("\\empty"), kDosCurrentDirectory);
  ASSERT_EQ(DosChangeDirectory("\\"), kDosOk);
  EXPECT_EQ(DosRemoveDirectory("empty"), kDosOk);
  EXPECT_FALSE(std::filesystem::exists(root_ / "EMPTY"));
}

TEST_F(DosPathTest, OtherDrivesHaveTheirOwnRootAndCurrentDirectory) {
  std::filesystem::path other = MakeTempDirectory();
  std::filesystem::create_directories(other / "Install");
  std::ofstream(other / "Install" / "Disk.Id") << "cd";
  // The second root lies in its own temporary folder, which this test removes at the end.
  ASSERT_TRUE(PlatformMapDrive('D', other));

  EXPECT_EQ(ReadAll("d:\\install\\disk.id"), "cd");
  EXPECT_EQ(OpenError("D:\\..\\TOP.TXT"), kDosPathNotFound);
  ASSERT_EQ(DosChangeDirectory("D:\\INSTALL"), kDosOk);
  EXPECT_EQ(DosGetCurrentDrive(), 2);  // changing D:'s directory keeps C: current
  // No separator follows the colon, so the path starts in D:'s current directory, INSTALL,
  // although C: is current.
  EXPECT_EQ(ReadAll("D:DISK.ID"), "cd");
  // Selecting counts from 0, so 3 is D:, whereas DosGetCurrentDirectory above takes 3 as C:. The
  // call returns 26, not the drive.
  EXPECT_EQ(DosSelectDrive(3), 26);
  EXPECT_EQ(DosGetCurrentDrive(), 3);
  EXPECT_EQ(ReadAll("disk.id"), "cd");
  DosSelectDrive(10);  // K: is not mapped: D: stays current
  EXPECT_EQ(DosGetCurrentDrive(), 3);
  std::filesystem::remove_all(other);
}

TEST_F(DosPathTest, FreeSpaceFieldsAreCappedAt16Bits) {
  DosFreeSpace space{};
  ASSERT_EQ(DosGetFreeSpace(0, &space), kDosOk);
  EXPECT_GT(space.sectors_per_cluster, 0);
  EXPECT_GT(space.bytes_per_sector, 0);
  EXPECT_LE(space.free_clusters, space.total_clusters);
  EXPECT_GT(space.total_clusters, 0);
  // Numbering starts at 1 for A:, so 27 lies just past Z:.
  EXPECT_EQ(DosGetFreeSpace(1, &space), kDosInvalidDrive);  // A:
  EXPECT_EQ(DosGetFreeSpace(27, &space), kDosInvalidDrive);
}

// A disk reported larger than 16 bits of 32 KB clusters shows 65,535.
TEST_F(DosPathTest, FreeSpaceBeyondSixteenBitsOfClustersShowsTheCap) {
  constexpr uint64_t kCluster = 32768;
  struct CASE {
    uint64_t free_clusters;
    uint16_t shown;
  };
  // Static, so the lambda below can read it without a capture.
  static uint64_t reported_free = 0;
  // The added kCluster - 1 bytes are one short of another cluster, so 1000 must show as 1000 and
  // not 1001. The total, 2^40 bytes, makes 2^25 clusters and is capped in each case.
  SetHostDiskSpaceQuery([](const char*, HostDiskSpace* out) {
    *out = HostDiskSpace{reported_free * kCluster + kCluster - 1, uint64_t{1} << 40};
    return true;
  });
  // 65535 is the largest value that fits and 65536 the first that needs the cap.
  const CASE cases[] = {{1000, 1000}, {65535, 65535}, {65536, 65535}, {100000, 65535}, {uint64_t{1} << 30, 65535}};
  for (const CASE& c : cases) {
    reported_free = c.free_clusters;
    DosFreeSpace space{};
    ASSERT_EQ(DosGetFreeSpace(0, &space), kDosOk);
    EXPECT_EQ(space.free_clusters, c.shown) << c.free_clusters;
    EXPECT_EQ(space.total_clusters, 65535);
  }
  // A query that reports failure must surface as an invalid drive.
  SetHostDiskSpaceQuery([](const char*, HostDiskSpace*) { return false; });
  DosFreeSpace space{};
  EXPECT_EQ(DosGetFreeSpace(0, &space), kDosInvalidDrive);
  // Puts the default query back for later tests; the next check shows that it works again.
  SetHostDiskSpaceQuery(nullptr);
  EXPECT_EQ(DosGetFreeSpace(0, &space), kDosOk);
}

TEST_F(DosPathTest, ProgramPathIsNamedThroughTheDriveMap) {
  DriveMap& drives = Machine().drives();
  EXPECT_EQ(drives.DosPathOf(root_ / "Data" / "Sub" / "File.TXT"), "C:\\DATA\\SUB\\FILE.TXT");
  EXPECT_EQ(drives.DosPathOf(root_), "C:\\");
  // A host path outside the mapped root has no DOS name and gives an empty string.
  EXPECT_EQ(drives.DosPathOf(root_.parent_path() / "elsewhere"), "");
}

}  // namespace
