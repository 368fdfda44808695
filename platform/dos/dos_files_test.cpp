// Reading, writing, seeking and cutting files through the DOS handles.
#include "platform/console.h"
#include "platform/dos/critical_error.h"
#include "platform/dos/critical_error_raise.h"
#include "platform/dos/dos_services.h"
#include "platform/dos/drive_map.h"
#include "platform/test_machine.h"

namespace {

// Drives the DOS file services through real handles and then compares the host files with what
// should have arrived. The fixture's helpers create, write and seek with their own checks, so the
// tests state only the steps that matter. SizedDriveTest builds on it for drives with a set size,
// a write limit, a reported free space or failing reads, which are set on drive C before the calls
// under test and usually taken back afterwards.
class DosFilesTest : public TestMachine {
 protected:
  uint16_t Create(const char* path) {
    uint16_t handle = 0;
    EXPECT_EQ(DosCreateFile(path, 0, &handle), kDosOk);
    return handle;
  }

  void Write(uint16_t handle, std::string_view bytes) {
    uint32_t written = 0;
    ASSERT_EQ(DosWriteFile(handle, bytes.data(), static_cast<uint32_t>(bytes.size()), &written), kDosOk);
    ASSERT_EQ(written, bytes.size());
  }

  uint32_t Seek(uint16_t handle, int32_t offset, uint8_t origin) {
    // A value no test expects, so a seek that fails to set its output is noticed.
    uint32_t position = 0xDEAD;
    EXPECT_EQ(DosSeekFile(handle, offset, origin, &position), kDosOk);
    return position;
  }
};

TEST_F(DosFilesTest, ReadIsShortAtTheEndOfTheFile) {
  WriteHostFile("TEN.DAT", "0123456789");
  uint16_t handle = 0;
  ASSERT_EQ(DosOpenFile("TEN.DAT", kDosOpenRead, &handle), kDosOk);
  char buffer[100];
  uint32_t got = 0;
  ASSERT_EQ(DosReadFile(handle, buffer, 4, &got), kDosOk);
  EXPECT_EQ(std::string(buffer, got), "0123");
  // Asks for 100 bytes with 6 left: the short count is a success, and the next read gives 0 bytes,
  // also without an error.
  ASSERT_EQ(DosReadFile(handle, buffer, 100, &got), kDosOk);
  EXPECT_EQ(std::string(buffer, got), "456789");
  ASSERT_EQ(DosReadFile(handle, buffer, 100, &got), kDosOk);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(DosCloseFile(handle), kDosOk);
}

TEST_F(DosFilesTest, SeekFromEachOriginAndWriteZeroBytesCutsTheFile) {
  uint16_t handle = Create("CUT.DAT");
  Write(handle, "0123456789");
  // The file is 10 bytes long, so the positions run 10, then 10 - 3 = 7, then 4.
  EXPECT_EQ(Seek(handle, 0, kDosSeekEnd), 10u);
  EXPECT_EQ(Seek(handle, -3, kDosSeekCurrent), 7u);
  EXPECT_EQ(Seek(handle, 4, kDosSeekStart), 4u);
  Write(handle, "ab");
  // Starts at 99 to prove that the call itself stores the 0.
  uint32_t written = 99;
  ASSERT_EQ(DosWriteFile(handle, "", 0, &written), kDosOk);
  EXPECT_EQ(written, 0u);
  // "ab" went to offsets 4 and 5, so the position was 6 when the zero-byte write cut "6789" off.
  EXPECT_EQ(Seek(handle, 0, kDosSeekEnd), 6u);
  uint32_t position = 0;
  EXPECT_EQ(DosSeekFile(handle, 0, 3, &position), kDosInvalidFunction);
  // From position 6 this would land at -94.
  EXPECT_EQ(DosSeekFile(handle, -100, kDosSeekCurrent, &position), kDosInvalidFunction);
  DosCloseFile(handle);
  EXPECT_EQ(ReadHostFile("CUT.DAT"), "0123ab");
}

TEST_F(DosFilesTest, CreateTruncatesAnExistingFileFoundWithoutRegardToCase) {
  WriteHostFile("Old.Dat", "old content");
  uint16_t handle = Create("OLD.DAT");
  Write(handle, "new");
  DosCloseFile(handle);
  // The host file keeps the spelling it had, and no second file appears under the DOS spelling.
  EXPECT_EQ(ReadHostFile("Old.Dat"), "new");
  EXPECT_FALSE(std::filesystem::exists(root_ / "OLD.DAT"));
}

TEST_F(DosFilesTest, AccessModesAreEnforced) {
  WriteHostFile("RW.DAT", "abc");
  uint16_t reader = 0, writer = 0;
  ASSERT_EQ(DosOpenFile("RW.DAT", kDosOpenRead, &reader), kDosOk);
  ASSERT_EQ(DosOpenFile("RW.DAT", kDosOpenWrite, &writer), kDosOk);
  char buffer[4];
  uint32_t count = 0;
  EXPECT_EQ(DosWriteFile(reader, "x", 1, &count), kDosAccessDenied);
  EXPECT_EQ(DosReadFile(writer, buffer, 1, &count), kDosAccessDenied);
  // Opening for writing does not cut the file, so one byte at position 0 leaves "bc" in place.
  Write(writer, "X");
  DosCloseFile(reader);
  DosCloseFile(writer);
  EXPECT_EQ(ReadHostFile("RW.DAT"), "Xbc");
}

TEST_F(DosFilesTest, HandlesAreCheckedAndLimited) {
  char buffer[4];
  uint32_t count = 0;
  uint32_t position = 0;
  // Handle 40 lies inside the table but is free; 1000 lies past its 64 entries. Both must give the
  // same error.
  EXPECT_EQ(DosReadFile(40, buffer, 1, &count), kDosInvalidHandle);
  EXPECT_EQ(DosWriteFile(40, "x", 1, &count), kDosInvalidHandle);
  EXPECT_EQ(DosSeekFile(40, 0, kDosSeekStart, &position), kDosInvalidHandle);
  EXPECT_EQ(DosCloseFile(40), kDosInvalidHandle);
  EXPECT_EQ(DosCloseFile(1000), kDosInvalidHandle);

  WriteHostFile("MANY.DAT", "m");
  std::vector<uint16_t> handles;
  uint16_t handle = 0;
  uint16_t error = kDosOk;
  while ((error = DosOpenFile("MANY.DAT", kDosOpenRead, &handle)) == kDosOk) handles.push_back(handle);
  EXPECT_EQ(error, kDosTooManyOpenFiles);
  // A lower bound only, although handles 5 to 63 would allow 59.
  EXPECT_GT(handles.size(), 20u);
  // A create that cannot get a handle must not cut the file first.
  EXPECT_EQ(DosCreateFile("MANY.DAT", 0, &handle), kDosTooManyOpenFiles);
  EXPECT_EQ(ReadHostFile("MANY.DAT"), "m");
  DosCloseFile(handles.back());
  // A second close must fail, as the slot is already free.
  EXPECT_EQ(DosCloseFile(handles.back()), kDosInvalidHandle);
  EXPECT_EQ(DosOpenFile("MANY.DAT", kDosOpenRead, &handle), kDosOk);
  // Handles are given out lowest first and this was the last one, so it is now the lowest free
  // slot.
  EXPECT_EQ(handle, handles.back());
}

TEST_F(DosFilesTest, StandardOutputGoesToTheConsole) {
  ConsoleClearRawOutput();
  uint32_t written = 0;
  // The two bytes above 0x7F must arrive unchanged, with no conversion to another character set.
  ASSERT_EQ(DosWriteFile(1, "Gr\x81\xE1", 4, &written), kDosOk);
  EXPECT_EQ(written, 4u);
  EXPECT_EQ(ConsoleRawOutput(), "Gr\x81\xE1");
}

}  // namespace

