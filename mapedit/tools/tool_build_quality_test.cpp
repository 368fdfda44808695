// After every tool that changes what can be built, the build-quality layer
// is what a recomputation of the whole map gives: the height tool's
// rectangles, erasing and the terrain brush's rectangle reach every node
// whose byte the change touches.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "mapedit/tools/height_tool.h"
#include "mapedit/tools/tool_brush.h"
#include "mapedit/tools/tool_test_fixture.h"
#include "world/map/build_quality.h"
#include "world/map/map_objects.h"

namespace {

class TOOL_BUILD_QUALITY_TEST : public TOOL_TEST {
public:
    /// The terrain brush of the size with the terrain table's choice.
    void Paint(uint8_t choice, uint8_t brush)
    {
        EDITOR_TOOLS.toolMode = TOOL_MODE_TERRAIN;
        EDITOR_TOOLS.brushSize = brush;
        EDITOR_TOOLS.terrainChoice = choice;
        ApplyTerrainTool(world, 16, 16);
    }
    /// Erasing with the smallest brush.
    void Erase()
    {
        EDITOR_TOOLS.eraseMode = 1;
        EDITOR_TOOLS.brushSize = 0;
        ApplyTerrainTool(world, 16, 16);
    }

protected:
    void SetUp() override
    {
        TOOL_TEST::SetUp();
        SetBuildQualityRules(BuildQualityRules::Editor);
        Settle();
    }
    void TearDown() override
    {
        SetBuildQualityRules(BuildQualityRules::Game);
        TOOL_TEST::TearDown();
    }

    static std::vector<uint8_t> Layer()
    {
        const uint8_t* base = MapLayerBase(MapLayer::BuildQuality);
        return {base, base + size_t(MAP_LAYERS.width) * MAP_LAYERS.height};
    }
    /// The whole map computed until nothing changes.
    static void Settle()
    {
        for (int pass = 0; pass < 3; ++pass) UpdateBuildQualityAll();
    }
    /// Nodes whose byte differs from a recomputation of the whole map.
    static int StaleNodes()
    {
        const std::vector<uint8_t> left = Layer();
        Settle();
        const std::vector<uint8_t> settled = Layer();
        int stale = 0;
        for (size_t i = 0; i < settled.size(); ++i) stale += left[i] != settled[i];
        return stale;
    }
    static int Changed(const std::vector<uint8_t>& before)
    {
        const std::vector<uint8_t> now = Layer();
        int changed = 0;
        for (size_t i = 0; i < now.size(); ++i) changed += before[i] != now[i];
        return changed;
    }
};

TEST_F(TOOL_BUILD_QUALITY_TEST, EveryToolLeavesTheLayerAsARecomputationWould)
{
    struct CASE {
        const char* what;
        std::function<void(TOOL_BUILD_QUALITY_TEST&)> prepare;
        std::function<void(TOOL_BUILD_QUALITY_TEST&)> act;
    };
    const CASE cases[] = {
        {"raising a node 3 steps", [](TOOL_BUILD_QUALITY_TEST&) {},
         [](TOOL_BUILD_QUALITY_TEST&) {
             for (int step = 0; step < 3; ++step) RaiseOrLowerNode(16, 16, +1);
         }},
        {"raising a node until its neighbours follow", [](TOOL_BUILD_QUALITY_TEST&) {},
         [](TOOL_BUILD_QUALITY_TEST&) {
             for (int step = 0; step < 9; ++step) RaiseOrLowerNode(16, 16, +1);
         }},
        {"erasing a tree", [](TOOL_BUILD_QUALITY_TEST&) { SetNodeObject(16, 16, 0xC430); },
         [](TOOL_BUILD_QUALITY_TEST& test) { test.Erase(); }},
        {"painting mountain with brush 2", [](TOOL_BUILD_QUALITY_TEST&) {},
         [](TOOL_BUILD_QUALITY_TEST& test) { test.Paint(4, 2); }},
        {"painting water with brush 3", [](TOOL_BUILD_QUALITY_TEST&) {},
         [](TOOL_BUILD_QUALITY_TEST& test) { test.Paint(14, 3); }},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        c.prepare(*this);
        Settle();
        const std::vector<uint8_t> before = Layer();
        c.act(*this);
        EXPECT_GT(Changed(before), 0) << c.what << ": the change matters to the layer";
        EXPECT_EQ(StaleNodes(), 0) << c.what;
    }
}

}  // namespace
