// For the data tool's tests: walks an IFF picture chunk by chunk, as a
// strict reader does, and checks the data set's rules on the way.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

struct IFF_CHUNK {
    std::string tag;
    size_t offset;  // of the data
    size_t bytes;
};

inline uint32_t IffBig32(const std::vector<uint8_t>& file, size_t at)
{
    return (uint32_t{file[at]} << 24) | (uint32_t{file[at + 1]} << 16) | (uint32_t{file[at + 2]} << 8) |
           file[at + 3];
}

inline uint16_t IffBig16(const std::vector<uint8_t>& file, size_t at)
{
    return uint16_t((file[at] << 8) | file[at + 1]);
}

/// The chunks of a FORM "PBM " in file order; fails the test on a bad frame.
inline std::vector<IFF_CHUNK> WalkIffChunks(const std::vector<uint8_t>& file)
{
    std::vector<IFF_CHUNK> chunks;
    EXPECT_GE(file.size(), 12u);
    if (file.size() < 12)
        return chunks;
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "FORM");
    EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 12), "PBM ");
    EXPECT_EQ(IffBig32(file, 4), file.size() - 8);
    size_t at = 12;
    while (at + 8 <= file.size()) {
        const uint32_t bytes = IffBig32(file, at + 4);
        chunks.push_back({std::string(file.begin() + long(at), file.begin() + long(at) + 4), at + 8, bytes});
        at += 8 + bytes + (bytes & 1);
    }
    EXPECT_EQ(at, file.size());
    return chunks;
}

/// Checks the IFF rules of every picture of the data set: exactly BMHD, CMAP
/// and BODY; even width; ByteRun1 rows that each end on a control byte;
/// 256 colours on the 6-bit grid; no chunk tag inside BMHD or CMAP data.
/// Gives the unpacked pixels (width x height) and the 768 palette bytes.
inline void ExpectIffRules(const std::vector<uint8_t>& file, int expected_width, int expected_height,
                           std::vector<uint8_t>* pixels = nullptr, std::vector<uint8_t>* colours = nullptr)
{
    const std::vector<IFF_CHUNK> chunks = WalkIffChunks(file);
    ASSERT_EQ(chunks.size(), 3u);
    ASSERT_EQ(chunks[0].tag, "BMHD");
    ASSERT_EQ(chunks[1].tag, "CMAP");
    ASSERT_EQ(chunks[2].tag, "BODY");
    ASSERT_EQ(chunks[0].bytes, 20u);
    ASSERT_EQ(chunks[1].bytes, 768u);
    const int width = IffBig16(file, chunks[0].offset);
    const int height = IffBig16(file, chunks[0].offset + 2);
    EXPECT_EQ(width, expected_width);
    EXPECT_EQ(height, expected_height);
    EXPECT_EQ(width % 2, 0);
    EXPECT_EQ(file[chunks[0].offset + 8], 8);   // planes
    EXPECT_EQ(file[chunks[0].offset + 10], 1);  // ByteRun1
    for (size_t c = 0; c < 2; ++c) {
        const std::string data(file.begin() + long(chunks[c].offset),
                               file.begin() + long(chunks[c].offset + chunks[c].bytes));
        EXPECT_EQ(data.find("CMAP"), std::string::npos) << chunks[c].tag;
        EXPECT_EQ(data.find("BODY"), std::string::npos) << chunks[c].tag;
    }
    for (size_t i = 0; i < 768; ++i)
        ASSERT_EQ(file[chunks[1].offset + i] % 4, 0) << "colour byte " << i;
    if (colours)
        colours->assign(file.begin() + long(chunks[1].offset), file.begin() + long(chunks[1].offset + 768));

    std::vector<uint8_t> out;
    size_t at = chunks[2].offset;
    const size_t end = chunks[2].offset + chunks[2].bytes;
    for (int y = 0; y < height; ++y) {
        int x = 0;
        while (x < width) {
            ASSERT_LT(at, end) << "body ends in row " << y;
            const uint8_t control = file[at++];
            ASSERT_NE(control, 128);
            if (control < 128) {
                ASSERT_LE(x + control + 1, width) << "literal crosses the end of row " << y;
                ASSERT_LE(at + control + 1, end);
                out.insert(out.end(), file.begin() + long(at), file.begin() + long(at) + control + 1);
                at += control + 1;
                x += control + 1;
            } else {
                const int count = 257 - control;
                ASSERT_LE(x + count, width) << "run crosses the end of row " << y;
                ASSERT_LT(at, end);
                out.insert(out.end(), size_t(count), file[at++]);
                x += count;
            }
        }
    }
    EXPECT_EQ(at, end);
    if (pixels)
        *pixels = std::move(out);
}
