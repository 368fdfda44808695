// Reading the font designs: splitting the rows of each glyph block into the
// pictures of its glyphs, and checking that the pictures line up.
#include "tools/mkdata/font_design.h"

#include <cstring>

namespace {

constexpr int kMaxGlyphWidth = 255;  // a glyph's width is stored as one byte

// Width of the picture starting at `p`: up to the next space or the row's end.
int PictureWidth(const char* p)
{
    return static_cast<int>(std::strcspn(p, " "));
}

const char* CodesFault(const char* codes, bool seen[256])
{
    if (*codes == '\0')
        return "a glyph block without codes";
    for (const char* p = codes; *p != '\0'; ++p) {
        const uint8_t code = static_cast<uint8_t>(*p);
        if (code < 32)
            return "a glyph code below 32";
        if (seen[code])
            return "a glyph code drawn twice";
        seen[code] = true;
    }
    return nullptr;
}

// Row `row` must hold `count` pictures as wide as those of row `first`
// (which is checked first, against itself).
const char* RowFault(const char* row, const char* first, size_t count, int gap_columns)
{
    for (size_t i = 0; i < count; ++i) {
        const int width = PictureWidth(row);
        if (width == 0 || width != PictureWidth(first))
            return "glyph rows of different widths";
        if (width + gap_columns > kMaxGlyphWidth)
            return "a glyph wider than 255 pixels";
        for (int x = 0; x < width; ++x)
            if (row[x] != '#' && row[x] != '.')
                return "a glyph mark other than '#' and '.'";
        row += width;
        first += width;
        if (i + 1 == count)
            return *row == '\0' ? nullptr : "a glyph row with more pictures than codes";
        if (*row != ' ')
            return "a glyph row with fewer pictures than codes";
        ++row;
        ++first;
    }
    return nullptr;
}

const char* BlockFault(const GLYPH_BLOCK& block, const FONT_DESIGN& design, bool seen[256])
{
    if (const char* fault = CodesFault(block.codes, seen))
        return fault;
    for (int y = 0; y < kMaxGlyphRows; ++y)
        if ((block.rows[y] != nullptr) != (y < design.height))
            return "a glyph block whose rows do not match the font's height";
    const size_t count = std::strlen(block.codes);
    for (int y = 0; y < design.height; ++y)
        if (const char* fault = RowFault(block.rows[y], block.rows[0], count, design.gap_columns))
            return fault;
    return nullptr;
}

}  // namespace

const char* DesignFault(const FONT_DESIGN& design)
{
    if (design.height < 1 || design.height > kMaxGlyphRows)
        return "a font height outside 1 to 14";
    if (design.blocks == nullptr || design.block_count < 1)
        return "a font without glyphs";
    bool seen[256] = {};
    for (int b = 0; b < design.block_count; ++b)
        if (const char* fault = BlockFault(design.blocks[b], design, seen))
            return fault;
    return nullptr;
}

std::vector<GLYPH_PICTURE> DesignGlyphs(const FONT_DESIGN& design)
{
    std::vector<GLYPH_PICTURE> glyphs;
    for (int b = 0; b < design.block_count; ++b) {
        const GLYPH_BLOCK& block = design.blocks[b];
        const char* cursor[kMaxGlyphRows] = {};
        for (int y = 0; y < design.height; ++y)
            cursor[y] = block.rows[y];
        for (const char* code = block.codes; *code != '\0'; ++code) {
            GLYPH_PICTURE glyph;
            glyph.code = static_cast<uint8_t>(*code);
            glyph.ink_width = PictureWidth(cursor[0]);
            for (int y = 0; y < design.height; ++y) {
                glyph.rows[y] = cursor[y];
                cursor[y] += glyph.ink_width + 1;  // past the picture and its separating space
            }
            glyphs.push_back(glyph);
        }
    }
    return glyphs;
}
