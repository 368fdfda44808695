// For tests of every folder: the machine (null front end) and a global heap
// of 32 MB with granularity 16, set up once per test process.
#pragma once

#include <cstdint>

#include "engine/core/dpmi_memory.h"
#include "engine/core/heap.h"
#include "platform/pc.h"

/// Starts the machine when none runs and sets up the global heap once, so a
/// test can allocate OBJECTs and engine buffers.
inline void UseTestHeap()
{
    constexpr uint32_t test_heap_bytes = 32u * 1024 * 1024;
    if (!PlatformRunning()) {
        PlatformStart();
    }
    if (!GLOBAL_HEAP.IsSetUp()) {
        const uintptr_t block = DpmiAlloc(test_heap_bytes, dpmi_extended | dpmi_zero_fill);
        GLOBAL_HEAP.Setup(LinearToHost(block), test_heap_bytes, 16);
    }
}
