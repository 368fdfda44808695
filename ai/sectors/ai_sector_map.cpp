// The sector statistics of the computer players: computed from the map's
// layers and queries, refreshed four sectors a world step, saved with them.
#include "ai/sectors/ai_sector_map.h"

#include <cstring>

#include "engine/core/stream_io.h"
#include "engine/gfx/map_layers.h"
#include "world/data_layout.h"
#include "world/map/map_object_type.h"
#include "world/map/map_objects.h"
#include "world/map/map_pos.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"
#include "world/territory/node_territory.h"

// Not an owner: the constructor points it at the newest map, and the destructor clears it only if
// it still points at the map being destroyed.
AI_SECTOR_MAP* CURRENT_SECTOR_MAP = nullptr;

namespace {

constexpr int SECTORS_PER_REFRESH = 4;
// Keeps capped sums within the records' one-byte fields; 64 nodes of amount 7 could reach 448.
constexpr int32_t MAX_TOTAL = 250;
constexpr uint16_t NO_ROCK = 0xFFFF;
constexpr uint16_t NO_TREE = 0xFFFF;
constexpr int RESOURCE_KINDS = 4;
constexpr uint8_t RESOURCE_KIND_SHIFT = 3;
// Two bits give kinds 0 to 3, so a kind always fits an array of RESOURCE_KINDS. A byte of 0x17 is
// kind 2, amount 7.
constexpr uint8_t RESOURCE_KIND_MASK = 0x18;
constexpr uint8_t RESOURCE_AMOUNT_MASK = 0x07;

// Terrain property bits of a node.
constexpr uint32_t PROP_WATER = 0x40;          // all triangles navigable water
constexpr uint32_t PROP_TOUCHES_WATER = 0xC0;  // some triangle is
constexpr uint32_t PROP_MOUNTAIN = 0x100;
constexpr uint32_t PROP_STEPPE = 0x1000;
constexpr uint32_t PROP_MEADOW = 0x4000;
constexpr uint32_t PROP_WALKABLE_LAND = 0x3F300;

uint8_t Share(int32_t nodes)
{
    // Multiplies before dividing and drops the fraction: 5 nodes give 500 / 64 = 7, all 64 give
    // 100.
    return static_cast<uint8_t>(nodes * 100 / AI_SECTOR_MAP::sector_nodes);
}

uint8_t Capped(int32_t total)
{
    return static_cast<uint8_t>(total > MAX_TOTAL ? MAX_TOTAL : total);
}

// Ore on a mountain: a sum up to 250 is halved, a larger one gives 250.
uint8_t OreValue(int32_t sum)
{
    // 250 gives 125 but 251 gives 250, so no result lies between 126 and 249.
    return static_cast<uint8_t>(sum > MAX_TOTAL ? MAX_TOTAL : sum / 2);
}

}  // namespace

AI_SECTOR_MAP::AI_SECTOR_MAP()
{
    // Nodes beyond the last whole sector are left out: a width of 20 gives 2 columns.
    columns_ = MAP_SIZE.width >> 3;
    rows_ = MAP_SIZE.height / sector_side;
    count_ = columns_ * rows_;
    records_.assign(static_cast<size_t>(count_), AI_SECTOR_RECORD{});
    // Must come before RebuildAll: it sizes the two input arrays that RefreshSector indexes and
    // marks every sector unknown, so each is really computed.
    ForgetInputs();
    RebuildAll();
    CURRENT_SECTOR_MAP = this;
}

AI_SECTOR_MAP::~AI_SECTOR_MAP()
{
    if (CURRENT_SECTOR_MAP == this)
        CURRENT_SECTOR_MAP = nullptr;
}

// Goes through RefreshSector, so a sector whose inputs are known and unchanged is skipped; only
// after ForgetInputs is each one computed anew.
void AI_SECTOR_MAP::RebuildAll()
{
    for (int32_t row = 0; row < rows_; ++row) {
        for (int32_t column = 0; column < columns_; ++column)
            RefreshSector(column, row);
    }
}

void AI_SECTOR_MAP::Advance(int32_t& column, int32_t& row) const
{
    if (++column >= columns_) {
        column = 0;
        if (++row >= rows_)
            row = 0;
    }
}

void AI_SECTOR_MAP::Refresh()
{
    // A map narrower or lower than one sector has none to refresh.
    if (count_ == 0)
        return;
    for (int i = 0; i < SECTORS_PER_REFRESH; ++i) {
        // Moves first, so the cursor names the sector refreshed last. From (0, 0) on an 8 x 8 grid
        // the first call covers columns 1 to 4, and 16 calls return to (0, 0).
        Advance(cursor_column_, cursor_row_);
        RefreshSector(cursor_column_, cursor_row_);
    }
}

