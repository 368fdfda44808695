#include "mapedit/windows/new_map_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/map_layers.h"
#include "engine/gui/gui_data_test_support.h"
#include "engine/gui/panel.h"
#include "mapedit/tools/tool_tables.h"
#include "mapedit/world/new_world_terrain.h"
#include "mapedit/world/world_holder.h"
#include "world/map/build_quality.h"
#include "world/map/landscape.h"
#include "world/map/terrain_type.h"

namespace {

class NewMapWindow : public GUI_DATA_TEST {
protected:
    void SetUp() override
    {
        GUI_DATA_TEST::SetUp();
        RegisterLandscapeClasses();
    }
};

TEST_F(NewMapWindow, StartsFromTheWorldAndShowsItsValues)
{
    WORLDHOLDER holder({}, 96, 80, 2);
    NEW_MAP_WINDOW window(640, 480, holder);
    EXPECT_TRUE(window.Rect().Equals(Rect(249, 110, 142, 244)));
    EXPECT_EQ(window.Values().width, 96);
    EXPECT_EQ(window.Values().height, 80);
    EXPECT_EQ(window.Values().base_terrain, 14);
    EXPECT_STREQ(window.WidthLabel()->Text(), "96");
    window.Command(nullptr, new_map_wider, 0, 0);
    EXPECT_STREQ(window.WidthLabel()->Text(), "112");
}

TEST_F(NewMapWindow, Creating64By128WithTerrain8GivesItInsideAWaterBandAtHeight10)
{
    WORLDHOLDER holder({}, 96, 96, 0);
    int reloads = 0;
    holder.Hooks().reload_climate_graphics = [&](uint8_t) { ++reloads; };
    NEW_MAP_WINDOW window(640, 480, holder);
    for (int i = 0; i < 2; ++i) window.Command(nullptr, new_map_narrower, 0, 0);
    for (int i = 0; i < 2; ++i) window.Command(nullptr, new_map_taller, 0, 0);
    window.Command(nullptr, new_map_next_climate, 0, 0);
    for (int i = 0; i < 6; ++i) window.Command(nullptr, new_map_previous_terrain, 0, 0);
    ASSERT_EQ(window.Values().base_terrain, 8);
    window.Command(nullptr, new_map_create, 0, 0);

    EXPECT_EQ(holder.MapWidth(), 64);
    EXPECT_EQ(holder.MapHeight(), 128);
    EXPECT_EQ(holder.Climate(), 1);
    EXPECT_EQ(holder.header.width, 64);
    EXPECT_EQ(holder.header.height, 128);
    EXPECT_EQ(holder.header.climate, 1);
    EXPECT_EQ(reloads, 1);
    const uint8_t terrain = 0;  // choice 8 of the terrain table
    ASSERT_EQ(TOOL_TERRAIN_TYPES[8], terrain);
    EXPECT_EQ(GetTerrainA(32, 64) & 0x3F, terrain);
    EXPECT_EQ(GetTerrainA(2, 64) & 0x3F, TERRAIN_WATER) << "the band along the left edge";
    EXPECT_EQ(GetTerrainA(32, 126) & 0x3F, TERRAIN_WATER) << "the band along the bottom";
    EXPECT_EQ(GetNodeHeight(0, 0) & 0x7F, 10);
    EXPECT_EQ(GetNodeHeight(40, 100) & 0x7F, 10);
    EXPECT_EQ(window.Values().width, 64) << "the window keeps its values";
}

// The new world's build-quality layer is the one a recomputation of the
// whole map gives.
TEST_F(NewMapWindow, TheNewWorldsBuildQualityIsSettled)
{
    WORLDHOLDER holder({}, 64, 64, 0);
    NEW_MAP_WINDOW window(640, 480, holder);
    for (int i = 0; i < 6; ++i) window.Command(nullptr, new_map_previous_terrain, 0, 0);  // meadow inside the band
    window.Command(nullptr, new_map_create, 0, 0);
    const uint8_t* layer = MapLayerBase(MapLayer::BuildQuality);
    const std::vector<uint8_t> created(layer, layer + 64 * 64);
    for (int pass = 0; pass < 3; ++pass) UpdateBuildQualityAll();
    int stale = 0;
    for (size_t i = 0; i < created.size(); ++i) stale += created[i] != layer[i];
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(layer[32 * 64 + 32] & build_quality::LEVEL_MASK, build_quality::LEVEL_LARGE) << "inland meadow";
}

}  // namespace
