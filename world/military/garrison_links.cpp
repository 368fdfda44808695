// A military building's garrison reached through the building.
#include "world/military/garrison_links.h"

#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/world_ptrs.h"

namespace {

// The garrison index of a military building in use; 0xFFFF otherwise.
uint16_t GarrisonOf(uint16_t building)
{
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (buildings == nullptr || WORLD_PTRS.garrisons == nullptr || !buildings->IsInUse(building) ||
        !buildings->GetRecord(building)->IsMilitary())
        return GARRISON_POOL::none;
    return buildings->GetRecord(building)->GetGarrison();
}

}  // namespace

uint16_t CreateGarrisonFor(uint16_t building)
{
    GARRISON_POOL* garrisons = WORLD_PTRS.garrisons;
    if (garrisons == nullptr)
        return GARRISON_POOL::none;
    const uint16_t garrison = garrisons->Create(building);
    // An index that is not in use is ignored here, so a failed Create needs no check in between.
    // Neither call writes the index into the building's record; until the returned value is stored
    // there, GarrisonOf cannot find the new garrison.
    garrisons->RequestSoldier(garrison);
    return garrison;
}

void GarrisonAddSoldier(uint16_t building, uint8_t job)
{
    // AddSoldier ignores a job outside the soldier ranks.
    if (const uint16_t garrison = GarrisonOf(building); garrison != GARRISON_POOL::none)
        WORLD_PTRS.garrisons->AddSoldier(garrison, job);
}

void RunGarrisonUpkeep(uint16_t building)
{
    // This form of Upkeep gathers the threat sources anew for the one garrison.
    if (const uint16_t garrison = GarrisonOf(building); garrison != GARRISON_POOL::none)
        WORLD_PTRS.garrisons->Upkeep(garrison);
}