void AI_SECTOR_MAP::ForgetInputs()
{
    inputs_.resize(static_cast<size_t>(count_));
    inputs_known_.assign(static_cast<size_t>(count_), false);
}

void AI_SECTOR_MAP::RefreshSector(int32_t column, int32_t row)
{
    const auto sector = static_cast<size_t>(row * columns_ + column);
    SECTOR_INPUTS inputs;
    inputs.Gather(column, row);
    // The skip is right only while SECTOR_INPUTS covers whatever ComputeRecord reads from the map.
    // A new map query there needs its bytes gathered too, or changes to them go unnoticed.
    if (inputs_known_[sector] && inputs.SameAs(inputs_[sector]))
        return;
    inputs_[sector] = inputs;
    inputs_known_[sector] = true;
    records_[sector] = ComputeRecord(column, row);
}

AI_SECTOR_RECORD AI_SECTOR_MAP::ComputeRecord(int32_t column, int32_t row)
{
    // Start value 0x0A, for a sector with neither land nor water. One qualifying node swaps a flag
    // for its opposite, and nothing swaps it back.
    uint16_t flags = sector_dry | sector_no_land;
    int32_t small = 0, medium = 0, large = 0, mine = 0, plantable = 0;
    int32_t rocks = 0, trees = 0, ground_water = 0, fish = 0;
    int32_t meadow = 0, water = 0, mountain = 0;
    int32_t ore[RESOURCE_KINDS] = {};
    // Four sectors every world step: the node's own bytes are read once
    // through its index; only the terrain and the object's kind need the
    // map's queries.
    const uint8_t* const quality_layer = MapLayerBase(MapLayer::BuildQuality);
    const uint8_t* const resource_layer = MapLayerBase(MapLayer::Resources);
    const uint8_t* const object_high_layer = MapLayerBase(MapLayer::ObjectHigh);
    ForEachMapNode(column * sector_side, row * sector_side, sector_side, sector_side,
                   [&](int16_t x, int16_t y, uint32_t node) {
        const uint32_t props = GetNodeTerrainProps(x, y);
        if ((props & PROP_WALKABLE_LAND) != 0)
            flags = static_cast<uint16_t>((flags | sector_has_land) & ~sector_no_land);
        const uint8_t quality = quality_layer[node];
        // The cases fall through so that a larger site counts for the smaller sizes too: 4 nodes
        // of level 4, 6 of level 3 and 10 of level 2 give large 4, medium 10, small 20. Level 5
        // counts only as a mine.
        switch (quality & build_quality::LEVEL_MASK) {
        case 4:
            ++large;
            [[fallthrough]];
        case 3:
            ++medium;
            [[fallthrough]];
        case 2:
            ++small;
            break;
        case 5:
            ++mine;
            break;
        default:
            break;
        }
        if ((quality & build_quality::NO_PLANTING) == 0)
            ++plantable;
        // Rocks and trees are landscape objects, whose codes all lie at the
        // top of the range: the high byte tells when there is none.
        if (IsLandscapeObject(static_cast<uint16_t>(object_high_layer[node] << 8))) {
            // The sentinel is tested before adding, or a node without rock would add 65535.
            if (const uint16_t rock = GetRockAmount(x, y); rock != NO_ROCK)
                rocks += rock;
            if (const uint16_t tree = GetGrownTreeKind(x, y);
                tree != NO_TREE && data_layout::TREE_SPECIES[tree].may_fell != 0)
                ++trees;
        }
        const uint8_t resources = resource_layer[node];
        const int kind = (resources & RESOURCE_KIND_MASK) >> RESOURCE_KIND_SHIFT;
        const int amount = resources & RESOURCE_AMOUNT_MASK;
        // The first matching terrain takes the node, so a mountain node never adds to ground water
        // or fish. Ore and fish sum amounts, while ground water counts nodes: amounts 3 and 7 of
        // kind 0 under meadow add 2, not 10.
        if ((props & PROP_MOUNTAIN) != 0)
            ore[kind] += amount;
        else if ((props & (PROP_MEADOW | PROP_STEPPE)) != 0)
            ground_water += (kind == 0 && amount > 0) ? 1 : 0;
        else if ((props & PROP_WATER) != 0 && kind == 0)
            fish += amount;
        meadow += (props & PROP_MEADOW) != 0 ? 1 : 0;
        mountain += (props & PROP_MOUNTAIN) != 0 ? 1 : 0;
        water += (props & PROP_WATER) != 0 ? 1 : 0;
        if ((props & PROP_TOUCHES_WATER) != 0)
            flags = static_cast<uint16_t>((flags | sector_wet) & ~sector_dry);
    });
    AI_SECTOR_RECORD record{};
    record.flags = flags;
    record.rock_total = Capped(rocks);
    record.tree_share = Share(trees);
    record.ground_water_share = Share(ground_water);
    record.ore_kind_1 = OreValue(ore[1]);
    record.ore_kind_0 = OreValue(ore[0]);
    record.ore_kind_2 = OreValue(ore[2]);
    record.ore_kind_3 = OreValue(ore[3]);
    record.fish_total = Capped(fish);
    record.small_site_share = Share(small);
    record.medium_site_share = Share(medium);
    record.large_site_share = Share(large);
    record.mine_site_share = Share(mine);
    record.plantable_share = Share(plantable);
    record.meadow_share = Share(meadow);
    record.water_share = Share(water);
    record.mountain_share = Share(mountain);
    return record;
}

