#include "mapedit/windows/pcx_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ROW_CASE {
    const char* name;
    std::vector<uint8_t> row;
    std::vector<uint8_t> encoded;
};

std::vector<uint8_t> Repeat(uint8_t value, int count) { return std::vector<uint8_t>(static_cast<size_t>(count), value); }

std::vector<uint8_t> Join(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(PcxWriter, RowsEncodeByTheRunLengthRules)
{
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
    for (const ROW_CASE& c : cases) {
        std::vector<uint8_t> out;
        EncodePcxRow(c.row.data(), static_cast<int>(c.row.size()), &out);
        EXPECT_EQ(out, c.encoded) << c.name;
    }
}

TEST(PcxWriter, RowsAppendToWhatIsThere)
{
    std::vector<uint8_t> out{0xAA};
    const std::vector<uint8_t> row = Join(Repeat(5, 3), {6});
    EncodePcxRow(row.data(), 4, &out);
    EXPECT_EQ(out, (std::vector<uint8_t>{0xAA, 0xC3, 5, 6}));
}

TEST(PcxWriter, HeaderHoldsSizeAndEvenLineLength)
{
    const PCX_HEADER odd = MakePcxHeader(1343, 672);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&odd);
    EXPECT_EQ(bytes[0], 10);
    EXPECT_EQ(bytes[1], 5);
    EXPECT_EQ(bytes[2], 1);
    EXPECT_EQ(bytes[3], 8);
    EXPECT_EQ(bytes[8] | bytes[9] << 8, 1342);
    EXPECT_EQ(bytes[10] | bytes[11] << 8, 671);
    EXPECT_EQ(bytes[12] | bytes[13] << 8, 640);
    EXPECT_EQ(bytes[14] | bytes[15] << 8, 480);
    EXPECT_EQ(bytes[65], 1);
    EXPECT_EQ(bytes[66] | bytes[67] << 8, 1344);
    EXPECT_EQ(MakePcxHeader(1344, 672).bytes_per_line, 1344);
}

}  // namespace
