// Damaged and hostile object streams: every truncation of a good stream and
// a table of corruptions must fail with the usual error, give back every
// heap byte, and never read or write outside what was allocated.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/memory.h"
#include "engine/core/record_pool.h"
#include "engine/core/storable_array.h"
#include "engine/core/storable_dlist.h"
#include "engine/core/storable_list.h"
#include "engine/core/storable_test_support.h"
#include "engine/core/storable_tree.h"
#include "engine/core/stream_io.h"
#include "engine/core/string_table.h"

namespace {

class CorruptionTest : public ::testing::Test {
protected:
    // Loading goes through LOADOBJECT, which throws for a class id without a factory, so this runs
    // before each test.
    void SetUp() override { UseStorableClasses(); }
};

// What a load must end with: a file error or an object-stream error, and
// which code.
enum class FAILURE { file, storable };

// The code has to be read together with the kind, because file errors and object-stream errors
// number their codes independently.
struct OUTCOME {
    FAILURE kind;
    int code;
};

// Loads one stored object from `bytes`; the outcome of the failure, or
// nullopt when it loaded (the object is deleted again).
std::optional<OUTCOME> LoadOutcome(const std::vector<uint8_t>& bytes, const char* suffix)
{
    TEST_STREAM file(bytes, suffix);
    try {
        // A loaded object is deleted at once with everything nested in it, so callers can check
        // the heap balance after success and failure alike. An exception of any other type is not
        // caught and fails the test.
        DeleteObjectTree(LOADOBJECT(file));
    } catch (const FILE_ERROR& error) {
        return OUTCOME{FAILURE::file, error.Code()};
    } catch (const STORABLE_ERROR& error) {
        return OUTCOME{FAILURE::storable, error.Code()};
    }
    return std::nullopt;
}

// A complete stored MEMORY object: class id 1, a 32-bit size and the bytes, so Memory({1, 2, 3})
// is 2 + 4 + 3 = 9 bytes. It can stand alone or wherever a container expects an object.
std::vector<uint8_t> Memory(std::initializer_list<uint8_t> bytes)
{
    return STREAM_BYTES().U16(1).U32(static_cast<uint32_t>(bytes.size())).Raw(bytes).bytes;
}

// Good streams of every core class, nested where a class holds objects.
std::vector<std::pair<std::string, std::vector<uint8_t>>> GoodStreams()
{
    // Class id 0 in the list is a null element and still counts towards its 2. The block of the
    // first string table is 8 + 3 bytes: two 32-bit offsets, 0 and 8, then "ab" with its zero, so
    // offset 8 is the first byte after the offsets. The last stream puts a string table in an
    // array in a dlist.
    return {
        {"memory", Memory({1, 2, 3})},
        {"list", STREAM_BYTES().U16(12).U32(2).Raw(Memory({4})).U16(0).bytes},
        {"dlist", STREAM_BYTES().U16(13).U32(2).Raw(Memory({5, 6})).Raw(Memory({})).bytes},
        {"array", STREAM_BYTES().U16(20000).U32(3).U16(1).Raw(Memory({7})).U16(0).U16(1)
                      .U16(12).U32(1).Raw(Memory({8})).bytes},
        {"string table", STREAM_BYTES().U16(64999).U16(2).U16(1).U32(8 + 3).U32(0).U32(8).Text("ab").bytes},
        {"nested", STREAM_BYTES().U16(13).U32(1).U16(20000).U32(1).U16(1).U16(64999).U16(1).U16(1).U32(4 + 2)
                       .U32(4).Text("z").bytes},
    };
}

TEST_F(CorruptionTest, GoodStreamsLoad)
{
    for (const auto& [name, bytes] : GoodStreams()) {
        // The truncation test builds on this: a cut stream failing proves something only if the
        // whole one loads.
        EXPECT_EQ(LoadOutcome(bytes, "_good"), std::nullopt) << name;
    }
}

TEST_F(CorruptionTest, EveryTruncationFailsWithAShortReadAndLeaksNothing)
{
    for (const auto& [name, bytes] : GoodStreams()) {
        // Covers every proper prefix, the empty one included; for the 9-byte memory stream these
        // are the lengths 0 to 8.
        for (size_t length = 0; length < bytes.size(); ++length) {
            // A new balance for each length ties a leak to the exact cut that caused it.
            HEAP_BALANCE balance;
            const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(length));
            const auto outcome = LoadOutcome(prefix, "_cut");
            // Must be an ASSERT, since the lines below dereference the outcome.
            ASSERT_TRUE(outcome.has_value()) << name << " cut to " << length;
            EXPECT_EQ(outcome->kind, FAILURE::file) << name << " cut to " << length;
            // A cut must be reported as the end of the file and not as invalid data, also where a
            // count was read whole. The array cut after its count of 3 has no bytes left for three
            // flags, so the load stops before it allocates slots.
            EXPECT_EQ(outcome->code, dos_handle_eof) << name << " cut to " << length;
            EXPECT_TRUE(balance.Balanced()) << name << " cut to " << length;
        }
    }
}

