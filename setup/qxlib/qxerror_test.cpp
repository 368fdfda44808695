// The error stack: its limits and the printed lines of every library.
#include "setup/qxlib/qxerror.h"

#include "setup/qxlib/qxbasmem.h"
#include "setup/qxlib/qxerror_records.h"

namespace {

// Drives the error stack through its public calls and compares the entry texts and printed lines
// with exact strings. The fixture installs a collecting output function on an empty stack, and the
// tests read what it gathered after a print. The cases cover a full stack, oversized data, the
// line layout of several libraries, the print flags and an entry without a formatter.
std::string printed;

// Appends, so the result is the same whether a line arrives in one call or in several pieces.
void Collect(const char* text) { printed += text; }

class ErrorStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    printed.clear();
    ERROR_Init(Collect);
  }
  void TearDown() override { ERROR_Reset(); }
};

// Reads the entry's raw bytes as zero-terminated text, so the data pushed with it needs a zero
// byte.
std::string Named(const void* data) { return static_cast<const char*>(data); }

TEST_F(ErrorStackTest, ATwentyFirstErrorReplacesTheTopWithStackFull) {
  for (int i = 0; i < kErrorStackEntries; ++i) QxPushValuesError("QXOPM Library", "first twenty", i, 0);
  // The twenty entries carry 0 to 19. This push costs the top one, 19, and its own text is lost
  // too, so 18 sits just below the STACK FULL entry.
  QxPushValuesError("QXOPM Library", "the lost one", 21, 0);
  EXPECT_EQ(ERROR_Count(), kErrorStackEntries);
  EXPECT_EQ(ERROR_EntryText(kErrorStackEntries - 2, kErrorPrintText), "ERROR!: first twenty  18, 0");
  EXPECT_EQ(ERROR_EntryText(kErrorStackEntries - 1, kErrorPrintText | kErrorPrintLibrary),
            "QXERROR Library: INTERNAL ERROR: STACK FULL");
}

TEST_F(ErrorStackTest, SeventeenBytesOfDataPushTooMuchData) {
  uint8_t data[17] = {'x', 0};
  // 17 is one byte over the limit and 16 just meets it. The refused push still leaves an entry,
  // its error text, which makes the count 2.
  ERROR_Push(Named, "TEST", 17, data);
  ERROR_Push(Named, "TEST", 16, data);
  ASSERT_EQ(ERROR_Count(), 2);
  EXPECT_EQ(ERROR_EntryText(0, kErrorPrintText | kErrorPrintLibrary), "QXERROR Library: INTERNAL ERROR: TOO MUCH DATA");
  EXPECT_EQ(ERROR_EntryText(1, kErrorPrintText | kErrorPrintLibrary), "TEST: x");
  ERROR_Pop();
  ERROR_Pop();
  EXPECT_TRUE(ERROR_IsEmpty());
}

TEST_F(ErrorStackTest, PrintStackGivesOneLinePerLibraryOldestFirstAndEmpties) {
  // The blank file name gives three spaces after "FILENAME:", one its own and two from the format.
  // The format also starts with a space, hence two after "QXDOS Library:".
  ERROR_PushRecord(FormatDosError, "QXDOS Library", QxDosErrorData{"DOS_Open: open() oserror", " ", 3, 2});
  QxPushValuesError("QXDSA Library", "DSA_OpenScreen: unknown resolution width,height:", 400, 300);
  QxPushEventError("QXEV_Init: Cannot Init DSA", 0);
  BasememErrorData basemem{7, 0, 0, "qxbasmem.cpp"};
  ERROR_PushRecord(FormatBasememError, "BASEMEM", basemem);
  ERROR_PrintStack(kErrorPrintText | kErrorPrintLibrary | kErrorPrintNewline | kErrorPrintOutput |
                   kErrorPrintHeader | kErrorPrintFooter);
  EXPECT_EQ(printed,
            "QXERROR: ERRORSTACK START:--------------\n"
            "QXDOS Library:  DOS_Open: open() oserror - FILENAME:   - DATA: 3 - OSERROR: 2\n"
            "QXDSA Library: ERROR!: DSA_OpenScreen: unknown resolution width,height:  400, 300\n"
            "QXEVENT Library: ERROR! QXEV_Init: Cannot Init DSA 0 \n"
            "BASEMEM: Could not find entry.\n"
            "QXERROR: ERRORSTACK END-----------------\n");
  EXPECT_TRUE(ERROR_IsEmpty());
}

TEST_F(ErrorStackTest, PrintFlagsChooseThePartsOfEachLine) {
  struct Case {
    uint32_t flags;
    const char* text;
  };
  // The last case lacks the output flag: nothing is printed, yet the stack must still end up
  // empty.
  const Case cases[] = {
      {kErrorPrintText | kErrorPrintOutput, "ERROR!: a  1, 2"},
      {kErrorPrintLibrary | kErrorPrintOutput, "QXSYS Library: "},
      {kErrorPrintText | kErrorPrintNewline | kErrorPrintOutput, "ERROR!: a  1, 2\n"},
      {kErrorPrintText | kErrorPrintLibrary | kErrorPrintHeader, ""},
  };
  for (const Case& c : cases) {
    printed.clear();
    QxPushValuesError("QXSYS Library", "a", 1, 2);
    ERROR_PrintStack(c.flags);
    EXPECT_EQ(printed, c.text) << c.flags;
    EXPECT_TRUE(ERROR_IsEmpty());
  }
  // The loop has left the stack empty, so even a requested header must not appear.
  ERROR_PrintStack(kErrorPrintHeader | kErrorPrintOutput);
  EXPECT_EQ(printed, "") << "an empty stack prints nothing";
}

TEST_F(ErrorStackTest, AnEntryWithoutFormatterPrintsItsLibraryOnly) {
  ERROR_Push(nullptr, "QXOPM Library", 0, nullptr);
  ERROR_PrintStack(kErrorPrintText | kErrorPrintLibrary | kErrorPrintNewline | kErrorPrintOutput);
  EXPECT_EQ(printed, "QXOPM Library: \n");
}

}  // namespace
