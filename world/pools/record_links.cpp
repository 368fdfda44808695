// Range checks of the links between the record tables.
#include "world/pools/record_links.h"

#include <algorithm>

#include <cstdint>

#include "engine/gfx/map_layers.h"
#include "world/economy/building_types.h"
#include "world/map/map_object_type.h"
#include "world/map/map_pos.h"
#include "world/map/map_type.h"
#include "world/missions/trigger_pool.h"
#include "world/players/player_stats.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/building_pool.h"
#include "world/pools/fight_pool.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/nature/animals.h"
#include "world/transport/node_figures.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/ship_pool.h"
#include "world/pools/store_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/road_table.h"
#include "world/transport/route_pool.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint16_t none = 0xFFFF;
constexpr uint8_t ware_purpose = 255;
constexpr uint8_t shipwright_type = 16;
constexpr int ship_figure_word = 13;  // a ship figure's SHIP

template <class TABLE>
uint32_t CapacityOf(const TABLE* table)
{
    return table == nullptr ? 0 : table->GetCapacity();
}

// An index inside a table of `capacity` records, or none.
bool Fits(uint16_t index, uint32_t capacity)
{
    return index == none || index < capacity;
}

// Walks the records in use of a table with a test per record.
template <class TABLE, class TEST>
bool EveryRecord(const TABLE* table, TEST test)
{
    if (table == nullptr) {
        return true;
    }
    for (uint32_t index = 0; index < table->GetCapacity(); ++index) {
        const auto& record = *table->GetRecord(static_cast<uint16_t>(index));
        if (table->IsUsed(static_cast<uint16_t>(index)) && !test(record)) {
            return false;
        }
    }
    return true;
}

// The record pools name their in-use test differently from the flag and road
// tables; this adapter gives them the same face.
template <class POOL>
struct POOL_VIEW {
    const POOL* pool;
    uint32_t GetCapacity() const { return pool->GetCapacity(); }
    auto* GetRecord(uint16_t index) const { return pool->GetRecord(index); }
    bool IsUsed(uint16_t index) const { return pool->IsInUse(index); }
};

template <class POOL, class TEST>
bool EveryPoolRecord(const POOL* pool, TEST test)
{
    if (pool == nullptr) {
        return true;
    }
    const POOL_VIEW<POOL> view{pool};
    return EveryRecord(&view, test);
}

// A complete building of the storehouse kinds reads its store at word 16,
// which must be in use and name the building back; a harbour reads its
// harbour record at word 18.
bool StoreLinkSound(const WORLD_POINTERS& tables, const BUILDING& building)
{
    if (building.type >= building_type::count || BUILDING_TYPES[building.type].category != building_category::storehouse ||
        !building.IsComplete())
        return true;
    const STORE_POOL* stores = tables.stores;
    if (stores == nullptr || !stores->IsInUse(building.GetStore()))
        return false;
    const uint16_t named = stores->GetRecord(building.GetStore())->building;
    if (tables.buildings == nullptr || named >= tables.buildings->GetCapacity() ||
        tables.buildings->GetRecord(named) != &building)
        return false;
    return building.type != building_type::harbour || Fits(building.GetHarbour(), CapacityOf(tables.harbours));
}

// A trigger names only kinds, building types, wares, jobs and players that
// exist: its test and its firing index the statistics with them.
bool TriggerNamesSound(const TRIGGER& trigger)
{
    namespace k = trigger_kind;
    if (trigger.kind > k::LAST)
        return false;
    for (const uint8_t type : trigger.building_types) {
        if (type >= STATS_BUILDING_TYPES && type != TRIGGER::none)
            return false;
    }
    switch (trigger.kind) {
    case k::WARE_AMOUNT:
        return trigger.Subject() < STATS_WARE_KINDS;
    case k::HOUSE_AMOUNT:
        return trigger.Subject() < STATS_BUILDING_TYPES;
    case k::PEOPLE_AMOUNT:
        return trigger.Subject() < STATS_JOBS;
    case k::CONTACT_TO_PLAYER:
        return trigger.Amount() < STATS_PLAYERS;
    default:
        return true;
    }
}

bool HasPosition(const TRIGGER& trigger)
{
    namespace k = trigger_kind;
    return trigger.kind == k::POSITION_OCCUPIED || trigger.kind == k::POSITION_EXPLORED ||
           trigger.kind == k::SET_MAP_ELEMENT;
}

// A site whose builder is present names the builder at work in its extra
// word, which finishing or destroying the site frees.
bool BuilderLinkSound(const BUILDING& building, uint32_t figures)
{
    const bool builder_present =
        building.IsConstructionSite() && (building.state & building_state::door_free) != 0;
    return !builder_present || Fits(building.extra, figures);
}

