// The handlers of the mission-script commands that set up the game: the
// control block's players and map settings, buildings, wares, people and
// animals, and the building types on offer.
#include <cstdio>
#include <cstring>

#include "engine/core/dos_utils.h"
#include "engine/core/script.h"
#include "session/mission_command.h"
#include "world/control/game_control_block.h"
#include "world/data_layout.h"
#include "world/map/map_pos.h"
#include "world/map/map_header.h"
#include "world/nature/animals.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/store_pool.h"
#include "world/world.h"
#include "world/world_ptrs.h"

namespace {

// Keyword ids of MISSION_KEYWORDS.
enum MISSION_COMMAND_ID : int32_t {
    // The ids run on from 1 to 41, and RunMissionScriptFile takes 0 as an unknown keyword. A name
    // inserted in the middle shifts all ids after it, so the order has to stay in step with the
    // keyword table.
    load_mission_texts = 1,
    set_act_player,
    set_house,
    add_ware,
    add_people,
    enable_house,
    enable_all_houses,
    disable_house,
    add_animal,
    global_add_computer_player,
    global_set_map,
    global_set_bobs,
    global_set_pattern,
    global_set_palette,
    global_set_mapbobs,
    global_set_hq_bobs,
    global_set_computer_barrier,
    global_set_computer_alliance,
    fm_max_player,
    fm_max_human,
    fm_hq_pos,
    fm_character,
    met_position_occupied,
    met_position_explored,
    met_clear_act_events,
    met_add_as_act_event,
    met_end_event,
    met_house_amount,
    met_people_amount,
    met_ware_amount,
    met_land_size,
    met_contact_to_player,
    met_found_gold,
    met_found_iron,
    met_found_coal,
    met_found_granite,
    met_found_water,
    met_house_enabling,
    met_direct_event,
    met_set_final_event,
    met_set_map_element,
};

// These limits are the last valid index, not the count, because InRange accepts both of its ends.
constexpr int32_t LAST_PLAYER = CONTROL_PLAYERS - 1;
constexpr int32_t LAST_BUILDING_TYPE = STATS_BUILDING_TYPES - 1;
constexpr int32_t LAST_WARE = STATS_WARE_KINDS - 1;
constexpr int32_t LAST_JOB = STATS_JOBS - 1;
constexpr int32_t LAST_CHARACTER = CHARACTER_COUNT - 1;
// Counts of one ADD_WARE, ADD_PEOPLE or ADD_ANIMAL line.
constexpr int32_t MOST_ADDED = 255;
// Map coordinates before they are wrapped onto the map.
constexpr int32_t LAST_COORDINATE = 0x7FFF;
// The largest value that survives the cast to the control block's 16-bit fields.
constexpr int32_t LAST_WORD = 0xFFFF;
constexpr int32_t LAST_MISSION_TEXTS = 999;
constexpr uint8_t HEADQUARTERS = HEADQUARTERS_TYPE;
constexpr int MAPPED_POSITIONS = MAP_HEADER_PLAYERS;

/// The data set holds the mission sprite list numbered `n`.
bool MissionSpriteListShipped(int32_t n)
{
    char name[40];
    std::snprintf(name, sizeof name, data_layout::mission_list_pattern, static_cast<int>(n));
    return FileExists(name);
}

/// The store of the player's first headquarters, 0xFFFF none.
uint16_t HeadquartersStore(uint8_t player)
{
    // Goes through the pool by index, so the first headquarters is the one with the lowest index,
    // not necessarily the oldest. The pool pointer is used unchecked; AddToHeadquarters calls
    // NeedWorld before it comes here.
    const BUILDING_POOL& buildings = *WORLD_PTRS.buildings;
    for (uint32_t i = 0; i < buildings.GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        const BUILDING& building = *buildings.GetRecord(index);
        if (building.IsUsed() && building.type == HEADQUARTERS && building.GetOwner() == player)
            return building.GetStore();
    }
    return 0xFFFF;
}

}  // namespace

// Keywords that place something in the world or watch a trigger do nothing
// while the control block's placement-off word is set.
bool MISSION_COMMAND::PlacementOff() { return GAME_CONTROL.placement_off != 0; }

