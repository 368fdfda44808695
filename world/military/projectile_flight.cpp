// Stones in the air: a wind-up, a flight on a parabola 50 pixels high, the
// landing on the target node, and a short impact.
#include "engine/gfx/map_layers.h"
#include "world/map/map_object_type.h"
#include "world/map/node_queries.h"
#include "world/messages/message_system.h"
#include "world/military/stone_thrower.h"
#include "world/pools/building_pool.h"
#include "world/pools/projectile_pool.h"
#include "world/world_ptrs.h"

namespace {

// Stones live in a fixed set of records, and LaunchProjectile fills the first free one. Tick then
// takes each record through winding_up, flying and landed back to free, with one counter that
// restarts at every change of state. The tick that ends the flight calls Land, which hits a
// building or leaves a stone on the node.
constexpr uint8_t message_building_hit = 23;
constexpr uint16_t lying_stone = map_object::DECOR | 3;
constexpr int32_t peak_height = 50;
constexpr int32_t half_flight = PROJECTILE::flight_steps_per_throw / 2;

// The stone comes down on its node: a building there is hit, bare ground
// keeps the stone; anything else stands as it was.
void Land(const PROJECTILE& record)
{
    const auto x = static_cast<int16_t>(record.node_x);
    const auto y = static_cast<int16_t>(record.node_y);
    const uint16_t building = GetBuildingAt(x, y);
    if (WORLD_PTRS.buildings != nullptr && WORLD_PTRS.buildings->IsInUse(building)) {
        // The owner is read and the message posted before the hit, because StoneHits may demolish
        // the building.
        PostPlayerMessage(message_building_hit, WORLD_PTRS.buildings->GetOwner(building), building, 0, 0);
        StoneHits(x, y);
        // Leaving here keeps a stone off the node even when the hit has just cleared it of its
        // building.
        return;
    }
    if (GetNodeObject(x, y) == map_object::NONE)
        SetNodeObject(x, y, lying_stone);
}

}  // namespace

bool PROJECTILE_POOL::LaunchProjectile(int32_t start_x, int32_t start_y, int32_t target_x, int32_t target_y,
                                       uint16_t node_x, uint16_t node_y)
{
    for (uint16_t index = 0; index < capacity_; ++index) {
        PROJECTILE& record = records_[index];
        if (record.state != PROJECTILE::free)
            continue;
        record = PROJECTILE{PROJECTILE::winding_up, start_x, start_y, target_x, target_y, start_x, start_y, 0,
                            PROJECTILE::flight_steps_per_throw, node_x, node_y, 0};
        ++count_;
        return true;
    }
    return false;
}

void PROJECTILE_POOL::Tick()
{
    for (uint16_t index = 0; index < capacity_; ++index) {
        PROJECTILE& record = records_[index];
        switch (record.state) {
        case PROJECTILE::winding_up:
            if (++record.counter >= PROJECTILE::wind_up_steps) {
                record.state = PROJECTILE::flying;
                record.counter = 0;
            }
            break;
        case PROJECTILE::flying: {
            const int32_t c = ++record.counter;
            if (c < PROJECTILE::flight_steps_per_throw) {
                // Each position is worked out from the start, so rounding never adds up.
                // Multiplying first matters: 30 pixels over 48 steps would give 0 per step if
                // divided first.
                record.current_x = record.start_x + c * (record.target_x - record.start_x) / PROJECTILE::flight_steps_per_throw;
                record.current_y = record.start_y + c * (record.target_y - record.start_y) / PROJECTILE::flight_steps_per_throw;
                // With half_flight 24, step 12 gives 50 - 12 * 12 * 50 / 576 = 38, and step 24 the
                // full 50.
                record.height = peak_height - (half_flight - c) * (half_flight - c) * peak_height / (half_flight * half_flight);
                break;
            }
            Land(record);
            record.state = PROJECTILE::landed;
            record.counter = 0;
            break;
        }
        case PROJECTILE::landed:
            if (++record.counter >= PROJECTILE::impact_steps) {
                record.state = PROJECTILE::free;
                // The count falls only here, so a landed stone still holds its record during the
                // impact.
                --count_;
            }
            break;
        default:
            break;
        }
    }
}
