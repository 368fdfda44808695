// The engine's buffer allocation on the global HEAP: each buffer carries its
// size in the 32-bit word right in front of it, so Free needs no size. List
// nodes, record pools, plain buffers and strings of the engine use these; the
// host's own operator new and malloc stay the host's.
#pragma once

#include <cstddef>

/// A buffer of `size_bytes` from the heap, aligned for any type; never null
/// (the heap throws HEAP_ERROR when nothing fits).
void* Malloc(size_t size_bytes);

/// Gives a buffer from Malloc back; null does nothing.
void Free(void* p);

/// A copy of a zero-terminated text in a buffer from Malloc; free it with Free.
char* StrDup(const char* text);
