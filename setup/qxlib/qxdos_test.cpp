// QXDOS: the table's limit, closed entries, short reads, seek origins and
// whole-file reading.
#include "setup/qxlib/qxdos.h"

#include "setup/qxlib/qx_test_machine.h"

namespace {

// Runs QXDOS on small host files that the tests write first, and compares return values with the
// text and number of errors on the stack. SetUp prepares the machine before DOS_Init, which needs
// it for BASEMEM. Several tests expect particular entry numbers or use up the whole table, so each
// must start with no file open.
class QxDosTest : public QxTestMachine {
 protected:
  void SetUp() override {
    QxTestMachine::SetUp();
    ASSERT_TRUE(DOS_Init());
  }
};

TEST_F(QxDosTest, TheFiftyFirstOpenFindsNoFreeEntry) {
  WriteHostFile("A.DAT", "a");
  // Entries are handed out in rising order from 0, and the same file may fill all of them.
  for (int i = 0; i < kDosEntries; ++i) ASSERT_EQ(DOS_Open("A.DAT", kDosModeRead), i);
  EXPECT_EQ(DOS_Open("A.DAT", kDosModeRead), -1);
  EXPECT_EQ(TopError(), "QXDOS Library:  DOS_Open: No free entry - FILENAME: A.DAT - DATA: -1 - OSERROR: 0");
  EXPECT_TRUE(DOS_Close(7));
  // Entry 7 is now the only free one, so the next open has to return it.
  EXPECT_EQ(DOS_Open("A.DAT", kDosModeRead), 7);
}

TEST_F(QxDosTest, ClosingAClosedEntryNamesTheEntry) {
  WriteHostFile("A.DAT", "a");
  int entry = DOS_Open("A.DAT", kDosModeRead);
  EXPECT_TRUE(DOS_Close(entry));
  EXPECT_FALSE(DOS_Close(entry));
  // Closing passes no name, so a single space stands in for it, between the two spaces of the
  // format.
  EXPECT_EQ(TopError(), "QXDOS Library:  DOS_Close: File is not open - FILENAME:   - DATA: 0 - OSERROR: 0");
  // 50 is one past the last entry; it and -1 must be refused without reading the table.
  EXPECT_FALSE(DOS_Close(kDosEntries));
  EXPECT_FALSE(DOS_Close(-1));
  EXPECT_EQ(ERROR_Count(), 3);
}

TEST_F(QxDosTest, AShortReadGivesMinusOneWithTheBytesThatCame) {
  WriteHostFile("SHORT.DAT", "abcde");
  int entry = DOS_Open("SHORT.DAT", kDosModeRead);
  char buffer[16] = {};
  EXPECT_EQ(DOS_Read(entry, buffer, 3), 3);
  EXPECT_EQ(DOS_eof(entry), 0);
  EXPECT_TRUE(ERROR_IsEmpty());
  EXPECT_EQ(DOS_Read(entry, buffer, 10), -1);
  // Two bytes were left, so "de" replaces "ab" and the old "c" stays in third place.
  EXPECT_EQ(std::string(buffer, 3), "dec");
  EXPECT_EQ(DOS_eof(entry), 1);
  EXPECT_EQ(ERROR_Count(), 1);
  // An entry that was never opened gives the same -1 as a short read.
  EXPECT_EQ(DOS_Read(kDosEntries - 1, buffer, 1), -1);
}

TEST_F(QxDosTest, SeekOriginsAreCurrentStartAndEnd) {
  WriteHostFile("TEN.DAT", "0123456789");
  int entry = DOS_Open("TEN.DAT", kDosModeRead);
  struct Step {
    int origin;
    int32_t offset;
    int32_t position;
  };
  // The steps build on each other in a file of 10 bytes: 4, then 4 + 3 = 7, 10 - 2 = 8, 8 - 5 = 3,
  // then both ends.
  const Step steps[] = {
      {kDosFromStart, 4, 4}, {kDosFromCurrent, 3, 7}, {kDosFromEnd, -2, 8},
      {kDosFromCurrent, -5, 3}, {kDosFromStart, 0, 0}, {kDosFromEnd, 0, 10},
  };
  for (const Step& step : steps) {
    EXPECT_TRUE(DOS_Seek(entry, step.origin, step.offset));
    EXPECT_EQ(DOS_GetSeekPosition(entry), step.position) << step.origin << " " << step.offset;
  }
  EXPECT_FALSE(DOS_Seek(entry, kDosFromStart, -1));
  EXPECT_EQ(TopError().substr(0, 45), "QXDOS Library:  DOS_Seek: SetFPos() oserror -");
}

TEST_F(QxDosTest, ModesWriteAppendAndReadWrite) {
  EXPECT_TRUE(DOS_WriteFile("OUT.DAT", "first", 5));
  int entry = DOS_Open("OUT.DAT", kDosModeAppend);
  // In append mode this seek has no effect on where the write lands: the bytes still go to the
  // end.
  DOS_Seek(entry, kDosFromStart, 0);
  EXPECT_EQ(DOS_Write(entry, "+add", 4), 4);
  DOS_Close(entry);
  EXPECT_EQ(ReadHostFile("OUT.DAT"), "first+add");
  entry = DOS_Open("OUT.DAT", kDosModeReadWrite);
  // Read-write mode does not truncate, so one byte changes and the other eight stay.
  EXPECT_EQ(DOS_Write(entry, "F", 1), 1);
  DOS_Close(entry);
  EXPECT_EQ(ReadHostFile("OUT.DAT"), "First+add");
  EXPECT_EQ(DOS_Open("NEW.DAT", kDosModeReadWrite), -1);
  // The data field is 0 because entry 0 was free and had been picked before the open failed.
  EXPECT_EQ(TopError(), "QXDOS Library:  DOS_Open: open() oserror - FILENAME: NEW.DAT - DATA: 0 - OSERROR: 2");
  EXPECT_TRUE(DOS_WriteFile("OUT.DAT", "x", 1));
  // Opening for writing cut the nine old bytes, leaving just the new one.
  EXPECT_EQ(ReadHostFile("OUT.DAT"), "x");
}

TEST_F(QxDosTest, ReadFileGivesTheWholeFileOrNothing) {
  WriteHostFile("WHOLE.DAT", "whole file");
  uint8_t* bytes = DOS_ReadFile("WHOLE.DAT", nullptr);
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 10), "whole file");
  // The 10 bytes occupy a whole page. The block belongs to the caller, who has to turn the pointer
  // back into a linear address to free it.
  EXPECT_EQ(BASEMEM_BlockSize(HostToLinear(bytes)), 4096u);
  EXPECT_TRUE(BASEMEM_Free(HostToLinear(bytes)));
  EXPECT_EQ(DOS_ReadFile("MISSING.DAT", nullptr), nullptr);
  EXPECT_EQ(DOS_GetFileLength("WHOLE.DAT"), 10);
}

