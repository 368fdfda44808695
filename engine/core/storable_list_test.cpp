// Storable lists through a file: elements come back as new objects in the
// same order, loading appends, and a list of lists nests.
#include "engine/core/storable_list.h"

#include <gtest/gtest.h>

#include "engine/core/memory.h"
#include "engine/core/storable_dlist.h"
#include "engine/core/storable_test_support.h"
#include "engine/core/storable_tree.h"

namespace {

// SetUp runs before each test body, so the heap and the class registry are ready before a block is
// allocated or a stream loaded.
class StorableListTest : public ::testing::Test {
protected:
    void SetUp() override { UseStorableClasses(); }

    static MEMORY* Block(uint8_t first_byte, uint32_t size)
    {
        auto* memory = new MEMORY(size);
        memory->Fill(first_byte);
        return memory;
    }
    static uint8_t FirstByte(void* element)
    {
        // List elements are void pointers to the STORABLE part, so the cast must go back to
        // STORABLE first and only then across to MEMORY. The element must be a non-null MEMORY of
        // at least one byte.
        return dynamic_cast<MEMORY*>(static_cast<STORABLE*>(element))->GetPtr()[0];
    }
};

TEST_F(StorableListTest, ListOfTwoBlocksReadsBackAsTwoNewBlocksInOrder)
{
    HEAP_BALANCE balance;
    STORABLELIST list;
    MEMORY* a = Block(0x11, 3);
    MEMORY* b = Block(0x22, 5);
    list.AddTail(static_cast<STORABLE*>(a));
    list.AddTail(static_cast<STORABLE*>(b));
    const std::vector<uint8_t> stored = StoredBytes(&list, TestFileName());
    // Class id 12 in two bytes, then the count 2 in four: the six bytes in front of the first
    // element.
    EXPECT_EQ(std::vector<uint8_t>(stored.begin(), stored.begin() + 6), (std::vector<uint8_t>{12, 0, 2, 0, 0, 0}));

    STORABLE* loaded = LoadObjectFile(TestFileName().c_str());
    auto* copy = dynamic_cast<STORABLELIST*>(loaded);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->Count(), 2u);
    void* first = copy->First();
    void* second = copy->Next();
    // Block a is still alive here, so a different address proves that the loader built a new
    // object.
    EXPECT_NE(first, static_cast<void*>(static_cast<STORABLE*>(a)));
    EXPECT_EQ(FirstByte(first), 0x11);
    EXPECT_EQ(FirstByte(second), 0x22);
    EXPECT_EQ(StoredBytes(copy, TestFileName("_again")), stored);

    // The loaded elements have no other holder and go with their tree; a and b belong to the test,
    // so the local list is only emptied before they are deleted.
    DeleteObjectTree(loaded);
    list.RemoveAll();
    a->Delete();
    b->Delete();
    EXPECT_TRUE(balance.Balanced());
}

TEST_F(StorableListTest, EmptyStoredListLoadsEmpty)
{
    TEST_STREAM file(STREAM_BYTES().U16(12).U32(0).bytes);
    STORABLE* loaded = LOADOBJECT(file);
    auto* list = dynamic_cast<STORABLELIST*>(loaded);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 0u);
    loaded->Delete();
}

TEST_F(StorableListTest, LoadAppendsToWhatTheListHolds)
{
    STORABLELIST list;
    MEMORY* own = Block(0x33, 1);
    list.AddTail(static_cast<STORABLE*>(own));
    // Load is called directly, so the stream starts at the count, without the list's own class id:
    // one element, MEMORY id 1, size 1, byte 0x44.
    TEST_STREAM file(STREAM_BYTES().U32(1).U16(1).U32(1).Raw({0x44}).bytes);
    list.Load(file);
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(FirstByte(list.First()), 0x33);
    EXPECT_EQ(FirstByte(list.Next()), 0x44);
    // The tail is the loaded block, which only the list can reach; the test still has its own
    // pointer to the other one.
    DeleteObjectTree(static_cast<STORABLE*>(list.RemoveTail()));
    list.RemoveAll();
    own->Delete();
}

TEST_F(StorableListTest, DeletingThroughTheStorablePartDeletesTheWholeList)
{
    HEAP_BALANCE balance;
    auto* list = new STORABLEDLIST();
    list->AddTail(nullptr);
    STORABLE* storable = list;
    // The call goes through the second base, yet the virtual Delete lands in STORABLEDLIST, whose
    // "delete this" frees the complete object.
    storable->Delete();
    EXPECT_TRUE(balance.Balanced());
}

TEST_F(StorableListTest, DListSavesHeadToTailWhateverItsDirection)
{
    HEAP_BALANCE balance;
    STORABLEDLIST list;
    MEMORY* a = Block(0x11, 1);
    MEMORY* b = Block(0x22, 1);
    list.AddTail(static_cast<STORABLE*>(a));
    list.AddTail(static_cast<STORABLE*>(b));
    list.SetDirection(0);
    StoredBytes(&list, TestFileName());

    STORABLE* loaded = LoadObjectFile(TestFileName().c_str());
    auto* copy = dynamic_cast<STORABLEDLIST*>(loaded);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->Count(), 2u);
    EXPECT_EQ(FirstByte(copy->First()), 0x11);
    EXPECT_EQ(FirstByte(copy->Next()), 0x22);
    // The stored form has no direction, so the copy has the forward one although the source was
    // set to 0.
    EXPECT_EQ(copy->GetDirection(), DLIST::forward);

    DeleteObjectTree(loaded);
    list.RemoveAll();
    a->Delete();
    b->Delete();
    EXPECT_TRUE(balance.Balanced());
}

TEST_F(StorableListTest, ListsNestAndNullElementsSurviveTheRoundTrip)
{
    HEAP_BALANCE balance;
    auto* inner = new STORABLEDLIST();
    inner->AddTail(static_cast<STORABLE*>(Block(0x55, 2)));
    auto* outer = new STORABLELIST();
    outer->AddTail(static_cast<STORABLE*>(inner));
    // A null element is stored as class id 0 and still counts, so the copy must report 2.
    outer->AddTail(nullptr);
    const std::vector<uint8_t> stored = StoredBytes(outer, TestFileName());

    STORABLE* loaded = LoadObjectFile(TestFileName().c_str());
    auto* copy = dynamic_cast<STORABLELIST*>(loaded);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->Count(), 2u);
    auto* inner_copy = dynamic_cast<STORABLEDLIST*>(static_cast<STORABLE*>(copy->First()));
    ASSERT_NE(inner_copy, nullptr);
    EXPECT_EQ(FirstByte(inner_copy->First()), 0x55);
    // With the count known to be 2, this null is the second element and not the end of the list.
    EXPECT_EQ(copy->Next(), nullptr);
    EXPECT_EQ(StoredBytes(loaded, TestFileName("_again")), stored);

    DeleteObjectTree(loaded);
    // Deleting outer also deletes inner and its block, so neither may be deleted separately.
    DeleteObjectTree(outer);
    EXPECT_TRUE(balance.Balanced());
}

}  // namespace
