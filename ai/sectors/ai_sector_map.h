// The computer players' statistics of the map: one 21-byte record per
// 8 x 8-node sector, all computed when the map is made and four refreshed
// per world step, so that planners judge land, wood, rock, water and ore
// without looking at nodes.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/sectors/sector_inputs.h"

namespace engine {
class FILE;
}

#pragma pack(push, 1)
/// The statistics of one sector. A share is qualifying nodes x 100 / 64.
struct AI_SECTOR_RECORD {
    uint16_t flags;                  // 0: AI_SECTOR_FLAG bits
    uint8_t rock_total;              // 2: rock amounts, 250 at most
    uint8_t tree_share;              // 3: grown trees of the counted species
    uint8_t ground_water_share;      // 4: open land with water in the ground
    uint8_t ore_kind_1;              // 5: halved ore sums on mountains (250 when above 250)
    uint8_t ore_kind_0;              // 6
    uint8_t ore_kind_2;              // 7
    uint8_t ore_kind_3;              // 8
    uint8_t fish_total;              // 9: fish in navigable water, 250 at most
    uint8_t small_site_share;        // 10: build quality 2, 3 or 4
    uint8_t medium_site_share;       // 11: 3 or 4
    uint8_t large_site_share;        // 12: 4
    uint8_t mine_site_share;         // 13: 5
    uint8_t plantable_share;         // 14: build-quality bit 0x08 clear
    uint16_t meadow_share;           // 15: terrain property 0x4000
    uint16_t water_share;            // 17: property 0x40
    uint16_t mountain_share;         // 19: property 0x100
};
#pragma pack(pop)
static_assert(sizeof(AI_SECTOR_RECORD) == 21);

enum AI_SECTOR_FLAG : uint16_t {
    sector_has_land = 0x01,  // some node has walkable land around it
    sector_dry = 0x02,       // no node touches water
    sector_wet = 0x04,       // some node touches water
    sector_no_land = 0x08,   // no node has walkable land
};

class AI_SECTOR_MAP {
public:
    static constexpr int32_t sector_nodes = 64;
    static constexpr int sector_side = 8;
    static constexpr uint32_t header_bytes = 24;

    /// The sectors of the published map, every one computed; becomes the
    /// current sector map.
    AI_SECTOR_MAP();
    /// Clears the current sector map when it is this one.
    ~AI_SECTOR_MAP();
    AI_SECTOR_MAP(const AI_SECTOR_MAP&) = delete;
    AI_SECTOR_MAP& operator=(const AI_SECTOR_MAP&) = delete;

    /// Recomputes every sector, rows in order, columns in order.
    void RebuildAll();
    /// Advances the refresh cursor four times (column first, then row, both
    /// wrapping) and recomputes the sector at each place.
    void Refresh();
    /// Recomputes one record from its 64 nodes; a sector whose nodes are
    /// as they were when its record was last computed keeps the record.
    void RefreshSector(int32_t column, int32_t row);

    /// The record; the sector must lie on the map.
    const AI_SECTOR_RECORD& GetRecord(int32_t column, int32_t row) const;
    /// The record of column and row taken modulo the dimensions.
    const AI_SECTOR_RECORD& GetRecordWrapped(int32_t column, int32_t row) const;
    /// The sector's centre node (8c + 4, 8r + 4).
    static void CentreNode(int32_t column, int32_t row, uint16_t& x, uint16_t& y);
    /// The owner of the centre node, 7 for none.
    static uint8_t CentreOwner(int32_t column, int32_t row);
    /// Moves a planner's cursor one sector on, as Refresh moves its own.
    void Advance(int32_t& column, int32_t& row) const;

    /// The 24-byte header (six 32-bit values), then the records.
    void Save(engine::FILE& stream) const;
    /// Replaces dimensions, cursor and records by the stream's. The grid
    /// must be the published map's and the cursor among its sectors; a
    /// damaged stream throws the file error and changes nothing.
    void Load(engine::FILE& stream);

    int32_t Columns() const { return columns_; }
    int32_t Rows() const { return rows_; }
    int32_t Count() const { return count_; }
    int32_t CursorColumn() const { return cursor_column_; }
    int32_t CursorRow() const { return cursor_row_; }

private:
    /// Every sector's record is taken as not computed from the map.
    void ForgetInputs();
    /// The record of the sector's 64 nodes as the map stands.
    static AI_SECTOR_RECORD ComputeRecord(int32_t column, int32_t row);

    int32_t columns_ = 0;
    int32_t rows_ = 0;
    int32_t count_ = 0;
    int32_t nodes_ = sector_nodes;
    int32_t cursor_column_ = 0;
    int32_t cursor_row_ = 0;
    std::vector<AI_SECTOR_RECORD> records_;
    // Per sector, the map bytes its record was computed from; not saved: a
    // loaded record is recomputed at its first refresh.
    std::vector<SECTOR_INPUTS> inputs_;
    std::vector<bool> inputs_known_;
};

// The sector map of the running game; null when there is none.
extern AI_SECTOR_MAP* CURRENT_SECTOR_MAP;
