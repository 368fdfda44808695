// The PCX picture format on plain byte buffers: 8-bit run-length rows and a
// trailing 256-colour palette. The picture classes build on it.
#pragma once

#include <cstddef>
#include <cstdint>

/// Bytes of an RGB palette of 256 colours.
constexpr size_t kPaletteBytes = 768;
/// Largest width or height a picture may have (the size of a surface).
constexpr int32_t kPictureMaxSide = 32767;

/// Size of a picture read from a header.
struct PICTURE_SIZE {
    int32_t width;
    int32_t height;
};

/// Reads and checks the header of a PCX file: true with the size when the
/// manufacturer byte is 10, the size is usable and the file is long enough to
/// hold the rows it announces and the palette.
bool PcxReadSize(const uint8_t* file, size_t file_size, PICTURE_SIZE& size);

/// Decodes the rows of a PCX file (checked with PcxReadSize) into `pixels`
/// (rows `pitch` bytes apart) and the palette into `palette`. False when the
/// run-length data end before the last row; nothing is written outside the
/// picture's rectangle.
bool PcxDecode(const uint8_t* file, size_t file_size, uint8_t* pixels, int32_t pitch,
               uint8_t palette[kPaletteBytes]);

/// Most bytes PcxEncode can write for a picture of this size.
size_t PcxEncodedSizeBound(int32_t width, int32_t height);

/// Writes a PCX file of the picture into `out` (at least PcxEncodedSizeBound
/// bytes) and returns its length.
size_t PcxEncode(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
                 const uint8_t palette[kPaletteBytes], uint8_t* out);