const AI_SECTOR_RECORD& AI_SECTOR_MAP::GetRecord(int32_t column, int32_t row) const
{
    return records_[static_cast<size_t>(row * columns_ + column)];
}

const AI_SECTOR_RECORD& AI_SECTOR_MAP::GetRecordWrapped(int32_t column, int32_t row) const
{
    // The % operator keeps the sign of the dividend, so negative remainders are shifted up: with 8
    // columns, -1 becomes 7 and -8 becomes 0. The grid must have a sector, since both sizes are
    // divisors.
    column %= columns_;
    row %= rows_;
    return GetRecord(column < 0 ? column + columns_ : column, row < 0 ? row + rows_ : row);
}

void AI_SECTOR_MAP::CentreNode(int32_t column, int32_t row, uint16_t& x, uint16_t& y)
{
    x = static_cast<uint16_t>(column * sector_side + sector_side / 2);
    y = static_cast<uint16_t>(row * sector_side + sector_side / 2);
}

uint8_t AI_SECTOR_MAP::CentreOwner(int32_t column, int32_t row)
{
    uint16_t x = 0, y = 0;
    CentreNode(column, row, x, y);
    return GetNodeOwner(x, y);
}

void AI_SECTOR_MAP::Save(engine::FILE& stream) const
{
    for (const int32_t value : {columns_, rows_, count_, nodes_, cursor_column_, cursor_row_})
        WriteU32(stream, static_cast<uint32_t>(value));
    // Records go out as raw memory, so the packed 21-byte layout is also the layout in the stream.
    if (count_ != 0)
        stream.Write(records_.data(), records_.size() * sizeof(AI_SECTOR_RECORD));
}

void AI_SECTOR_MAP::Load(engine::FILE& stream)
{
    int32_t header[6];
    for (int32_t& value : header)
        value = static_cast<int32_t>(ReadU32(stream));
    const auto [columns, rows, count, nodes, cursor_column, cursor_row] = header;
    // The grid must be the map's (the planners read the sectors of the
    // whole map, and the queries the nodes of each), the count must be the
    // grid's, and the cursor must stand on a sector.
    const bool sound = columns == (MAP_SIZE.width >> 3) && rows == MAP_SIZE.height / sector_side &&
                       count == columns * rows && nodes == sector_nodes &&
                       ((count == 0 && cursor_column == 0 && cursor_row == 0) ||
                        (cursor_column >= 0 && cursor_column < columns && cursor_row >= 0 && cursor_row < rows));
    if (!sound)
        ThrowBadData(stream);
    RequireRemaining(stream, static_cast<uint64_t>(count), sizeof(AI_SECTOR_RECORD));
    std::vector<AI_SECTOR_RECORD> records(static_cast<size_t>(count));
    if (count != 0)
        stream.ReadExact(records.data(), records.size() * sizeof(AI_SECTOR_RECORD));
    // Members change only after the last read, so a failed read above leaves the map as it was.
    columns_ = columns;
    rows_ = rows;
    count_ = count;
    nodes_ = nodes;
    cursor_column_ = cursor_column;
    cursor_row_ = cursor_row;
    records_ = std::move(records);
    // Needs the new count_. It also makes the next refresh of a sector compute its record, even if
    // the map's bytes equal those gathered before the load.
    ForgetInputs();
}
