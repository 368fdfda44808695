// The stone thrower's work: a throw at an enemy military building, and what
// a stone does where it comes down.
#include "world/military/stone_thrower.h"

#include "world/economy/work_animation.h"
#include "world/economy/work_area.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/projectile_pool.h"
#include "world/hooks/ui_hooks.h"
#include "world/world.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

// ThrowStone picks an enemy building through the work area search, uses up one stone and launches
// it towards the building's node or one beside it. StoneHits is the other end: it is called when a
// stone lands, or straight from ThrowStone when none could be launched. Both find buildings by
// node, and ThrowStone passes its places along in MAP_CURSOR, which the search moves.
constexpr uint8_t stone = 2;
constexpr uint8_t stone_slot = 0;
constexpr uint16_t hit_chance = 70;
constexpr int throw_lift = 6;

}  // namespace

bool ThrowStone(uint16_t building)
{
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (buildings == nullptr || !buildings->IsInUse(building))
        return false;
    BUILDING& thrower = *buildings->GetRecord(building);
    const uint8_t owner = thrower.GetOwner();
    if (thrower.GetInputCount(stone_slot) == 0 || !SetCursorToBuilding(building))
        return false;
    // Copied before the search, which leaves the cursor on the target.
    const MAPPOS from = MAP_CURSOR;
    if (!SearchWorkArea(work_area::enemy_military))
        return false;
    const uint16_t target = GetBuildingAt(MAP_CURSOR.x, MAP_CURSOR.y);
    if (!buildings->IsInUse(target) || buildings->GetOwner(target) == owner)
        return false;
    MAPPOS aim = MAP_CURSOR;
    // The draw includes 100, so 71 of 101 values aim true. The direction is drawn only for a miss,
    // which keeps the random sequence as short as possible.
    if (WORLD_RANDOM.Get(100) > hit_chance)
        aim.Step(WORLD_RANDOM.Get(5));
    // From here on the throw is certain; each return of false above leaves the stone in place.
    thrower.SetState(building_state::working);
    const int direction = DirectionBetween(from.x, from.y, aim.x, aim.y);
    StartBuildingAnimation(building, THROW_PROGRAMS[direction]);
    thrower.TakeInput(stone_slot);
    SubPlayerWares(owner, stone, 1);

    int32_t start_x = 0;
    int32_t start_y = 0;
    int32_t target_x = 0;
    int32_t target_y = 0;
    WORLD_UI.node_to_screen(static_cast<int16_t>(from.x), static_cast<int16_t>(from.y), &start_x, &start_y);
    WORLD_UI.node_to_screen(static_cast<int16_t>(aim.x), static_cast<int16_t>(aim.y), &target_x, &target_y);
    start_x += THROW_OFFSETS[direction].x;
    // For direction 0 the stone sets out 7 pixels left of the building's position and 37 + 6 = 43
    // above it.
    start_y += THROW_OFFSETS[direction].y - throw_lift;
    const bool flying = CURRENT_PROJECTILES != nullptr &&
                        CURRENT_PROJECTILES->LaunchProjectile(start_x, start_y, target_x, target_y,
                                                              static_cast<uint16_t>(aim.x), static_cast<uint16_t>(aim.y));
    // Covers both a full pool and no pool at all, so the stone already paid for still has its
    // effect.
    if (!flying)
        StoneHits(static_cast<int16_t>(aim.x), static_cast<int16_t>(aim.y));
    return true;
}

void StoneHits(int16_t x, int16_t y)
{
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    GARRISON_POOL* garrisons = WORLD_PTRS.garrisons;
    const uint16_t index = GetBuildingAt(x, y);
    if (buildings == nullptr || garrisons == nullptr || !buildings->IsInUse(index))
        return;
    const BUILDING& building = *buildings->GetRecord(index);
    constexpr uint16_t manned = building_state::complete | building_state::occupied;
    const uint16_t garrison = building.GetGarrison();
    // Both state bits must be set, so the masked value is compared with the mask and not with
    // zero.
    if (!building.IsMilitary() || building.TestState(manned) != manned || !garrisons->IsInUse(garrison))
        return;
    const uint8_t job = garrisons->GetRecord(garrison)->WeakestRank();
    // The value 255 means there is no soldier to take; such a garrison goes straight on to the
    // test below.
    if (job != 255) {
        SubPlayerFigures(building.GetOwner(), job, 1);
        garrisons->RemoveSoldier(garrison, job);
    }
    // Read after the removal, so the hit that takes the last soldier also demolishes. The building
    // record must not be used after this call.
    if (garrisons->GetRecord(garrison)->present == 0 && WORLD_PTRS.world != nullptr)
        WORLD_PTRS.world->DemolishBuildingAt(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
}
