// Creation of the one heap, the first step of every program's start-up: its
// size comes from what the DPMI host offers and the command-tail options.
#pragma once

#include <cstdint>
#include <string_view>

/// The heap size for a host whose largest free block is
/// `largest_free_bytes`: that block less the amount to leave for others
/// ("LEAVE_AVAILABLE=", default 131,072), raised to the minimum
/// ("HEAP_MIN_SIZE=", default 4,500,000) and then cut to the maximum
/// ("HEAP_MAX_SIZE=", default 11,000,000); 0 switches a bound off and the
/// maximum wins. The run-together spellings ("HEAPMINSIZE=" ...) override.
uint32_t HeapSizeFromOptions(std::string_view command_tail, int64_t largest_free_bytes);

/// Counts the program's users of the heap; the first construction creates
/// the global heap from extended memory (zero-filled) with the given
/// granularity. The heap is never torn down.
class HEAP_INIT {
public:
    explicit HEAP_INIT(uint32_t granularity = 16);
    ~HEAP_INIT();
    HEAP_INIT(const HEAP_INIT&) = delete;
    HEAP_INIT& operator=(const HEAP_INIT&) = delete;

private:
    static int16_t count_;
};
