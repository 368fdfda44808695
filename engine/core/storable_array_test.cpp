// The storable array: slot errors with their texts, DeleteAll, and the
// stored form with empty slots.
#include "engine/core/storable_array.h"

#include <gtest/gtest.h>

#include "engine/core/memory.h"
#include "engine/core/storable_test_support.h"
#include "engine/core/storable_tree.h"

namespace {

class StorableArrayTest : public ::testing::Test {
protected:
    void SetUp() override { UseStorableClasses(); }

    // A one-byte object whose value tells it apart in the stored bytes. The caller must see to its
    // deletion, since the array does not own what it holds.
    static MEMORY* Block(uint8_t value)
    {
        auto* memory = new MEMORY(1);
        memory->Fill(value);
        return memory;
    }
};

// Runs the call and returns the text of the array error it throws. A call that throws nothing
// gives "no error", which matches no expected text, so a missing error fails the test; other
// exception types pass through.
template <class CALL>
std::string ErrorText(CALL call)
{
    try {
        call();
    } catch (const STORABLEARRAY_ERROR& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(StorableArrayTest, SlotErrors)
{
    STORABLEARRAY array(3);
    MEMORY* block = Block(1);
    MEMORY* other = Block(2);
    array.SetPtr(2, block);
    EXPECT_EQ(*array.GetPtrPtr(2), block);
    EXPECT_EQ(ErrorText([&] { array.GetPtrPtr(3); }), "STORABLEARRAY::GetPtrPtr - id out of range!");
    // GetPtr leaves the range check to GetPtrPtr, so the text names GetPtrPtr.
    EXPECT_EQ(ErrorText([&] { array.GetPtr(3); }), "STORABLEARRAY::GetPtrPtr - id out of range!");
    EXPECT_EQ(ErrorText([&] { array.GetPtr(1); }), "STORABLEARRAY::GetPtr - pointer not set!");
    EXPECT_EQ(ErrorText([&] { array.SetPtr(2, other); }), "STORABLEARRAY::SetPtr - pointer already in use!");
    // The refused SetPtr must not have replaced the first block.
    EXPECT_EQ(array.GetPtr(2), block);
    EXPECT_EQ(ErrorText([&] { array.SetPtr(0xFFFFFFFFu, other); }), "STORABLEARRAY::GetPtrPtr - id out of range!");
    // DeleteAll reaches only the block in slot 2. The other one was refused both times and never
    // entered the array, so it is deleted by itself.
    array.DeleteAll();
    other->Delete();
}

TEST_F(StorableArrayTest, DeleteAllEmptiesEverySlotAndKeepsTheCount)
{
    // The array lives in an inner scope so that its destructor has freed the slots before the
    // balance is checked.
    HEAP_BALANCE balance;
    {
        STORABLEARRAY array(3);
        array.SetPtr(0, Block(1));
        array.SetPtr(2, Block(2));
        array.DeleteAll();
        EXPECT_EQ(array.Count(), 3u);
        for (uint32_t id = 0; id < 3; ++id) {
            // GetPtrPtr is used because GetPtr would throw for an empty slot.
            EXPECT_EQ(*array.GetPtrPtr(id), nullptr);
        }
    }
    EXPECT_TRUE(balance.Balanced());
}

TEST_F(StorableArrayTest, StoredArrayWithAnEmptyMiddleSlotReadsBack)
{
    HEAP_BALANCE balance;
    {
        STORABLEARRAY array(3);
        array.SetPtr(0, Block(0x10));
        array.SetPtr(2, Block(0x30));
        const std::vector<uint8_t> stored = StoredBytes(&array, TestFileName());
        // Written out by hand: class id 20000 and count 3 take 6 bytes. A filled slot takes 9:
        // flag 1, class id 1, 32-bit size 1 and the value. The empty middle slot is just its
        // 2-byte flag, which makes 26 bytes in all.
        const std::vector<uint8_t> expected = STREAM_BYTES()
                                                  .U16(20000).U32(3)
                                                  .U16(1).U16(1).U32(1).U8(0x10)
                                                  .U16(0)
                                                  .U16(1).U16(1).U32(1).U8(0x30)
                                                  .bytes;
        EXPECT_EQ(stored, expected);

        STORABLE* loaded = LoadObjectFile(TestFileName().c_str());
        auto* copy = dynamic_cast<STORABLEARRAY*>(loaded);
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(copy->Count(), 3u);
        // The empty slot must come back as empty, with slot 2 still at its own id instead of moved
        // up.
        EXPECT_EQ(ErrorText([&] { copy->GetPtr(1); }), "STORABLEARRAY::GetPtr - pointer not set!");
        EXPECT_EQ(dynamic_cast<MEMORY*>(copy->GetPtr(2))->GetPtr()[0], 0x30);
        // The loaded copy and the source array hold separate blocks, so both sets must be deleted
        // for the heap to balance.
        DeleteObjectTree(loaded);
        array.DeleteAll();
    }
    EXPECT_TRUE(balance.Balanced());
}

TEST_F(StorableArrayTest, LoadingReplacesTheSlotsAndAllocReplacesTheSlotArray)
{
    HEAP_BALANCE balance;
    {
        STORABLEARRAY array(100);
        // Replaces the 100 slots by 50; the balance check at the end shows whether the first slot
        // array was given back.
        array.Alloc(50);
        EXPECT_EQ(array.Count(), 50u);
        // Load is called directly, so no class id stands in front: count 2, then two empty flags,
        // 8 bytes.
        TEST_STREAM file(STREAM_BYTES().U32(2).U16(0).U16(0).bytes);
        array.Load(file);
        EXPECT_EQ(array.Count(), 2u);
    }
    EXPECT_TRUE(balance.Balanced());
}

}  // namespace
