/*
 * Checks the scale steps with their two ends, and the sizes and label texts computed for a 96 x 96
 * map.
 */
#include "mapedit/windows/export_scale.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportScale, ScaleStepsThroughPowersOfTwoAndStopsAtBothEnds)
{
    struct CASE {
        uint16_t scale, command, after;
    };
    // The third and sixth cases press against an end; the last sends a command that is no step,
    // which must leave the scale alone.
    const CASE cases[] = {
        {1, export_larger, 2},  {4, export_larger, 8},  {8, export_larger, 8},  {8, export_smaller, 4},
        {2, export_smaller, 1}, {1, export_smaller, 1}, {4, export_write, 4},
    };
    for (const CASE& c : cases) EXPECT_EQ(StepExportScale(c.scale, c.command), c.after) << c.scale << " " << c.command;
}

TEST(ExportScale, LabelsShowTheSizeOfA96By96Map)
{
    // 56 x 96 / 4 = 1344 and 28 x 96 / 4 = 672.
    const EXPORT_SIZE quarter = ExportSize(56, 28, 96, 96, 4);
    const EXPORT_LABELS labels = FormatExportLabels(quarter, 4, "Width", "Height", "pixels", "Size", "KB");
    EXPECT_EQ(labels.scale, "1:4");
    EXPECT_EQ(labels.width, "Width: 1344 pixels");
    EXPECT_EQ(labels.height, "Height: 672 pixels");
    EXPECT_EQ(labels.size, "Size 882 KB");
    // At scale 1 both sides are four times as long, so the kilobytes grow sixteenfold, from 882 to
    // 14112.
    const EXPORT_SIZE full = ExportSize(56, 28, 96, 96, 1);
    EXPECT_EQ(full.width, 5376u);
    EXPECT_EQ(full.height, 2688u);
    EXPECT_EQ(full.kilobytes, 14112u);
    // 256 x 256 at scale 1: the product needs more than 16 bits.
    EXPECT_EQ(ExportSize(56, 28, 256, 256, 1).kilobytes, 14336u * 7168u / 1024u);
}

}  // namespace
