// Reading a record-pool stream ahead of loading it, so that a bad stream is
// refused before the pool gives up anything it holds.
#include "world/pools/world_record_pool.h"

#include <vector>

#include "engine/core/memory.h"
#include "engine/core/storable.h"

namespace {

// What the records themselves say the bookkeeping must be.
struct BOOKKEEPING {
    uint32_t count = 0;
    uint32_t first_free = 0;
    uint32_t highest = 0;
};

BOOKKEEPING CountRecords(const uint8_t* records, uint32_t capacity, uint32_t record_size,
                         RECORDPOOL::IN_USE_TEST in_use)
{
    BOOKKEEPING found;
    found.first_free = capacity;
    for (uint32_t index = 0; index < capacity; ++index) {
        if (in_use(records + static_cast<size_t>(index) * record_size) != 0) {
            ++found.count;
            found.highest = index;
        } else if (found.first_free == capacity) {
            found.first_free = index;
        }
    }
    return found;
}

}  // namespace

RECORD_POOL_IMAGE::RECORD_POOL_IMAGE(engine::FILE& stream, const RECORD_POOL_LIMITS& limits)
{
    const uint32_t capacity = ReadU32(stream);
    const uint32_t maximum = ReadU32(stream);
    const uint32_t step = ReadU32(stream);
    const uint32_t record_size = ReadU32(stream);
    const uint32_t count = ReadU32(stream);
    const uint32_t first_free = ReadU32(stream);
    const uint32_t highest = ReadU32(stream);
    const bool header_fits = record_size == limits.record_size && maximum == limits.maximum &&
                             step == limits.step && capacity <= maximum;
    if (!header_fits) {
        ThrowBadData(stream);
    }
    block_ = LoadObjectAs<MEMORY>(stream, class_id_memory);
    const uint32_t block_bytes = block_ == nullptr ? 0 : block_->GetSize();
    if (block_bytes != capacity * record_size || (block_ == nullptr && capacity != 0)) {
        DeleteAndClear(block_);
        ThrowBadData(stream);
    }
    capacity_ = capacity;
    const BOOKKEEPING found = CountRecords(Records(), capacity, record_size, limits.in_use);
    if (found.count != count || found.first_free != first_free || found.highest != highest) {
        DeleteAndClear(block_);
        ThrowBadData(stream);
    }
}

RECORD_POOL_IMAGE::~RECORD_POOL_IMAGE()
{
    DeleteAndClear(block_);
}

const uint8_t* RECORD_POOL_IMAGE::Records() const
{
    return block_ == nullptr ? nullptr : block_->GetPtr();
}

bool ChainsSound(const uint8_t* records, uint32_t capacity, uint32_t record_size,
                 RECORDPOOL::IN_USE_TEST in_use, uint16_t (*next_of)(const uint8_t* record))
{
    auto record = [&](uint32_t index) { return records + static_cast<size_t>(index) * record_size; };
    constexpr uint16_t end = 0xFFFF;
    // Every link names a record in use, and no record is named twice.
    std::vector<uint8_t> named(capacity, 0);
    for (uint32_t index = 0; index < capacity; ++index) {
        if (in_use(record(index)) == 0) {
            continue;
        }
        const uint16_t next = next_of(record(index));
        if (next == end) {
            continue;
        }
        if (next >= capacity || in_use(record(next)) == 0 || named[next] != 0) {
            return false;
        }
        named[next] = 1;
    }
    // With every record named at most once, a chain either ends or closes
    // into a circle whose records are all named; a walk from each record that
    // nobody names reaches every record of an open chain, so a record left
    // unreached sits on a circle.
    std::vector<uint8_t> reached(capacity, 0);
    for (uint32_t index = 0; index < capacity; ++index) {
        if (in_use(record(index)) == 0 || named[index] != 0) {
            continue;
        }
        for (uint32_t at = index; at != end; at = next_of(record(at))) {
            reached[at] = 1;
        }
    }
    for (uint32_t index = 0; index < capacity; ++index) {
        if (in_use(record(index)) != 0 && reached[index] == 0) {
            return false;
        }
    }
    return true;
}
