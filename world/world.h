// The changing state of a running game apart from the map layers: one
// record table per kind of game object and the per-player settings, created
// for a new game or read from a save's "TRANS" stream, published for the
// rest of the game, and advanced by world steps.
#pragma once

#include <cstdint>

#include "engine/core/storable.h"
#include "world/economy/building_types.h"
#include "world/transport/road_table.h"
#include "world/world_ptrs.h"

class WORLD : public STORABLE {
public:
    /// An empty world without tables, as the class registry makes it.
    WORLD() { Init(); }
    /// A world for a new game on a map of width x height nodes (CreatePools).
    WORLD(uint16_t flag_capacity, uint16_t road_capacity, uint16_t width, uint16_t height);
    ~WORLD() override { Done(); }
    WORLD(const WORLD&) = delete;
    WORLD& operator=(const WORLD&) = delete;

    /// Sets the map size, creates every table (the flag and road tables with
    /// the given capacities), resets the statistics, the territory and the
    /// active trigger slots, publishes the tables and starts the schedule
    /// at phase 1 with the figure rotor and the ageing cursors at 0.
    void CreatePools(uint16_t flag_capacity, uint16_t road_capacity, uint16_t width, uint16_t height);
    /// Every table pointer null (the building-type table stays), then
    /// ClearGlobals; releases nothing.
    void Init() override;
    /// Deletes every table in a fixed order, then ClearGlobals.
    void Done() override;
    /// Map size 0 x 0 and every published pointer null.
    static void ClearGlobals();
    /// Publishes this world's tables in WORLD_PTRS.
    void PublishPools();

    /// Runs `steps` world steps.
    void Tick(uint16_t steps);
    /// The 240-step pass of the stores: every active player's stores
    /// recruit soldiers and get new carriers by the player's land.
    void PlayerPass();

    // Flags. Refusals return 0xFFFF and change nothing.

    /// A flag of the kind on the node (kind 2 on a busy road); a road through
    /// the node is split at it unless keep_road is set. Refused off the map,
    /// where no flag may stand, when the flag table is full, or when the road
    /// would need to be split while the road table is full.
    uint16_t PlaceFlag(uint8_t kind, uint16_t x, uint16_t y, uint16_t keep_road);
    /// Removes the flag with its roads, its wares and the figures a player
    /// sent to it, and (with destroy) its building, closing its windows when
    /// asked; nothing for a free record.
    void RemoveFlag(uint16_t flag, uint16_t destroy, uint16_t close_windows);
    /// The building at the flag's door node, 0xFFFF none; the door node is
    /// left in MAP_CURSOR.
    uint16_t GetFlagBuilding(uint16_t flag) const;
    uint8_t GetFlagOwner(uint16_t flag) const;
    bool IsFlagPoolFull() const;
    /// Object code 0x4000 + building on the flag's door node.
    void SetDoorObject(uint16_t flag, uint16_t building) const;
    /// Empties a node that holds a static map object; a node with a flag or
    /// building (or nothing) keeps its code.
    static void ClearNodeObject(uint16_t x, uint16_t y);

    // Roads. The outcome of the last creation is in ROAD_RESULT.

    /// A road of the type from flag s to flag e (0xFFFE: an open road) over
    /// `count` inner nodes, copied; the flags are linked and a carrier is
    /// requested. 0xFFFF when refused.
    uint16_t BuildRoad(uint8_t type, uint16_t s, uint16_t e, uint16_t count, const ROAD_STEP* steps);
    /// The body of BuildRoad.
    uint16_t CreateRoad(uint8_t type, uint16_t s, uint16_t e, uint16_t count, const ROAD_STEP* steps);
    /// Removes the road: its figures leave it, its request goes, the wares
    /// at its ends look for a new way and its flags are unlinked; nothing
    /// for a free record.
    void RemoveRoad(uint16_t road);
    /// The road with an inner node at (x, y), 0xFFFF none (a flag's node is
    /// no inner node).
    uint16_t FindRoadAt(uint16_t x, uint16_t y) const;
    /// The road from the flag to the neighbour flag, 0xFFFF none.
    uint16_t GetRoadTowards(uint16_t flag, uint16_t neighbour) const;
    uint8_t GetRoadOwner(uint16_t road) const;
    bool IsRoadTableFull() const;
    bool GetRoadStep(uint16_t road, uint16_t position, uint16_t& x, uint16_t& y) const;
    /// A carrier has carried a ware over the road: returns the road's open
    /// request if it has one; else counts the transport and, when that makes
    /// the road busy, requests its second carrier and returns that request;
    /// else 0.
    uint16_t CountRoadTransport(uint16_t road);

    // Buildings. Refusals return 0xFFFF.

    /// A building of type t for player p at (x, y), with its flag in
    /// direction 1 (placed when none stands there; it stays when the
    /// building table then refuses). A headquarters needs an unclaimed site,
    /// which it claims, and gets its start stock in a free or prepared-map
    /// game; any other type needs the build quality of its size. Refused
    /// off the map, for an unknown type, and for a storehouse kind when
    /// stores and storehouse sites leave no room for another store.
    uint16_t PlaceBuilding(uint16_t x, uint16_t y, uint8_t t, uint8_t p);
    /// Destroys the building at (x, y), closing its windows; 0xFFFF when
    /// none stands there, else the building.
    uint16_t DemolishBuildingAt(uint16_t x, uint16_t y);
    /// With MAP_CURSOR on a headquarters' node: when its site is unclaimed,
    /// its ten nodes go to player p (MAP_CURSOR walks over them) and count
    /// as p's land; 1, else 0 and nothing changed.
    static uint16_t ClaimHeadquartersSite(uint8_t p);

    uint16_t GetClassID() const override { return class_id_world; }
    /// Reads the "TRANS" stream. Every size, capacity and record is checked
    /// against the map that is loaded and the tables' limits; a bad stream
    /// throws the file error and leaves the world empty and every global
    /// value as it was.
    void Load(engine::FILE& stream) override;
    /// Writes the "TRANS" stream.
    void Save(engine::FILE& stream) override;

    FLAG_POOL* flags;
    ROAD_TABLE* roads;
    WARE_POOL* wares;
    FIGURE_POOL* figures;
    REQUEST_POOL* requests;
    BUILDING_POOL* buildings;
    STORE_POOL* stores;
    HARBOUR_POOL* harbours;
    TRIGGER_POOL* triggers;
    ANIMCURSOR_POOL* anim_cursors;
    GARRISON_POOL* garrisons;
    FIGHT_POOL* fights;
    SHIP_POOL* ships;
    ROUTE_POOL* routes;
    const BUILDING_TYPE* building_types = BUILDING_TYPES;  // constant table, not owned
    PLAYER_SETTINGS* settings;
    ROUTESEARCH* route_search;

private:
    void CreateTables(uint16_t flag_capacity, uint16_t road_capacity);
};

// Why the last road creation was refused, for the user interface.
enum ROAD_RESULT_CODE : uint16_t {
    road_built = 0,
    road_same_flags = 1,
    road_table_full = 2,
    road_start_taken = 3,
    road_end_taken = 4,
    road_steps_unfit = 5,  // the nodes do not run from flag to flag, or leave the map
};
extern uint16_t ROAD_RESULT;

/** Registers WORLD (class 11100) and ANIMPROGRAM (class 21111) with the
 *  class registry. */
void RegisterWorldClasses();
