// Finding a player's headquarters in the building table.
#include "world/map/map_node.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/pool_statics.h"
#include "world/transport/flag_pool.h"

namespace {

// Reads the raw pool records to find the first headquarters whose flag belongs to the player,
// checking that the pools exist and their record sizes match before casting.
const FLAG* FlagRecord(uint16_t flag)
{
    const POOL_STATIC& flags = POOL_STATICS::Get(RECORD_CLASS::flags);
    if (flags.records == nullptr || flag > flags.highest || flags.record_size != sizeof(FLAG))
        return nullptr;
    const auto* record = reinterpret_cast<const FLAG*>(flags.records + size_t{flag} * flags.record_size);
    return record->used != 0 ? record : nullptr;
}

}  // namespace

bool FindPlayerHeadquarters(uint8_t p, uint16_t* x, uint16_t* y)
{
    *x = 0;
    *y = 0;
    // A player without a headquarters is answered here, with both outputs already 0.
    if (GetPlayerHeadquartersCount(p) == 0)
        return false;
    const POOL_STATIC& buildings = POOL_STATICS::Get(RECORD_CLASS::buildings);
    if (buildings.records == nullptr || buildings.record_size != sizeof(BUILDING))
        return false;
    for (uint32_t i = 0; i <= buildings.highest; ++i) {
        const auto* building = reinterpret_cast<const BUILDING*>(buildings.records + i * buildings.record_size);
        if (building->type != HEADQUARTERS_TYPE)
            continue;
        // Ownership is taken from the building's flag, so a headquarters without a live flag is
        // passed over.
        const FLAG* flag = FlagRecord(building->flag);
        if (flag == nullptr || flag->owner != p)
            continue;
        MAP_NODE node{static_cast<int16_t>(flag->x), static_cast<int16_t>(flag->y)};
        // The building's node is one step from its flag. Without a map size the flag's own node is
        // returned.
        if (MAP_LAYERS.width != 0)
            node = NeighbourNode(node, DIR_BUILDING_OF_FLAG);
        *x = static_cast<uint16_t>(node.x);
        *y = static_cast<uint16_t>(node.y);
        return true;
    }
    return false;
}
