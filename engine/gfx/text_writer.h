// TEXT_WRITER: draws strings with a FONT into a CLIP at a moving cursor,
// with tabs, line breaks and an optional fixed character width.
#pragma once

#include <cstdint>

#include "engine/gfx/clip.h"
#include "engine/gfx/font.h"

/// Which bytes start a new line. The game's texts break on CR or LF, a
/// following CR or LF belonging to the same break; the editor's break on CR
/// alone, each CR once, and skip LF like any other control byte.
enum class LINE_BREAKS : uint8_t { cr_or_lf, cr_only };
/// The rule every writer follows from now on.
extern LINE_BREAKS TEXT_LINE_BREAKS;

class TEXT_WRITER {
public:
    /// A writer with every field 0 (no target, no font).
    TEXT_WRITER() = default;
    /// A writer on `clip` with `font`; cursor, margin, spacing, gap and fixed
    /// width all 0.
    TEXT_WRITER(CLIP* clip, FONT* font) : clip_(clip), font_(font) {}
    virtual ~TEXT_WRITER() = default;

    void SetFont(FONT* font) { font_ = font; }
    void SetClip(CLIP* clip) { clip_ = clip; }

    /// Draws the string from the cursor: tab draws a space, a line break
    /// (TEXT_LINE_BREAKS) starts a new line at the left margin, other codes
    /// below 32 are ignored.
    void Write(const char* text);
    /// Sets the cursor and the font's colour, then writes.
    void WriteAt(int16_t x, int16_t y, uint8_t colour, const char* text);
    /// The text in `shadow_colour` one pixel right and down, then in
    /// `colour` on top.
    void WriteShadowed(int16_t x, int16_t y, uint8_t shadow_colour, uint8_t colour, const char* text);
    /// Draws one character and advances; returns the advance.
    int16_t PutChar(uint8_t ch);
    /// Width of the text: with a fixed width, length times the width;
    /// otherwise glyph width plus spacing of the codes 32 to 191 only.
    int16_t TextWidth(const char* text) const;

    /// Runs the cursor command at `p` (its letter) and returns the pointer
    /// behind it: 'm' dy dx moves, 'p' y x places, 'x' and 'y' set one
    /// coordinate; any other letter skips up to and including the next '#'.
    /// Derived writers call it; Write never does.
    virtual const char* ParseEscape(const char* p);

    int16_t X() const { return x_; }
    int16_t Y() const { return y_; }
    void SetPos(int16_t x, int16_t y) {
        x_ = x;
        y_ = y;
    }
    void SetLeftMargin(int16_t margin) { left_margin_ = margin; }
    void SetSpacing(int16_t spacing) { spacing_ = spacing; }
    void SetLineGap(int16_t gap) { line_gap_ = gap; }
    /// 0 for proportional text, else the width of every character cell.
    void SetFixedWidth(int16_t width) { fixed_width_ = width; }
    CLIP* GetClip() const { return clip_; }
    FONT* GetFont() const { return font_; }

private:
    CLIP* clip_ = nullptr;
    FONT* font_ = nullptr;
    int16_t x_ = 0;
    int16_t y_ = 0;
    int16_t left_margin_ = 0;
    int16_t spacing_ = 0;
    int16_t line_gap_ = 0;
    int16_t fixed_width_ = 0;
};
