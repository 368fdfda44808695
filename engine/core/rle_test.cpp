/*
 * Checks the run-length codec against packed streams written out by hand, by round trips and with
 * malformed input. The helpers Encode and Decode wrap the raw pointer calls in vectors sized for
 * the call and then cut to the returned length, so whole streams can be compared. The refusal
 * tests call the codec directly instead, with buffers prefilled or sized so that a stray write or
 * the wrong cause of an error would show.
 */
#include "engine/core/rle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The buffer gets the full worst-case size because RleEncode refuses less, even when the result
// would be shorter.
std::vector<uint8_t> Encode(const std::vector<uint8_t>& source)
{
    std::vector<uint8_t> packed(RleWorstCase(source.size()));
    packed.resize(RleEncode(source.data(), source.size(), packed.data(), packed.size()));
    return packed;
}

// `size` is the room offered to RleDecode, not the expected length; the result shrinks to what was
// written.
std::vector<uint8_t> Decode(const std::vector<uint8_t>& packed, size_t size)
{
    std::vector<uint8_t> out(size);
    out.resize(RleDecode(packed.data(), packed.size(), out.data(), out.size()));
    return out;
}

struct EncodeCase {
    const char* name;
    std::vector<uint8_t> source;
    std::vector<uint8_t> packed;
};