// The words a door figure's action names: its subject (word 13) and its
// cargo (word 15), each in the table of what the action holds there.
bool DoorFigureLinksSound(const WORLD_POINTERS& tables, const FIGURE& figure)
{
    const uint8_t action_byte = figure.GetByte(door_figure::action);
    if ((action_byte & door_figure::no_building_bit) != 0)
        return true;
    const uint16_t subject = figure.GetWord(door_figure::subject);
    const uint16_t cargo = figure.GetWord(door_figure::cargo);
    const uint32_t buildings = CapacityOf(tables.buildings);
    switch (action_byte & door_figure::action_bits) {
    case door_figure::take_place:
    case door_figure::store_leaver:
        return Fits(subject, CapacityOf(tables.requests));
    case door_figure::carrier:
        return Fits(subject, CapacityOf(tables.roads)) && Fits(cargo, CapacityOf(tables.wares));
    case door_figure::ware_bearer:
        return Fits(subject, buildings) && Fits(cargo, CapacityOf(tables.wares));
    case door_figure::leaving_for_work:
        return Fits(subject, buildings) && Fits(cargo, CapacityOf(tables.routes));
    default:
        return Fits(subject, buildings);
    }
}

// A cross-country walker heads for a flag, a building or the end of its
// route, follows a route, and a hunter names the animal it hunts.
bool CrossCountryLinksSound(const WORLD_POINTERS& tables, const FIGURE& figure)
{
    constexpr uint8_t target_kind_bits = 0x07;
    constexpr uint8_t hunter = 6;
    const uint8_t target_kind = figure.GetByte(cross_country_figure::target_mode) & target_kind_bits;
    const uint16_t target = figure.GetWord(cross_country_figure::target);
    if (target_kind == 1 && !Fits(target, CapacityOf(tables.flags)))
        return false;
    if (target_kind == cross_country_figure::target_building && !Fits(target, CapacityOf(tables.buildings)))
        return false;
    if (target_kind == 0 || target_kind > cross_country_figure::target_none)
        return false;
    if (figure.job == hunter && !Fits(figure.GetWord(figure_field::fight), CapacityOf(tables.figures)))
        return false;
    return Fits(figure.GetWord(cross_country_figure::route), CapacityOf(tables.routes));
}

// A figure on a road stands on a road in use, at most one position past its
// last inner node (n + 1 is the end flag).
bool OnItsRoad(const WORLD_POINTERS& tables, const FIGURE& figure)
{
    const uint16_t road = figure.GetWord(road_figure::road);
    if (tables.roads == nullptr || !tables.roads->IsUsed(road))
        return false;
    return figure.GetByte(road_figure::position) <= tables.roads->GetRecord(road)->inner_count + 1;
}

// A carrier: its road, idle animation and ware, a state of 0-4 and a variant
// of 0-2.
bool CarrierLinksSound(const WORLD_POINTERS& tables, const FIGURE& figure)
{
    constexpr uint8_t last_state = 4;
    constexpr uint8_t last_variant = 2;
    return OnItsRoad(tables, figure) &&
           (figure.GetByte(road_figure::carrier_state) & road_figure::state_bits) <= last_state &&
           figure.GetByte(road_figure::carrier_variant) <= last_variant &&
           Fits(figure.GetWord(road_figure::carrier_animation), CapacityOf(tables.anim_cursors)) &&
           Fits(figure.GetWord(road_figure::carrier_ware), CapacityOf(tables.wares));
}

// A road walker: its road, a purpose of 0-4, and its goal flag (going to a
// store) or the request it answers.
bool RoadWalkerLinksSound(const WORLD_POINTERS& tables, const FIGURE& figure)
{
    constexpr uint8_t last_purpose = 4;
    const uint8_t purpose = figure.GetByte(road_walker_figure::purpose) & road_walker_figure::purpose_bits;
    const uint16_t goal = figure.GetWord(road_walker_figure::request);
    const uint32_t goal_table = purpose == road_walker_figure::purpose_to_store ? CapacityOf(tables.flags)
                                                                                 : CapacityOf(tables.requests);
    return OnItsRoad(tables, figure) && purpose <= last_purpose && Fits(goal, goal_table);
}

