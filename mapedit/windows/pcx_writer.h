// The 256-colour PCX picture format as the editor writes it: one
// 128-byte header, run-length encoded rows of single-plane 8-bit pixels,
// then the palette behind a marker byte.
#pragma once

#include <cstdint>
#include <vector>

#pragma pack(push, 1)
struct PCX_HEADER {
    uint8_t manufacturer = 10;
    uint8_t version = 5;
    uint8_t encoding = 1;
    uint8_t bits_per_pixel = 8;
    uint16_t x_min = 0;
    uint16_t y_min = 0;
    uint16_t x_max = 0;
    uint16_t y_max = 0;
    uint16_t horizontal_dpi = 640;
    uint16_t vertical_dpi = 480;
    uint8_t ega_palette[48] = {};
    uint8_t reserved = 0;
    uint8_t planes = 1;
    uint16_t bytes_per_line = 0;
    uint8_t filler[60] = {};
};
#pragma pack(pop)
static_assert(sizeof(PCX_HEADER) == 128);

/// The byte in front of the 768 palette bytes at the end of the file.
constexpr uint8_t kPcxPaletteMarker = 12;
/// The longest run one count byte can hold.
constexpr int kPcxMaxRun = 63;

/// The header of a picture of width x height pixels; rows of odd width are
/// padded to an even number of bytes.
PCX_HEADER MakePcxHeader(uint16_t width, uint16_t height);

/// Appends the encoded row to `out`: runs of 2 to 63 equal bytes, and single
/// bytes of 0xC0 or more, as a count byte (0xC0 + length) and the value;
/// other single bytes as themselves; one 0 byte behind a row of odd length.
void EncodePcxRow(const uint8_t* row, int length, std::vector<uint8_t>* out);
