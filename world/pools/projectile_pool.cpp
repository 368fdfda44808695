// The projectile records: a plain array whose size the creator gives, read
// whole and checked before it replaces the old records.
#include "world/pools/projectile_pool.h"

#include <cstring>

#include "engine/core/heap_alloc.h"
#include "engine/core/stream_io.h"
#include "world/map/map_pos.h"

namespace {

// Returns zeroed records, so each starts in state 0, free. With capacity 0 there is no array, and
// the other methods must not touch the pointer.
PROJECTILE* NewRecords(uint16_t capacity)
{
    if (capacity == 0) {
        return nullptr;
    }
    auto* records = static_cast<PROJECTILE*>(Malloc(static_cast<size_t>(capacity) * sizeof(PROJECTILE)));
    std::memset(records, 0, static_cast<size_t>(capacity) * sizeof(PROJECTILE));
    return records;
}

// A record in use aims at a node of the map with its counter in range.
bool LoadedRecordSound(const PROJECTILE& record)
{
    if (record.state > PROJECTILE::last_state)
        return false;
    if (record.state == PROJECTILE::free)
        return true;
    // Only states 1 to 3 get here. On a map 8 wide, columns 0 to 7 pass and 8 is refused.
    return record.node_x < MAP_SIZE.width && record.node_y < MAP_SIZE.height && record.CounterInRange();
}

}  // namespace

bool PROJECTILE::CounterInRange() const
{
    switch (state) {
    case winding_up:
        return counter >= 0 && counter < wind_up_steps;
    case flying:
        // Accepts 0 to 47; 48 is already past the last step.
        return counter >= 0 && counter < flight_steps_per_throw;
    case landed:
        return counter >= 0 && counter < impact_steps;
    default:
        return true;
    }
}

PROJECTILE_POOL::PROJECTILE_POOL(uint16_t capacity) : capacity_(capacity), records_(NewRecords(capacity)) {}

// The capacity goes to zero with the pointer, so a later Save, Load or Recount finds no records to
// touch.
void PROJECTILE_POOL::Done()
{
    Free(records_);
    records_ = nullptr;
    capacity_ = 0;
    count_ = 0;
}

void PROJECTILE_POOL::Recount()
{
    count_ = 0;
    for (uint16_t index = 0; index < capacity_; ++index) {
        if (records_[index].state != 0) {
            ++count_;
        }
    }
}

void PROJECTILE_POOL::Save(engine::FILE& stream) const
{
    if (capacity_ != 0) {
        stream.Write(records_, static_cast<size_t>(capacity_) * sizeof(PROJECTILE));
    }
}

void PROJECTILE_POOL::Load(engine::FILE& stream)
{
    if (capacity_ == 0) {
        return;
    }
    const size_t size_bytes = static_cast<size_t>(capacity_) * sizeof(PROJECTILE);
    // Checks the length before the allocation, so a short stream is refused early.
    RequireRemaining(stream, capacity_, sizeof(PROJECTILE));
    PROJECTILE* loaded = NewRecords(capacity_);
    try {
        stream.ReadExact(loaded, size_bytes);
    } catch (...) {
        // The new array has no owner yet, so each way out by exception must free it.
        Free(loaded);
        throw;
    }
    for (uint16_t index = 0; index < capacity_; ++index) {
        if (!LoadedRecordSound(loaded[index])) {
            Free(loaded);
            ThrowBadData(stream);
        }
    }
    // Nothing of the old table is given up until every new record has passed.
    Free(records_);
    records_ = loaded;
    Recount();
}