// A figure's links by its kind: a carrier's and a road walker's road and
// words, a door figure's words, a cross-country walker's target, route and
// animal, a working figure's animation cursor, the building of
// the builder at work, and the fight record where the fight word is one.
bool FigureLinksSound(const WORLD_POINTERS& tables, const FIGURE& figure)
{
    if (figure.IsAnimal())
        return figure.GetByte(animal_figure::type) <= animal_figure::last_type &&
               Fits(figure.GetWord(animal_figure::hunter), CapacityOf(tables.figures));
    if (!figure.IsOwned())
        return (figure.job != FIGURE::building_bound ||
                figure.GetWord(building_bound_figure::building) < CapacityOf(tables.buildings)) &&
               (figure.job != FIGURE::ship || figure.GetWord(ship_figure_word) < CapacityOf(tables.ships));
    const uint8_t kind = figure.GetKind();
    if (kind == FIGURE::road_carrier && !CarrierLinksSound(tables, figure))
        return false;
    if (kind == FIGURE::road_walker && !RoadWalkerLinksSound(tables, figure))
        return false;
    if (kind == FIGURE::at_door && !DoorFigureLinksSound(tables, figure))
        return false;
    if (kind == FIGURE::cross_country && !CrossCountryLinksSound(tables, figure))
        return false;
    if (kind == FIGURE::working && !Fits(figure.GetWord(working_figure::cursor), CapacityOf(tables.anim_cursors)))
        return false;
    const bool has_fight_word = figure_field::IsSoldierJob(figure.job) && kind != FIGURE::road_carrier &&
                                kind != FIGURE::road_walker && kind != FIGURE::homeless &&
                                !(kind == FIGURE::at_door && figure.IsWareDoorFigure());
    return !has_fight_word || Fits(figure.GetWord(figure_field::fight), CapacityOf(tables.fights));
}

}  // namespace

bool RecordLinksInRange(const WORLD_POINTERS& tables)
{
    const uint32_t flags = CapacityOf(tables.flags);
    const uint32_t roads = CapacityOf(tables.roads);
    const uint32_t wares = CapacityOf(tables.wares);
    const uint32_t figures = CapacityOf(tables.figures);
    const uint32_t requests = CapacityOf(tables.requests);
    const uint32_t buildings = CapacityOf(tables.buildings);
    const uint32_t harbours = CapacityOf(tables.harbours);
    const uint32_t anim_cursors = CapacityOf(tables.anim_cursors);
    const uint32_t routes = CapacityOf(tables.routes);

    const bool flags_fit = EveryRecord(tables.flags, [&](const FLAG& flag) {
        for (int direction = 0; direction < 6; ++direction) {
            if (!Fits(flag.road[direction], roads)) {
                return false;
            }
        }
        return Fits(flag.first_ware, wares);
    });
    const bool roads_fit = EveryRecord(tables.roads, [&](const ROAD& road) {
        return Fits(road.start_flag, flags) && (road.end_flag == ROAD::open_end || Fits(road.end_flag, flags)) &&
               Fits(road.request, requests);
    });
    const bool wares_fit = EveryPoolRecord(tables.wares, [&](const WARE& ware) {
        return Fits(ware.next_flag, flags) && Fits(ware.request, requests);
    });
    const bool requests_fit = EveryPoolRecord(tables.requests, [&](const REQUEST& request) {
        const uint32_t assigned_table = request.purpose == ware_purpose ? wares : figures;
        return request.flag < flags && Fits(request.harbour, harbours) && Fits(request.assigned, assigned_table);
    });
    const bool buildings_fit = EveryPoolRecord(tables.buildings, [&](const BUILDING& building) {
        return building.flag < flags && Fits(building.animation, anim_cursors) && StoreLinkSound(tables, building) &&
               BuilderLinkSound(building, figures);
    });
    const bool stores_fit =
        EveryPoolRecord(tables.stores, [&](const STORE& store) { return store.building < buildings; });
    const bool harbours_fit =
        EveryPoolRecord(tables.harbours, [&](const HARBOUR& harbour) { return harbour.building < buildings; });
    const bool garrisons_fit =
        EveryPoolRecord(tables.garrisons, [&](const GARRISON& garrison) {
            return garrison.building < buildings && garrison.CountsSound();
        });
    const bool fights_fit = EveryPoolRecord(tables.fights, [&](const FIGHT& fight) {
        // An attacker aims at a building, a defender at its attacker; one
        // going home or dying still holds either.
        const uint16_t side = fight.GetSide();
        const uint32_t target_table = side == FIGHT::attacker   ? buildings
                                      : side == FIGHT::defender ? figures
                                                                : std::max(buildings, figures);
        return fight.KindSound() && fight.figure < figures && Fits(fight.opponent, figures) &&
               Fits(fight.target, target_table);
    });
    const bool ships_fit = EveryPoolRecord(tables.ships, [&](const SHIP& ship) {
        return ship.figure < figures && Fits(ship.route, routes) &&
               (ship.GetMode() != SHIP::mode_service || Fits(ship.harbour_or_x, harbours));
    });
    const bool figures_fit =
        EveryPoolRecord(tables.figures, [&](const FIGURE& figure) { return FigureLinksSound(tables, figure); });
    const bool triggers_fit = EveryPoolRecord(tables.triggers, TriggerNamesSound);
    return flags_fit && roads_fit && wares_fit && requests_fit && buildings_fit && stores_fit && harbours_fit &&
           garrisons_fit && fights_fit && ships_fit && figures_fit && triggers_fit;
}

