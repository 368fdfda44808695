// Fonts and the text writer with a small font made here: drawing and
// measuring a line (codes 192-255 drawn but not measured), line breaks,
// tabs, fixed cells, shadows, cursor commands, storing and loading, and the
// font cut from a picture of character cells.
#include "engine/gfx/font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/palette.h"
#include "engine/gfx/sprite_test_support.h"
#include "engine/gfx/text_writer.h"

namespace {

constexpr uint8_t kInk = 1;
constexpr int kHeight = 5;

// A glyph of w x 5 whose ink fills it, except a key-colour notch at its top
// right so that a glyph drawn one pixel off shows.
PACKED_BOB* BlockGlyph(int w)
{
    IMAGE image(w, kHeight, kInk);
    if (w > 1) image.At(w - 1, 0) = 0;
    return new PACKED_BOB(MakeClip(image), kInk, 1, 0, true, 0, 0);
}

/// A text ending in "B" and where its B lands, at spacing 1, margin 1, gap 2.
struct B_PLACE {
    const char* text;
    int x, y;
};

class FontTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseSpriteClasses();
        RegisterFontClass();
        font_ = new FONT();
        font_->SetMetrics(1, kHeight);
        const std::vector<std::pair<uint8_t, int>> widths = {
            {' ', 2}, {'A', 3}, {'B', 4}, {'i', 1}, {'l', 2}, {0x84, 4}, {0xE1, 5}};
        for (auto [ch, w] : widths) font_->SetGlyph(ch, BlockGlyph(w));
        clip_ = new CLIP(64, 32);
        clip_->Clear(0);
    }
    void TearDown() override
    {
        clip_->Delete();
        font_->Delete();
    }

    uint8_t Pixel(int x, int y) const { return clip_->Pixels()[y * clip_->Pitch() + x]; }
    // True when the block glyph of width w lies with its top left at (x, y) in `colour`.
    bool GlyphAt(int x, int y, int w, uint8_t colour) const
    {
        for (int j = 0; j < kHeight; ++j)
            for (int i = 0; i < w; ++i) {
                const bool notch = w > 1 && i == w - 1 && j == 0;
                if (Pixel(x + i, y + j) != (notch ? 0 : colour)) return false;
            }
        return true;
    }

    void ExpectBAt(const std::vector<B_PLACE>& cases)
    {
        for (const B_PLACE& c : cases) {
            clip_->Clear(0);
            TEXT_WRITER writer(clip_, font_);
            writer.SetSpacing(1);
            writer.SetLeftMargin(1);
            writer.SetLineGap(2);
            writer.WriteAt(0, 0, 7, c.text);
            EXPECT_TRUE(GlyphAt(c.x, c.y, 4, 7)) << c.text;
        }
    }

    FONT* font_ = nullptr;
    CLIP* clip_ = nullptr;
};

TEST_F(FontTest, LineIsDrawnAndMeasured)
{
    TEXT_WRITER writer(clip_, font_);
    writer.SetSpacing(1);
    const char* text = "AB\x84\xE1";
    writer.WriteAt(2, 3, 9, text);
    EXPECT_TRUE(GlyphAt(2, 3, 3, 9));
    EXPECT_TRUE(GlyphAt(6, 3, 4, 9));
    EXPECT_TRUE(GlyphAt(11, 3, 4, 9));
    EXPECT_TRUE(GlyphAt(16, 3, 5, 9));  // drawn although not measured
    EXPECT_EQ(Pixel(5, 4), 0);
    EXPECT_EQ(writer.X(), 2 + 4 + 5 + 5 + 6);
    EXPECT_EQ(writer.Y(), 3);
    // 0x84 (132) counts, 0xE1 (225) does not.
    EXPECT_EQ(writer.TextWidth(text), 4 + 5 + 5);
    EXPECT_EQ(writer.TextWidth("\x84"), 5);
    EXPECT_EQ(writer.TextWidth("\xE1\xC0\xFF"), 0);
    EXPECT_EQ(font_->GetColour(), 9);
}

