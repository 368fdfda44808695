// The string table: its block layout, texts that are never replaced, lookups
// out of range, and the stored form.
#include "engine/core/string_table.h"

#include <gtest/gtest.h>

#include "engine/core/storable_test_support.h"

namespace {

class StringTableTest : public ::testing::Test {
protected:
    void SetUp() override { UseStorableClasses(); }
};

// Copies the raw bytes of the block so that a test can compare the layout itself. Call it only on
// a table that has a block, since the pointer is used directly.
std::vector<uint8_t> BlockBytes(const STRINGTABLE& table)
{
    const MEMORY* block = table.Block();
    return std::vector<uint8_t>(block->GetPtr(), block->GetPtr() + block->GetSize());
}

TEST_F(StringTableTest, BlockHoldsOffsetsThenTexts)
{
    STRINGTABLE table(2);
    EXPECT_EQ(table.SetString(1, "Q"), 1);
    // Two 4-byte offsets come first, low byte first. Entry 0 holds 0 because it has no text, and
    // entry 1 holds 8, the 2 * 4 bytes of offsets that stand before its "Q".
    EXPECT_EQ(BlockBytes(table), (std::vector<uint8_t>{0, 0, 0, 0, 8, 0, 0, 0, 'Q', 0}));
    EXPECT_EQ(table.GetString(0), nullptr);
    EXPECT_STREQ(table.GetString(1), "Q");
}

TEST_F(StringTableTest, TextsAreNeverReplaced)
{
    STRINGTABLE table(3);
    EXPECT_EQ(table.SetString(0, "first"), 1);
    EXPECT_EQ(table.SetString(2, "second"), 1);
    EXPECT_EQ(table.SetString(0, "other"), 0);
    EXPECT_STREQ(table.GetString(0), "first");
    EXPECT_STREQ(table.GetString(2), "second");
}

TEST_F(StringTableTest, IndexesOutOfRangeGiveNothing)
{
    STRINGTABLE table(2);
    EXPECT_EQ(table.GetString(65535), nullptr);
    // Index 2 is the first one past a table of two entries, so this pins the exact limit.
    EXPECT_EQ(table.GetString(2), nullptr);
    EXPECT_EQ(table.SetString(2, "x"), 0);
    STRINGTABLE empty;
    EXPECT_EQ(empty.GetString(0), nullptr);
    EXPECT_EQ(empty.SetString(0, "x"), 0);
}

TEST_F(StringTableTest, StoredTableReadsBackWithItsTexts)
{
    // Stands outside the inner scope so that the table, the byte vectors and the loaded copy are
    // gone before the balance is asked.
    HEAP_BALANCE balance;
    {
        STRINGTABLE table(4);
        table.SetString(3, "Schlo\x94");
        // An empty text differs from an entry never set: after loading, entry 0 gives "" while
        // entry 2 gives null.
        table.SetString(0, "");
        table.SetString(1, "castle");
        const std::vector<uint8_t> stored = StoredBytes(&table, TestFileName());
        // The size is 31: four offsets take 16 bytes, and the texts with their terminators take 7,
        // 1 and 7. The fields fill the 10 bytes compared below (2 + 2 + 2 + 4).
        const std::vector<uint8_t> head = STREAM_BYTES().U16(64999).U16(4).U16(1).U32(16 + 7 + 1 + 7).bytes;
        EXPECT_EQ(std::vector<uint8_t>(stored.begin(), stored.begin() + 10), head);

        STORABLE* loaded = LoadObjectFile(TestFileName().c_str());
        auto* copy = dynamic_cast<STRINGTABLE*>(loaded);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Count(), 4u);
        EXPECT_STREQ(copy->GetString(0), "");
        EXPECT_STREQ(copy->GetString(1), "castle");
        EXPECT_EQ(copy->GetString(2), nullptr);
        EXPECT_STREQ(copy->GetString(3), "Schlo\x94");
        EXPECT_EQ(StoredBytes(copy, TestFileName("_again")), stored);
        loaded->Delete();
    }
    EXPECT_TRUE(balance.Balanced());
}

TEST_F(StringTableTest, EmptyTableWithoutABlockRoundTrips)
{
    STRINGTABLE table;
    const std::vector<uint8_t> stored = StoredBytes(&table, TestFileName());
    // The third number is 0 here and 1 for the table with texts above, and neither a size nor
    // block bytes follow it.
    EXPECT_EQ(stored, STREAM_BYTES().U16(64999).U16(0).U16(0).bytes);
    STORABLE* loaded = LoadObjectFile(TestFileName().c_str());
    ASSERT_NE(dynamic_cast<STRINGTABLE*>(loaded), nullptr);
    EXPECT_EQ(static_cast<STRINGTABLE*>(loaded)->GetString(0), nullptr);
    loaded->Delete();
}

}  // namespace