TEST_F(QxDosTest, AFailedReadFileClosesItsEntryAndFreesItsBuffer) {
  // A kernel attribute file claims a page of length but reads fewer bytes:
  // every failed read must give back its entry and its buffer.
  const char* attribute = "/sys/devices/system/cpu/online";
  std::error_code error;
  std::filesystem::create_symlink(attribute, root_ / "ONLINE.DAT", error);
  // The claimed length must be well above what a read delivers, or the read would not come up
  // short; hosts without such a file skip the test.
  if (error || DOS_GetFileLength("ONLINE.DAT") <= 64) GTEST_SKIP() << "no kernel attribute file to read";
  // 55 attempts are more than the 50 file entries and the 50 memory blocks, so losing one of
  // either each time would change the error before the loop ends.
  for (int attempt = 0; attempt < kDosEntries + 5; ++attempt) {
    ERROR_Reset();
    ASSERT_EQ(DOS_ReadFile("ONLINE.DAT", nullptr), nullptr) << attempt;
    // DOS_ReadFile pushes its own error after that of DOS_Read, so its text is on top.
    ASSERT_EQ(TopError().substr(0, 45), "QXDOS Library:  DOS_ReadFile: DOS_Read() erro") << attempt;
  }
  WriteHostFile("A.DAT", "a");
  // Getting entry 0, and then all 50 blocks, shows that nothing is still held.
  EXPECT_EQ(DOS_Open("A.DAT", kDosModeRead), 0);
  for (int i = 0; i < kBasememBlocks; ++i) ASSERT_NE(BASEMEM_Alloc(16, kBasememConventional), 0u) << i;
}

TEST_F(QxDosTest, ExistsAndCurrentDirectory) {
  WriteHostFile("GAME/README.TXT", "r");
  // The name differs from the host file in case and separator, and must still find it.
  EXPECT_TRUE(DOS_exists("game\\readme.txt"));
  EXPECT_FALSE(DOS_exists("game\\missing.txt"));
  EXPECT_FALSE(DOS_exists("nowhere\\missing.txt"));
  EXPECT_TRUE(ERROR_IsEmpty());
  EXPECT_STREQ(DOS_getcurrentdir(), "C:\\");
  EXPECT_TRUE(DOS_setcurrentdir("C:\\GAME"));
  EXPECT_STREQ(DOS_getcurrentdir(), "C:\\GAME");
  EXPECT_FALSE(DOS_setcurrentdir("Q:\\GAME"));
  EXPECT_FALSE(DOS_setcurrentdir("NOWHERE"));
  // One error comes from the missing drive and one from the missing directory.
  EXPECT_EQ(ERROR_Count(), 2);
}

}  // namespace
