/*
 * Runs the fill, move, copy and remap routines on small local buffers and compares the bytes
 * afterwards with values worked out by hand. The buffers start as zeros or as a rising sequence,
 * so a byte's value tells where it came from. Bytes beside the target range are compared too,
 * which exposes a routine that writes too far or ignores a row gap.
 */
#include "engine/core/byte_ops.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>

namespace {

TEST(FillBytes, WritesExactlyTheRunAtAnUnalignedAddress)
{
    alignas(4) std::array<uint8_t, 16> buffer{};
    FillBytes(buffer.data() + 1, 7, 0xAB);
    for (size_t i = 0; i < buffer.size(); ++i) {
        // Seven bytes from offset 1 are indices 1 to 7.
        EXPECT_EQ(buffer[i], (i >= 1 && i < 8) ? 0xAB : 0) << "byte " << i;
    }
    FillBytes(buffer.data(), 0, 0x11);
    EXPECT_EQ(buffer[0], 0);
}

TEST(MoveBytes, OverlappingRangesMoveCorrectlyBothWays)
{
    std::array<uint8_t, 16> up{};
    std::iota(up.begin(), up.end(), 1);
    MoveBytes(10, up.data(), up.data() + 3);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(up[static_cast<size_t>(i) + 3], i + 1);
    }
    // The move writes indices 3 to 12, so index 13 keeps its starting value 14.
    EXPECT_EQ(up[13], 14);

    std::array<uint8_t, 16> down{};
    std::iota(down.begin(), down.end(), 1);
    MoveBytes(10, down.data() + 3, down.data());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(down[static_cast<size_t>(i)], i + 4);
    }
    // Indices 0 to 9 are written; index 10 keeps 11.
    EXPECT_EQ(down[10], 11);
}

TEST(CopyRect8, CopiesRowsWithTheirOwnPitches)
{
    std::array<uint8_t, 16> source{};
    std::iota(source.begin(), source.end(), 100);
    std::vector<uint8_t> destination(1300, 0);
    CopyRect8(8, 640, 5, 2, source.data(), destination.data());
    for (size_t i = 0; i < destination.size(); ++i) {
        uint8_t expected = 0;
        if (i < 5) {
            expected = static_cast<uint8_t>(100 + i);
        } else if (i >= 640 && i < 645) {
            // The second source row starts at index 8, which holds 108.
            expected = static_cast<uint8_t>(108 + (i - 640));
        }
        ASSERT_EQ(destination[i], expected) << "byte " << i;
    }
}

TEST(FillRect8, FillsEachRowAndLeavesThePitchGap)
{
    std::array<uint8_t, 30> buffer{};
    FillRect8(7, 3, 10, 4, buffer.data() + 2);
    for (size_t i = 0; i < buffer.size(); ++i) {
        const size_t column = i % 10;
        EXPECT_EQ(buffer[i], (column >= 2 && column < 6) ? 7 : 0) << "byte " << i;
    }
    // Zero rows, then zero width: neither may write.
    FillRect8(9, 0, 10, 4, buffer.data());
    FillRect8(9, 3, 10, 0, buffer.data());
    EXPECT_EQ(buffer[0], 0);
}

TEST(RemapBytes, MapsEveryByteThroughTheTable)
{
    std::array<uint8_t, 256> identity{};
    std::iota(identity.begin(), identity.end(), 0);
    std::array<uint8_t, 256> inverted{};
    for (size_t i = 0; i < inverted.size(); ++i) {
        inverted[i] = static_cast<uint8_t>(255 - i);
    }
    std::array<uint8_t, 7> data = {0, 1, 2, 128, 200, 254, 255};
    const auto original = data;
    RemapBytes(data.data(), identity.data(), data.size());
    EXPECT_EQ(data, original);

    // A count of 1 turns 0 into 255 and must leave the next byte alone.
    RemapBytes(data.data(), inverted.data(), 1);
    EXPECT_EQ(data[0], 255);
    EXPECT_EQ(data[1], 1);

    // The rest follows 255 - b, for example 200 becomes 55.
    RemapBytes(data.data() + 1, inverted.data(), data.size() - 1);
    EXPECT_EQ(data, (std::array<uint8_t, 7>{255, 254, 253, 127, 55, 1, 0}));
}

TEST(RemapRows, SkipsTheBytesBetweenRows)
{
    std::array<uint8_t, 256> plus_one{};
    for (size_t i = 0; i < plus_one.size(); ++i) {
        plus_one[i] = static_cast<uint8_t>(i + 1);
    }
    std::array<uint8_t, 10> data{};
    RemapRows(data.data(), plus_one.data(), 3, 2, 2);
    // Rows start at 0 and 3 + 2 = 5; the gaps stay 0.
    EXPECT_EQ(data, (std::array<uint8_t, 10>{1, 1, 1, 0, 0, 1, 1, 1, 0, 0}));
}

}  // namespace
