// For every fuzz target: one input's work runs between two counts of the
// global heap's free bytes, so that a leak or a double free on any path,
// refused input or loaded and freed, stops the run like a crash does.
#pragma once

#include <cstdint>

#include "engine/core/heap.h"
#include "engine/core/test_heap.h"
#include "platform/console.h"

/// Sets up the machine and the global heap when they are not yet, runs
/// `work` and traps when the heap does not have every byte back. The
/// console lines of refused inputs are dropped, so they do not pile up over
/// millions of runs.
template <class WORK>
void RunHeapBalanced(WORK&& work)
{
    UseTestHeap();
    const int32_t free_before = GLOBAL_HEAP.TotalFree();
    work();
    ConsoleClearRawOutput();
    if (GLOBAL_HEAP.TotalFree() != free_before)
        __builtin_trap();
}
