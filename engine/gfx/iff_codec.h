// IFF pictures on plain byte buffers: the BMHD, CMAP and BODY chunks of an
// ILBM/PBM file with chunky pixels, raw or ByteRun1-packed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/gfx/pcx_codec.h"

/// Where the chunks of an IFF picture lie and what its header says.
struct IFF_LAYOUT {
    int32_t width;   ///< header width rounded up to even
    int32_t height;
    uint8_t compression;  ///< 0 raw, otherwise ByteRun1
    size_t cmap_offset;
    size_t cmap_bytes;
    size_t body_offset;
    size_t body_bytes;
};

/// Finds the three chunks by their tags (the first occurrence of each) and
/// checks their lengths and the picture size; false for a file that cannot
/// be a picture.
bool IffParse(const uint8_t* file, size_t file_size, IFF_LAYOUT& layout);

/// Decodes pixels (rows `pitch` bytes apart) and palette of a parsed file.
/// A palette of fewer than 256 colours leaves the rest black. False when the
/// body ends before the last row; nothing is written outside the picture.
bool IffDecode(const uint8_t* file, const IFF_LAYOUT& layout, uint8_t* pixels, int32_t pitch,
               uint8_t palette[kPaletteBytes]);
