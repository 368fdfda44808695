// Before a save the build quality is computed over the whole map twice: a
// node reads the byte of its flag place below it, which one pass in row
// order has not computed yet.
#include "mapedit/world/prepare_for_save.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "mapedit/world/editor_world_test_fixture.h"
#include "world/map/build_quality.h"
#include "world/map/terrain_type.h"

namespace {

using PrepareForSaveTest = EDITOR_WORLD_TEST;

std::vector<uint8_t> BuildQualityLayer()
{
    const uint8_t* base = MapLayerBase(MapLayer::BuildQuality);
    return {base, base + size_t(MAP_LAYERS.width) * MAP_LAYERS.height};
}

TEST_F(PrepareForSaveTest, BuildQualityIsSettledOverStaleBytes)
{
    MakeHolder(32, 32);
    PaintAll(editor_terrain::MEADOW);
    for (int y = 12; y < 20; ++y)
        for (int x = 12; x < 20; ++x) PaintAroundNode(x, y, editor_terrain::WATER);
    // What a tool left behind: every byte forbids a flag.
    std::memset(MapLayerBase(MapLayer::BuildQuality), build_quality::NO_FLAG, 32 * 32);
    ASSERT_TRUE(mapedit::PrepareWorldForSave());
    const std::vector<uint8_t> prepared = BuildQualityLayer();
    for (int pass = 0; pass < 3; ++pass) UpdateBuildQualityAll();
    const std::vector<uint8_t> settled = BuildQualityLayer();
    int stale = 0;
    for (size_t i = 0; i < settled.size(); ++i) stale += prepared[i] != settled[i];
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(settled[16 * 32 + 4] & build_quality::LEVEL_MASK, build_quality::LEVEL_LARGE) << "meadow far from the lake";
}

}  // namespace