// Simple settings are handled in place and the rest passed on. Parameters are read in script order
// before they are checked, and a failed InRange has already counted and reported the line, so a
// case just returns. The parameters belong to this one line; whatever a later line needs goes into
// state_ or the global tables.
void MISSION_COMMAND::Run(int32_t id)
{
    switch (id) {
    case load_mission_texts:
        Read(1);
        if (InRange(0, -1, LAST_MISSION_TEXTS, "text number"))
            GAME_CONTROL.mission_text_number = static_cast<int16_t>(p_[0]);
        return;
    case set_act_player:
        Read(1);
        // SetHouse and AddToHeadquarters act for this player until another such line changes it.
        if (InRange(0, 0, LAST_PLAYER, "player"))
            state_.player = static_cast<uint8_t>(p_[0]);
        return;
    case set_house:
        return SetHouse();
    case add_ware:
    case add_people:
        return AddToHeadquarters(id == add_ware);
    case enable_house:
    case disable_house:
        Read(1);
        return SetHouseEnabled(p_[0], id == enable_house ? 1 : 0);
    // Takes no parameter and covers all players, not just the current one.
    case enable_all_houses:
        for (PLAYER_STATS& stats : PLAYER_STATISTICS)
            for (int type = 0; type < STATS_BUILDING_TYPES; ++type) stats.building_enabled[type] = 1;
        return;
    case add_animal:
        return AddAnimals();
    case global_add_computer_player:
        return AddComputerPlayer();
    case global_set_map:
        Read(1);
        if (InRange(0, INT16_MIN, INT16_MAX, "map setting"))
            GAME_CONTROL.map_setting = static_cast<int16_t>(p_[0]);
        return;
    case global_set_bobs:
        Read(1);
        // The value -1 needs no list file; for another number a missing file is reported as a
        // script error.
        if (p_[0] != -1 && !MissionSpriteListShipped(p_[0]))
            script_.Error("Sprite list not found");
        GAME_CONTROL.mission_sprite_list = static_cast<int16_t>(p_[0]);
        return;
    case global_set_pattern:
        Read(1);
        if (InRange(0, 0, CONTROL_MAX_CLIMATE, "climate"))
            GAME_CONTROL.climate = static_cast<uint8_t>(p_[0]);
        return;
    case global_set_palette:
        // The parameter is read and dropped; no setting changes.
        Read(1);
        return;
    case global_set_mapbobs:
        // Accepted without effect, so that the line does not reach the default branch and count as
        // skipped.
        return;
    case global_set_hq_bobs:
        Read(3);
        // All three sprites are checked before the first is stored, so a bad third one leaves the
        // earlier setting whole. The checks stop at the first failure, which gives one report per
        // line.
        if (!InRange(0, 0, LAST_WORD, "sprite") || !InRange(1, 0, LAST_WORD, "sprite") ||
            !InRange(2, 0, LAST_WORD, "sprite"))
            return;
        GAME_CONTROL.hq_sprites_set = 1;
        for (int i = 0; i < 3; ++i) GAME_CONTROL.hq_sprite[i] = static_cast<uint16_t>(p_[i]);
        return;
    case global_set_computer_barrier:
        return SetComputerBarrier();
    case global_set_computer_alliance:
        Read(2);
        // Sets one direction only: parameters 2 and 5 set alliances[2][5] and leave
        // alliances[5][2] alone.
        if (InRange(0, 0, LAST_PLAYER, "player") && InRange(1, 0, LAST_PLAYER, "player"))
            GAME_CONTROL.alliances[p_[0]][p_[1]] = 1;
        return;
    case fm_max_player:
        Read(1);
        if (InRange(0, 1, MAPPED_POSITIONS, "player count"))
            GAME_CONTROL.map_player_count = static_cast<uint16_t>(p_[0]);
        return;
    case fm_max_human:
        Read(1);
        // A count rather than an index, so CONTROL_PLAYERS itself is allowed, and so is 0.
        if (InRange(0, 0, CONTROL_PLAYERS, "human limit"))
            GAME_CONTROL.human_limit = static_cast<uint16_t>(p_[0]);
        return;
    case fm_hq_pos:
        return SetHeadquartersPosition();
    case fm_character:
        return AddMissionCharacter();
    case met_position_occupied:
    case met_position_explored:
        return NodeTrigger(id == met_position_occupied ? trigger_kind::POSITION_OCCUPIED
                                                       : trigger_kind::POSITION_EXPLORED);
    case met_clear_act_events:
        ACTIVE_TRIGGERS.Clear();
        return;
    case met_add_as_act_event:
        return ActivateTrigger();
    case met_end_event:
        return EndEvent();
    case met_house_amount:
        return AmountTrigger(trigger_kind::HOUSE_AMOUNT, LAST_BUILDING_TYPE, "building type");
    case met_people_amount:
        return AmountTrigger(trigger_kind::PEOPLE_AMOUNT, LAST_JOB, "job");
    case met_ware_amount:
        return AmountTrigger(trigger_kind::WARE_AMOUNT, LAST_WARE, "ware");
    case met_land_size:
        return LandSize();
    case met_contact_to_player:
        return ContactTrigger();
    case met_found_gold:
    case met_found_iron:
    case met_found_coal:
    case met_found_granite:
    case met_found_water:
        // Relies on the five trigger kinds following each other in the order of the keywords:
        // met_found_coal is id 35 and met_found_gold 33, which gives FOUND_GOLD + 2.
        return PlainTrigger(static_cast<uint8_t>(trigger_kind::FOUND_GOLD + (id - met_found_gold)));
    case met_house_enabling:
        return HouseEnabling();
    case met_direct_event:
        return PlainTrigger(trigger_kind::DIRECT_EVENT);
    case met_set_final_event:
        return FinalEvent();
    case met_set_map_element:
        return MapElement();
    default:
        Skip("keyword without a handler");
    }
}

