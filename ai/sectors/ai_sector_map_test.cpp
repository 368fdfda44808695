#include "ai/sectors/ai_sector_map.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/core/file_error.h"
#include "engine/core/memory_stream.h"
#include "engine/gfx/map_layers.h"
#include "world/map/map_objects.h"
#include "world/map/map_pos.h"
#include "world/world_test_support.h"

namespace {

constexpr uint8_t MOUNTAIN = 1;  // terrain class 2
constexpr uint8_t BARREN = 3;    // class 5: neither walkable land nor water
constexpr uint8_t WATER = 5;     // class 7
constexpr uint8_t MEADOW = 6;    // class 8

class AI_SECTOR_MAP_TEST : public WORLD_TEST {
protected:
    void TearDown() override
    {
        SetMapSize(0, 0);
        WORLD_TEST::TearDown();
    }

    void MakeMap(uint16_t side, uint8_t terrain)
    {
        MakeLandscape(side, side);
        SetMapSize(side, side);
        Paint(terrain);
    }

    void Paint(uint8_t terrain) const
    {
        for (int16_t y = 0; y < static_cast<int16_t>(MAP_SIZE.height); ++y) {
            for (int16_t x = 0; x < static_cast<int16_t>(MAP_SIZE.width); ++x) {
                SetTerrainA(x, y, terrain);
                SetTerrainB(x, y, terrain);
                SetBuildQuality(x, y, 1);
                SetNodeResources(x, y, 0);
            }
        }
    }

    // Calls set(i, x, y) for the 64 nodes of sector (1, 1), i counting rows
    // of the sector outer and columns inner.
    static void ForSectorNodes(const std::function<void(int, int16_t, int16_t)>& set)
    {
        for (int i = 0; i < AI_SECTOR_MAP::sector_nodes; ++i)
            set(i, static_cast<int16_t>(8 + i % 8), static_cast<int16_t>(8 + i / 8));
    }
};

TEST_F(AI_SECTOR_MAP_TEST, ASectorOfMeadowGivesTheRecordOfItsNodes)
{
    MakeMap(16, MEADOW);
    ForSectorNodes([](int i, int16_t x, int16_t y) {
        if (i >= 40 && i <= 42)
            SetRockAt(x, y, 0, 5 + (i - 40));  // 5 + 6 + 7 stones
        if (i >= 50 && i <= 54)
            PlantTree(x, y, 0, true);  // a species the statistics count
        if (i == 55 || i == 56)
            PlantTree(x, y, 5, true);  // one they do not
        if (i == 57)
            PlantTree(x, y, 0, false);  // a seedling
        // Water in the ground under 16 nodes; ore under meadow counts for
        // nothing.
        SetNodeResources(x, y, static_cast<uint8_t>(i < 16 ? 3 : i < 20 ? 0x08 | 7 : 0));
        uint8_t level = 1;
        if (i < 10)
            level = 2;
        else if (i < 16)
            level = 3;
        else if (i < 20)
            level = 4;
        else if (i < 23)
            level = 5;
        SetBuildQuality(x, y, static_cast<uint8_t>(level | (i >= 30 ? 0x08 : 0)));
    });
    AI_SECTOR_MAP map;
    const uint8_t expected[21] = {
        0x03, 0x00,  // walkable land, no water
        18,          // rocks
        7,           // 5 counted trees of 64
        25,          // 16 nodes with ground water
        0,    0,    0, 0, 0,
        31,  // 20 small sites
        15,  // 10 medium
        6,   // 4 large
        4,   // 3 mines
        46,  // 30 plantable
        100,  0,    0, 0, 0, 0,
    };
    EXPECT_EQ(std::memcmp(&map.GetRecord(1, 1), expected, sizeof expected), 0);
    EXPECT_EQ(map.GetRecord(0, 0).small_site_share, 0);
    EXPECT_EQ(+map.GetRecord(0, 0).meadow_share, 100);
    EXPECT_EQ(CURRENT_SECTOR_MAP, &map);
}

TEST_F(AI_SECTOR_MAP_TEST, OreOnAMountainIsHalvedUpTo250AndCappedBeyond)
{
    MakeMap(16, MOUNTAIN);
    ForSectorNodes([](int i, int16_t x, int16_t y) {
        uint8_t resource = 0;
        if (i < 35)
            resource = 0x10 | 7;  // kind 2: 35 x 7 + 5 = 250
        else if (i == 35)
            resource = 0x10 | 5;
        else
            resource = 0x18 | 7;  // kind 3: 28 x 7 = 196
        SetNodeResources(x, y, resource);
    });
    AI_SECTOR_MAP map;
    const AI_SECTOR_RECORD& record = map.GetRecord(1, 1);
    EXPECT_EQ(record.ore_kind_2, 125);
    EXPECT_EQ(record.ore_kind_3, 98);
    EXPECT_EQ(+record.mountain_share, 100);
    EXPECT_EQ(+record.flags, sector_has_land | sector_dry);

    ForSectorNodes([](int i, int16_t x, int16_t y) {
        uint8_t resource = 0;
        if (i < 35)
            resource = 0x08 | 7;  // kind 1: 35 x 7 + 6 = 251
        else if (i == 35)
            resource = 0x08 | 6;
        else if (i < 45)
            resource = 1;  // kind 0: 9
        SetNodeResources(x, y, resource);
    });
    map.RefreshSector(1, 1);
    EXPECT_EQ(map.GetRecord(1, 1).ore_kind_1, 250);
    EXPECT_EQ(map.GetRecord(1, 1).ore_kind_0, 4);
    EXPECT_EQ(map.GetRecord(1, 1).ore_kind_2, 0);
}

TEST_F(AI_SECTOR_MAP_TEST, FishInWaterAreCappedAt250AndWaterMarksTheSectorWet)
{
    MakeMap(16, WATER);
    ForSectorNodes([](int i, int16_t x, int16_t y) {
        SetNodeResources(x, y, static_cast<uint8_t>(i < 40 ? 7 : 0x08 | 7));
    });
    AI_SECTOR_MAP map;
    const AI_SECTOR_RECORD& record = map.GetRecord(1, 1);
    EXPECT_EQ(record.fish_total, 250);
    EXPECT_EQ(+record.water_share, 100);
    EXPECT_EQ(record.ore_kind_1, 0);
    EXPECT_EQ(+record.flags, sector_wet | sector_no_land);
}

TEST_F(AI_SECTOR_MAP_TEST, ASectorWithNeitherLandNorWaterKeepsItsStartFlags)
{
    MakeMap(16, BARREN);
    AI_SECTOR_MAP map;
    EXPECT_EQ(+map.GetRecord(1, 1).flags, 0x0A);
    EXPECT_EQ(+map.GetRecord(1, 1).meadow_share + map.GetRecord(1, 1).water_share, 0);
}

TEST_F(AI_SECTOR_MAP_TEST, EachRefreshRecomputesTheNextFourSectorsRowByRowWithWrap)
{
    MakeMap(64, MEADOW);
    AI_SECTOR_MAP map;
    ASSERT_EQ(map.Columns(), 8);
    ASSERT_EQ(map.Rows(), 8);
    Paint(WATER);
    map.Refresh();
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(+map.GetRecord(column, 0).water_share, column >= 1 && column <= 4 ? 100 : 0) << column;
    EXPECT_EQ(map.CursorColumn(), 4);
    EXPECT_EQ(map.CursorRow(), 0);
    for (int step = 1; step < 16; ++step)
        map.Refresh();
    EXPECT_EQ(map.CursorColumn(), 0);
    EXPECT_EQ(map.CursorRow(), 0);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column)
            EXPECT_EQ(+map.GetRecordWrapped(column + 8, row - 8).water_share, 100);
    }
}

