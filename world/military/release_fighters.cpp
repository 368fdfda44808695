// Soldiers fighting at or for a building that is destroyed or changes hands.
#include "world/economy/building_links.h"
#include "world/figures/cross_country.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/military/fights.h"
#include "world/pools/building_pool.h"
#include "world/pools/fight_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/world_ptrs.h"

namespace {

// Attackers standing closer than this to a building just taken join it.
constexpr int join_distance = 6;

// Null stands for every case without a usable garrison: a pool that isn't there, a building not in
// use, a civil building or a garrison index not in use.
GARRISON* GarrisonOf(uint16_t building)
{
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    GARRISON_POOL* garrisons = WORLD_PTRS.garrisons;
    if (buildings == nullptr || garrisons == nullptr || !buildings->IsInUse(building))
        return nullptr;
    const BUILDING& record = *buildings->GetRecord(building);
    return record.IsMilitary() && garrisons->IsInUse(record.GetGarrison()) ? garrisons->GetRecord(record.GetGarrison())
                                                                           : nullptr;
}

}  // namespace

// Walks all figures once and handles two ties to the building: fights that target it, and soldiers
// who have it as home. With joining set, the owner's attackers nearby move in as far as there is
// room; other attackers lose their target.
void ReleaseFighters(uint16_t building, uint8_t owner, bool joining)
{
    FIGURE_POOL* figures = WORLD_PTRS.figures;
    FIGHT_POOL* fights = WORLD_PTRS.fights;
    if (figures == nullptr || fights == nullptr || !SetCursorToBuilding(building))
        return;
    const MAPPOS node = MAP_CURSOR;
    GARRISON* taken = joining ? GarrisonOf(building) : nullptr;
    for (uint32_t index = 0; index < figures->GetCapacity(); ++index) {
        FIGURE& soldier = *figures->GetRecord(static_cast<uint16_t>(index));
        const uint16_t fight_index = soldier.GetWord(figure_field::fight);
        if (!figures->IsInUse(static_cast<uint16_t>(index)) || !soldier.IsFightingSoldier() ||
            !fights->IsInUse(fight_index))
            continue;
        FIGHT& fight = *fights->GetRecord(fight_index);
        const bool at_door = soldier.GetKind() == FIGURE::at_door;
        // For a soldier at the door the target word isn't read as a home, so the home test below
        // can't match him by chance.
        const uint16_t home = at_door ? FIGURE_POOL::none : soldier.GetWord(cross_country_figure::target);
        bool released = false;
        bool joined = false;
        if (fight.GetSide() == FIGHT::attacker && fight.target == building) {
            uint16_t x = 0;
            uint16_t y = 0;
            figures->GetPos(soldier, x, y);
            // Soldiers away count towards the capacity: with room for 9, 3 present and 6 away,
            // nobody joins.
            if (taken != nullptr && !at_door && soldier.GetOwner() == owner &&
                node.EuclidDistance(x, y) < join_distance && taken->present + taken->away < taken->capacity) {
                // Raised at once, so the next soldier in the loop is checked against the new
                // number.
                ++taken->away;
                // The soldier was counted as away by his old garrison. The test for more than 0
                // keeps that count from wrapping.
                if (GARRISON* former = GarrisonOf(home); former != nullptr && former->away > 0)
                    --former->away;
                soldier.SetWord(cross_country_figure::target, building);
                // Only the kind changes to going_home; the phase bits are carried over.
                fight.SetKind(static_cast<uint16_t>(FIGHT::going_home | (fight.GetKind() & FIGHT::phase_bits)));
                joined = true;
            } else {
                fight.target = FIGHT::none;
            }
            released = true;
        }
        // A joined soldier is left out, since his target has just been set to this building and
        // would be wiped.
        if (!joined && home == building) {
            soldier.SetWord(cross_country_figure::target, FIGURE_POOL::none);
            released = true;
        }
        // While an opponent remains the fight carries on, and the soldier is not sent on from
        // here.
        if (released && !fight.HasOpponent())
            GoOnAfterFight(fight_index);
    }
}
