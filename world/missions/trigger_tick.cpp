// The mission's pass: every watched trigger is tested and fires when its
// condition of player 0 holds.
#include "engine/gfx/map_layers.h"
#include "world/control/game_control_block.h"
#include "world/map/map_object_type.h"
#include "world/messages/message_system.h"
#include "world/missions/mission_unlocks.h"
#include "world/missions/trigger_pool.h"
#include "world/players/player_stats.h"
#include "world/territory/exploration.h"
#include "world/hooks/ui_hooks.h"
#include "world/world_ptrs.h"

namespace {

// Goes through the watched slots once per Tick: ConditionHolds only reads the world, and Fire then
// applies the effects, with the text first because it is the one step that can refuse. A trigger
// that fired is freed and its slot emptied, so it fires once. Effects go straight into the shared
// statistics, counters and slots; a trigger in a later slot therefore meets them in the same pass,
// one in an earlier slot only in the next.
constexpr uint8_t MISSION_PLAYER = 0;
// Only the low three bits name the owner: an ownership byte of 0x40 masks to 0 and counts as
// player 0's.
constexpr uint8_t OWNER_BITS = 0x07;
constexpr uint8_t BUILDING_AVAILABLE_MESSAGE = 7;
constexpr uint16_t BUILDING_ENABLED = 1;

bool ConditionHolds(const TRIGGER& trigger)
{
    namespace k = trigger_kind;
    const auto x = static_cast<int16_t>(trigger.X());
    const auto y = static_cast<int16_t>(trigger.Y());
    switch (trigger.kind) {
    case k::END_EVENT:
        // Counter and target are bytes 0 and 1 of the parameters; a target of 0 holds at the first
        // test.
        return trigger.Counter() >= trigger.Target();
    case k::POSITION_OCCUPIED:
        return (GetNodeOwnership(x, y) & OWNER_BITS) == MISSION_PLAYER;
    case k::POSITION_EXPLORED:
        return (GetTriangleVisibility(x, y, MISSION_PLAYER) & visibility::any) != 0;
    case k::WARE_AMOUNT:
        return GetPlayerWareCount(MISSION_PLAYER, trigger.Subject()) >= trigger.TargetCount();
    case k::HOUSE_AMOUNT:
        return GetPlayerBuildingCount(MISSION_PLAYER, trigger.Subject()) >= trigger.TargetCount();
    case k::LAND_SIZE:
        return GetPlayerLandArea(MISSION_PLAYER) >= trigger.Amount();
    case k::PEOPLE_AMOUNT:
        return GetPlayerFigureCount(MISSION_PLAYER, trigger.Subject()) >= trigger.TargetCount();
    case k::DIRECT_EVENT:
        return true;
    case k::CONTACT_TO_PLAYER:
        // The bound comes first because the amount is a word from the script and is used as an
        // index.
        return trigger.Amount() < CONTROL_PLAYERS && GAME_CONTROL.contacted[trigger.Amount()] != 0;
    default:
        // Kinds 9 to 13 map to entries 0 to 4, so kind 11 reads resource_found[2].
        if (trigger.kind >= k::FOUND_GOLD && trigger.kind <= k::FOUND_WATER)
            return PLAYER_STATISTICS[MISSION_PLAYER].resource_found[trigger.kind - k::FOUND_GOLD] != 0;
        return false;  // kinds that never fire
    }
}

// A decoration from the mission script; what the players built stays.
void SetMapElement(const TRIGGER& trigger)
{
    const auto x = static_cast<int16_t>(trigger.X());
    const auto y = static_cast<int16_t>(trigger.Y());
    const uint16_t code = GetNodeObject(x, y);
    const uint16_t object_class = code & map_object::CLASS_MASK;
    if (object_class == map_object::BUILDING || object_class == map_object::FLAG)
        return;
    SetNodeObject(x, y, static_cast<uint16_t>(map_object::DECOR | trigger.MapElement()));
}

}  // namespace

// False is returned before anything has been changed, so the next Tick can try the whole trigger
// again without applying an effect twice. A second text is shown only together with a first one.
bool TRIGGER_POOL::Fire(uint8_t index)
{
    const TRIGGER& trigger = *GetRecord(index);
    if (trigger.first_text != TRIGGER::no_text) {
        if (WORLD_UI.mission_text_open())
            return false;
        WORLD_UI.show_mission_text(trigger.first_text, trigger.second_text, trigger.final);
    }
    for (const uint8_t type : trigger.building_types) {
        // Entries beyond the statistics table are passed over, unused ones with 255 among them.
        if (type >= STATS_BUILDING_TYPES)
            continue;
        PLAYER_STATISTICS[MISSION_PLAYER].building_enabled[type] = BUILDING_ENABLED;
        PostPlayerMessage(BUILDING_AVAILABLE_MESSAGE, MISSION_PLAYER, type, 0, 0);
    }
    if (trigger.count_up != TRIGGER::none)
        CountUp(trigger.count_up);
    // For kinds other than 0 the activated numbers and the missions are not read.
    if (trigger.kind == trigger_kind::END_EVENT) {
        for (const uint8_t number : trigger.activates) {
            if (number != TRIGGER::none)
                ActivateTrigger(number);
        }
        if (trigger.final != 0) {
            GAME_CONTROL.result_pending = 1;
            // The record is packed and its missions begin at byte 19, an odd offset, so they are
            // copied into an aligned array instead of being passed by pointer.
            const uint16_t missions[3] = {trigger.missions[0], trigger.missions[1], trigger.missions[2]};
            UnlockMissions(missions);
        }
    }
    return true;
}

void TRIGGER_POOL::Tick()
{
    for (size_t slot = 0; slot < ACTIVE_TRIGGER_SLOTS::slot_count; ++slot) {
        uint8_t index = ACTIVE_TRIGGERS.Get(slot);
        if (index == ACTIVE_TRIGGER_SLOTS::empty)
            continue;
        // A slot of a trigger freed while it was watched is given back.
        if (!IsInUse(index)) {
            ACTIVE_TRIGGERS.Set(slot, ACTIVE_TRIGGER_SLOTS::empty);
            continue;
        }
        const TRIGGER& trigger = *GetRecord(index);
        // This kind does not go through Fire: it neither waits for the text window nor counts up
        // anything, and is used up even where a building or flag kept its node.
        if (trigger.kind == trigger_kind::SET_MAP_ELEMENT)
            SetMapElement(trigger);
        else if (!ConditionHolds(trigger) || !Fire(index))
            continue;
        // The slot is still occupied while Fire runs, so triggers activated there go to other
        // slots. Free resets only the local index, which is why the slot is emptied separately.
        Free(index);
        ACTIVE_TRIGGERS.Set(slot, ACTIVE_TRIGGER_SLOTS::empty);
    }
}