struct CORRUPTION_CASE {
    const char* name;
    std::vector<uint8_t> bytes;
    OUTCOME expected;
};

// Builds lists of one element inside each other, with class id 0 as the innermost element. Each
// level is 6 bytes, so Nested(2) is 12, 1, 12, 1, 0 in 14 bytes.
std::vector<uint8_t> Nested(int depth)
{
    STREAM_BYTES stream;
    for (int i = 0; i < depth; ++i) {
        stream.U16(12).U32(1);
    }
    return stream.U16(0).bytes;
}

std::vector<CORRUPTION_CASE> CorruptionCases()
{
    // A short read is expected where a size or count asks for more bytes than the stream has left,
    // bad data where the bytes are present but contradict each other.
    const OUTCOME short_read{FAILURE::file, dos_handle_eof};
    const OUTCOME bad_data{FAILURE::file, dos_invalid_data};
    // In the string table cases the block can be read, but its contents do not fit. A count of 4
    // needs 16 bytes of offsets and the block has 8. In a 6-byte block with one offset the text
    // may start at 4 or 5, so 6 is just outside. The text 'a', 'b' fills its block to the end and
    // leaves no zero. The unknown classes in the array and the list follow a good object, which
    // the failing load has to delete again.
    return {
        {"memory size beyond the end", STREAM_BYTES().U16(1).U32(1000).Raw({1, 2, 3}).bytes, short_read},
        {"memory size 4 GB", STREAM_BYTES().U16(1).U32(0xFFFFFFFFu).bytes, short_read},
        {"list count beyond the end", STREAM_BYTES().U16(12).U32(0x40000000).U16(0).bytes, short_read},
        {"dlist count 4 G", STREAM_BYTES().U16(13).U32(0xFFFFFFFFu).U16(0).bytes, short_read},
        {"array count 4 G", STREAM_BYTES().U16(20000).U32(0xFFFFFFFFu).U16(0).bytes, short_read},
        {"unknown class in an array",
         STREAM_BYTES().U16(20000).U32(2).U16(1).Raw(Memory({1})).U16(1).U16(77).U32(0).bytes,
         {FAILURE::storable, storable_error_unregistered}},
        {"unknown class in a list", STREAM_BYTES().U16(12).U32(2).Raw(Memory({1})).U16(9999).bytes,
         {FAILURE::storable, storable_error_unregistered}},
        {"unknown top-level class", STREAM_BYTES().U16(65535).U32(0).bytes,
         {FAILURE::storable, storable_error_unregistered}},
        {"string table block of another class", STREAM_BYTES().U16(64999).U16(1).U16(12).U32(0).bytes,
         {FAILURE::storable, storable_error_class_mismatch}},
        {"string table count beyond its block", STREAM_BYTES().U16(64999).U16(4).U16(1).U32(8).U32(0).U32(0).bytes,
         bad_data},
        {"string table offset into the offsets",
         STREAM_BYTES().U16(64999).U16(2).U16(1).U32(8 + 2).U32(4).U32(0).Text("a").bytes, bad_data},
        {"string table offset beyond the block",
         STREAM_BYTES().U16(64999).U16(1).U16(1).U32(4 + 2).U32(100).Text("a").bytes, bad_data},
        {"string table offset at the block's end",
         STREAM_BYTES().U16(64999).U16(1).U16(1).U32(4 + 2).U32(6).Text("a").bytes, bad_data},
        {"string table text without its zero",
         STREAM_BYTES().U16(64999).U16(1).U16(1).U32(4 + 2).U32(4).Raw({'a', 'b'}).bytes, bad_data},
        {"string table count without a block", STREAM_BYTES().U16(64999).U16(3).U16(0).bytes, bad_data},
        {"objects nested 100 deep", Nested(100), bad_data},
    };
}