// A refresh keeps a record only while every byte it is made from is as it
// was: each case changes one such byte of a sector of a meadow map, the
// terrain ones on the triangles just outside the sector that its border
// nodes touch (west column, north row, and one column east on odd rows),
// across the map's seams too.
TEST_F(AI_SECTOR_MAP_TEST, ARefreshRecomputesASectorWhenAnyByteItIsMadeFromChanged)
{
    struct CASE {
        const char* change;
        int32_t column;
        int32_t row;
        void (*apply)();
    };
    const CASE cases[] = {
        {"build quality", 1, 1, [] { SetBuildQuality(15, 15, 4); }},
        {"resources", 1, 1, [] { SetNodeResources(8, 8, 3); }},
        {"a new rock", 1, 1, [] { SetRockAt(12, 9, 0, 4); }},
        {"the amount of a rock", 1, 1, [] { SetRockAt(10, 10, 0, 6); }},
        {"terrain A of the west neighbour", 1, 1, [] { SetTerrainA(7, 10, WATER); }},
        {"terrain B to the north-east on an even row", 1, 1, [] { SetTerrainB(8, 7, WATER); }},
        {"terrain B to the north-east on an odd row", 1, 1, [] { SetTerrainB(16, 8, WATER); }},
        {"terrain A to the north-west on an even row", 1, 1, [] { SetTerrainA(7, 7, WATER); }},
        {"terrain A of the west neighbour across the seam", 0, 1, [] { SetTerrainA(31, 10, WATER); }},
        {"terrain B to the north-east across the seam", 1, 0, [] { SetTerrainB(8, 31, WATER); }},
    };
    for (const CASE& test : cases) {
        MakeMap(32, MEADOW);
        SetRockAt(10, 10, 0, 3);
        AI_SECTOR_MAP map;
        map.RefreshSector(test.column, test.row);
        const AI_SECTOR_RECORD before = map.GetRecord(test.column, test.row);
        test.apply();
        map.RefreshSector(test.column, test.row);
        const AI_SECTOR_RECORD after = map.GetRecord(test.column, test.row);
        EXPECT_NE(std::memcmp(&before, &after, sizeof before), 0) << test.change;
        AI_SECTOR_MAP fresh;
        EXPECT_EQ(std::memcmp(&after, &fresh.GetRecord(test.column, test.row), sizeof after), 0) << test.change;
    }
}

