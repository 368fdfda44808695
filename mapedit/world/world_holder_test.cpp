// The world holder: a new world's defaults, resizing, the new-world terrain
// and the hooks it calls.
#include "mapedit/world/world_holder.h"

#include <gtest/gtest.h>

#include "mapedit/world/editor_world_test_fixture.h"
#include "mapedit/world/new_world_terrain.h"
#include "world/map/region_table.h"

namespace {

using WorldHolderTest = EDITOR_WORLD_TEST;

// A holder is driven through its public calls, and the outcome is read back from the published
// layers, the header and the hook counters in calls. Constructing a holder already makes a new
// world, so the tests start from flat water and not from an empty map. NewWorld takes its size
// from the holder's size words, which is why SetMapSize has to come before it, whereas Resize sets
// those words itself.
TEST_F(WorldHolderTest, NewWorldIsFlatWaterWithThreePlayersAndNoHeadquarters)
{
    MakeHolder(EDITOR_START_MAP_SIZE, EDITOR_START_MAP_SIZE);
    EXPECT_EQ(CurrentWorldHolder(), holder.get());
    ASSERT_NE(holder->Landscape(), nullptr);
    EXPECT_TRUE(holder->Landscape()->IsPublished());
    EXPECT_EQ(MAP_LAYERS.width, 96);
    EXPECT_EQ(MAP_LAYERS.height, 96);
    EXPECT_EQ(holder->Cursor().width, 96);
    // Differing nodes are counted and compared once, so a broken layer gives one failure instead
    // of up to 96 * 96 = 9216.
    int off = 0;
    for (int16_t y = 0; y < 96; ++y)
        for (int16_t x = 0; x < 96; ++x)
            off += GetNodeHeight(x, y) != 10 || GetTerrainA(x, y) != 5 || GetTerrainB(x, y) != 5 ||
                   GetNodeShading(x, y) != GetNodeShading(0, 0);
    EXPECT_EQ(off, 0) << "every node at height 10, water, shaded alike";
    // Equal shading alone would also hold for a layer left at zero.
    EXPECT_NE(GetNodeShading(40, 40), 0) << "shading computed";
    const MAP_HEADER& h = holder->header;
    EXPECT_EQ(h.width, 96);
    EXPECT_EQ(h.height, 96);
    EXPECT_EQ(h.player_count, 3);
    EXPECT_STREQ(h.title, "Unnamed world");
    EXPECT_STREQ(h.info_text, "An island");
    for (int p = 0; p < MAP_HEADER_PLAYERS; ++p) {
        EXPECT_EQ(h.hq_x[p], MAP_NO_POSITION);
        EXPECT_EQ(h.hq_y[p], MAP_NO_POSITION);
    }
    EXPECT_EQ(holder->Phase8(), 0);
    // Both calls come from the NewWorld inside the constructor.
    EXPECT_EQ(calls.reset_views, 1);
    EXPECT_EQ(calls.refresh_minimaps, 1);
    holder.reset();
    EXPECT_EQ(CurrentWorldHolder(), nullptr);
    EXPECT_EQ(MAP_LAYERS.width, 0) << "the landscape went with the holder";
}

TEST_F(WorldHolderTest, NewWorldKeepsCheckByteAndCharactersButNotHeadquartersOrSize)
{
    MakeHolder(64, 48, 2);
    // A reference, so the checks after NewWorld see the changed header and not a copy.
    MAP_HEADER& h = holder->header;
    // NewWorld assigns single header fields and does not replace the header, which is how this
    // byte and the characters survive.
    h.check_failed = 1;
    h.player_character[3] = 9;
    h.player_count = 5;
    h.hq_x[1] = 20;
    h.hq_y[1] = 21;
    // This changes only the size words; landscape and header stay at 64 x 48 until NewWorld reads
    // them.
    holder->SetMapSize(32, 32);
    holder->NewWorld();
    EXPECT_EQ(h.check_failed, 1);
    EXPECT_EQ(h.player_character[3], 9);
    EXPECT_EQ(h.player_count, 3);
    EXPECT_EQ(h.hq_x[1], MAP_NO_POSITION);
    EXPECT_EQ(h.width, 32);
    EXPECT_EQ(h.climate, 2);
    EXPECT_EQ(MAP_LAYERS.width, 32);
}

// The new-map window's path: a new size with cleared layers; the header
// takes the size and forgets the headquarters whose marks went with the
// old landscape.
TEST_F(WorldHolderTest, ResizeClearsLayersAndHeadquarters)
{
    MakeHolder(32, 32);
    holder->header.hq_x[0] = 10;
    holder->header.hq_y[0] = 12;
    SetNodeObject(10, 12, 0x8000);
    SetBuildQuality(3, 3, 0x44);
    holder->Resize(48, 64);
    EXPECT_EQ(MAP_LAYERS.width, 48);
    EXPECT_EQ(MAP_LAYERS.height, 64);
    EXPECT_EQ(holder->MapWidth(), 48);
    EXPECT_EQ(holder->Cursor().height, 64);
    EXPECT_EQ(holder->header.width, 48);
    EXPECT_EQ(holder->header.height, 64);
    EXPECT_EQ(holder->header.hq_x[0], MAP_NO_POSITION);
    EXPECT_EQ(holder->header.hq_y[0], MAP_NO_POSITION);
    // The first node and the last one, 48 - 1 and 64 - 1, show that the fill covers the new size;
    // the third is where the headquarters stood.
    for (const auto& [x, y] : {std::pair{0, 0}, {47, 63}, {10, 12}}) {
        const auto nx = static_cast<int16_t>(x);
        const auto ny = static_cast<int16_t>(y);
        // Resize leaves the cleared height 20, not the 10 of a new world, and 7 is the owner value
        // for no owner.
        EXPECT_EQ(GetNodeHeight(nx, ny), 20);
        EXPECT_EQ(GetNodeOwnership(nx, ny), 7);
        EXPECT_EQ(GetNodeObject(nx, ny), 0);
        EXPECT_EQ(GetTerrainA(nx, ny), 0);
    }
}

// A 32 x 32 map: the chosen terrain on x 5 .. 27, y 4 .. 27, water around;
// heights 10 with bit 7 kept where it was set.
TEST_F(WorldHolderTest, NewWorldTerrainLeavesAWaterBand)
{
    MakeHolder(32, 32);
    // Bit 7 is set over a height of 33, so the fill has to change the low seven bits and leave
    // 0x80 | 10.
    SetNodeHeight(7, 9, 0x80 | 33);
    SetTerrainA(12, 12, 0x40);
    SetAllHeights(10, editor_terrain::MEADOW);
    int meadow = 0;
    int wrong = 0;
    for (int16_t y = 0; y < 32; ++y)
        for (int16_t x = 0; x < 32; ++x) {
            // The bounds are inclusive: 27 - 5 + 1 = 23 columns and 27 - 4 + 1 = 24 rows, the
            // product expected below.
            const bool inside = x >= 5 && x <= 27 && y >= 4 && y <= 27;
            const uint8_t want = inside ? editor_terrain::MEADOW : editor_terrain::WATER;
            meadow += inside;
            // The mask drops bits 6-7, so the node seeded with 0x40 is judged by its terrain
            // alone.
            wrong += (GetTerrainA(x, y) & 0x3F) != want || (GetTerrainB(x, y) & 0x3F) != want;
            wrong += (GetNodeHeight(x, y) & 0x7F) != 10;
        }
    EXPECT_EQ(meadow, 23 * 24);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(GetNodeHeight(7, 9), 0x80 | 10) << "bit 7 kept";
    EXPECT_EQ(GetTerrainA(12, 12), 0x40 | editor_terrain::MEADOW) << "bits 6-7 kept";
    // With water as the chosen terrain the inside becomes water too, not just the band.
    FillTerrainWithWaterBorder(editor_terrain::WATER);
    EXPECT_EQ(GetTerrainB(16, 16), editor_terrain::WATER);
}

TEST_F(WorldHolderTest, ClimateChangeReloadsGraphicsOnlyWhenItChanges)
{
    MakeHolder(32, 32, 1);
    // The climate is already 1 from construction, so SetClimate returns before it reaches the
    // hook.
    holder->SetClimate(1);
    EXPECT_EQ(calls.climate_reloads, 0);
    holder->SetClimate(2);
    EXPECT_EQ(calls.climate_reloads, 1);
    EXPECT_EQ(calls.last_climate, 2);
    EXPECT_EQ(holder->Climate(), 2);
}

TEST_F(WorldHolderTest, AnimationPhaseWrapsAtEight)
{
    MakeHolder(32, 32);
    holder->AdvanceAnimationPhases(5);
    // The phase starts at 0 and goes to 5, then 10 mod 8 = 2.
    holder->AdvanceAnimationPhases(5);
    EXPECT_EQ(holder->Phase8(), 2);
}

}  // namespace