namespace {

class SizedDriveTest : public DosFilesTest {};

TEST_F(SizedDriveTest, ADriveOfSetSizeHasTheRoomItsFilesLeaveAndWritesPastItComeOutShort) {
  WriteHostFile("OLD.DAT", std::string(40000, 'o'));
  ASSERT_TRUE(PlatformSetDriveSize('C', 100000));
  DosFreeSpace space{};
  ASSERT_EQ(DosGetFreeSpace(3, &space), kDosOk);
  // 60,000 bytes left: one whole cluster of 32 KB.
  EXPECT_EQ(space.free_clusters, 1);
  // 100,000 / 32,768 is a little over 3, rounded down.
  EXPECT_EQ(space.total_clusters, 3);
  uint16_t handle = Create("NEW.DAT");
  std::string bytes(50000, 'n');
  uint32_t written = 0;
  ASSERT_EQ(DosWriteFile(handle, bytes.data(), 50000, &written), kDosOk);
  EXPECT_EQ(written, 50000u);
  ASSERT_EQ(DosWriteFile(handle, bytes.data(), 50000, &written), kDosOk);
  // 60,000 bytes were free and the first write took 50,000, so 10,000 fit. The short count comes
  // with kDosOk.
  EXPECT_EQ(written, 10000u) << "the rest of the room";
  ASSERT_EQ(DosWriteFile(handle, bytes.data(), 1, &written), kDosOk);
  EXPECT_EQ(written, 0u);
  ASSERT_EQ(DosCloseFile(handle), kDosOk);
  EXPECT_EQ(ReadHostFile("NEW.DAT").size(), 60000u) << "a full drive cuts nothing off";
  ASSERT_TRUE(PlatformSetDriveSize('C', 0));
  ASSERT_EQ(DosGetFreeSpace(3, &space), kDosOk);
  // Size 0 hands the question back to the host disk, which is expected to hold at least four
  // clusters.
  EXPECT_GT(space.total_clusters, 3);
}

TEST_F(SizedDriveTest, AWriteLimitCutsTheWriteThatCrossesItAndEveryLaterOne) {
  // Seven bytes are used up as 5 by the first file and 2 by the second, after which either file
  // gets nothing.
  ASSERT_TRUE(PlatformLimitDriveWrites('C', 7));
  uint16_t first = Create("ONE.DAT");
  uint16_t second = Create("TWO.DAT");
  uint32_t written = 0;
  ASSERT_EQ(DosWriteFile(first, "abcde", 5, &written), kDosOk);
  EXPECT_EQ(written, 5u);
  ASSERT_EQ(DosWriteFile(second, "vwxyz", 5, &written), kDosOk);
  EXPECT_EQ(written, 2u) << "the limit counts the bytes of every file on the drive";
  ASSERT_EQ(DosWriteFile(first, "f", 1, &written), kDosOk);
  EXPECT_EQ(written, 0u);
  // The highest value lifts the limit; the "f" refused above can now follow "abcde".
  ASSERT_TRUE(PlatformLimitDriveWrites('C', UINT64_MAX));
  ASSERT_EQ(DosWriteFile(first, "f", 1, &written), kDosOk);
  EXPECT_EQ(written, 1u);
  ASSERT_EQ(DosCloseFile(first), kDosOk);
  ASSERT_EQ(DosCloseFile(second), kDosOk);
  EXPECT_EQ(ReadHostFile("ONE.DAT"), "abcdef");
  EXPECT_EQ(ReadHostFile("TWO.DAT"), "vw");
}

TEST_F(SizedDriveTest, AReportedFreeSpaceReadsBackToTheByte) {
  // 499,999 reads back as 31 * 16,129, 500,000 as 8 * 62,500, and 0 as one sector per cluster with
  // no free clusters.
  for (uint64_t bytes : {uint64_t{499999}, uint64_t{500000}, uint64_t{0}}) {
    ASSERT_TRUE(PlatformReportDriveFree('C', bytes));
    DosFreeSpace space{};
    ASSERT_EQ(DosGetFreeSpace(3, &space), kDosOk);
    EXPECT_EQ(uint64_t{space.sectors_per_cluster} * space.bytes_per_sector * space.free_clusters, bytes);
  }
  // A prime above 16 bits has no exact geometry: whole 32 KB clusters.
  ASSERT_TRUE(PlatformReportDriveFree('C', 65537));
  DosFreeSpace space{};
  ASSERT_EQ(DosGetFreeSpace(3, &space), kDosOk);
  EXPECT_EQ(uint64_t{space.sectors_per_cluster} * space.bytes_per_sector * space.free_clusters, 65536u);
  ASSERT_TRUE(PlatformReportDriveFree('C', std::nullopt));
  ASSERT_EQ(DosGetFreeSpace(3, &space), kDosOk);
  // Without a reported figure the sectors are 512 bytes again, not the one-byte sectors of the
  // exact geometry.
  EXPECT_EQ(space.bytes_per_sector, 512);
}

CriticalErrorAnswer FailAtOnce(uint8_t, CriticalErrorKind kind, bool) {
  // The simulated EIO on a read has to reach the hook as a read fault.
  EXPECT_EQ(kind, CriticalErrorKind::ReadFault);
  return CriticalErrorAnswer::Fail;
}

TEST_F(SizedDriveTest, ReadsFromAFailingDriveMeetTheCriticalErrorHook) {
  WriteHostFile("TEN.DAT", "0123456789");
  uint16_t handle = 0;
  ASSERT_EQ(DosOpenFile("TEN.DAT", kDosOpenRead, &handle), kDosOk);
  // Set after the open, so that only the read meets the failure.
  ASSERT_TRUE(PlatformFailDriveReads('C', true));
  DosSetCriticalErrorHandler(FailAtOnce);
  char buffer[10];
  uint32_t got = 99;
  EXPECT_EQ(DosReadFile(handle, buffer, 10, &got), kCriticalFailError);
  EXPECT_EQ(got, 0u);
  ASSERT_TRUE(PlatformFailDriveReads('C', false));
  EXPECT_EQ(DosReadFile(handle, buffer, 10, &got), kDosOk);
  // The failed call did not move the file position, so the same handle still reads all ten bytes.
  EXPECT_EQ(got, 10u);
  DosSetCriticalErrorHandler(nullptr);
  EXPECT_FALSE(PlatformFailDriveReads('Q', true));
  EXPECT_FALSE(PlatformSetDriveSize('Q', 1));
}

}  // namespace