TEST_F(FontTest, LineBreaksTabsAndMissingGlyphs)
{
    const std::vector<B_PLACE> cases = {
        {"A\r\nB", 1, 7},       // CR LF is one break
        {"A\n\rB", 1, 7},
        {"A\r\rB", 1, 7},
        {"A\n\n\nB", 1, 14},    // the second LF belongs to the first, the third breaks again
        {"\tB", 3, 0},          // a tab advances like a space
        {"Z\x01\x1f" "B", 1, 0},  // no glyph: the spacing only; controls are ignored
    };
    ExpectBAt(cases);
}

TEST_F(FontTest, UnderTheEditorsRuleOnlyCarriageReturnsBreakLines)
{
    const std::vector<B_PLACE> cases = {
        {"A\nB", 4, 0},        // LF is skipped: no glyph, no break, no advance
        {"A\r\nB", 1, 7},
        {"A\r\rB", 1, 14},    // each CR breaks once
        {"A\n\rB", 1, 7},
        {"\tB", 3, 0},
    };
    TEXT_LINE_BREAKS = LINE_BREAKS::cr_only;
    ExpectBAt(cases);
    TEXT_LINE_BREAKS = LINE_BREAKS::cr_or_lf;
}

TEST_F(FontTest, FixedWidthCentresEachGlyph)
{
    TEXT_WRITER writer(clip_, font_);
    writer.SetFixedWidth(10);
    EXPECT_EQ(writer.TextWidth("il"), 20);
    writer.WriteAt(0, 0, 4, "il");
    EXPECT_TRUE(GlyphAt(4, 0, 1, 4));   // (10 - 1) / 2
    EXPECT_TRUE(GlyphAt(14, 0, 2, 4));  // 10 + (10 - 2) / 2
    EXPECT_EQ(Pixel(3, 2), 0);
    EXPECT_EQ(writer.X(), 20);
}

TEST_F(FontTest, ShadowGoesUnderTheText)
{
    TEXT_WRITER writer(clip_, font_);
    writer.WriteShadowed(5, 5, 3, 9, "A");
    EXPECT_TRUE(GlyphAt(5, 5, 3, 9));
    EXPECT_EQ(Pixel(8, 7), 3);   // right of the text
    EXPECT_EQ(Pixel(6, 10), 3);  // below it
    EXPECT_EQ(Pixel(5, 10), 0);
}

TEST_F(FontTest, CursorCommands)
{
    struct Case {
        const char* command;
        int x, y;
        const char* rest;
    };
    const std::vector<Case> cases = {
        {"m5 -3", 7, 25, ""},
        {"p12,34#rest", 34, 12, "rest"},
        {"x-7;more", -7, 20, "more"},
        {"y 8.", 10, 8, ""},
        {"q skip this#tail", 10, 20, "tail"},
        {"z no end", 10, 20, ""},
    };
    for (const Case& c : cases) {
        TEXT_WRITER writer(clip_, font_);
        writer.SetPos(10, 20);
        const char* after = writer.ParseEscape(c.command);
        EXPECT_EQ(writer.X(), c.x) << c.command;
        EXPECT_EQ(writer.Y(), c.y) << c.command;
        EXPECT_STREQ(after, c.rest) << c.command;
    }
}

