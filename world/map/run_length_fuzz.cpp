// Fuzz target of the run-length decoder, on its own and through the
// landscape's UnpackBuffer. The first byte picks the function, the next two
// the destination's size, the rest is the packed stream. A stream must be
// refused with RLE_ERROR or unpack within its destination (the bytes behind
// it stay as they were); what unpacks must pack and unpack back to itself.
// Every heap byte must come back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/rle.h"
#include "test_support/heap_balance.h"
#include "world/map/pack_buffer.h"

namespace {

constexpr size_t kGuardBytes = 64;
constexpr uint8_t kGuard = 0xA5;

using UNPACK = size_t (*)(const uint8_t*, size_t, uint8_t*, size_t);

void Check(const uint8_t* data, size_t size)
{
    const UNPACK unpack = (data[0] & 1) == 0 ? RleDecode : UnpackBuffer;
    const size_t capacity = data[1] | (size_t{data[2]} << 8);
    const uint8_t* packed = data + 3;
    const size_t packed_length = size - 3;

    std::vector<uint8_t> destination(capacity + kGuardBytes, kGuard);
    size_t length = 0;
    try {
        length = unpack(packed, packed_length, destination.data(), capacity);
    } catch (const RLE_ERROR&) {
        length = 0;
    }
    for (size_t i = capacity; i < destination.size(); ++i) {
        if (destination[i] != kGuard)
            __builtin_trap();
    }
    if (length > capacity)
        __builtin_trap();

    std::vector<uint8_t> repacked(RleWorstCase(length));
    repacked.resize(PackBuffer(destination.data(), length, repacked.data(), repacked.size()));
    std::vector<uint8_t> again(length);
    if (unpack(repacked.data(), repacked.size(), again.data(), again.size()) != length ||
        !std::equal(again.begin(), again.end(), destination.begin()))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    RunHeapBalanced([&] { Check(data, size); });
    return 0;
}