TEST_F(CorruptionTest, CorruptStreamsFailCleanly)
{
    for (const CORRUPTION_CASE& c : CorruptionCases()) {
        // Started anew for each case, so one leaking case does not make the later ones fail too.
        HEAP_BALANCE balance;
        const auto outcome = LoadOutcome(c.bytes, "_bad");
        ASSERT_TRUE(outcome.has_value()) << c.name;
        EXPECT_EQ(outcome->kind, c.expected.kind) << c.name;
        // The code is compared as well as the kind, so a stream refused for the wrong reason does
        // not pass.
        EXPECT_EQ(outcome->code, c.expected.code) << c.name;
        EXPECT_TRUE(balance.Balanced()) << c.name;
    }
}

TEST_F(CorruptionTest, NestingThatRealDataCouldHaveLoads)
{
    // The counterpart to the case nested 100 deep: 60 lists stay below the limit of 64 levels. The
    // innermost class id 0 takes no level, because LOADOBJECT returns before it builds anything.
    EXPECT_EQ(LoadOutcome(Nested(60), "_deep"), std::nullopt);
}

TEST_F(CorruptionTest, StringTableLoadedOverAGoodOneFailsEmpty)
{
    STRINGTABLE table(1);
    table.SetString(0, "keep");
    // Without the leading class id, as Load is called directly. The string count is 1 and the
    // 4-byte block holds nothing but the offset 100, which points far outside it.
    TEST_STREAM file(STREAM_BYTES().U16(1).U16(1).U32(4).U32(100).bytes);
    EXPECT_THROW(table.Load(file), FILE_ERROR);
    // The failed load must not leave the old string behind: the table ends up empty, and asking
    // for string 0 gives null.
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.GetString(0), nullptr);
}

// Record pools: the seven numbers and the block must agree with each other.
constexpr uint32_t record_bytes = 4;

// The callback that tells the pool whether a record is taken: a first byte other than 0 means in
// use. PoolStream fills its block with 1, so every record it stores counts as used.
uint16_t InUse(const void* record)
{
    return static_cast<const uint8_t*>(record)[0] != 0;
}

std::vector<uint8_t> PoolStream(uint32_t capacity, uint32_t maximum, uint32_t record_size, uint32_t count,
                                uint32_t first_free, uint32_t highest, uint32_t block_bytes)
{
    // Seven 32-bit numbers, the third fixed at 1, then the records as a stored MEMORY object. The
    // block size is a separate argument so that a case can make it disagree with capacity times
    // record size.
    STREAM_BYTES stream;
    stream.U32(capacity).U32(maximum).U32(1).U32(record_size).U32(count).U32(first_free).U32(highest);
    return stream.U16(1).U32(block_bytes).Raw(std::vector<uint8_t>(block_bytes, 1)).bytes;
}

struct POOL_CASE {
    const char* name;
    std::vector<uint8_t> bytes;
    int code;
};

