// The building-type table as the world publishes it: rows whose values the
// territory, the construction sites and the build rules read.
#include "world/economy/building_types.h"

#include <gtest/gtest.h>

#include "world/world_test_support.h"

namespace {

// Checks how the building-type table is reached and what its rows hold. One test goes through
// GetBuildingType before and after a WORLD exists; the other reads the constant table directly and
// needs no world.
class BuildingTypesTest : public WORLD_TEST {};

TEST_F(BuildingTypesTest, WorldPublishesTheTableItHolds)
{
    // This has to come before the WORLD below, whose construction publishes the table.
    EXPECT_EQ(GetBuildingType(0), nullptr);
    MakeLandscape(8, 8);
    WORLD world(10, 10, 8, 8);
    ASSERT_EQ(WORLD_PTRS.building_types, BUILDING_TYPES);
    EXPECT_EQ(GetBuildingType(31), &BUILDING_TYPES[31]);
    EXPECT_EQ(GetBuildingType(32), nullptr);
}

struct TYPE_CASE {
    uint8_t type;
    uint8_t category, job, size_class, territory, reveal, ware1, ware2, garrison;
};

TEST(BuildingTypesTableTest, RowsThatOtherRulesReadFromTheirFixedColumns)
{
    const TYPE_CASE cases[] = {
        {6, 1, 7, 4, 0, 0, 3, 3, 0},
        {18, 1, 11, 3, 0, 0, 4, 0, 0},
        {23, 2, 255, 4, 5, 6, 4, 6, 0},
        {24, 2, 255, 4, 10, 12, 10, 10, 0},
        {25, 3, 22, 1, 9, 11, 2, 0, 2},
        {28, 3, 22, 4, 12, 14, 4, 7, 9},
        {29, 1, 27, 1, 0, 20, 4, 0, 1},
    };
    for (const TYPE_CASE& c : cases) {
        SCOPED_TRACE(+c.type);
        const BUILDING_TYPE& row = BUILDING_TYPES[c.type];
        EXPECT_EQ(+row.category, c.category);
        EXPECT_EQ(+row.job, c.job);
        EXPECT_EQ(+row.size_class, c.size_class);
        EXPECT_EQ(+row.territory_radius, c.territory);
        EXPECT_EQ(+row.reveal_radius, c.reveal);
        EXPECT_EQ(+row.construction_wares[0], c.ware1);
        EXPECT_EQ(+row.construction_wares[1], c.ware2);
        EXPECT_EQ(+row.garrison_capacity, c.garrison);
    }
    // Radii sit at bytes 18 and 19 of a 27-byte row.
    const auto* bytes = reinterpret_cast<const uint8_t*>(BUILDING_TYPES);
    // Row 24 starts at byte 27 * 24 = 648. Raw offsets pin the packed layout, with the 16-bit
    // picture at the odd byte 1; padding would shift the radii while the reads by name still
    // passed.
    EXPECT_EQ(bytes[27 * 24 + 18], 10);
    EXPECT_EQ(bytes[27 * 29 + 19], 20);
    EXPECT_EQ(bytes[27 * 29 + 20], 25);
    // Type 9 has a capacity of 6 in a slot without a ware, so a capacity alone does not mean an
    // input.
    EXPECT_EQ(BUILDING_TYPES[9].input_capacities[1], 6);
    EXPECT_EQ(BUILDING_TYPES[9].inputs[1], 255);
}

}  // namespace
