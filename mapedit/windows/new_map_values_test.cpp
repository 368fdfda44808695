#include "mapedit/windows/new_map_values.h"

#include <gtest/gtest.h>

namespace {

TEST(NewMapValues, SizesStepBy16Within32And256)
{
    struct CASE {
        uint16_t command, before, after;
    };
    const CASE cases[] = {
        {new_map_wider, 240, 256},  {new_map_wider, 256, 256},    {new_map_wider, 96, 112},
        {new_map_narrower, 32, 32}, {new_map_narrower, 48, 32},   {new_map_taller, 240, 256},
        {new_map_taller, 256, 256}, {new_map_shorter, 32, 32},    {new_map_shorter, 256, 240},
    };
    for (const CASE& c : cases) {
        NEW_MAP_VALUES values{c.before, c.before, 0, kNewMapStartTerrain};
        ASSERT_TRUE(values.Step(c.command));
        const bool width_command = c.command == new_map_wider || c.command == new_map_narrower;
        EXPECT_EQ(width_command ? values.width : values.height, c.after) << c.command << " from " << c.before;
        EXPECT_EQ(width_command ? values.height : values.width, c.before) << "the other side stays";
    }
}

TEST(NewMapValues, ClimateAndTerrainCycleAndThePictureFollowsTheClimate)
{
    NEW_MAP_VALUES values{64, 64, 0, kNewMapStartTerrain};
    EXPECT_EQ(values.TerrainPicture(), 265);
    const int32_t texts[] = {34, 35, 33};
    for (int32_t text : texts) {
        values.Step(new_map_next_climate);
        EXPECT_EQ(values.ClimateText(), text);
    }
    values.climate = 2;
    EXPECT_EQ(values.TerrainPicture(), 215);
    values.base_terrain = 15;
    values.Step(new_map_next_terrain);
    EXPECT_EQ(values.base_terrain, 0);
    values.Step(new_map_previous_terrain);
    EXPECT_EQ(values.base_terrain, 15);
    values.Step(new_map_previous_terrain);
    EXPECT_EQ(values.base_terrain, 14);
    EXPECT_FALSE(values.Step(new_map_create));
}

}  // namespace
