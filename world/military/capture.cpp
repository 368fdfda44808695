// Capture of a military building: the old owner is told and loses it, the
// building keeps its record, occupation and wares under a new flag, and the
// land is rebuilt around it for the winner.
#include "world/military/capture.h"

#include "world/economy/building_links.h"
#include "world/economy/building_types.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/map/road_marks.h"
#include "world/messages/message_system.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/territory/exploration.h"
#include "world/territory/territory.h"
#include "world/transport/flag_pool.h"
#include "world/hooks/ui_hooks.h"
#include "world/world.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

constexpr uint8_t message_building_lost = 15;
constexpr uint8_t message_building_won = 16;

// The building gets a new flag of the old one's kind on the same node, owned
// by the winner; false when none could be placed.
bool SetFlagAnew(WORLD& world, uint16_t building, uint8_t winner)
{
    BUILDING& record = *world.buildings->GetRecord(building);
    const FLAG old = *world.flags->GetRecord(record.flag);
    world.RemoveFlag(record.flag, 0, 1);
    const uint16_t flag = world.PlaceFlag(old.kind, old.x, old.y, 0);
    if (flag == FLAG::none)
        return false;
    world.flags->GetRecord(flag)->owner = winner;
    record.flag = flag;
    world.SetDoorObject(flag, building);
    return true;
}

}  // namespace

void CaptureBuilding(uint16_t building, uint8_t new_owner)
{
    WORLD* world = WORLD_PTRS.world;
    GARRISON_POOL* garrisons = WORLD_PTRS.garrisons;
    if (world == nullptr || garrisons == nullptr || !world->buildings->IsInUse(building))
        return;
    BUILDING& record = *world->buildings->GetRecord(building);
    const BUILDING_TYPE* row = GetBuildingType(record.type);
    const uint16_t garrison = record.GetGarrison();
    if (row == nullptr || !record.IsMilitary() || !garrisons->IsInUse(garrison) || new_owner >= STATS_PLAYERS)
        return;
    const uint8_t loser = record.GetOwner();

    PostPlayerMessage(message_building_lost, loser, building, 0, 0);
    WORLD_UI.close_windows_of_object(building);
    GARRISON& held = *garrisons->GetRecord(garrison);
    held.present = 0;
    for (uint8_t& rank : held.ranks)
        rank = 0;
    held.away = 1;
    ReleaseFighters(building, new_owner, true);
    world->buildings->ReleaseFigures(building);
    world->buildings->DropRequests(building);
    garrisons->GetRecord(garrison)->owner = new_owner;
    if (!SetFlagAnew(*world, building, new_owner)) {
        // The old flag's node was just emptied, so this should not happen;
        // a building without a flag cannot stand.
        world->buildings->Destroy(building);
        return;
    }

    BUILDING& won = *world->buildings->GetRecord(building);
    SubPlayerBuilding(loser, won.type, 1);
    AddPlayerBuilding(new_owner, won.type, 1);
    for (uint8_t slot = 0; slot < 4; ++slot) {
        const uint8_t ware = row->inputs[slot];
        if (ware == BUILDING_TYPE::none)
            continue;
        SubPlayerWares(loser, ware, won.GetInputCount(slot));
        AddPlayerWares(new_owner, ware, won.GetInputCount(slot));
    }
    REDRAW_SUSPENDED = 1;
    won.input_slots[0] &= 0x0F;
    won.ordered_total = 0;

    TerritoryCapture(building, loser, new_owner);
    if (SetCursorToBuilding(building))
        RevealAround(MAP_CURSOR.x, MAP_CURSOR.y, new_owner, row->reveal_radius);
    PostPlayerMessage(message_building_won, new_owner, building, 0, 0);
    REDRAW_SUSPENDED = 0;
    RequestFullRedraw();
}
