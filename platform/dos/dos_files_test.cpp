// Reading, writing, seeking and cutting files through the DOS handles.
#include "platform/console.h"
#include "platform/dos/dos_services.h"
#include "platform/test_machine.h"

namespace {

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
  ASSERT_EQ(DosReadFile(handle, buffer, 100, &got), kDosOk);
  EXPECT_EQ(std::string(buffer, got), "456789");
  ASSERT_EQ(DosReadFile(handle, buffer, 100, &got), kDosOk);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(DosCloseFile(handle), kDosOk);
}

TEST_F(DosFilesTest, SeekFromEachOriginAndWriteZeroBytesCutsTheFile) {
  uint16_t handle = Create("CUT.DAT");
  Write(handle, "0123456789");
  EXPECT_EQ(Seek(handle, 0, kDosSeekEnd), 10u);
  EXPECT_EQ(Seek(handle, -3, kDosSeekCurrent), 7u);
  EXPECT_EQ(Seek(handle, 4, kDosSeekStart), 4u);
  Write(handle, "ab");
  uint32_t written = 99;
  ASSERT_EQ(DosWriteFile(handle, "", 0, &written), kDosOk);
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(Seek(handle, 0, kDosSeekEnd), 6u);
  uint32_t position = 0;
  EXPECT_EQ(DosSeekFile(handle, 0, 3, &position), kDosInvalidFunction);
  EXPECT_EQ(DosSeekFile(handle, -100, kDosSeekCurrent, &position), kDosInvalidFunction);
  DosCloseFile(handle);
  EXPECT_EQ(ReadHostFile("CUT.DAT"), "0123ab");
}

TEST_F(DosFilesTest, CreateTruncatesAnExistingFileFoundWithoutRegardToCase) {
  WriteHostFile("Old.Dat", "old content");
  uint16_t handle = Create("OLD.DAT");
  Write(handle, "new");
  DosCloseFile(handle);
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
  Write(writer, "X");
  DosCloseFile(reader);
  DosCloseFile(writer);
  EXPECT_EQ(ReadHostFile("RW.DAT"), "Xbc");
}

TEST_F(DosFilesTest, HandlesAreCheckedAndLimited) {
  char buffer[4];
  uint32_t count = 0;
  uint32_t position = 0;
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
  EXPECT_GT(handles.size(), 20u);
  // A create that cannot get a handle must not cut the file first.
  EXPECT_EQ(DosCreateFile("MANY.DAT", 0, &handle), kDosTooManyOpenFiles);
  EXPECT_EQ(ReadHostFile("MANY.DAT"), "m");
  DosCloseFile(handles.back());
  EXPECT_EQ(DosCloseFile(handles.back()), kDosInvalidHandle);
  EXPECT_EQ(DosOpenFile("MANY.DAT", kDosOpenRead, &handle), kDosOk);
  EXPECT_EQ(handle, handles.back());
}

TEST_F(DosFilesTest, StandardOutputGoesToTheConsole) {
  ConsoleClearRawOutput();
  uint32_t written = 0;
  ASSERT_EQ(DosWriteFile(1, "Gr\x81\xE1", 4, &written), kDosOk);
  EXPECT_EQ(written, 4u);
  EXPECT_EQ(ConsoleRawOutput(), "Gr\x81\xE1");
}

}  // namespace
