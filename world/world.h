// The changing state of a running game apart from the map layers: one
// record table per kind of game object and the per-player settings, created
// for a new game or read from a save's "TRANS" stream, published for the
// rest of the game, and advanced by world steps.
#pragma once

#include <cstdint>

#include "engine/core/storable.h"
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
    const uint8_t* building_types = nullptr;  // constant table, not owned
    PLAYER_SETTINGS* settings;
    ROUTESEARCH* route_search;

private:
    void CreateTables(uint16_t flag_capacity, uint16_t road_capacity);
};

/** Registers WORLD (class 11100) with the class registry. */
void RegisterWorldClasses();
