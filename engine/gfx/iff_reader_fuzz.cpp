// Fuzz target: any bytes as an IFF picture file, decoded into a buffer of
// exactly the picture's size; the codec takes nothing from the heap for good.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/gfx/iff_codec.h"
#include "test_support/heap_balance.h"

namespace {

constexpr int64_t kMaxPixels = 1 << 22;

void Decode(const uint8_t* data, size_t size)
{
    IFF_LAYOUT layout{};
    if (!IffParse(data, size, layout) || int64_t{layout.width} * layout.height > kMaxPixels)
        return;
    std::vector<uint8_t> pixels(size_t(layout.width) * size_t(layout.height));
    uint8_t colours[kPaletteBytes];
    IffDecode(data, layout, pixels.data(), layout.width, colours);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunHeapBalanced([&] { Decode(data, size); });
    return 0;
}
