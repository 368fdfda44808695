// The PCX row encoder and header on their own: the run-length rules at
// their edges and every field of the header.
#include "engine/gfx/pcx_codec.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Rows go through PcxEncodeRow and are compared byte for byte with results written by hand, one
// ROW_CASE for each edge of the run-length rules. Encoded supplies the buffer and trims it to what
// was written. The other tests hold the longest encoding against PcxEncodedRowBound and check all
// 128 header bytes.
struct ROW_CASE {
    const char* name;
    std::vector<uint8_t> row;
    std::vector<uint8_t> encoded;
};

std::vector<uint8_t> Repeat(uint8_t value, int count) { return std::vector<uint8_t>(static_cast<size_t>(count), value); }

std::vector<uint8_t> Encoded(const std::vector<uint8_t>& row)
{
    const int32_t width = static_cast<int32_t>(row.size());
    std::vector<uint8_t> out(PcxEncodedRowBound(width));
    // The encoder returns the byte after its last one, so the difference from the start is the
    // encoded length.
    out.resize(static_cast<size_t>(PcxEncodeRow(row.data(), width, out.data()) - out.data()));
    return out;
}

TEST(PcxRow, RowsEncodeByTheRunLengthRules)
{
    // A full run is 0xC0 + 63 = 0xFF. Of 64 equal bytes one is left over: 0x20 stands for itself,
    // but 0xC5 would read as a count and so needs 0xC1 in front. The closing 0x00 appears only
    // behind rows of odd width.
    const ROW_CASE cases[] = {
        {"63 equal bytes: one full run, odd pad", Repeat(0x20, 63), {0xFF, 0x20, 0x00}},
        {"64 equal bytes: a full run and a lone byte", Repeat(0x20, 64), {0xFF, 0x20, 0x20}},
        {"64 bytes of 0xC5: the lone byte needs a count", Repeat(0xC5, 64), {0xFF, 0xC5, 0xC1, 0xC5}},
        {"a single 0xC5 pixel, padded", {0xC5}, {0xC1, 0xC5, 0x00}},
        {"0xBF is the highest plain byte", {0xBF, 0xC0}, {0xBF, 0xC1, 0xC0}},
        {"a run of two", {7, 7, 9, 9}, {0xC2, 7, 0xC2, 9}},
        {"127 equal bytes split 63, 63, 1", Repeat(3, 127), {0xFF, 3, 0xFF, 3, 3, 0x00}},
        {"changing bytes stay plain", {1, 2, 1, 2}, {1, 2, 1, 2}},
    };
    for (const ROW_CASE& c : cases) EXPECT_EQ(Encoded(c.row), c.encoded) << c.name;
}

TEST(PcxRow, TheBoundHoldsTheWorstRow)
{
    // Alternating bytes of 0xC0 and more: two bytes a pixel, and the pad.
    std::vector<uint8_t> row;
    // No two neighbours match and each value needs a count byte: 9 x 2 + 1 pad = 19 bytes.
    for (int i = 0; i < 9; ++i) row.push_back(static_cast<uint8_t>(0xC0 + i % 2));
    EXPECT_EQ(Encoded(row).size(), PcxEncodedRowBound(9));
}

TEST(PcxHeader, HoldsSizeAndTheLineLengthItIsGiven)
{
    uint8_t bytes[kPcxHeaderBytes];
    // The filler makes any byte the header writer leaves untouched differ from the expected 0.
    std::fill(bytes, bytes + kPcxHeaderBytes, uint8_t{0x55});
    PcxWriteHeader(1343, 672, 1344, bytes);
    EXPECT_EQ(bytes[0], 10);
    EXPECT_EQ(bytes[1], 5);
    EXPECT_EQ(bytes[2], 1);
    EXPECT_EQ(bytes[3], 8);
    EXPECT_EQ(bytes[4] | bytes[5] << 8, 0);
    EXPECT_EQ(bytes[6] | bytes[7] << 8, 0);
    // The header stores the last column and row, not the size: 1343 - 1 and 672 - 1.
    EXPECT_EQ(bytes[8] | bytes[9] << 8, 1342);
    EXPECT_EQ(bytes[10] | bytes[11] << 8, 671);
    EXPECT_EQ(bytes[12] | bytes[13] << 8, 640);
    EXPECT_EQ(bytes[14] | bytes[15] << 8, 480);
    for (int i = 16; i < 65; ++i) EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(bytes[65], 1);
    EXPECT_EQ(bytes[66] | bytes[67] << 8, 1344);
    for (int i = 68; i < 128; ++i) EXPECT_EQ(bytes[i], 0) << i;
}

}  // namespace
