// The heap's creation from the DPMI host's free memory and the options.
#include "engine/core/heap_init.h"

#include "engine/core/dpmi_memory.h"
#include "engine/core/heap.h"
#include "engine/core/options.h"
#include "platform/dos/dpmi.h"
#include "platform/pc.h"

int16_t HEAP_INIT::count_ = 0;

namespace {

constexpr int64_t default_min_bytes = 4500000;
constexpr int64_t default_max_bytes = 11000000;
constexpr int64_t default_leave_bytes = 0x20000;

/// The option's value when given (the later spelling wins), else the default.
int64_t OptionOr(std::string_view tail, const char* first, const char* second, int64_t fallback)
{
    int64_t value = fallback;
    const int32_t from_first = GetOptionValueIn(tail, first);
    if (from_first != -1) {
        value = from_first;
    }
    const int32_t from_second = GetOptionValueIn(tail, second);
    if (from_second != -1) {
        value = from_second;
    }
    return value;
}

}  // namespace

uint32_t HeapSizeFromOptions(std::string_view command_tail, int64_t largest_free_bytes)
{
    const int64_t min_bytes = OptionOr(command_tail, "HEAP_MIN_SIZE=", "HEAPMINSIZE=", default_min_bytes);
    const int64_t max_bytes = OptionOr(command_tail, "HEAP_MAX_SIZE=", "HEAPMAXSIZE=", default_max_bytes);
    const int64_t leave_bytes = OptionOr(command_tail, "LEAVE_AVAILABLE=", "LEAVEAVAILABLE=", default_leave_bytes);
    int64_t size = largest_free_bytes - leave_bytes;
    if (min_bytes != 0 && size < min_bytes) {
        size = min_bytes;
    }
    if (max_bytes != 0 && size > max_bytes) {
        size = max_bytes;
    }
    // Free-block sizes are signed 32-bit; a negative size asks for nothing.
    if (size < 0) {
        size = 0;
    }
    if (size > INT32_MAX) {
        size = INT32_MAX;
    }
    return static_cast<uint32_t>(size);
}

HEAP_INIT::HEAP_INIT(uint32_t granularity)
{
    if (count_++ != 0) {
        return;
    }
    DpmiFreeMemoryInfo info{};
    DpmiGetFreeInfo(&info);
    const uint32_t size = HeapSizeFromOptions(PlatformCommandTail(), info.largest_free_block_bytes);
    const uintptr_t block = DpmiAlloc(size, dpmi_extended | dpmi_zero_fill);
    // Blocks of the heap are aligned as its start is; start on a granule.
    const uintptr_t misalignment = block % 16;
    const uint32_t skip = misalignment == 0 ? 0 : static_cast<uint32_t>(16 - misalignment);
    GLOBAL_HEAP.Setup(block == 0 ? nullptr : LinearToHost(block + skip), size > skip ? size - skip : 0, granularity);
}

HEAP_INIT::~HEAP_INIT()
{
    --count_;
}
