// The data set's fonts: designs without faults, storing and loading byte for
// byte, every needed code within the width rules, distinct glyphs whose ink
// takes the writer's colour, and lines of German text drawn inside their
// box. (A sheet of the fonts for a person to look at: make sheets.)
#include "tools/mkdata/font_maker.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/sprite_test_support.h"
#include "engine/gfx/text_writer.h"
#include "tools/mkdata/font_design.h"

namespace {

// The two sample lines, in code page 437 ("Grüße aus Köln: ÄÖÜ äöü ß 25°").
const char* const kGermanLine = "Gr\x81\xE1" "e aus K\x94" "ln: \x8E\x99\x9A \x84\x94\x81 \xE1 25\xF8";
const char* const kEnglishLine = "The quick brown fox jumps over the lazy dog 0123456789";

// Codes that every font must draw: printable ASCII, the German letters, the
// degree sign and e acute.
std::vector<uint8_t> RequiredCodes()
{
    std::vector<uint8_t> codes;
    for (int code = 32; code <= 126; ++code)
        codes.push_back(static_cast<uint8_t>(code));
    for (uint8_t code : {0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A, 0xE1, 0xF8, 0x82})
        codes.push_back(code);
    return codes;
}

struct FONT_CASE {
    const char* name;
    FONT* (*make)();
    const FONT_DESIGN* design;
    uint8_t height;
    int max_advance;  // glyph width including its blank column
};

void PrintTo(const FONT_CASE& font, std::ostream* out)
{
    *out << font.name;
}

const FONT_CASE kFonts[] = {
    {"font09", MakeFont09, &FONT09_DESIGN, 9, 6},
    {"font11", MakeFont11, &FONT11_DESIGN, 11, 8},
    {"font14", MakeFont14, &FONT14_DESIGN, 14, 11},
};

// A glyph drawn alone in colour `ink` on a surface of colour 0: its pixels
// row by row (width x height).
IMAGE DrawnGlyph(FONT& font, uint8_t code, uint8_t ink)
{
    CLIP clip(font.CharWidth(code), font.GetHeight());
    clip.Clear(0);
    font.SetColour(ink);
    font.DrawChar(clip, code, 0, 0);
    return ReadClip(clip);
}

int CountInk(const IMAGE& image, int left, int top, int right, int bottom)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            count += image.At(x, y) != 0 ? 1 : 0;
    return count;
}

class FontMakerTest : public ::testing::TestWithParam<FONT_CASE> {
protected:
    void SetUp() override
    {
        UseSpriteClasses();
        font_ = GetParam().make();
    }
    void TearDown() override { font_->Delete(); }

    FONT* font_ = nullptr;
};

TEST_P(FontMakerTest, DesignHasNoFault)
{
    const char* fault = DesignFault(*GetParam().design);
    EXPECT_EQ(fault, nullptr) << fault;
}

TEST_P(FontMakerTest, StoresAndLoadsByteForByte)
{
    const std::vector<uint8_t> stored = StoredBytes(font_, TestFileName("_first"));
    ASSERT_GE(stored.size(), 4u);
    EXPECT_EQ(stored[0] | stored[1] << 8, FONT::class_id);
    EXPECT_EQ(stored[3], GetParam().height);

    TEST_STREAM stream(stored);
    STORABLE* loaded = LOADOBJECT(stream);
    ASSERT_NE(loaded, nullptr);
    FONT* font = dynamic_cast<FONT*>(loaded);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(StoredBytes(font, TestFileName("_again")), stored);
    font->Delete();

    // A second build gives the same bytes, so the data set does not change
    // from run to run.
    FONT* rebuilt = GetParam().make();
    EXPECT_EQ(StoredBytes(rebuilt, TestFileName("_rebuilt")), stored);
    rebuilt->Delete();
}

TEST_P(FontMakerTest, EveryNeededCodeHasAGlyphWithinTheRules)
{
    EXPECT_EQ(font_->GetHeight(), GetParam().height);
    for (uint8_t code : RequiredCodes())
        EXPECT_GT(font_->CharWidth(code), 0) << "code " << int(code);
    for (int code = FONT::first_char; code < 256; ++code) {
        const uint8_t ch = static_cast<uint8_t>(code);
        if (font_->CharWidth(ch) == 0)
            continue;
        EXPECT_LE(font_->CharWidth(ch), GetParam().max_advance) << "code " << code;
        EXPECT_EQ(font_->GetGlyph(ch)->Height(), GetParam().height) << "code " << code;
        // The right column stays blank so neighbouring glyphs never touch.
        const IMAGE glyph = DrawnGlyph(*font_, ch, 1);
        EXPECT_EQ(CountInk(glyph, glyph.w - 1, 0, glyph.w, glyph.h), 0) << "code " << code;
    }
}

TEST_P(FontMakerTest, InkIsDrawnInTheWritersColourExactlyAsDesigned)
{
    for (const GLYPH_PICTURE& picture : DesignGlyphs(*GetParam().design)) {
        const IMAGE glyph = DrawnGlyph(*font_, picture.code, 77);
        int designed_ink = 0;
        for (int y = 0; y < GetParam().height; ++y)
            for (int x = 0; x < glyph.w; ++x) {
                const bool ink = x < picture.ink_width && picture.Ink(x, y);
                designed_ink += ink ? 1 : 0;
                EXPECT_EQ(glyph.At(x, y), ink ? 77 : 0) << "code " << int(picture.code) << " at " << x << "," << y;
            }
        EXPECT_EQ(designed_ink == 0, picture.code == ' ') << "code " << int(picture.code);
    }
}

