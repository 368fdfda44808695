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
#include "engine/core/file.h"
#include "engine/core/heap.h"
#include "engine/core/record_pool.h"
#include "engine/core/storable.h"
#include "engine/core/storable_tree.h"
#include "engine/core/test_heap.h"
#include "platform/console.h"

namespace {

// A FILE over bytes in memory, so an input costs no disk access; writes
// collect into a second buffer.
class BYTE_STREAM : public engine::FILE {
public:
    BYTE_STREAM(const uint8_t* data, size_t size) : FILE("FUZZ.BIN"), data_(data, data + size) {}

    size_t Read(void* buffer, size_t count) override
    {
        const size_t available = data_.size() - position_;
        const size_t taken = count < available ? count : available;
        if (taken != 0) {
            std::memcpy(buffer, data_.data() + position_, taken);
        }
        position_ += taken;
        return taken;
    }
    void Write(const void* buffer, size_t count) override
    {
        const auto* bytes = static_cast<const uint8_t*>(buffer);
        written_.insert(written_.end(), bytes, bytes + count);
    }
    void Seek(int32_t position) override
    {
        position_ = position < 0 ? 0 : static_cast<size_t>(position);
        if (position_ > data_.size()) {
            position_ = data_.size();
        }
    }
    int32_t Size() override { return static_cast<int32_t>(data_.size()); }
    int32_t Pos() override { return static_cast<int32_t>(position_); }
    bool Eof() override { return position_ == data_.size(); }
    void Close() override {}

    const std::vector<uint8_t>& Written() const { return written_; }

private:
    std::vector<uint8_t> data_;
    size_t position_ = 0;
    std::vector<uint8_t> written_;
};

// Saves the object and loads the saved bytes again; the second object must
// save to the very same bytes.
void CheckRoundTrip(STORABLE* object)
{
    BYTE_STREAM first(nullptr, 0);
    SAVEOBJECT(object, first);
    BYTE_STREAM again(first.Written().data(), first.Written().size());
    STORABLE* copy = LOADOBJECT(again);
    BYTE_STREAM second(nullptr, 0);
    SAVEOBJECT(copy, second);
    DeleteObjectTree(copy);
    if (second.Written() != first.Written() || !again.Eof()) {
        __builtin_trap();
    }
}

void LoadObject(BYTE_STREAM& stream)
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
void LoadPool(BYTE_STREAM& stream)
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
    BYTE_STREAM saved(nullptr, 0);
    pool.Save(saved);
    BYTE_STREAM again(saved.Written().data(), saved.Written().size());
    RECORDPOOL copy;
    copy.Load(again, FirstByteSet, ClearFirstByte);
    BYTE_STREAM resaved(nullptr, 0);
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
    const int32_t free_before = GLOBAL_HEAP.TotalFree();
    BYTE_STREAM stream(data + 1, size - 1);
    try {
        if ((data[0] & 1) == 0) {
            LoadObject(stream);
        } else {
            LoadPool(stream);
        }
    } catch (const BASE_ERROR&) {
    }
    // Failing reads print their console lines; the console keeps every byte.
    ConsoleClearRawOutput();
    if (GLOBAL_HEAP.TotalFree() != free_before) {
        __builtin_trap();
    }
    return 0;
}
