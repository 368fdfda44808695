// The published record arrays, and which table published each entry, so that
// only that table can withdraw it.
#include "world/pools/pool_statics.h"

#include <array>

namespace {

// Holds one entry and one owner address per record class, in two arrays indexed by the class's
// number. Publish overwrites both, Get and Record read the entry, and Withdraw clears both. The
// at() calls throw for a number of 15 or more.
std::array<POOL_STATIC, record_class_count> entries{};
std::array<const void*, record_class_count> owners{};

size_t Slot(RECORD_CLASS record_class)
{
    return static_cast<size_t>(record_class);
}

}  // namespace

const POOL_STATIC& POOL_STATICS::Get(RECORD_CLASS record_class)
{
    return entries.at(Slot(record_class));
}

uint8_t* POOL_STATICS::Record(RECORD_CLASS record_class, uint16_t index)
{
    const POOL_STATIC& entry = entries.at(Slot(record_class));
    return entry.records + static_cast<size_t>(index) * entry.record_size;
}

void POOL_STATICS::Publish(RECORD_CLASS record_class, const void* owner, uint8_t* records, uint32_t record_size,
                           uint16_t highest)
{
    const size_t slot = Slot(record_class);
    entries.at(slot) = POOL_STATIC{records, record_size, highest};
    owners.at(slot) = owner;
}

void POOL_STATICS::Withdraw(RECORD_CLASS record_class, const void* owner)
{
    const size_t slot = Slot(record_class);
    // If a second table has published since, the first one's withdrawal must leave the newer entry
    // in place.
    if (owners.at(slot) != owner) {
        return;
    }
    entries.at(slot) = POOL_STATIC{};
    owners.at(slot) = nullptr;
}
