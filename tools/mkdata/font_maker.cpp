// Builds the system fonts from their designs: every glyph becomes a
// PACKED_BOB whose ink is a colour-offset run of value 0, so the text takes
// the colour the writer sets.
#include "tools/mkdata/font_maker.h"

#include "tools/mkdata/art_error.h"
#include "tools/mkdata/font_design.h"

namespace {

constexpr uint8_t kKeyColour = 0;
constexpr uint8_t kInkColour = 1;  // the whole colour range: one colour, stored as offset 0

// The fonts were never cut from a picture, so there is no marker row to
// count from.
constexpr uint8_t kFirstGlyphRow = 0;

PACKED_BOB* MakeGlyph(const GLYPH_PICTURE& picture, const FONT_DESIGN& design)
{
    const int width = picture.ink_width + design.gap_columns;
    CLIP* pixels = new CLIP(static_cast<int16_t>(width), static_cast<int16_t>(design.height));
    pixels->Clear(kKeyColour);
    for (int y = 0; y < design.height; ++y)
        for (int x = 0; x < picture.ink_width; ++x)
            if (picture.Ink(x, y))
                pixels->Pixels()[y * pixels->Pitch() + x] = kInkColour;
    try {
        return new PACKED_BOB(pixels, kInkColour, 1, kKeyColour, true, 0, 0);
    } catch (...) {
        pixels->Delete();
        throw;
    }
}

FONT* MakeFont(const FONT_DESIGN& design)
{
    if (const char* fault = DesignFault(design))
        throw ART_ERROR(fault);
    FONT* font = new FONT();
    try {
        font->SetMetrics(kFirstGlyphRow, design.height);
        for (const GLYPH_PICTURE& picture : DesignGlyphs(design))
            font->SetGlyph(picture.code, MakeGlyph(picture, design));
    } catch (...) {
        font->Delete();
        throw;
    }
    return font;
}

}  // namespace

FONT* MakeFont09()
{
    return MakeFont(FONT09_DESIGN);
}

FONT* MakeFont11()
{
    return MakeFont(FONT11_DESIGN);
}

FONT* MakeFont14()
{
    return MakeFont(FONT14_DESIGN);
}