TEST_P(FontMakerTest, GlyphsOfDifferentCodesDiffer)
{
    std::map<std::vector<uint8_t>, int> seen;
    for (uint8_t code : RequiredCodes()) {
        const IMAGE glyph = DrawnGlyph(*font_, code, 1);
        std::vector<uint8_t> key = glyph.pixels;
        key.push_back(static_cast<uint8_t>(glyph.w));
        const auto [it, fresh] = seen.emplace(key, code);
        EXPECT_TRUE(fresh) << "codes " << it->second << " and " << int(code) << " look alike";
    }
}

// Both sample lines, each on a clear surface: every ink pixel lies in the
// box of the line that drew it, every visible character leaves ink inside its
// own advance, and the cursor ends where the text width says.
TEST_P(FontMakerTest, LinesWithGermanLettersStayInTheirBoxes)
{
    CLIP clip(480, 64);
    TEXT_WRITER writer(&clip, font_);
    const int16_t left = 5;
    int16_t top = 3;
    for (const char* line : {kGermanLine, kEnglishLine}) {
        clip.Clear(0);
        writer.WriteAt(left, top, 1, line);
        const int right = writer.X();
        EXPECT_EQ(writer.Y(), top);
        const IMAGE drawn = ReadClip(clip);
        const int bottom = top + font_->GetHeight();
        EXPECT_EQ(CountInk(drawn, 0, 0, drawn.w, drawn.h), CountInk(drawn, left, top, right, bottom)) << line;

        int x = left;
        for (const char* p = line; *p != '\0'; ++p) {
            const uint8_t ch = static_cast<uint8_t>(*p);
            const int advance = font_->CharWidth(ch);
            if (ch != ' ') {
                EXPECT_GT(CountInk(drawn, x, top, x + advance, bottom), 0) << "character " << int(ch);
            }
            x += advance;
        }
        EXPECT_EQ(x, right);
        top = static_cast<int16_t>(bottom + 2);
    }
    // Nothing of the English line counts codes from 192 up, so the measured
    // width is the drawn width.
    EXPECT_EQ(left + writer.TextWidth(kEnglishLine), writer.X());
}

INSTANTIATE_TEST_SUITE_P(AllFonts, FontMakerTest, ::testing::ValuesIn(kFonts),
                         [](const auto& info) { return std::string(info.param.name); });

// Ink pixels that have an ink neighbour to the left or right, in percent, over
// the letters and digits.
int WideStemPercent(FONT& font)
{
    int ink = 0;
    int wide = 0;
    for (int code = 32; code < 127; ++code) {
        if (std::isalnum(code) == 0)
            continue;
        const IMAGE glyph = DrawnGlyph(font, static_cast<uint8_t>(code), 1);
        for (int y = 0; y < glyph.h; ++y)
            for (int x = 0; x < glyph.w; ++x) {
                if (glyph.At(x, y) == 0)
                    continue;
                ++ink;
                const bool left = x > 0 && glyph.At(x - 1, y) != 0;
                const bool right = x + 1 < glyph.w && glyph.At(x + 1, y) != 0;
                wide += left || right ? 1 : 0;
            }
    }
    return ink > 0 ? wide * 100 / ink : 0;
}

TEST(FontMaker, OnlyTheTitleFontIsBold)
{
    UseSpriteClasses();
    std::vector<int> percent;
    for (FONT* (*make)() : {MakeFont09, MakeFont11, MakeFont14}) {
        FONT* font = make();
        percent.push_back(WideStemPercent(*font));
        font->Delete();
    }
    EXPECT_LT(percent[0], 60);
    EXPECT_LT(percent[1], 60);
    EXPECT_GE(percent[2], 90);
}

TEST(FontMaker, FaultyDesignsAreFound)
{
    struct BAD_CASE {
        GLYPH_BLOCK block;
        uint8_t height;
        const char* fault;
    };
    const BAD_CASE cases[] = {
        {{"AB", {"#. ##", "#. #"}}, 2, "glyph rows of different widths"},
        {{"AB", {"#. ##", "#."}}, 2, "a glyph row with fewer pictures than codes"},
        {{"A", {"#. ##", "#. ##"}}, 2, "a glyph row with more pictures than codes"},
        {{"AB", {"#. ##", "#x ##"}}, 2, "a glyph mark other than '#' and '.'"},
        {{"AA", {"#. ##", "#. ##"}}, 2, "a glyph code drawn twice"},
        {{"\t", {"#.", "#."}}, 2, "a glyph code below 32"},
        {{"A", {"#.", "#."}}, 3, "a glyph block whose rows do not match the font's height"},
        {{"A", {"#.", "#.", "#."}}, 2, "a glyph block whose rows do not match the font's height"},
        {{"", {"#.", "#."}}, 2, "a glyph block without codes"},
        {{"AB", {" ##", " ##"}}, 2, "glyph rows of different widths"},
    };
    for (const BAD_CASE& bad : cases) {
        const FONT_DESIGN design = {bad.height, 1, &bad.block, 1};
        const char* fault = DesignFault(design);
        ASSERT_NE(fault, nullptr) << bad.fault;
        EXPECT_STREQ(fault, bad.fault);
    }
    const GLYPH_BLOCK good = {"AB", {"#. ##", ".# ##"}};
    EXPECT_EQ(DesignFault(FONT_DESIGN{2, 1, &good, 1}), nullptr);
}

}  // namespace