TEST_F(AI_SECTOR_MAP_TEST, ALoadedRecordIsRecomputedAtItsFirstRefreshThoughTheMapStayedStill)
{
    MakeMap(16, WATER);
    MEMORY_STREAM out("COMPY", nullptr, 0);
    {
        AI_SECTOR_MAP water;
        water.Save(out);
    }
    const std::vector<uint8_t> saved = out.Written();
    Paint(MEADOW);
    AI_SECTOR_MAP map;
    MEMORY_STREAM in("COMPY", saved.data(), saved.size());
    map.Load(in);
    ASSERT_EQ(+map.GetRecord(1, 1).water_share, 100);
    map.RefreshSector(1, 1);
    EXPECT_EQ(+map.GetRecord(1, 1).water_share, 0);
    EXPECT_EQ(+map.GetRecord(1, 1).meadow_share, 100);
    EXPECT_EQ(+map.GetRecord(0, 1).water_share, 100) << "a sector not refreshed keeps its loaded record";
}

TEST_F(AI_SECTOR_MAP_TEST, ASavedMapLoadsByteForByteAndADamagedHeaderIsRefused)
{
    MakeMap(32, MEADOW);
    AI_SECTOR_MAP map;
    map.Refresh();
    MEMORY_STREAM out("COMPY", nullptr, 0);
    map.Save(out);
    const std::vector<uint8_t> saved = out.Written();
    ASSERT_EQ(saved.size(), 24u + 16 * 21);

    AI_SECTOR_MAP loaded;
    Paint(WATER);
    MEMORY_STREAM in("COMPY", saved.data(), saved.size());
    loaded.Load(in);
    MEMORY_STREAM again("COMPY", nullptr, 0);
    loaded.Save(again);
    EXPECT_EQ(again.Written(), saved);

    // (byte offset, 32-bit value): each makes the header contradict itself
    // or the map.
    const std::pair<int, uint32_t> damages[] = {
        {0, 5},        // columns beyond the 32-node map
        {0, 3},        // fewer columns than the map has (count to match below)
        {4, 2},        // fewer rows than the map has
        {8, 15},       // count not columns x rows
        {12, 63},      // nodes per sector
        {16, 4},       // cursor column off the grid
        {20, 0xFFFFFFFF},  // cursor row negative
    };
    for (const auto& [offset, value] : damages) {
        std::vector<uint8_t> bytes = saved;
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        // A smaller grid comes with its own count and only its records, so
        // that only its size is at odds with the map.
        if (offset <= 4 && value < 4) {
            int32_t grid[3];
            std::memcpy(grid, bytes.data(), 8);
            grid[2] = grid[0] * grid[1];
            std::memcpy(bytes.data(), grid, sizeof grid);
            bytes.resize(24 + static_cast<size_t>(grid[2]) * 21);
        }
        MEMORY_STREAM bad("SAVE\\COMPY000.DAT", bytes.data(), bytes.size());
        EXPECT_THROW(loaded.Load(bad), FILE_ERROR) << offset;
        EXPECT_EQ(loaded.Columns(), 4);
        EXPECT_EQ(loaded.CursorColumn(), map.CursorColumn());
    }
    // A grid of no sectors, with its cursor at 0, 0, on a map that has 16.
    std::vector<uint8_t> no_sectors(24, 0);
    const int32_t nodes = 64;
    std::memcpy(no_sectors.data() + 12, &nodes, sizeof nodes);
    MEMORY_STREAM empty_grid("SAVE\\COMPY000.DAT", no_sectors.data(), no_sectors.size());
    EXPECT_THROW(loaded.Load(empty_grid), FILE_ERROR);
    EXPECT_EQ(loaded.Count(), 16);

    std::vector<uint8_t> short_file(saved.begin(), saved.end() - 1);
    MEMORY_STREAM cut("COMPY", short_file.data(), short_file.size());
    EXPECT_THROW(loaded.Load(cut), FILE_ERROR);
}

}  // namespace
