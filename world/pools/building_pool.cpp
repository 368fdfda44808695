// Buildings: the stream with the occupation counter in front of the pool.
#include "world/pools/building_pool.h"

#include "world/economy/building_types.h"

namespace {

constexpr uint8_t last_ware = 30;

// A known type; a complete production building waits to carry out only
// wares there are (or nothing).
bool BuildingSound(const BUILDING& building)
{
    if (building.type >= building_type::count)
        return false;
    if (BUILDING_TYPES[building.type].category != building_category::production || !building.IsComplete())
        return true;
    for (const uint8_t ware : building.output_slots) {
        if (ware > last_ware && ware != BUILDING_TYPE::none)
            return false;
    }
    return true;
}

}  // namespace

void BUILDING_POOL::Save(engine::FILE& stream) const
{
    WriteU16(stream, next_occupation_number_);
    WORLD_RECORDPOOL::Save(stream);
}

void BUILDING_POOL::Load(engine::FILE& stream)
{
    const uint16_t next_occupation_number = ReadU16(stream);
    WORLD_RECORDPOOL::Load(stream);
    next_occupation_number_ = next_occupation_number;
}

bool BUILDING_POOL::LinksSound(const uint8_t* records, uint32_t capacity) const
{
    const auto* buildings = reinterpret_cast<const BUILDING*>(records);
    for (uint32_t index = 0; index < capacity; ++index) {
        if (buildings[index].IsUsed() && !BuildingSound(buildings[index]))
            return false;
    }
    return true;
}
