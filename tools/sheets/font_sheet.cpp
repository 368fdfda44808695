// The font sheet, drawn with the game's own text writer.
#include "tools/sheets/font_sheet.h"

#include "engine/gfx/clip.h"
#include "engine/gfx/font.h"
#include "engine/gfx/text_writer.h"
#include "platform/console.h"
#include "tools/mkdata/font_maker.h"
#include "tools/sheets/sheet_png.h"

namespace {

// The two sample lines, in code page 437 ("Grüße aus Köln: ÄÖÜ äöü ß 25°").
const char* const kGermanLine = "Gr\x81\xE1" "e aus K\x94" "ln: \x8E\x99\x9A \x84\x94\x81 \xE1 25\xF8";
const char* const kEnglishLine = "The quick brown fox jumps over the lazy dog 0123456789";

// The sheet is drawn at its true size of at most 420 x 320 and enlarged when it is copied into the
// picture.
constexpr int kScale = 3;
constexpr int kWidth = 420;
constexpr int kHeight = 320;
// These serve both as pixel values on the sheet and as palette slots of the finished picture; 0 is
// the ground.
constexpr uint8_t kInk = 1;
constexpr uint8_t kCellMark = 2;

// Draws the font's lines and glyph rows from `top` on; returns the next top.
int16_t DrawFont(CLIP& sheet, FONT& font, int16_t top)
{
    // The writer and the glyph loop share the one font, whose height sets every line step below.
    TEXT_WRITER writer(&sheet, &font);
    writer.WriteAt(4, top, kInk, kGermanLine);
    top = static_cast<int16_t>(top + font.GetHeight() + 1);
    writer.WriteAt(4, top, kInk, kEnglishLine);
    top = static_cast<int16_t>(top + font.GetHeight() + 3);
    for (int code = FONT::first_char; code < 256; code += 32) {
        int16_t x = 4;
        for (int ch = code; ch < code + 32; ++ch) {
            const uint8_t width = font.CharWidth(static_cast<uint8_t>(ch));
            // The cell is marked before the glyph is drawn, as the other order would paint over
            // the ink. The mark makes the width of blank glyphs such as the space visible.
            for (int y = top; y < top + font.GetHeight(); ++y)
                for (int i = x; i < x + width; ++i)
                    sheet.Pixels()[y * sheet.Pitch() + i] = kCellMark;
            font.SetColour(kInk);
            font.DrawChar(sheet, static_cast<uint8_t>(ch), x, top);
            // A glyph of width 0 takes no room, not even the one-pixel gap.
            x = static_cast<int16_t>(x + (width > 0 ? width + 1 : 0));
        }
        // If all 32 glyphs have width 0, x is still 4 and the row uses no height.
        if (x > 4)
            top = static_cast<int16_t>(top + font.GetHeight() + 1);
    }
    return static_cast<int16_t>(top + 6);
}

}  // namespace

bool DrawFontSheet(const std::filesystem::path& folder)
{
    CLIP sheet(kWidth, kHeight);
    sheet.Clear(0);
    int16_t top = 4;
    for (FONT* (*make)() : {MakeFont09, MakeFont11, MakeFont14}) {
        FONT* font = make();
        // Nine lines are reserved: two samples and up to seven rows of 32 glyphs. A font 14 pixels
        // high needs 9 x 15 = 135. The check comes before drawing because DrawFont writes cell
        // marks without clipping.
        const bool fits = top + 9 * (font->GetHeight() + 1) <= kHeight;
        if (fits)
            top = DrawFont(sheet, *font, top);
        // The font is released before the result is looked at, so both the normal path and the
        // early return free it.
        font->Delete();
        if (!fits) {
            ConsolePrintf("sheets: the fonts do not fit the font sheet\n");
            return false;
        }
    }

    HostPicture picture;
    picture.width = kWidth * kScale;
    // Just the rows in use are kept: top now lies below the last font.
    picture.height = top * kScale;
    picture.palette[0] = {40, 40, 48};
    picture.palette[kInk] = {235, 235, 235};
    picture.palette[kCellMark] = {70, 70, 82};
    // Pixels are appended row by row, so y must be the outer loop. Each sheet pixel is repeated
    // three times both ways: picture pixel (7, 4) comes from sheet pixel (2, 1).
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(sheet.Pixels()[(y / kScale) * sheet.Pitch() + x / kScale]);
    return SaveSheet(picture, folder, "font_sheet.png");
}
