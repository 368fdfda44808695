// Reaching the building-type table that the world publishes.
#include "world/economy/building_types.h"

#include "world/world_ptrs.h"

const BUILDING_TYPE* GetBuildingType(uint8_t type)
{
    if (WORLD_PTRS.building_types == nullptr || type >= building_type::count)
        return nullptr;
    return WORLD_PTRS.building_types + type;
}
