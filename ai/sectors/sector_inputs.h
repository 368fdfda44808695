// Every map byte a sector's record is computed from. The record is a pure
// function of these bytes, so a sector whose bytes are the same as when its
// record was last computed keeps its record: most of the map lies still
// between two refreshes of a sector, and comparing the bytes costs a small
// part of reading every node again.
#pragma once

#include <cstdint>
#include <type_traits>

struct SECTOR_INPUTS {
    static constexpr int side = 8;
    // The terrain of a node's six triangles lies on the node, its west
    // neighbour and the row to the north: one row and one column more on
    // each of those sides, and one column more to the east on odd rows.
    static constexpr int terrain_rows = side + 1;
    static constexpr int terrain_columns = side + 2;

    uint8_t build_quality[side][side];
    uint8_t resources[side][side];
    uint8_t object_low[side][side];
    uint8_t object_high[side][side];
    uint8_t terrain_a[terrain_rows][terrain_columns];
    uint8_t terrain_b[terrain_rows][terrain_columns];

    /// The bytes of the sector at (column, row) on the published map.
    void Gather(int32_t column, int32_t row);
    /// Byte for byte the same.
    bool SameAs(const SECTOR_INPUTS& other) const;
};
static_assert(std::has_unique_object_representations_v<SECTOR_INPUTS>, "compared as bytes");
