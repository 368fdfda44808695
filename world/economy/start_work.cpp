// How each kind of production building starts a piece of work: gatherers
// send their worker into their work area, mines and wells take from the
// ground, the others use one of each input.
#include "world/economy/building_types.h"
#include "world/military/stone_thrower.h"
#include "world/economy/work_animation.h"
#include "world/economy/work_area.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/messages/message_system.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/figures/figure_pool.h"
#include "world/world_ptrs.h"

namespace {

// Messages of a work area that ran out.
constexpr uint8_t message_mine_exhausted = 11;
constexpr uint8_t message_well_dry = 12;
constexpr uint8_t message_no_shore = 13;
constexpr uint8_t message_no_fish = 17;
constexpr uint8_t message_no_rock = 18;

constexpr uint16_t area_exhausted = 1;
constexpr uint16_t no_spot = 0xFFFF;
constexpr uint8_t shore_mode = 2;
constexpr uint8_t plain_mode = 1;
constexpr uint8_t shore_worker_row = 69;
constexpr uint8_t first_mine_type = 18;

// A gatherer: the work area's entry and the job row of the worker who walks
// out to the node found.
struct GATHERING {
    uint8_t entry;
    uint8_t job_row;
};

// The worker leaves for (x, y); false when he cannot.
bool SendWorkerOut(uint16_t building, uint8_t job_row, int16_t x, int16_t y)
{
    BUILDING& record = *WORLD_PTRS.buildings->GetRecord(building);
    if (WORLD_PTRS.figures == nullptr ||
        WORLD_PTRS.figures->CreateCrossCountryFromBuilding(record.GetOwner(), job_row, building,
                                                           static_cast<uint16_t>(x),
                                                           static_cast<uint16_t>(y)) == FIGURE_POOL::none)
        return false;
    record.ClearState(building_state::worker_present);
    record.SetState(building_state::working);
    return true;
}

// Searches the area around the building's node and sends the worker to
// what it found; a farmer with no ripe field sows instead.
bool Gather(uint16_t building, GATHERING gathering, GATHERING otherwise = {work_area::count, 0})
{
    if (!SetCursorToBuilding(building))
        return false;
    if (SearchWorkArea(gathering.entry))
        return SendWorkerOut(building, gathering.job_row, MAP_CURSOR.x, MAP_CURSOR.y);
    return otherwise.entry < work_area::count && SearchWorkArea(otherwise.entry) &&
           SendWorkerOut(building, otherwise.job_row, MAP_CURSOR.x, MAP_CURSOR.y);
}

// The work area is used up: the building stops searching for good.
void AreaExhausted(BUILDING& record, uint16_t building, uint8_t message)
{
    record.extra = area_exhausted;
    record.work_counter = 0;
    record.level = 0;
    PostPlayerMessage(message, record.GetOwner(), building, 0, 0);
}

// Work in the building: the visible work and its animation start.
bool WorkInside(uint16_t building)
{
    BUILDING& record = *WORLD_PTRS.buildings->GetRecord(building);
    record.SetState(building_state::working);
    if (record.type == 7 || record.type == 8 || record.type == 10 || record.type == 11)
        record.SetState(building_state::door_open);
    StartWorkAnimation(building);
    return true;
}

// A gatherer whose area can run out (stone, fish): the first search that
// finds nothing stops it with a message.
bool GatherUntilExhausted(uint16_t building, GATHERING gathering, uint8_t message)
{
    BUILDING& record = *WORLD_PTRS.buildings->GetRecord(building);
    if (record.extra != 0 || record.IsFlagFull() || !SetCursorToBuilding(building))
        return false;
    if (!SearchWorkArea(gathering.entry)) {
        AreaExhausted(record, building, message);
        return false;
    }
    return SendWorkerOut(building, gathering.job_row, MAP_CURSOR.x, MAP_CURSOR.y);
}

// Every input slot holds a ware: one of each is used.
bool UseInputs(uint16_t building)
{
    BUILDING& record = *WORLD_PTRS.buildings->GetRecord(building);
    const BUILDING_TYPE& row = BUILDING_TYPES[record.type];
    for (uint8_t slot = 0; slot < 4 && row.inputs[slot] != BUILDING_TYPE::none; ++slot) {
        if (record.GetInputCount(slot) == 0)
            return false;
    }
    for (uint8_t slot = 0; slot < 4 && row.inputs[slot] != BUILDING_TYPE::none; ++slot) {
        record.TakeInput(slot);
        SubPlayerWares(record.GetOwner(), row.inputs[slot], 1);
    }
    return WorkInside(building);
}

// A mine needs one food, takes one unit of its deposit and eats the first
// food in slot order.
bool Mine(uint16_t building)
{
    BUILDING& record = *WORLD_PTRS.buildings->GetRecord(building);
    const BUILDING_TYPE& row = BUILDING_TYPES[record.type];
    uint8_t food_slot = 0;
    while (food_slot < 4 && row.inputs[food_slot] != BUILDING_TYPE::none && record.GetInputCount(food_slot) == 0)
        ++food_slot;
    if (record.extra != 0 || food_slot == 4 || row.inputs[food_slot] == BUILDING_TYPE::none ||
        !SetCursorToBuilding(building))
        return false;
    if (!SearchWorkArea(static_cast<uint8_t>(work_area::first_mine + record.type - first_mine_type))) {
        AreaExhausted(record, building, message_mine_exhausted);
        return false;
    }
    TakeResourceUnit(MAP_CURSOR.x, MAP_CURSOR.y);
    record.TakeInput(food_slot);
    SubPlayerWares(record.GetOwner(), row.inputs[food_slot], 1);
    return WorkInside(building);
}

bool DrawWater(uint16_t building)
{
    BUILDING& record = *WORLD_PTRS.buildings->GetRecord(building);
    if (record.extra != 0 || !SetCursorToBuilding(building))
        return false;
    if (!SearchWorkArea(work_area::water_source)) {
        AreaExhausted(record, building, message_well_dry);
        return false;
    }
    return WorkInside(building);
}

// The shipwright in shore mode takes a plank to a spot on the shore. When
// he does not go, he stays idle for want of a plank, or works inside: for
// want of a shore he turns to building boats for good.
enum class SHORE_WORK { sent, idle, inside };
SHORE_WORK ShoreWork(uint16_t building)
{
    BUILDING& record = *WORLD_PTRS.buildings->GetRecord(building);
    if (record.extra == no_spot) {
        if (!SetCursorToBuilding(building))
            return SHORE_WORK::idle;
        if (!SearchWorkArea(work_area::shore)) {
            record.mode = plain_mode;
            PostPlayerMessage(message_no_shore, record.GetOwner(), building, 0, 0);
            return SHORE_WORK::inside;
        }
        record.extra = static_cast<uint16_t>(MAP_CURSOR.x);
        record.extra2 = static_cast<uint16_t>(MAP_CURSOR.y);
    }
    if (record.GetInputCount(0) == 0)
        return SHORE_WORK::idle;
    if (SendWorkerOut(building, shore_worker_row, static_cast<int16_t>(record.extra),
                      static_cast<int16_t>(record.extra2))) {
        WORLD_PTRS.buildings->GetRecord(building)->TakeInput(0);
        return SHORE_WORK::sent;
    }
    // The spot cannot be reached: the next attempt goes to another one.
    if (SetCursorToBuilding(building) && SearchWorkArea(work_area::shore)) {
        record.extra = static_cast<uint16_t>(MAP_CURSOR.x);
        record.extra2 = static_cast<uint16_t>(MAP_CURSOR.y);
    } else {
        record.extra = no_spot;
        record.extra2 = no_spot;
    }
    return SHORE_WORK::inside;
}

}  // namespace

bool BUILDING_POOL::StartWork(uint16_t building)
{
    BUILDING& record = *GetRecord(building);
    record.timer = 0;
    switch (record.type) {
    case 0:
        return !record.IsFlagFull() && Gather(building, {work_area::tree, 1});
    case 1:
        return Gather(building, {work_area::planting, 3});
    case 2:
        return GatherUntilExhausted(building, {work_area::rock, 5}, message_no_rock);
    case 3:
        return GatherUntilExhausted(building, {work_area::fish, 2}, message_no_fish);
    case 4:
        return !record.IsFlagFull() && Gather(building, {work_area::game, 6});
    case 6:
        return !record.IsFlagFull() && Gather(building, {work_area::harvest, 7}, {work_area::sowing, 30});
    case 16:
        if (record.mode == shore_mode) {
            const SHORE_WORK shore = ShoreWork(building);
            if (shore != SHORE_WORK::inside)
                return shore == SHORE_WORK::sent;
        }
        return UseInputs(building);
    case 18:
    case 19:
    case 20:
    case 21:
        return Mine(building);
    case 30:
        return DrawWater(building);
    case 31:
        return ThrowStone(building);
    default:
        return UseInputs(building);
    }
}