void MISSION_COMMAND::SetHouse()
{
    // Tested before anything is read, so a line passed over this way is neither counted as skipped
    // nor reported.
    if (PlacementOff())
        return;
    Read(3);
    // NeedWorld comes last, so a bad parameter is reported even when no world is loaded, and a
    // line is never counted twice.
    if (!InRange(0, 0, LAST_BUILDING_TYPE, "building type") || !InRange(1, 0, LAST_COORDINATE, "x") ||
        !InRange(2, 0, LAST_COORDINATE, "y") || !NeedWorld())
        return;
    // The cursor wraps the coordinates onto the map, and the wrapped values are read back for the
    // placement. The shared cursor stays at this place afterwards.
    MAP_CURSOR.Set(p_[1], p_[2]);
    // 0xFFFF means that the world did not take the building. That counts as refused, without a
    // console line, unlike a skipped line.
    if (WORLD_PTRS.world->PlaceBuilding(static_cast<uint16_t>(MAP_CURSOR.x), static_cast<uint16_t>(MAP_CURSOR.y),
                                        static_cast<uint8_t>(p_[0]), state_.player) == 0xFFFF)
        ++state_.run.refused;
}

// Wares and people share the checks and the store lookup; the flag picks the table limit, the
// store call and the statistics. The headquarters must already stand, so in a script its line has
// to come before these.
void MISSION_COMMAND::AddToHeadquarters(bool wares)
{
    if (PlacementOff())
        return;
    Read(2);
    if (!InRange(0, 0, wares ? LAST_WARE : LAST_JOB, wares ? "ware" : "job") ||
        !InRange(1, 0, MOST_ADDED, "count") || !NeedWorld())
        return;
    const uint16_t store = HeadquartersStore(state_.player);
    if (store == 0xFFFF) {
        ++state_.run.refused;
        return;
    }
    const auto kind = static_cast<uint8_t>(p_[0]);
    const auto count = static_cast<uint16_t>(p_[1]);
    STORE_POOL& stores = *WORLD_PTRS.stores;
    // The store takes one piece per call, while the statistics below get the whole count at once.
    // A count of 0 passes the check and adds nothing.
    for (uint16_t i = 0; i < count; ++i) {
        if (wares)
            stores.AddWare(store, kind);
        else
            stores.AddFigure(store, kind);
    }
    if (wares) {
        AddPlayerWares(state_.player, kind, count);
        // Has to follow AddPlayerWares, so that the kind stands at zero whatever that call did.
        // Amounts counted before this line are cleared as well.
        PLAYER_STATISTICS[state_.player].produced_since_sample[kind] = 0;
    } else {
        AddPlayerFigures(state_.player, kind, count);
    }
}

