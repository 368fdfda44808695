// The resources byte after the editor's two passes: shore water, inner
// water, class 6 ground, mining ground keeping what the tool painted, and
// building land that water around it counts as enclosed.
#include "mapedit/world/editor_resources.h"

#include <gtest/gtest.h>

#include "mapedit/world/editor_world_test_fixture.h"
#include "mapedit/world/new_world_terrain.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"

namespace {

using EditorResourcesTest = EDITOR_WORLD_TEST;

TEST_F(EditorResourcesTest, WaterAndClass6AfterBothPasses)
{
    MakeHolder(32, 32);
    SetAllHeights(10, editor_terrain::MEADOW);
    FillTerrainRect(20, 10, 4, 4, editor_terrain::CLASS_6);
    for (int y = 8; y < 16; ++y)
        for (int x = 8; x < 14; ++x)
            PaintAroundNode(x, y, editor_terrain::MOUNTAIN);
    SetNodeResources(10, 12, 0x13);
    SetNodeResources(1, 16, 0x55);

    // Along row 16 from the middle of the band eastwards: the last node that
    // is all water before the land is shore water.
    int16_t shore = 1;
    while (GetNodeTerrainProps(shore + 1, 16) & terrain_props::ALL_WATER)
        ++shore;
    ASSERT_GT(shore, 1);
    int16_t class_6 = 0;
    for (int16_t x = 18; x < 26 && !class_6; ++x)
        if (GetNodeTerrainProps(x, 11) & terrain_props::ALL_CLASS_6)
            class_6 = x;
    ASSERT_NE(class_6, 0);

    mapedit::RecomputeResourcesRect(0, 0, 32, 32, 0);
    EXPECT_EQ(GetNodeResources(class_6, 11), 0xE0) << "first pass";
    EXPECT_EQ(GetNodeResources(1, 16), 0x55) << "first pass leaves water alone";
    mapedit::RecomputeResourcesRect(0, 0, 32, 32, 1);
    EXPECT_EQ(GetNodeResources(class_6, 11), 0) << "second pass";
    EXPECT_EQ(GetNodeResources(1, 16), 0) << "inner water";
    EXPECT_EQ(GetNodeResources(shore, 16), 0x87) << "shore water";
    EXPECT_EQ(GetNodeResources(10, 12), 0x53) << "mining ground keeps kind and amount";
}

// Building land among mountains: water in its three rings counts it as
// enclosed, where only class 5 ground would in a game's world.
TEST_F(EditorResourcesTest, WaterAroundBuildingLandEnclosesIt)
{
    for (bool water : {false, true}) {
        MakeHolder(32, 32);
        PaintAll(editor_terrain::MOUNTAIN);
        PaintAroundNode(16, 16, editor_terrain::MEADOW);
        if (water)
            PaintAroundNode(16, 13, editor_terrain::WATER);
        mapedit::RecomputeResourcesAll();
        EXPECT_EQ(GetNodeResources(16, 16), water ? 0x21 : 0x20) << (water ? "with water" : "without");
    }
}

}  // namespace