TEST(RleEncode, KnownStreams)
{
    // In the first case 0 does not occur and becomes the escape byte, five 7s become 0, 5, 7 and
    // the 1 stays literal. In the third, 0, 1 and 2 all occur, so the escape byte is 3. An empty
    // source still gives the leading escape byte.
    const std::vector<EncodeCase> cases = {
        {"run then literal", {7, 7, 7, 7, 7, 1}, {0, 0, 5, 7, 1}},
        {"short run stays literal", {3, 3, 3}, {0, 3, 3, 3}},
        {"escape is the least frequent value", {1, 0, 0, 2}, {3, 1, 0, 0, 2}},
        {"empty", {}, {0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Encode(c.source), c.packed) << c.name;
        EXPECT_EQ(Decode(c.packed, c.source.size()), c.source) << c.name;
    }
}

TEST(RleEncode, EscapeValueInTheSourceCostsTwoBytes)
{
    // Every value occurs once, so the lowest, 0, is the escape byte, and its
    // one occurrence is written as the pair 0, 0.
    std::vector<uint8_t> source(256);
    for (size_t i = 0; i < source.size(); ++i) {
        source[i] = static_cast<uint8_t>(i);
    }
    // The first 0 is the stream's leading escape byte, the other two are the pair. With 255
    // literals this makes 258 bytes, exactly RleWorstCase(256).
    std::vector<uint8_t> packed = {0, 0, 0};
    packed.insert(packed.end(), source.begin() + 1, source.end());
    EXPECT_EQ(Encode(source), packed);
    EXPECT_EQ(Decode(packed, source.size()), source);
}

TEST(RleEncode, LongRunSplitsAt255)
{
    const std::vector<uint8_t> source(300, 9);
    // 300 is 255 + 45, and each part is long enough to be a run of its own.
    EXPECT_EQ(Encode(source), (std::vector<uint8_t>{0, 0, 255, 9, 0, 45, 9}));
}

TEST(RleEncode, WorstCaseFitsTheBoundAndRoundTrips)
{
    // Every value occurs, the least frequent one (0) twice: each of its
    // occurrences costs two bytes and nothing packs.
    std::vector<uint8_t> source;
    for (int round = 0; round < 3; ++round) {
        for (int value = 1; value < 256; ++value) {
            source.push_back(static_cast<uint8_t>(value));
        }
    }
    source.push_back(0);
    source.push_back(0);
    const auto packed = Encode(source);
    EXPECT_EQ(packed[0], 0);
    // The source has 3 * 255 + 2 = 767 bytes, so the packed size is 770. RleWorstCase gives 767 +
    // 2 + 1, the same number, so the bound is reached exactly.
    EXPECT_EQ(packed.size(), 1 + source.size() + 2);
    EXPECT_LE(packed.size(), RleWorstCase(source.size()));
    EXPECT_EQ(Decode(packed, source.size()), source);
}

TEST(RleEncode, RoundTripsMixedData)
{
    std::vector<uint8_t> source;
    for (int i = 0; i < 5000; ++i) {
        // 37 and 11 share no factor, so any 11 successive rounds give each run length from 0 to 10
        // once, on both sides of the shortest packed run.
        const int run = (i * 37) % 11;
        for (int j = 0; j < run; ++j) {
            source.push_back(static_cast<uint8_t>((i * 13) % 7));
        }
        source.push_back(static_cast<uint8_t>(i));
    }
    const auto packed = Encode(source);
    EXPECT_LT(packed.size(), source.size());
    EXPECT_EQ(Decode(packed, source.size()), source);
}

TEST(RleEncode, RefusesATooSmallDestination)
{
    const std::vector<uint8_t> source(10, 1);
    // The bound for 10 bytes is 11. The packed form would need only 4, yet a buffer of 10 is
    // refused, and the untouched first byte shows that the check comes before the escape byte is
    // written.
    std::vector<uint8_t> packed(RleWorstCase(source.size()) - 1, 0xEE);
    EXPECT_THROW(RleEncode(source.data(), source.size(), packed.data(), packed.size()), RLE_ERROR);
    EXPECT_EQ(packed[0], 0xEE);
}

TEST(RleDecode, NeverWritesPastItsDestination)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> packed;
    };
    // Each case reaches a different overflow check: a run of 200 into 8 bytes, a ninth literal,
    // and an escape pair after eight literals have filled the space.
    const std::vector<Case> cases = {
        {"run longer than the rest", {0, 0, 200, 5}},
        {"literals beyond the end", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"escaped escape beyond the end", {0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        // The decoder is told of 8 bytes only; the other 8 are there to reveal a write past the
        // end.
        std::vector<uint8_t> guarded(16, 0xEE);
        const size_t size = 8;
        EXPECT_THROW(RleDecode(c.packed.data(), c.packed.size(), guarded.data(), size), RLE_ERROR) << c.name;
        for (size_t i = size; i < guarded.size(); ++i) {
            ASSERT_EQ(guarded[i], 0xEE) << c.name << " wrote byte " << i;
        }
    }
}

TEST(RleDecode, RefusesAStreamCutInsideAnItem)
{
    // The first stream ends after the escape byte, the second after the count 20. 64 bytes of room
    // rule out an overflow as the cause.
    const std::vector<std::vector<uint8_t>> cut = {{4, 1, 4}, {4, 1, 4, 20}};
    for (const auto& packed : cut) {
        std::vector<uint8_t> out(64);
        EXPECT_THROW(RleDecode(packed.data(), packed.size(), out.data(), out.size()), RLE_ERROR);
    }
}

TEST(RleDecode, ShortRunCountsGiveOneEscapeByte)
{
    // After the leading 5, the pairs 5, 0 and 5, 3 each give one 5. The 1 is a literal, not the
    // value of a run of 3.
    const std::vector<uint8_t> packed = {5, 5, 0, 5, 3, 1};
    EXPECT_EQ(Decode(packed, 10), (std::vector<uint8_t>{5, 5, 1}));
}

TEST(RleHelpers, RunLengthAndLeastFrequentByte)
{
    const std::vector<uint8_t> long_run(400, 2);
    EXPECT_EQ(RleRunLength(long_run.data(), long_run.size()), 255u);
    const std::vector<uint8_t> data = {4, 4, 4, 1};
    EXPECT_EQ(RleRunLength(data.data(), data.size()), 3u);
    EXPECT_EQ(RleRunLength(data.data(), 1), 1u);
    EXPECT_EQ(RleRunLength(data.data(), 0), 0u);

    // Every value is added twice except 17 and 40, which tie at one; the lower must win.
    std::vector<uint8_t> all;
    for (int v = 0; v < 256; ++v) {
        all.push_back(static_cast<uint8_t>(v));
        if (v != 17 && v != 40) {
            all.push_back(static_cast<uint8_t>(v));
        }
    }
    EXPECT_EQ(RleLeastFrequentByte(all.data(), all.size()), 17);
}

}  // namespace
