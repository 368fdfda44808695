// The form in which the data set's fonts are drawn in code: rows of '#'
// (ink) and '.' (blank), glyphs side by side as on a font sheet.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kMaxGlyphRows = 14;

/// Glyphs drawn side by side: `codes` names them left to right (code page
/// 437), and each of the font's rows holds their pictures in that order, one
/// space apart. Rows below the font's height stay null.
struct GLYPH_BLOCK {
    const char* codes;
    const char* rows[kMaxGlyphRows];
};

/// One font: its line height, the blank columns after every glyph (the text
/// writer adds no spacing of its own), and its glyph blocks.
struct FONT_DESIGN {
    uint8_t height;
    uint8_t gap_columns;
    const GLYPH_BLOCK* blocks;
    int block_count;
};

extern const FONT_DESIGN FONT09_DESIGN;
extern const FONT_DESIGN FONT11_DESIGN;
extern const FONT_DESIGN FONT14_DESIGN;

/// One glyph of a design: its code, its ink width (without the gap) and
/// where its picture starts in each row.
struct GLYPH_PICTURE {
    uint8_t code = 0;
    int ink_width = 0;
    const char* rows[kMaxGlyphRows] = {};

    bool Ink(int x, int y) const { return rows[y][x] == '#'; }
};

/// The first fault of a design (a missing or extra row, rows of different
/// lengths, a mark other than '#' and '.', a code below 32 or twice), or
/// null when it has none.
const char* DesignFault(const FONT_DESIGN& design);

/// Every glyph of a design without faults, in table order.
std::vector<GLYPH_PICTURE> DesignGlyphs(const FONT_DESIGN& design);
