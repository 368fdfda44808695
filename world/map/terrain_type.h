// Terrain types and classes, node property bits and the build-quality byte.
#pragma once

#include <cstdint>

inline constexpr int TERRAIN_TYPE_COUNT = 23;
inline constexpr int TERRAIN_CLASS_COUNT = 14;
// Bits of a triangle's terrain byte.
inline constexpr uint8_t TERRAIN_TYPE_MASK = 0x3F;
inline constexpr uint8_t TERRAIN_B_HARBOUR_SITE = 0x40;   // triangle B byte
inline constexpr uint8_t TERRAIN_B_MARKER = 0x80;         // triangle B byte, never set by the game
inline constexpr uint8_t TERRAIN_A_ROAD_ON_MOUNTAIN = 0x40;  // triangle A byte
inline constexpr uint8_t TERRAIN_A_BORDER = 0x80;         // triangle A byte: territory border

// Terrain classes with a fixed role in the rules.
inline constexpr uint8_t TERRAIN_CLASS_WATER = 7;
// Class given to terrain types beyond the table (damaged maps): it closes
// the node, so nothing may stand, walk or sail there.
inline constexpr uint8_t TERRAIN_CLASS_UNKNOWN = 13;

// Node property bits: OR of the six triangles' any-masks with the AND of
// their all-masks.
namespace terrain_props {
inline constexpr uint32_t ALL_CLASS_5 = 0x10;
inline constexpr uint32_t SOME_CLASS_5 = 0x20;
inline constexpr uint32_t ALL_WATER = 0x40;
inline constexpr uint32_t SOME_WATER = 0x80;
inline constexpr uint32_t ALL_MOUNTAIN = 0x100;
inline constexpr uint32_t SOME_MOUNTAIN = 0x200;
inline constexpr uint32_t ALL_CLASS_4 = 0x400;
inline constexpr uint32_t SOME_CLASS_4 = 0x800;
inline constexpr uint32_t ALL_CLASS_6 = 0x1000;
inline constexpr uint32_t SOME_CLASS_6 = 0x2000;
inline constexpr uint32_t ALL_BUILDING_LAND = 0x4000;
inline constexpr uint32_t SOME_BUILDING_LAND = 0x8000;
inline constexpr uint32_t ALL_CLASS_9 = 0x10000;
inline constexpr uint32_t SOME_CLASS_9 = 0x20000;
inline constexpr uint32_t ALL_CLASS_11 = 0x40000;
inline constexpr uint32_t SOME_CLASS_11 = 0x80000;
inline constexpr uint32_t ALL_MEADOW = 0x100000;   // all classes 0, 1 or 10
inline constexpr uint32_t SOME_CLASS_13 = 0x200000;
// A node with any of these belongs to a land region.
inline constexpr uint32_t LAND = ALL_MOUNTAIN | SOME_MOUNTAIN | ALL_CLASS_6 | SOME_CLASS_6 | ALL_BUILDING_LAND |
                                 SOME_BUILDING_LAND | ALL_CLASS_9 | SOME_CLASS_9;
}  // namespace terrain_props

// Build-quality byte (layer 8).
namespace build_quality {
inline constexpr uint8_t LEVEL_MASK = 0x07;
inline constexpr uint8_t NO_PLANTING = 0x08;
inline constexpr uint8_t NOT_PASSABLE = 0x10;
inline constexpr uint8_t NO_FLAG = 0x20;
inline constexpr uint8_t NO_ROAD = 0x40;
inline constexpr uint8_t LARGE_FOOTPRINT = 0x80;
inline constexpr uint8_t ALL_PROHIBITIONS = NO_PLANTING | NOT_PASSABLE | NO_FLAG | NO_ROAD;

inline constexpr uint8_t LEVEL_NOTHING = 0;
inline constexpr uint8_t LEVEL_FLAG = 1;
inline constexpr uint8_t LEVEL_SMALL = 2;
inline constexpr uint8_t LEVEL_MEDIUM = 3;
inline constexpr uint8_t LEVEL_LARGE = 4;
inline constexpr uint8_t LEVEL_MINE = 5;
}  // namespace build_quality

// Building size classes that the build-quality levels serve.
enum class BuildingSize : uint8_t { Small = 1, Medium = 2, Mine = 3, Large = 4 };
