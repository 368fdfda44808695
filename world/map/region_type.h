// Region ids and the stored region record.
#pragma once

#include <cstdint>

inline constexpr int REGION_COUNT = 250;
// Region-layer values that are not ids.
inline constexpr uint8_t REGION_NONE = 254;        // neither open water nor passable land
inline constexpr uint8_t REGION_UNASSIGNED = 255;  // only while the table is being built

enum class RegionKind : uint8_t { Free = 0, Land = 1, Water = 2 };

#pragma pack(push, 1)
struct REGION_RECORD {
    uint8_t kind;         // RegionKind
    uint16_t seed_x;      // node where the region was found first
    uint16_t seed_y;
    uint32_t node_count;
};
#pragma pack(pop)
static_assert(sizeof(REGION_RECORD) == 9);

inline constexpr int REGION_TABLE_BYTES = REGION_COUNT * static_cast<int>(sizeof(REGION_RECORD));
static_assert(REGION_TABLE_BYTES == 2250);
