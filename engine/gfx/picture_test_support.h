// For the picture tests: a test palette and IFF picture files made byte by
// byte (FORM PBM with BMHD, CMAP and BODY), raw or ByteRun1-packed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/pcx_codec.h"
#include "engine/gfx/sprite_test_support.h"

// Builds the known input of the picture tests. MakeIff pads the rows of an IMAGE, packs them
// through ByteRun1 on request, and wraps them with the header from Bmhd and the colours from
// TestPalette, using PutChunk. Since the palette is computed, a test can make it again as the
// expected result.
inline std::vector<uint8_t> TestPalette()
{
    std::vector<uint8_t> colours(kPaletteBytes);
    // The values wrap at 256: byte 50 is 253 and byte 51 is 2.
    for (size_t i = 0; i < colours.size(); ++i) colours[i] = uint8_t(i * 5 + 3);
    return colours;
}

// IFF files

inline void PutBig32(std::vector<uint8_t>& out, uint32_t v)
{
    // Highest byte first, so 768 goes out as 0, 0, 3, 0.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

inline void PutChunk(std::vector<uint8_t>& out, const char* tag, const std::vector<uint8_t>& data)
{
    out.insert(out.end(), tag, tag + 4);
    PutBig32(out, uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    // Chunks start at even offsets; the pad byte is not counted in the length written above.
    if (data.size() & 1) out.push_back(0);
}

inline std::vector<uint8_t> Bmhd(int width, int height, uint8_t compression)
{
    std::vector<uint8_t> b(20, 0);
    // High byte first: a width of 641 is stored as 2, 129.
    b[0] = uint8_t(width >> 8);
    b[1] = uint8_t(width);
    b[2] = uint8_t(height >> 8);
    b[3] = uint8_t(height);
    b[8] = 8;  // planes
    b[10] = compression;
    return b;
}

// ByteRun1 of one row: repeats for runs of 3 or more, literals otherwise.
inline std::vector<uint8_t> ByteRun1(const std::vector<uint8_t>& row)
{
    std::vector<uint8_t> out;
    size_t i = 0;
    while (i < row.size()) {
        size_t run = 1;
        while (i + run < row.size() && run < 128 && row[i + run] == row[i]) ++run;
        if (run >= 3) {
            // A run of 3 gives 254 and one of 128 gives 129, so the code stays above 128, which
            // ByteRun1 keeps as a no-op.
            out.push_back(uint8_t(257 - run));
            out.push_back(row[i]);
            i += run;
            continue;
        }
        size_t literal = 1;
        // Literals stop where three equal bytes begin: in 7 7 8 8 8 0 the first block is 1, 7, 7
        // and the run follows as 254, 8.
        while (i + literal < row.size() && literal < 128 &&
               !(i + literal + 2 < row.size() && row[i + literal] == row[i + literal + 1] &&
                 row[i + literal] == row[i + literal + 2]))
            ++literal;
        out.push_back(uint8_t(literal - 1));
        out.insert(out.end(), row.begin() + long(i), row.begin() + long(i + literal));
        i += literal;
    }
    return out;
}

// A FORM PBM of the picture; rows padded to even width as stored.
inline std::vector<uint8_t> MakeIff(const IMAGE& image, bool packed)
{
    const int stored_w = (image.w + 1) & ~1;
    std::vector<uint8_t> body;
    for (int y = 0; y < image.h; ++y) {
        std::vector<uint8_t> row(size_t(stored_w), 0);
        for (int x = 0; x < image.w; ++x) row[size_t(x)] = image.At(x, y);
        // Rows are packed one by one, so no run crosses a row end.
        if (packed) row = ByteRun1(row);
        body.insert(body.end(), row.begin(), row.end());
    }
    std::vector<uint8_t> chunks;
    chunks.insert(chunks.end(), {'P', 'B', 'M', ' '});
    // The header keeps the real width, 5 for example, while the body stores 6 pixels a row.
    PutChunk(chunks, "BMHD", Bmhd(image.w, image.h, packed ? 1 : 0));
    PutChunk(chunks, "CMAP", TestPalette());
    PutChunk(chunks, "BODY", body);
    std::vector<uint8_t> file = {'F', 'O', 'R', 'M'};
    // The length counts the PBM tag and the chunks, but not the first 8 bytes.
    PutBig32(file, uint32_t(chunks.size()));
    file.insert(file.end(), chunks.begin(), chunks.end());
    return file;
}
