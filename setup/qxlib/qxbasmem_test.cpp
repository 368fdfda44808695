// BASEMEM's blocks: roundings, fills, the table's limit and its errors.
#include "setup/qxlib/qxbasmem.h"

#include "setup/qxlib/qx_test_machine.h"

namespace {

// Checks BASEMEM through its public calls: a test allocates blocks, then compares their rounded
// size, their bytes and the error stack with what is expected. Contents are read through host
// pointers made from the linear addresses. The exact error counts, and the 50 allocations that
// must all succeed, rely on each test starting with an empty error stack and an empty block table.
class BasememTest : public QxTestMachine {};

bool AllBytesAre(uintptr_t address, uint32_t size, uint8_t value) {
  const uint8_t* bytes = static_cast<const uint8_t*>(BASEMEM_Pointer(address));
  for (uint32_t i = 0; i < size; ++i) {
    if (bytes[i] != value) return false;
  }
  return true;
}

TEST_F(BasememTest, ExtendedBlocksArePagesOfThePatternOrCleared) {
  uintptr_t patterned = BASEMEM_Alloc(1, kBasememExtended);
  ASSERT_NE(patterned, 0u);
  // The size is the rounded one: 1 byte takes a whole page, and the fill covers all 4096 bytes,
  // not just the one asked for.
  EXPECT_EQ(BASEMEM_BlockSize(patterned), 4096u);
  EXPECT_TRUE(AllBytesAre(patterned, 4096, 204));
  uintptr_t cleared = BASEMEM_Alloc(1, kBasememExtended | kBasememClear);
  ASSERT_NE(cleared, 0u);
  EXPECT_EQ(BASEMEM_BlockSize(cleared), 4096u);
  EXPECT_TRUE(AllBytesAre(cleared, 4096, 0));
  // One byte more than a page needs a second page.
  EXPECT_EQ(BASEMEM_BlockSize(BASEMEM_Alloc(4097, kBasememExtended)), 8192u);
  EXPECT_TRUE(ERROR_IsEmpty());
}

TEST_F(BasememTest, ConventionalBlocksAreParagraphsAtARealModeSegment) {
  uintptr_t block = BASEMEM_Alloc(100, kBasememConventional);
  ASSERT_NE(block, 0u);
  // 100 bytes round up to 7 paragraphs of 16, which is 112.
  EXPECT_EQ(BASEMEM_BlockSize(block), 112u);
  // A multiple of 16 lets real-mode code reach the block as segment block / 16 with offset 0.
  EXPECT_EQ(block % 16, 0u);
  EXPECT_LT(block, 0xA0000u);
  EXPECT_GE(block, 0x10000u);
  EXPECT_TRUE(AllBytesAre(block, 112, 204));
  EXPECT_EQ(BASEMEM_Pointer(block), Machine().conventional_memory() + block);
}

TEST_F(BasememTest, TheFiftyFirstBlockFindsNoEntry) {
  for (int i = 0; i < kBasememBlocks; ++i) ASSERT_NE(BASEMEM_Alloc(16, kBasememConventional), 0u) << i;
  EXPECT_EQ(BASEMEM_Alloc(16, kBasememConventional), 0u);
  std::string text = TopError();
  // The line number between the two checked parts changes with the source, so it is left out of
  // the comparison.
  EXPECT_EQ(text.rfind("BASEMEM: No free entry in table.\n(line ", 0), 0u) << text;
  EXPECT_EQ(text.substr(text.size() - 22), " of file qxbasmem.cpp)") << text;
  EXPECT_EQ(ERROR_Count(), 1);
}

TEST_F(BasememTest, FreeingAnUnknownAddressPushesNotFound) {
  uintptr_t block = BASEMEM_Alloc(64, kBasememConventional);
  // A block is found by its start address; an address inside it does not count.
  EXPECT_FALSE(BASEMEM_Free(block + 16));
  EXPECT_EQ(TopError().substr(0, 30), "BASEMEM: Could not find entry.");
  EXPECT_TRUE(BASEMEM_Free(block));
  EXPECT_TRUE(AllBytesAre(block, 64, 204));
  EXPECT_FALSE(BASEMEM_Free(block));
  EXPECT_EQ(ERROR_Count(), 2);
}

TEST_F(BasememTest, ReallocKeepsTheContentsAndFillsTheGrownPart) {
  struct Case {
    uint32_t flags;
    uint32_t first;
    uint32_t second;
    uint32_t first_rounded;
    uint32_t second_rounded;
    uint8_t fill;
  };
  const Case cases[] = {
      {kBasememExtended, 10, 5000, 4096, 8192, 204},
      {kBasememExtended | kBasememClear, 10, 5000, 4096, 8192, 0},
      {kBasememConventional, 20, 50, 32, 64, 204},
      {kBasememConventional | kBasememClear | kBasememLockNow, 20, 50, 32, 64, 0},
  };
  for (const Case& c : cases) {
    uintptr_t block = BASEMEM_Alloc(c.first, c.flags);
    ASSERT_NE(block, 0u);
    // 7 differs from both fill values, 204 and 0, so kept bytes cannot be mistaken for newly
    // filled ones.
    BASEMEM_Fill(block, c.first_rounded, 7);
    uintptr_t grown = BASEMEM_Realloc(block, c.second);
    ASSERT_NE(grown, 0u);
    EXPECT_EQ(BASEMEM_BlockSize(grown), c.second_rounded);
    EXPECT_TRUE(AllBytesAre(grown, c.first_rounded, 7)) << c.flags;
    // Realloc is given no flags, so the grown part must follow those of the first allocation: a
    // block made with the clear flag grows with zeros, another with the pattern.
    EXPECT_TRUE(AllBytesAre(grown + c.first_rounded, c.second_rounded - c.first_rounded, c.fill)) << c.flags;
    EXPECT_TRUE(BASEMEM_Free(grown));
  }
  EXPECT_EQ(BASEMEM_Realloc(0x12345000, 10), 0u);
  // The single error comes from the unknown address, so the four cases above pushed none.
  EXPECT_EQ(ERROR_Count(), 1);
}

TEST_F(BasememTest, ShrinkingAConventionalBlockFillsItsLostEnd) {
  uintptr_t block = BASEMEM_Alloc(64, kBasememConventional | kBasememClear);
  // Shrinking from 64 to 16 keeps the address; the 48 bytes cut off take the pattern although the
  // block itself was cleared.
  ASSERT_EQ(BASEMEM_Realloc(block, 16), block);
  EXPECT_EQ(BASEMEM_BlockSize(block), 16u);
  EXPECT_TRUE(AllBytesAre(block, 16, 0));
  EXPECT_TRUE(AllBytesAre(block + 16, 48, 204));
}

TEST_F(BasememTest, ErrorTextsFillInOnlyHostErrorCodes) {
  struct Case {
    BasememErrorData record;
    const char* text;
  };
  // 0x8012 is printed, while 0x0008 appears as 0, which %#x writes without a prefix. Number 17 is
  // past the last text and falls back to text 0. A line of 0 leaves out the part with line and
  // file.
  const Case cases[] = {
      {{3, 0x8012, 0, "a.c"}, "Out of XMS memory (DPMI error code : 0x8012)."},
      {{2, 0x0008, 0, "a.c"}, "Out of DOS memory (DPMI error code : 0)."},
      {{17, 0, 0, "a.c"}, "Illegal error code."},
      {{14, 0x8025, 77, "qxbasmem.cpp"},
       "Could not lock memory region (DPMI error code : 0x8025)\n(line 77 of file qxbasmem.cpp)"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatBasememError(&c.record), c.text);
}

TEST_F(BasememTest, NullAddressesAreIllegalParameters) {
  BASEMEM_Fill(0, 4, 1);
  // The destination is a valid block, so the null source alone causes the second error.
  BASEMEM_Copy(0, BASEMEM_Alloc(16, kBasememConventional), 4);
  EXPECT_EQ(ERROR_Count(), 2);
  EXPECT_EQ(TopError().substr(0, 28), "BASEMEM: Illegal parameters.");
}

TEST_F(BasememTest, FillLongRepeatsTheValueAndCopyMovesBytes) {
  uintptr_t block = BASEMEM_Alloc(16, kBasememConventional);
  BASEMEM_FillLong(block, 6, 0x44332211);
  const uint8_t* bytes = static_cast<const uint8_t*>(BASEMEM_Pointer(block));
  // Six bytes are one whole value and the two low bytes of the next; the seventh still holds the
  // pattern.
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 7), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44, 0x11, 0x22, 204}));
  BASEMEM_Copy(block, block + 8, 4);
  EXPECT_EQ(std::vector<uint8_t>(bytes + 8, bytes + 13), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44, 204}));
  EXPECT_EQ(BASEMEM_Align8(9), 16u);
  EXPECT_EQ(BASEMEM_Align8(16), 16u);
}

TEST_F(BasememTest, FreeMemoryFiguresLeaveTheGuardAndReportNamesThem) {
  EXPECT_GT(BASEMEM_GetLargestFree(kBasememExtended), 0u);
  uint32_t conventional = BASEMEM_GetLargestFree(kBasememConventional);
  // This makes sure that the allocation below fits and that the unsigned subtraction cannot wrap.
  ASSERT_GT(conventional, 4096u);
  EXPECT_EQ(conventional % 16, 0u);
  BASEMEM_Alloc(4096, kBasememConventional);
  EXPECT_EQ(BASEMEM_GetLargestFree(kBasememConventional), conventional - 4096);
  // The callback captures nothing, so the string it appends to has to be static, and is cleared in
  // case the test runs again in the same process.
  static std::string report;
  report.clear();
  BASEMEM_Report([](const char* text) { report += text; });
  EXPECT_EQ(report.rfind("BASEMEM report\n", 0), 0u);
  EXPECT_NE(report.find("page size 4096"), std::string::npos);
}

}  // namespace
