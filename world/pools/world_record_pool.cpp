// The checks of a read record-pool stream that a world pool makes before it
// takes the stream, so that a bad stream is refused before the pool gives up
// anything it holds.
#include "world/pools/world_record_pool.h"

#include <vector>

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

bool ImageFitsPool(const RECORDPOOL_IMAGE& image, uint32_t maximum, uint32_t step, RECORDPOOL::IN_USE_TEST in_use)
{
    const RECORDPOOL_IMAGE::HEADER& h = image.header;
    if (h.maximum != maximum || h.step != step) {
        return false;
    }
    const BOOKKEEPING found = CountRecords(image.Records(), h.capacity, h.record_size, in_use);
    return found.count == h.count && found.first_free == h.first_free && found.highest == h.highest;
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
