// Feeds arbitrary bytes to the object-stream loader and the record-pool
// reader. The first byte picks the reader; the rest is the stream. A load
// must either fail with the usual error or give an object whose stored form
// loads back to the same bytes; either way every heap byte comes back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/base_error.h"
#include "engine/core/core_classes.h"
#include "engine/core/heap.h"
#include "engine/core/memory_stream.h"
#include "engine/core/record_pool.h"
#include "engine/core/storable.h"
#include "engine/core/storable_tree.h"
#include "engine/core/test_heap.h"
#include "test_support/heap_balance.h"

namespace {

// Saves the object and loads the saved bytes again; the second object must
// save to the very same bytes.
void CheckRoundTrip(STORABLE* object)
{
    MEMORY_STREAM first("FUZZ.BIN", nullptr, 0);
    SAVEOBJECT(object, first);
    MEMORY_STREAM again("FUZZ.BIN", first.Written().data(), first.Written().size());
    STORABLE* copy = LOADOBJECT(again);
    MEMORY_STREAM second("FUZZ.BIN", nullptr, 0);
    SAVEOBJECT(copy, second);
    DeleteObjectTree(copy);
    if (second.Written() != first.Written() || !again.Eof()) {
        __builtin_trap();
    }
}

void LoadObject(MEMORY_STREAM& stream)
{
    STORABLE* object = LOADOBJECT(stream);
    try {
        CheckRoundTrip(object);
    } catch (...) {
        DeleteObjectTree(object);
        throw;
    }
    DeleteObjectTree(object);
}

uint16_t FirstByteSet(const void* record)
{
    return static_cast<const uint8_t*>(record)[0] != 0;
}

void ClearFirstByte(void* record)
{
    static_cast<uint8_t*>(record)[0] = 0;
}

// Loads a pool, then uses it as the game would: allocations (some of which
// may grow the block), frees, and a save that must load back equal.
void LoadPool(MEMORY_STREAM& stream)
{
    RECORDPOOL pool;
    pool.Load(stream, FirstByteSet, ClearFirstByte);
    for (int i = 0; i < 16; ++i) {
        const uint32_t index = pool.Alloc();
        if (index == RECORDPOOL::pool_full) {
            break;
        }
        pool.GetPtr(index)[0] = 1;
    }
    for (uint32_t index = 0; index <= pool.GetHighest() && index < pool.GetCapacity(); index += 2) {
        pool.Free(index);
    }
    MEMORY_STREAM saved("FUZZ.BIN", nullptr, 0);
    pool.Save(saved);
    MEMORY_STREAM again("FUZZ.BIN", saved.Written().data(), saved.Written().size());
    RECORDPOOL copy;
    copy.Load(again, FirstByteSet, ClearFirstByte);
    MEMORY_STREAM resaved("FUZZ.BIN", nullptr, 0);
    copy.Save(resaved);
    if (resaved.Written() != saved.Written()) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        UseTestHeap();
        RegisterCoreClasses();
        return true;
    }();
    (void)ready;
    if (size == 0) {
        return 0;
    }
    RunHeapBalanced([&] {
        MEMORY_STREAM stream("FUZZ.BIN", data + 1, size - 1);
        try {
            if ((data[0] & 1) == 0) {
                LoadObject(stream);
            } else {
                LoadPool(stream);
            }
        } catch (const BASE_ERROR&) {
        }
    });
    return 0;
}
