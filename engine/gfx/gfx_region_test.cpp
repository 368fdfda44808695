// GFX_REGION: the derived values and the stored form.
#include "engine/gfx/gfx_region.h"

#include <gtest/gtest.h>

#include "engine/core/storable_test_support.h"

namespace {

// Checks the derived values, the stored byte order, the 16-bit cut of the row height and the
// refusal of a short stream. The tests that load through LOADOBJECT register the class first,
// because the object is made from the id at the head of the stream.
TEST(GfxRegionTest, DefaultsGiveHalfSpacingAndRowHeightOf28)
{
    const GFX_REGION region(7, REGION_DESC());
    EXPECT_EQ(region.number, 7);
    EXPECT_EQ(region.description.slope_limit, 5);
    EXPECT_EQ(region.description.node_spacing, 56);
    EXPECT_EQ(region.half_spacing, 28);
    EXPECT_EQ(region.row_height, 28);
}

TEST(GfxRegionTest, StoredFormHoldsFiveValuesAndLoadRecomputesTheRest)
{
    UseStorableClasses();
    RegisterGfxRegionClass();
    GFX_REGION region(9, REGION_DESC(4, 57, 6, 2));
    const std::vector<uint8_t> stored = StoredBytes(&region, TestFileName("_out"));
    // The class id 10100 is 0x2774, stored low byte first; number, slope limit, spacing, height
    // scale and margin follow in the same order of bytes.
    const std::vector<uint8_t> want = {0x74, 0x27, 9, 0, 4, 0, 57, 0, 6, 0, 2, 0};
    EXPECT_EQ(stored, want);

    TEST_STREAM stream(stored);
    STORABLE* loaded = LOADOBJECT(stream);
    auto* copy = dynamic_cast<GFX_REGION*>(loaded);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->number, 9);
    EXPECT_EQ(copy->description.node_spacing, 57);
    EXPECT_EQ(copy->half_spacing, 28);
    EXPECT_EQ(copy->row_height, 2 + 4 * 6);
    loaded->Delete();
}

// Slope limit and height scale near 65,535 once overflowed the product;
// the row height keeps the low 16 bits of the true sum.
TEST(GfxRegionTest, LargestStoredValuesGiveTheRowHeightWithoutOverflow)
{
    UseStorableClasses();
    RegisterGfxRegionClass();
    // After the id: number 0, slope limit 0xff01, spacing 0x00ff, height scale 0xffff, margin
    // 0x0eff.
    const std::vector<uint8_t> stored = {0x74, 0x27, 0x00, 0x00, 0x01, 0xff, 0xff, 0x00, 0xff, 0xff, 0xff, 0x0e};
    TEST_STREAM stream(stored);
    STORABLE* loaded = LOADOBJECT(stream);
    auto* region = dynamic_cast<GFX_REGION*>(loaded);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->description.slope_limit, 0xff01);
    EXPECT_EQ(region->description.height_scale, 0xffff);
    EXPECT_EQ(region->row_height, (0x0eff + 0xff01u * 0xffffu) & 0xffff);
    // Modulo 65,536 the factor 0xffff acts as -1, so the product leaves 0x00ff, and 0x0eff +
    // 0x00ff = 0x0ffe = 4094.
    EXPECT_EQ(region->row_height, 4094);
    EXPECT_EQ(StoredBytes(region, TestFileName("_out")), stored);
    loaded->Delete();
}

TEST(GfxRegionTest, ShortStreamIsRefused)
{
    UseStorableClasses();
    // Six bytes cover number, slope limit and spacing, so reading the height scale throws, and
    // number keeps its 0 instead of 7.
    TEST_STREAM stream(STREAM_BYTES().U16(7).U16(5).U16(56).bytes);
    GFX_REGION region;
    EXPECT_THROW(region.Load(stream), FILE_ERROR);
    EXPECT_EQ(region.number, 0);
}

}  // namespace