TEST_F(CorruptionTest, RecordPoolStreamsThatContradictThemselvesAreRefused)
{
    // The consistent stream is 4, 8, 4, 4, 4, 3, 16: four used records of 4 bytes, no free one
    // (first free equals the capacity) and 3 as the highest index. Record size 2 with an 8-byte
    // block agrees with itself but not with the pool's record_bytes. In the 4 GB case 0x40000000 *
    // 4 is 2 to the power of 32, which wraps to 0 in 32 bits and would then match the empty block.
    const std::vector<POOL_CASE> cases = {
        {"first free beyond the capacity", PoolStream(4, 8, record_bytes, 4, 9, 3, 16), dos_invalid_data},
        {"highest beyond the capacity", PoolStream(4, 8, record_bytes, 4, 4, 4, 16), dos_invalid_data},
        {"count beyond the capacity", PoolStream(4, 8, record_bytes, 5, 4, 3, 16), dos_invalid_data},
        {"capacity beyond the maximum", PoolStream(4, 2, record_bytes, 4, 4, 3, 16), dos_invalid_data},
        {"record size 0", PoolStream(4, 8, 0, 0, 0, 0, 0), dos_invalid_data},
        {"another record size", PoolStream(4, 8, 2, 4, 4, 3, 8), dos_invalid_data},
        {"block smaller than the records", PoolStream(4, 8, record_bytes, 4, 4, 3, 12), dos_invalid_data},
        {"block larger than the records", PoolStream(4, 8, record_bytes, 4, 4, 3, 20), dos_invalid_data},
        {"records beyond 4 GB", PoolStream(0x40000000, 0x40000000, record_bytes, 0, 0, 0, 0), dos_invalid_data},
        {"no block for records",
         STREAM_BYTES().U32(4).U32(8).U32(1).U32(record_bytes).U32(0).U32(0).U32(0).U16(0).bytes, dos_invalid_data},
        {"block of another class",
         STREAM_BYTES().U32(1).U32(8).U32(1).U32(record_bytes).U32(0).U32(0).U32(0).U16(12).U32(0).bytes,
         -storable_error_class_mismatch},
        {"block size beyond the end",
         STREAM_BYTES().U32(4).U32(8).U32(1).U32(record_bytes).U32(0).U32(0).U32(0).U16(1).U32(16).bytes,
         dos_handle_eof},
    };
    for (const POOL_CASE& c : cases) {
        HEAP_BALANCE balance;
        {
            // The pool has capacity before the load, so finding 0 afterwards shows that the failed
            // load emptied it.
            RECORDPOOL pool(2, 8, 1, record_bytes, InUse, nullptr);
            TEST_STREAM file(c.bytes, "_pool");
            // Stays 0 when the load succeeds; no case expects 0, so an accepted stream fails the
            // comparison.
            int code = 0;
            try {
                pool.Load(file, InUse, nullptr);
            } catch (const FILE_ERROR& error) {
                code = error.Code();
            } catch (const STORABLE_ERROR& error) {
                // Negated so that one int can hold both kinds of error: a class mismatch, code 2,
                // becomes -2 and cannot be taken for a file error.
                code = -error.Code();
            }
            EXPECT_EQ(code, c.code) << c.name;
            EXPECT_EQ(pool.GetCapacity(), 0u) << c.name;
            // An emptied pool must refuse to hand out a record, since there is no block behind it.
            EXPECT_EQ(pool.Alloc(), RECORDPOOL::pool_full) << c.name;
        }
        // Checked after the inner scope, when the pool has released what it held.
        EXPECT_TRUE(balance.Balanced()) << c.name;
    }
}

TEST_F(CorruptionTest, EveryTruncationOfAPoolStreamFails)
{
    const std::vector<uint8_t> good = PoolStream(4, 8, record_bytes, 4, 4, 3, 16);
    {
        RECORDPOOL pool;
        TEST_STREAM file(good, "_whole");
        // Loads the whole stream first, so the failures below come from the cuts alone.
        pool.Load(file, InUse, nullptr);
        EXPECT_EQ(pool.GetCount(), 4u);
    }
    // The stream is 28 + 2 + 4 + 16 = 50 bytes, so the cuts run from 0 to 49.
    for (size_t length = 0; length < good.size(); ++length) {
        HEAP_BALANCE balance;
        {
            RECORDPOOL pool;
            TEST_STREAM file(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<ptrdiff_t>(length)), "_cut");
            // Only a file error will do: a cut inside the block's class id must show as a failed
            // read, not as a class mismatch.
            EXPECT_THROW(pool.Load(file, InUse, nullptr), FILE_ERROR) << length;
        }
        EXPECT_TRUE(balance.Balanced()) << length;
    }
}

}  // namespace
