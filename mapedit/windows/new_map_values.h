// What the new-map window will create a world with, and how its buttons
// step it: sizes 32 to 256 in steps of 16, climates 0, 1, 2 in a cycle,
// base terrains 0 to 15 in a cycle.
#pragma once

#include <cstdint>

enum NEW_MAP_COMMAND : uint16_t {
    new_map_wider = 12803,
    new_map_narrower = 12804,
    new_map_taller = 12805,
    new_map_shorter = 12806,
    new_map_create = 12807,
    new_map_next_climate = 12808,
    new_map_previous_terrain = 12825,
    new_map_next_terrain = 12826,
};

/// The base terrain a new-map window starts with (water).
constexpr uint16_t kNewMapStartTerrain = 14;

struct NEW_MAP_VALUES {
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t climate = 0;
    uint16_t base_terrain = kNewMapStartTerrain;

    /// Applies a stepping command; false for any other command.
    bool Step(uint16_t command);
    /// The icon number of the base terrain in the climate.
    int TerrainPicture() const;
    /// The text id naming the climate.
    int32_t ClimateText() const { return 33 + climate; }
};
