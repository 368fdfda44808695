// PCX rows: a byte of 0xC0 or above is a run of (byte & 0x3F) copies of the
// next byte, any other byte stands for itself. Rows are padded to even length.
#include "engine/gfx/pcx_codec.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kHeaderBytes = kPcxHeaderBytes;
constexpr uint8_t kManufacturer = 10;

uint16_t ReadU16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

void WriteU16(uint8_t* p, uint32_t value)
{
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
}

int32_t EvenWidth(int32_t width)
{
    return (width + 1) & ~1;
}

}  // namespace

uint8_t* PcxEncodeRow(const uint8_t* row, int32_t width, uint8_t* out)
{
    int32_t x = 0;
    while (x < width) {
        const uint8_t value = row[x];
        int32_t run = 1;
        while (x + run < width && run < 63 && row[x + run] == value)
            ++run;
        if (run >= 2 || value >= 0xC0)
            *out++ = static_cast<uint8_t>(0xC0 + run);
        *out++ = value;
        x += run;
    }
    if (width & 1)
        *out++ = 0;
    return out;
}

size_t PcxEncodedRowBound(int32_t width)
{
    // Two bytes a pixel at worst, and the pad byte of an odd width.
    return size_t(width) * 2 + size_t(width & 1);
}

void PcxWriteHeader(int32_t width, int32_t height, int32_t bytes_per_line, uint8_t out[kPcxHeaderBytes])
{
    std::memset(out, 0, kHeaderBytes);
    out[0] = kManufacturer;
    out[1] = 5;
    out[2] = 1;
    out[3] = 8;
    WriteU16(out + 8, uint32_t(width - 1));
    WriteU16(out + 10, uint32_t(height - 1));
    WriteU16(out + 12, 640);
    WriteU16(out + 14, 480);
    out[65] = 1;
    WriteU16(out + 66, uint32_t(bytes_per_line));
}

bool PcxReadSize(const uint8_t* file, size_t file_size, PICTURE_SIZE& size)
{
    if (file_size < kHeaderBytes + kPaletteBytes || file[0] != kManufacturer)
        return false;
    const int32_t width = int32_t{ReadU16(file + 8)} - ReadU16(file + 4) + 1;
    const int32_t height = int32_t{ReadU16(file + 10)} - ReadU16(file + 6) + 1;
    if (width < 1 || height < 1 || width > kPictureMaxSide || height > kPictureMaxSide)
        return false;
    // Two data bytes make at most 63 pixels: a file too short for its rows
    // is refused before anyone allocates the picture.
    const size_t data_bytes = file_size - kHeaderBytes - kPaletteBytes;
    const uint64_t produced_max = uint64_t{data_bytes} * 32;
    if (uint64_t(EvenWidth(width)) * uint64_t(height) > produced_max)
        return false;
    size.width = width;
    size.height = height;
    return true;
}

bool PcxDecode(const uint8_t* file, size_t file_size, uint8_t* pixels, int32_t pitch,
               uint8_t palette[kPaletteBytes])
{
    PICTURE_SIZE size;
    if (!PcxReadSize(file, file_size, size))
        return false;
    const uint8_t* in = file + kHeaderBytes;
    const uint8_t* const end = file + file_size - kPaletteBytes;
    const int32_t row_bytes = EvenWidth(size.width);
    for (int32_t y = 0; y < size.height; ++y) {
        uint8_t* row = pixels + ptrdiff_t{y} * pitch;
        int32_t produced = 0;
        while (produced < row_bytes) {
            if (in >= end)
                return false;
            int32_t count = 1;
            uint8_t value = *in++;
            if (value >= 0xC0) {
                if (in >= end)
                    return false;
                count = value & 0x3F;
                value = *in++;
            }
            // Bytes beyond the row's width (padding and overlong runs) are dropped.
            if (produced < size.width)
                std::memset(row + produced, value, static_cast<size_t>(std::min(count, size.width - produced)));
            produced += count;
        }
    }
    std::memcpy(palette, end, kPaletteBytes);
    return true;
}

size_t PcxEncodedSizeBound(int32_t width, int32_t height)
{
    return kHeaderBytes + PcxEncodedRowBound(width) * size_t(height) + 1 + kPaletteBytes;
}

size_t PcxEncode(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
                 const uint8_t palette[kPaletteBytes], uint8_t* out)
{
    PcxWriteHeader(width, height, width, out);
    uint8_t* p = out + kHeaderBytes;
    for (int32_t y = 0; y < height; ++y)
        p = PcxEncodeRow(pixels + ptrdiff_t{y} * pitch, width, p);
    *p++ = kPcxPaletteMarker;
    std::memcpy(p, palette, kPaletteBytes);
    p += kPaletteBytes;
    return static_cast<size_t>(p - out);
}
