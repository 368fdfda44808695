// A small PCX reader of its own, so that the tests check the written
// pictures against a decoder that shares no code with the writer, and the
// picture sheets show an exported picture as a PNG.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct DECODED_PCX {
    int width = 0;
    int height = 0;
    int bytes_per_line = 0;
    std::vector<uint8_t> pixels;   // width x height
    std::vector<uint8_t> palette;  // 768 bytes
    bool ok = false;
};

inline DECODED_PCX DecodePcx(const std::string& file)
{
    DECODED_PCX out;
    if (file.size() < 128 + 769) return out;
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
    auto word = [&](size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
    if (bytes[0] != 10 || bytes[2] != 1 || bytes[3] != 8 || bytes[65] != 1) return out;
    out.width = word(8) - word(4) + 1;
    out.height = word(10) - word(6) + 1;
    out.bytes_per_line = word(66);
    const size_t palette_at = file.size() - 769;
    if (bytes[palette_at] != 12) return out;
    out.palette.assign(bytes + palette_at + 1, bytes + file.size());
    size_t at = 128;
    std::vector<uint8_t> line;
    for (int y = 0; y < out.height; ++y) {
        line.clear();
        while (static_cast<int>(line.size()) < out.bytes_per_line) {
            if (at >= palette_at) return out;
            uint8_t b = bytes[at++];
            int count = 1;
            if (b >= 0xC0) {
                count = b - 0xC0;
                if (at >= palette_at) return out;
                b = bytes[at++];
            }
            line.insert(line.end(), static_cast<size_t>(count), b);
        }
        // A run never crosses the end of a line.
        if (static_cast<int>(line.size()) != out.bytes_per_line) return out;
        out.pixels.insert(out.pixels.end(), line.begin(), line.begin() + out.width);
    }
    out.ok = at == palette_at;
    return out;
}
