// The object stream and the class registry: null objects, unregistered and
// mismatched ids, large ids, checked loads and loading from a named file.
#include "engine/core/storable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engine/core/memory.h"
#include "engine/core/storable_test_support.h"
#include "engine/core/string_table.h"

namespace {

class StorableTest : public ::testing::Test {
protected:
    void SetUp() override { UseStorableClasses(); }
};

TEST_F(StorableTest, ClassIdZeroLoadsAsNullAndReadsOnlyTheId)
{
    // The nonzero number behind the id is bait: a loader that read on would leave the position
    // past 2.
    TEST_STREAM file(STREAM_BYTES().U16(0).U16(0x1234).bytes);
    EXPECT_EQ(LOADOBJECT(file), nullptr);
    EXPECT_EQ(file.Pos(), 2);
}

TEST_F(StorableTest, StoredMemoryLoadsThroughTheRegistry)
{
    TEST_STREAM file(STREAM_BYTES().U16(1).U32(3).Raw({7, 8, 9}).bytes);
    STORABLE* object = LOADOBJECT(file);
    auto* memory = dynamic_cast<MEMORY*>(object);
    ASSERT_NE(memory, nullptr);
    ASSERT_EQ(memory->GetSize(), 3u);
    EXPECT_EQ(memory->GetPtr()[0], 7);
    EXPECT_EQ(memory->GetPtr()[2], 9);
    EXPECT_TRUE(file.Eof());
    object->Delete();
}

TEST_F(StorableTest, UnregisteredIdThrowsCodeOneWithTheIdAndStopsBehindIt)
{
    TEST_STREAM file(STREAM_BYTES().U16(77).U32(0).bytes);
    try {
        LOADOBJECT(file);
        // Without this line a load that throws nothing would pass the test unnoticed.
        FAIL() << "no error for an unregistered id";
    } catch (const STORABLE_ERROR& error) {
        EXPECT_EQ(error.Code(), storable_error_unregistered);
        EXPECT_EQ(error.ClassId(), 77);
        EXPECT_STREQ(error.what(), "LOADOBJECT: Try to load an unregistered object! (77)");
    }
    // Only the two id bytes are consumed; the four bytes behind them stay unread.
    EXPECT_EQ(file.Pos(), 2);
}

TEST_F(StorableTest, IdsAboveThe16BitSignedRangeAreFound)
{
    // As a signed 16-bit number 64999 would be -537, so a lookup that mixed signed and unsigned
    // ids would miss it.
    EXPECT_EQ(FindClassFactory(64999), &STRINGTABLE::Create);
    // A stored empty string table: id 64999, count 0, a block of 0 bytes.
    TEST_STREAM file(STREAM_BYTES().U16(64999).U16(0).U16(1).U32(0).bytes);
    STORABLE* object = LOADOBJECT(file);
    ASSERT_NE(dynamic_cast<STRINGTABLE*>(object), nullptr);
    object->Delete();
}

TEST_F(StorableTest, NewestRegistrationWinsAndReRegisteringARecordKeepsTheChainFinite)
{
    // The registry links the records themselves, so they are static and outlive this test.
    static CLASS_RECORD first;
    static CLASS_RECORD second;
    // The factories are never called; they only serve as two pointers that the lookups can tell
    // apart.
    const CLASS_FACTORY a = [](engine::FILE&) -> STORABLE* { return nullptr; };
    const CLASS_FACTORY b = [](engine::FILE&) -> STORABLE* { return nullptr; };
    RegisterClass(first, 40001, a);
    RegisterClass(second, 40001, b);
    EXPECT_EQ(FindClassFactory(40001), b);
    // A record registered twice must not link to itself: the lookup of an
    // unknown id has to end.
    RegisterClass(second, 40002, b);
    RegisterClass(second, 40002, b);
    // Registering the second record under 40002 took it away from 40001, so the older record of
    // that id is found again.
    EXPECT_EQ(FindClassFactory(40001), a);
    EXPECT_EQ(FindClassFactory(40003), nullptr);
}

TEST_F(StorableTest, CheckedLoadOfAnotherClassThrowsCodeTwoAndLeavesTheObject)
{
    MEMORY memory(2);
    memory.Fill(0x55);
    // Apart from the id 5, these bytes are a valid two-byte MEMORY. If the id were ignored, the
    // load would succeed and replace the 0x55 bytes.
    TEST_STREAM file(STREAM_BYTES().U16(5).U32(2).Raw({1, 2}).bytes);
    try {
        memory.LoadChecked(file);
        FAIL() << "no error for a mismatched id";
    } catch (const STORABLE_ERROR& error) {
        EXPECT_EQ(error.Code(), storable_error_class_mismatch);
        EXPECT_STREQ(error.what(), "LOAD: Class-ID mismatch! (5)");
    }
    // The refused data also has size 2, so the size alone proves little; the byte checked next
    // shows that the old content survived.
    ASSERT_EQ(memory.GetSize(), 2u);
    EXPECT_EQ(memory.GetPtr()[0], 0x55);
}

TEST_F(StorableTest, CheckedLoadOfItsOwnClassLoads)
{
    MEMORY memory;
    // LoadChecked reads the class id itself, so unlike for a plain Load the stream must begin with
    // it.
    TEST_STREAM file(STREAM_BYTES().U16(1).U32(2).Raw({1, 2}).bytes);
    memory.LoadChecked(file);
    ASSERT_EQ(memory.GetSize(), 2u);
    EXPECT_EQ(memory.GetPtr()[1], 2);
}

TEST_F(StorableTest, NullObjectIsSavedAsIdZero)
{
    // The two zero bytes are the whole stored form, the same id that LOADOBJECT turns back into
    // null.
    EXPECT_EQ(StoredBytes(nullptr, TestFileName()), (std::vector<uint8_t>{0, 0}));
}

TEST_F(StorableTest, SavedObjectLoadsBackAsTheSameClassWritingTheSameBytes)
{
    MEMORY memory(4);
    memory.Fill(0xA5);
    const std::vector<uint8_t> stored = StoredBytes(&memory, TestFileName());
    STORABLE* loaded = LoadObjectFile(TestFileName().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetClassID(), class_id_memory);
    // The second save goes to a file of its own; its bytes must equal those kept from the first.
    EXPECT_EQ(StoredBytes(loaded, TestFileName("_again")), stored);
    loaded->Delete();
}

TEST_F(StorableTest, LoadObjectFileReadsAReadOnlyFile)
{
    const std::string name = TestFileName();
    WriteFileBytes(name, STREAM_BYTES().U16(1).U32(1).Raw({42}).bytes);
    // With only read permission left, an open that also asked for write access would be refused.
    std::filesystem::permissions(name, std::filesystem::perms::owner_read);
    STORABLE* loaded = LoadObjectFile(name.c_str());
    // Write permission comes back before the assertion, which would leave the test early and keep
    // the file read-only for a later run that must rewrite it.
    std::filesystem::permissions(name, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(static_cast<MEMORY*>(loaded)->GetPtr()[0], 42);
    loaded->Delete();
}

TEST_F(StorableTest, LoadObjectFileOfAMissingFileThrowsFileNotFound)
{
    try {
        LoadObjectFile("NO_SUCH_STORED_OBJECT.BIN");
        FAIL() << "no error for a missing file";
    } catch (const FILE_ERROR& error) {
        EXPECT_EQ(error.Code(), 2);
    }
}

TEST_F(StorableTest, LoadObjectOfClassRefusesAnotherIdBeforeReadingItsData)
{
    // Id 12 is registered and the bytes form a valid empty list, so only the requested class can
    // be the reason for the refusal.
    TEST_STREAM file(STREAM_BYTES().U16(12).U32(0).bytes);
    EXPECT_THROW(LoadObjectOfClass(file, class_id_memory), STORABLE_ERROR);
    // The position behind the id shows that the list's count was never read.
    EXPECT_EQ(file.Pos(), 2);
}

}  // namespace
