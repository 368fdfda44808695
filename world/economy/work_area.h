// The areas around a building (or a figure's node) in which its worker looks
// for work: a node test, a radius, and how many hits the search collects
// before it picks one of them at random.
#pragma once

#include <cstdint>

/// What a node test may need besides the node.
struct WORK_AREA_QUERY {
    uint8_t player = 0;  // the player whose unseen land is searched
    uint8_t region = 0;  // the region a ship searches in
};

struct WORK_AREA {
    bool (*test)(int16_t x, int16_t y, const WORK_AREA_QUERY& query);
    bool centre_first;  // the centre node is tested first
    uint8_t radius;
    uint8_t max_hits;   // the search stops at this many hits
    bool same_region;   // only nodes of the centre's region
};

namespace work_area {
inline constexpr int count = 18;
inline constexpr uint8_t fish = 0;
inline constexpr uint8_t harvest = 1;
inline constexpr uint8_t sowing = 2;
inline constexpr uint8_t sign = 3;
inline constexpr uint8_t unseen = 4;
inline constexpr uint8_t tree = 5;
inline constexpr uint8_t planting = 6;
inline constexpr uint8_t rock = 7;
inline constexpr uint8_t game_here = 8;
inline constexpr uint8_t game = 9;
inline constexpr uint8_t enemy_military = 10;
inline constexpr uint8_t water_source = 11;
inline constexpr uint8_t first_mine = 12;  // entries 12-15 by mine type 18-21
inline constexpr uint8_t shore = 16;
inline constexpr uint8_t ship_region = 17;
inline constexpr uint8_t max_hits = 20;    // the largest maximum of the table
}  // namespace work_area

extern const WORK_AREA WORK_AREAS[work_area::count];

// The node tests of the table.
bool IsFishNode(int16_t x, int16_t y, const WORK_AREA_QUERY& query);
bool IsRipeField(int16_t x, int16_t y, const WORK_AREA_QUERY& query);
bool IsPlantable(int16_t x, int16_t y, const WORK_AREA_QUERY& query);
bool IsSignSpot(int16_t x, int16_t y, const WORK_AREA_QUERY& query);
bool IsUnseenNode(int16_t x, int16_t y, const WORK_AREA_QUERY& query);
bool IsFellableTree(int16_t x, int16_t y, const WORK_AREA_QUERY& query);
bool IsRockNode(int16_t x, int16_t y, const WORK_AREA_QUERY& query);
bool HasUnhuntedGame(int16_t x, int16_t y, const WORK_AREA_QUERY& query);
bool HasMannedMilitaryBuilding(int16_t x, int16_t y, const WORK_AREA_QUERY& query);
bool HasWaterResource(int16_t x, int16_t y, const WORK_AREA_QUERY& query);
bool HasGoldResource(int16_t x, int16_t y, const WORK_AREA_QUERY& query);
bool HasIronResource(int16_t x, int16_t y, const WORK_AREA_QUERY& query);
bool HasCoalResource(int16_t x, int16_t y, const WORK_AREA_QUERY& query);
bool HasGraniteResource(int16_t x, int16_t y, const WORK_AREA_QUERY& query);
bool IsShoreNode(int16_t x, int16_t y, const WORK_AREA_QUERY& query);
bool IsFreeShipRegionNode(int16_t x, int16_t y, const WORK_AREA_QUERY& query);

/** Searches the entry's area around the node in MAP_CURSOR: the centre
 *  first when the entry says so, then ring by ring outwards, collecting hits
 *  up to the entry's maximum; one of them, drawn on WORLD_RANDOM, is left in
 *  MAP_CURSOR. False (MAP_CURSOR unchanged) when nothing passed. */
bool SearchWorkArea(uint8_t entry, const WORK_AREA_QUERY& query = {});
/** Searches the geologist's area (entry 3) around (x, y). */
bool SearchWorkAreaAt(int16_t x, int16_t y);
/** Searches the land around (x, y) that the player has not seen (entry 4). */
bool SearchUnseenArea(int16_t x, int16_t y, uint8_t player);
