/*
 * Compares filled texts with literal results, first for well-formed conversions and then for
 * damaged ones. Most tables of cases share one list of values, so each case also shows how many
 * values its text takes. The later tests cover the limits: extreme numbers, a null text, the width
 * cap and small buffers.
 */
#include "engine/core/text_values.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(FillText, ConversionsTakeTheirValuesInOrder)
{
    struct CASE {
        const char* text;
        std::string expected;
    };
    const CASE cases[] = {
        {"Player %d", "Player 2"},
        {"Memory to spare: %ld bytes", "Memory to spare: 2 bytes"},
        {"%02d:%02d", "02:-41440"},
        {"%5d|%-5d|", "    2|-41440|"},
        {"%s and %s", "2 and -41440"},
        {"100%% of %d", "100% of 2"},
        {"no values", "no values"},
    };
    // Values left over are ignored, as "no values" shows. A width never cuts: -41440 has six
    // characters and stays whole in "%5d".
    for (const CASE& c : cases) EXPECT_EQ(FillText(c.text, {2, -41440}), c.expected) << c.text;
}

TEST(FillText, NumbersKeepTheirSignAndSizeWhateverTheConversionSays)
{
    // A 32-bit margin below zero read as "%ld" is still below zero.
    const int32_t margin = -341440;
    EXPECT_EQ(FillText("%ld", {margin}), "-341440");
    EXPECT_EQ(FillText("%u", {margin}), "-341440");
    // The value is widened to 64 bits from its unsigned type, so it does not turn negative under
    // "%d".
    EXPECT_EQ(FillText("%d", {uint32_t(4000000000u)}), "4000000000");
    EXPECT_EQ(FillText("%lld", {INT64_MIN}), "-9223372036854775808");
    EXPECT_EQ(FillText("%06d|%-6d|%6d|%.4d", {-42, -42, -42, 7}), "-00042|-42   |   -42|0007");
}

TEST(FillText, TextsAreShownWithTheirWidthAndPrecision)
{
    EXPECT_EQ(FillText("'%s' %d", {"Isle", 3}), "'Isle' 3");
    EXPECT_EQ(FillText("[%6s][%-6s][%.2s]", {"Isle", "Isle", "Isle"}), "[  Isle][Isle  ][Is]");
    EXPECT_EQ(FillText("%d", {static_cast<const char*>(nullptr)}), "");
}

// Texts changed in the file: a text where a number belongs, a write through
// "%n", more conversions than values, a giant width, a lone '%'.
TEST(FillText, AChangedTextNeverReadsOrWritesOutsideItsValues)
{
    struct CASE {
        const char* text;
        std::string expected;
    };
    // In "50% off" the blank is read as a flag and "o" as the conversion letter, so the number
    // replaces "% o" and "ff" remains. "% 5" reaches the end of the text without a letter and
    // stays as it is.
    const CASE cases[] = {
        {"Memory to spare: %sd bytes", "Memory to spare: -341440d bytes"},
        {"%n%n", "-341440Isle"},
        {"%s %s %s %ld", "-341440 Isle %s %ld"},
        {"50% off", "50-341440ff"},
        {"ends in %", "ends in %"},
        {"%.", "%."},
        {"% 5", "% 5"},
    };
    for (const CASE& c : cases) EXPECT_EQ(FillText(c.text, {-341440, "Isle"}), c.expected) << c.text;
    EXPECT_EQ(FillText("%999999999d", {1}).size(), 255u);
}

TEST(FillText, TheBufferFormIsCutToFitAndTerminated)
{
    char out[8];
    std::memset(out, 'x', sizeof out);
    // The full text is "Player 12 of 34", of which 7 characters and the terminator fit.
    FillText(out, sizeof out, "Player %d of %d", {12, 34});
    EXPECT_STREQ(out, "Player ");
    char one[1] = {'x'};
    FillText(one, sizeof one, "%d", {5});
    EXPECT_EQ(one[0], '\0');
}

}  // namespace
