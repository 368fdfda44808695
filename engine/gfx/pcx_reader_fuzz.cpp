// Fuzz target: any bytes as a PCX file. A file that reads must decode inside
// its picture, and its pixels must come back unchanged through the encoder;
// the codec takes nothing from the heap for good.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/gfx/pcx_codec.h"
#include "test_support/heap_balance.h"

namespace {

// Pictures above this are skipped so the fuzzer does not spend its time
// (and memory) filling huge buffers.
constexpr int64_t kMaxPixels = 1 << 22;

void Check(const uint8_t* data, size_t size)
{
    PICTURE_SIZE picture{};
    if (!PcxReadSize(data, size, picture) || int64_t{picture.width} * picture.height > kMaxPixels)
        return;
    const size_t pixel_count = size_t(picture.width) * size_t(picture.height);
    std::vector<uint8_t> pixels(pixel_count);
    uint8_t colours[kPaletteBytes];
    if (!PcxDecode(data, size, pixels.data(), picture.width, colours))
        return;

    std::vector<uint8_t> encoded(PcxEncodedSizeBound(picture.width, picture.height));
    encoded.resize(PcxEncode(pixels.data(), picture.width, picture.width, picture.height, colours, encoded.data()));
    PICTURE_SIZE again{};
    std::vector<uint8_t> decoded(pixel_count);
    uint8_t colours_again[kPaletteBytes];
    if (!PcxReadSize(encoded.data(), encoded.size(), again) || again.width != picture.width ||
        again.height != picture.height ||
        !PcxDecode(encoded.data(), encoded.size(), decoded.data(), picture.width, colours_again) ||
        decoded != pixels || std::memcmp(colours, colours_again, kPaletteBytes) != 0)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunHeapBalanced([&] { Check(data, size); });
    return 0;
}
