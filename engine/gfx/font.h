// FONT: bitmap glyphs for the character codes 32 to 255, each a PACKED_BOB
// whose ink is a player-colour run, so that one font draws in any colour
// (class id 3). A ".fnt" file is one stored FONT.
#pragma once

#include <cstdint>

#include "engine/core/file.h"
#include "engine/core/storable.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/packed_bob.h"

class FONT : public STORABLE {
public:
    static constexpr uint16_t class_id = class_id_font;
    static constexpr int first_char = 32;
    static constexpr int glyph_count = 224;

    /// A font without glyphs.
    FONT() { Init(); }
    /// A font read from a stream (the class registry's factory for id 3).
    explicit FONT(engine::FILE& stream);
    /// Builds a font from a 640 x 560 picture of 16 x 14 cells of 40 x 40
    /// (character 32 + k in cell k, row-major): the first row is the legend
    /// (grid colour, marker colour, then the ink colour range), column 0 of
    /// the first cell marks the first glyph row and the height, and the first
    /// marker pixel in a cell's top row gives its width.
    explicit FONT(const CLIP& picture);
    ~FONT() override { Done(); }
    FONT(const FONT&) = delete;
    FONT& operator=(const FONT&) = delete;

    /// Deletes every glyph.
    void Done() override;
    void Init() override;
    uint16_t GetClassID() const override { return class_id; }
    /// Byte first glyph row, byte height, then 224 stored PACKED_BOBs (or
    /// class id 0 for no glyph). A bad stream throws and leaves the font empty.
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;
    /// Replaces the font by the one stored in the named ".fnt" file (its
    /// class id must be 3).
    void Load(const char* name);

    uint8_t GetHeight() const { return height_; }
    uint8_t FirstGlyphRow() const { return first_glyph_row_; }
    /// The colour offset every glyph is drawn with next.
    uint8_t GetColour() const { return colour_; }
    void SetColour(uint8_t colour) { colour_ = colour; }

    /// The glyph's width (low byte of its rectangle's width); 0 without one.
    uint8_t CharWidth(uint8_t ch) const;
    /// The glyph of ch (32 to 255), or the space's glyph when ch has none.
    PACKED_BOB* GetGlyph(uint8_t ch) const;
    /// Draws ch with its top left at (x, y) in the font's colour and returns
    /// its width; nothing (and 0) for codes below 32 and codes without a glyph.
    uint8_t DrawChar(CLIP& clip, uint8_t ch, int16_t x, int16_t y);

    /// Puts a glyph in place of the one for ch (the font owns it from now on).
    void SetGlyph(uint8_t ch, PACKED_BOB* glyph);
    /// Sets the stored first glyph row and the line height.
    void SetMetrics(uint8_t first_glyph_row, uint8_t height);

private:
    void CutGlyphs(const uint8_t* pixels, int width, int height, int pitch, uint8_t grid, uint8_t marker,
                   uint8_t ink_base, uint8_t ink_size);
    PACKED_BOB* Glyph(uint8_t ch) const { return ch >= first_char ? glyphs_[ch - first_char] : nullptr; }

    uint8_t first_glyph_row_ = 0;
    uint8_t height_ = 0;
    uint8_t colour_ = 0;
    PACKED_BOB* glyphs_[glyph_count] = {};
};

/// Registers FONT (class id 3) with the class registry.
void RegisterFontClass();