void MISSION_COMMAND::SetHouseEnabled(int32_t type, uint16_t enabled)
{
    // The check looks at p_[0], not at the argument, so a caller must have read the same type into
    // p_[0] first.
    if (!InRange(0, 0, LAST_BUILDING_TYPE, "building type"))
        return;
    for (PLAYER_STATS& stats : PLAYER_STATISTICS) stats.building_enabled[type] = enabled;
}

void MISSION_COMMAND::AddAnimals()
{
    if (PlacementOff())
        return;
    Read(4);
    if (!InRange(0, 0, animal_figure::last_type, "animal kind") || !InRange(1, 0, MOST_ADDED, "count") ||
        !InRange(2, 0, LAST_COORDINATE, "x") || !InRange(3, 0, LAST_COORDINATE, "y") || !NeedWorld())
        return;
    // Wrapped onto the map, as a building's place is.
    const MAPPOS at(p_[2], p_[3], MAP_CURSOR.width, MAP_CURSOR.height);
    // All animals of the line start on the same node. The position was wrapped with the cursor's
    // map size only, so the cursor itself does not move, unlike in SetHouse.
    for (int32_t i = 0; i < p_[1]; ++i) CreateAnimalAt(at.x, at.y, static_cast<uint8_t>(p_[0]));
}

void MISSION_COMMAND::AddComputerPlayer()
{
    Read(2);
    if (!InRange(0, 0, LAST_PLAYER, "slot") || !InRange(1, 0, LAST_CHARACTER, "character"))
        return;
    // Only these three fields are written; anything else in the slot keeps its value. A second
    // line for the same slot replaces the character.
    PLAYER_SLOT& slot = GAME_CONTROL.slots[p_[0]];
    slot.active = 1;
    slot.control_type = control_computer;
    slot.character = static_cast<uint8_t>(p_[1]);
}

void MISSION_COMMAND::SetComputerBarrier()
{
    Read(3);
    if (!InRange(0, 0, LAST_WORD, "radius") || !InRange(1, 0, LAST_WORD, "x") || !InRange(2, 0, LAST_WORD, "y"))
        return;
    for (COMPUTER_BARRIER& barrier : GAME_CONTROL.computer_barriers) {
        // A radius of 0 marks a free entry, and the first free one is filled. A line that itself
        // gives radius 0 therefore leaves its entry free for the next line. When no entry is free,
        // the loop ends without a change.
        if (barrier.radius != 0)
            continue;
        barrier = COMPUTER_BARRIER{static_cast<uint16_t>(p_[0]), static_cast<uint16_t>(p_[1]),
                                   static_cast<uint16_t>(p_[2])};
        return;
    }
}

// Positions of the map's seven players only: the eighth, nobody's, never
// gets a headquarters. A position is free while its x is "none".
void MISSION_COMMAND::SetHeadquartersPosition()
{
    Read(2);
    // The top value is left out: 65534 passes and 65535 does not.
    if (!InRange(0, 0, LAST_WORD - 1, "x") || !InRange(1, 0, LAST_WORD - 1, "y"))
        return;
    // The order of the lines decides who gets which place, because PlaceMissionHeadquarters uses
    // the index as the player number. With all positions free, the first line sets player 0 and
    // the second player 1.
    for (int i = 0; i < MAPPED_POSITIONS; ++i) {
        HQ_POSITION& position = GAME_CONTROL.hq_positions[i];
        if (position.x != CONTROL_NO_POSITION)
            continue;
        position = HQ_POSITION{static_cast<uint16_t>(p_[0]), static_cast<uint16_t>(p_[1])};
        return;
    }
}

void MISSION_COMMAND::AddMissionCharacter()
{
    Read(1);
    if (!InRange(0, 0, LAST_CHARACTER, "character"))
        return;
    // Tested before the counter is used as an index, so the last entry is filled but never passed.
    if (state_.mission_characters >= CONTROL_MISSION_CHARACTERS) {
        Skip("more mission characters than the control block holds");
        return;
    }
    // The counter lives in the state of one run, so another run starts again at entry 0 and
    // overwrites what the earlier one stored.
    GAME_CONTROL.mission_characters[state_.mission_characters++] = static_cast<uint16_t>(p_[0]);
}