TEST_F(FontTest, StoredFontLoadsBackAndChecksItsClass)
{
    const std::string name = TestFileName(".fnt");
    {
        engine::FILE file(name.c_str());
        file.Rewrite();
        SAVEOBJECT(font_, file);
    }
    const std::vector<uint8_t> bytes = ReadFileBytes(name);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes[0] | (bytes[1] << 8), class_id_font);
    EXPECT_EQ(bytes[2], 1);
    EXPECT_EQ(bytes[3], kHeight);

    FONT loaded;
    loaded.Load(name.c_str());
    EXPECT_EQ(loaded.GetHeight(), kHeight);
    EXPECT_EQ(loaded.FirstGlyphRow(), 1);
    for (int ch = 32; ch < 256; ++ch) EXPECT_EQ(loaded.CharWidth(uint8_t(ch)), font_->CharWidth(uint8_t(ch))) << ch;
    EXPECT_EQ(loaded.GetGlyph('Q'), loaded.GetGlyph(' '));
    TEXT_WRITER writer(clip_, &loaded);
    writer.WriteAt(0, 0, 6, "B");
    EXPECT_TRUE(GlyphAt(0, 0, 4, 6));

    const std::string palette_name = TestFileName(".pal");
    WriteFileBytes(palette_name, {5, 0, 0, 0});
    try {
        loaded.Load(palette_name.c_str());
        FAIL() << "a palette loaded as a font";
    } catch (const STORABLE_ERROR& error) {
        EXPECT_EQ(error.Code(), storable_error_class_mismatch);
    }
    EXPECT_EQ(loaded.CharWidth('B'), 4);
}

TEST_F(FontTest, DamagedFontStreamLeavesNoGlyphs)
{
    STREAM_BYTES stream;
    stream.U8(0).U8(kHeight).U16(class_id_simple_bob);  // a glyph of the wrong kind
    TEST_STREAM file(stream.bytes);
    HEAP_BALANCE balance;
    FONT font;
    EXPECT_THROW(font.Load(static_cast<engine::FILE&>(file)), STORABLE_ERROR);
    EXPECT_EQ(font.CharWidth(' '), 0);
    font.Done();
    EXPECT_TRUE(balance.Balanced());
}

TEST_F(FontTest, FontFromAPictureOfCells)
{
    constexpr uint8_t kGrid = 200, kMarker = 201;
    IMAGE picture(640, 560, kGrid);
    // Legend: grid, grid, grid, marker (cell 0 is 3 wide), ink range 50-52.
    picture.At(3, 0) = kMarker;
    picture.At(4, 0) = 50;
    picture.At(5, 0) = 51;
    picture.At(6, 0) = 52;
    picture.At(0, 2) = kMarker;  // first glyph row 3
    picture.At(0, 9) = kMarker;  // height 9
    // '!' (cell 1): 2 wide, ink 50 at (0, 4) and 52 at (1, 8).
    picture.At(40 + 2, 0) = kMarker;
    picture.At(40 + 0, 4) = 50;
    picture.At(40 + 1, 8) = 52;
    // 'A' (cell 33: column 1, row 2): 5 wide, a grey pixel 7 that is no ink.
    picture.At(40 + 5, 80) = kMarker;
    picture.At(40 + 4, 80 + 1) = 7;
    // '"' (cell 2): a marker in column 0 means width 0, no glyph.
    picture.At(80, 0) = kMarker;
    CLIP* clip = MakeClip(picture);
    FONT font(*clip);
    clip->Delete();

    EXPECT_EQ(font.FirstGlyphRow(), 3);
    EXPECT_EQ(font.GetHeight(), 9);
    EXPECT_EQ(font.CharWidth(' '), 3);
    EXPECT_EQ(font.CharWidth('!'), 2);
    EXPECT_EQ(font.CharWidth('"'), 0);
    EXPECT_EQ(font.CharWidth('A'), 5);
    EXPECT_EQ(font.CharWidth('B'), 0);

    clip_->Clear(0);
    font.SetColour(100);
    EXPECT_EQ(font.DrawChar(*clip_, '!', 10, 10), 2);
    EXPECT_EQ(font.DrawChar(*clip_, 'A', 20, 10), 5);
    EXPECT_EQ(font.DrawChar(*clip_, ' ', 30, 10), 3);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t expected = 0;
            if (x == 10 && y == 14) expected = 100;
            if (x == 11 && y == 18) expected = 102;
            if (x == 24 && y == 11) expected = 7;
            EXPECT_EQ(Pixel(x, y), expected) << x << "," << y;
        }
}

}  // namespace
