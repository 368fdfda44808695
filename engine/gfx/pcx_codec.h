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

/// Bytes of a PCX header.
constexpr size_t kPcxHeaderBytes = 128;
/// The byte in front of the palette at the end of a PCX file.
constexpr uint8_t kPcxPaletteMarker = 12;

/// The header of a picture of width x height 8-bit pixels in one plane,
/// run-length encoded, with the line length the file gives (the rows are
/// padded to an even number of bytes whatever it says).
void PcxWriteHeader(int32_t width, int32_t height, int32_t bytes_per_line, uint8_t out[kPcxHeaderBytes]);
/// Writes one row: runs of 2 to 63 equal bytes, and single bytes of 0xC0 or
/// more, as a count byte (0xC0 + length) and the value; other single bytes
/// as themselves; one 0 byte behind a row of odd width. Returns the byte
/// after the last one written.
uint8_t* PcxEncodeRow(const uint8_t* row, int32_t width, uint8_t* out);
/// Most bytes PcxEncodeRow can write for a row of this width.
size_t PcxEncodedRowBound(int32_t width);

/// Most bytes PcxEncode can write for a picture of this size.
size_t PcxEncodedSizeBound(int32_t width, int32_t height);

/// Writes a PCX file of the picture into `out` (at least PcxEncodedSizeBound
/// bytes) and returns its length. Its header gives the picture's width as
/// the line length.
size_t PcxEncode(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
                 const uint8_t palette[kPaletteBytes], uint8_t* out);