namespace {

// A road runs from its start flag over its inner nodes, each a neighbour of
// the one before, to its end flag (an open road ends at its last inner
// node); both flags are in use.
bool RoadRunsFromFlagToFlag(const FLAG_POOL& flags, const ROAD& road, const ROAD_STEP* steps, uint16_t width,
                            uint16_t height)
{
    const bool open = road.end_flag == ROAD::open_end;
    if (!flags.IsUsed(road.start_flag) || (!open && !flags.IsUsed(road.end_flag))) {
        return false;
    }
    const FLAG& start = *flags.GetRecord(road.start_flag);
    MAPPOS at(start.x, start.y, width, height);
    for (uint16_t step = 0; step < road.inner_count; ++step) {
        if (steps[step].x >= width || steps[step].y >= height || at.DirectionTo(steps[step].x, steps[step].y) < 0) {
            return false;
        }
        at.Set(steps[step].x, steps[step].y);
    }
    if (open) {
        return true;
    }
    const FLAG& end = *flags.GetRecord(road.end_flag);
    return at.DirectionTo(end.x, end.y) >= 0;
}

}  // namespace

bool RecordPositionsInMap(const WORLD_POINTERS& tables, uint16_t width, uint16_t height)
{
    auto on_map = [&](uint16_t x, uint16_t y) { return x < width && y < height; };
    const bool flags_on_map = EveryRecord(tables.flags, [&](const FLAG& flag) { return on_map(flag.x, flag.y); });
    const bool triggers_on_map = EveryPoolRecord(tables.triggers, [&](const TRIGGER& trigger) {
        return !HasPosition(trigger) || on_map(trigger.X(), trigger.Y());
    });
    // The shipwright's shore spot (words 11 and 13), where his worker walks.
    const bool spots_on_map = EveryPoolRecord(tables.buildings, [&](const BUILDING& building) {
        return building.type != shipwright_type || !building.IsComplete() || building.extra == 0xFFFF ||
               on_map(building.extra, building.extra2);
    });
    const bool targets_on_map = EveryPoolRecord(tables.ships, [&](const SHIP& ship) {
        return ship.GetMode() != SHIP::mode_expedition || on_map(ship.harbour_or_x, ship.target_y);
    });
    if (!flags_on_map || !triggers_on_map || !spots_on_map || !targets_on_map || tables.roads == nullptr) {
        return flags_on_map && triggers_on_map && spots_on_map && targets_on_map;
    }
    if (tables.flags == nullptr) {
        return tables.roads->GetCount() == 0;
    }
    const ROAD_TABLE& roads = *tables.roads;
    for (uint32_t index = 0; index < roads.GetCapacity(); ++index) {
        const auto road = static_cast<uint16_t>(index);
        if (roads.IsUsed(road) &&
            !RoadRunsFromFlagToFlag(*tables.flags, *roads.GetRecord(road), roads.GetSteps(road), width, height)) {
            return false;
        }
    }
    return true;
}

namespace {

// A flag code names a flag in use standing on the node; a building code
// names a building in use whose flag, in use, stands south-east of the node.
bool ObjectNamesRecordHere(const WORLD_POINTERS& tables, uint16_t code, uint16_t x, uint16_t y, uint16_t width,
                           uint16_t height)
{
    const uint16_t kind = code & map_object::CLASS_MASK;
    const auto index = static_cast<uint16_t>(code & map_object::INDEX_MASK);
    const auto flag_stands_at = [&](uint16_t flag, uint16_t fx, uint16_t fy) {
        if (tables.flags == nullptr || !tables.flags->IsUsed(flag))
            return false;
        const FLAG& record = *tables.flags->GetRecord(flag);
        return record.x == fx && record.y == fy;
    };
    if (kind == map_object::FLAG)
        return flag_stands_at(index, x, y);
    if (kind != map_object::BUILDING)
        return true;
    if (tables.buildings == nullptr || !tables.buildings->IsInUse(index))
        return false;
    MAPPOS flag_node(x, y, width, height);
    flag_node.Step(DIR_FLAG_OF_BUILDING);
    return flag_stands_at(tables.buildings->GetRecord(index)->flag, static_cast<uint16_t>(flag_node.x),
                          static_cast<uint16_t>(flag_node.y));
}

}  // namespace

bool MapObjectsNameRecords(const WORLD_POINTERS& tables, uint16_t width, uint16_t height)
{
    for (uint16_t y = 0; y < height; ++y) {
        for (uint16_t x = 0; x < width; ++x) {
            const uint16_t code = GetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y));
            if (!ObjectNamesRecordHere(tables, code, x, y, width, height))
                return false;
        }
    }
    return true;
}
