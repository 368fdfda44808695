// The work areas by entry: node test, centre first, radius, maximum hits,
// same region.
#include "world/economy/work_area.h"

const WORK_AREA WORK_AREAS[work_area::count] = {
    {IsFishNode, false, 8, 3, false},                 // fishers
    {IsRipeField, false, 2, 3, true},                 // farm, harvest
    {IsPlantable, false, 2, 4, true},                 // farm, sowing
    {IsSignSpot, false, 12, 20, true},                // geologists
    {IsUnseenNode, false, 15, 3, true},               // scouts
    {IsFellableTree, false, 6, 5, true},              // woodcutters
    {IsPlantable, false, 6, 8, true},                 // foresters
    {IsRockNode, false, 8, 2, true},                  // stonecutters
    {HasUnhuntedGame, false, 2, 1, true},             // hunters at the spot
    {HasUnhuntedGame, false, 21, 1, true},            // hunters
    {HasMannedMilitaryBuilding, false, 12, 5, false}, // stone throwers
    {HasWaterResource, true, 2, 1, false},            // wells
    {HasGoldResource, true, 2, 1, false},             // mine type 18
    {HasIronResource, true, 2, 1, false},             // mine type 19
    {HasCoalResource, true, 2, 1, false},             // mine type 20
    {HasGraniteResource, true, 2, 1, false},          // mine type 21
    {IsShoreNode, false, 8, 5, true},                 // shipwright's shore work
    {IsFreeShipRegionNode, false, 10, 6, false},      // ships
};
