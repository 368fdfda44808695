// Chunks are located by searching for their four-letter tags, as the old
// files are read; each chunk's big-endian length is held to the file.
#include "engine/gfx/iff_codec.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kChunkHeaderBytes = 8;
constexpr size_t kBmhdMinBytes = 11;

uint32_t ReadBigU32(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint16_t ReadBigU16(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

// Data offset and length of the first chunk with this tag, held to the file.
bool FindChunk(const uint8_t* file, size_t file_size, const char tag[4], size_t& offset, size_t& bytes)
{
    if (file_size < kChunkHeaderBytes)
        return false;
    for (size_t i = 0; i + 5 <= file_size; ++i) {
        if (std::memcmp(file + i, tag, 4) != 0)
            continue;
        if (i + kChunkHeaderBytes > file_size)
            return false;
        const uint32_t length = ReadBigU32(file + i + 4);
        offset = i + kChunkHeaderBytes;
        if (length > file_size - offset)
            return false;
        bytes = length;
        return true;
    }
    return false;
}

// ByteRun1 into a row-major picture whose rows are `width` bytes of output:
// runs may carry on into the next row, and whatever passes the last row is dropped.
bool UnpackByteRun1(const uint8_t* in, size_t in_bytes, int32_t width, int32_t height, uint8_t* pixels,
                    int32_t pitch)
{
    const uint8_t* const end = in + in_bytes;
    int32_t x = 0;
    int32_t y = 0;
    auto put = [&](const uint8_t* source, uint8_t value, int32_t count) {
        while (count > 0 && y < height) {
            const int32_t piece = std::min(count, width - x);
            uint8_t* target = pixels + ptrdiff_t{y} * pitch + x;
            if (source) {
                std::memcpy(target, source, static_cast<size_t>(piece));
                source += piece;
            } else {
                std::memset(target, value, static_cast<size_t>(piece));
            }
            count -= piece;
            x += piece;
            if (x == width) {
                x = 0;
                ++y;
            }
        }
    };
    while (y < height) {
        if (in >= end)
            return false;
        const uint8_t control = *in++;
        if (control < 128) {
            const int32_t count = control + 1;
            if (end - in < count)
                return false;
            put(in, 0, count);
            in += count;
        } else if (control > 128) {
            if (in >= end)
                return false;
            put(nullptr, *in++, 257 - control);
        }
    }
    return true;
}

}  // namespace

bool IffParse(const uint8_t* file, size_t file_size, IFF_LAYOUT& layout)
{
    size_t bmhd = 0;
    size_t bmhd_bytes = 0;
    if (!FindChunk(file, file_size, "BMHD", bmhd, bmhd_bytes) ||
        !FindChunk(file, file_size, "CMAP", layout.cmap_offset, layout.cmap_bytes) ||
        !FindChunk(file, file_size, "BODY", layout.body_offset, layout.body_bytes))
        return false;
    if (bmhd_bytes < kBmhdMinBytes)
        return false;
    const int32_t width = (int32_t{ReadBigU16(file + bmhd)} + 1) & ~1;
    const int32_t height = ReadBigU16(file + bmhd + 2);
    if (width < 1 || height < 1 || width > kPictureMaxSide || height > kPictureMaxSide)
        return false;
    layout.width = width;
    layout.height = height;
    layout.compression = file[bmhd + 10];
    // A body too short for the picture is refused before the picture is
    // allocated: raw rows need every byte, ByteRun1 gives at most 128 pixels
    // for two bytes.
    const uint64_t pixels = uint64_t(width) * uint64_t(height);
    const uint64_t produced_max = layout.compression == 0 ? layout.body_bytes : uint64_t{layout.body_bytes} * 64;
    return pixels <= produced_max;
}

bool IffDecode(const uint8_t* file, const IFF_LAYOUT& layout, uint8_t* pixels, int32_t pitch,
               uint8_t palette[kPaletteBytes])
{
    const uint8_t* body = file + layout.body_offset;
    if (layout.compression == 0) {
        for (int32_t y = 0; y < layout.height; ++y)
            std::memcpy(pixels + ptrdiff_t{y} * pitch, body + size_t(y) * size_t(layout.width),
                        size_t(layout.width));
    } else if (!UnpackByteRun1(body, layout.body_bytes, layout.width, layout.height, pixels, pitch)) {
        return false;
    }
    const size_t colour_bytes = std::min(layout.cmap_bytes, kPaletteBytes);
    std::memcpy(palette, file + layout.cmap_offset, colour_bytes);
    std::memset(palette + colour_bytes, 0, kPaletteBytes - colour_bytes);
    return true;
}
