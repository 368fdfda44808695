// Record numbers and labels over the landscape, in the small system font.
#include <cstdio>

#include "engine/gfx/system_fonts.h"
#include "engine/gfx/text_writer.h"
#include "ui/landscape/object_painters.h"

namespace {

// Both functions fetch the font from SYSTEM_FONTS on each call and return without drawing while
// that entry is null, so text is left out quietly rather than failing.
constexpr int small_font = 2;

}  // namespace

void PaintNumber(CLIP& target, int x, int y, int n, uint8_t colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    FONT* font = SYSTEM_FONTS[small_font];
    if (font == nullptr) return;
    TEXT_WRITER writer(&target, font);
    writer.WriteAt(int16_t(x), int16_t(y), colour, text);
}

void PaintLabel(CLIP& target, int x, int y, uint8_t colour, const char* text)
{
    FONT* font = SYSTEM_FONTS[small_font];
    if (font == nullptr || text == nullptr) return;
    TEXT_WRITER writer(&target, font);
    // Half the width comes off x: a text 41 pixels wide at x 100 starts at 80.
    writer.WriteAt(int16_t(x - writer.TextWidth(text) / 2), int16_t(y), colour, text);
}
