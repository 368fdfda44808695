// DRAWCONTEXT: how an element draws itself, for one drawing: a sub-CLIP of
// the target limited to the part being redrawn, the element's position in
// it, and a TEXT_WRITER on one of the three system fonts. Coordinates are
// relative to the element; centred texts use '@' between lines.
#pragma once

#include <cstdint>

#include "engine/core/rect.h"

class BOB;
class CLIP;
class FONT;
class REMAP_TABLE;
class TEXT_WRITER;

class DRAWCONTEXT {
public:
    /// Room for a formatted text: 101 characters and the terminator.
    static constexpr int text_buffer_size = 102;

    DRAWCONTEXT() = default;
    ~DRAWCONTEXT() { Close(); }
    DRAWCONTEXT(const DRAWCONTEXT&) = delete;
    DRAWCONTEXT& operator=(const DRAWCONTEXT&) = delete;

    /// The sub-CLIP for `clip` (in the surface's coordinates) and the
    /// element's place in it; font -1 gives no writer.
    void Open(CLIP& surface, const RECT& clip, const RECT& element, int font);
    void Close();
    /// A writer on system font `index` (0 "font11", 1 "font14", 2 "font09");
    /// the font's colour becomes 1.
    void SetFont(int index);
    void SetTextColour(uint8_t colour);
    void Text(int x, int y, const char* text);
    /// The '@'-separated lines, each centred, the first at y.
    void TextCentredAt(int y, const char* text);
    /// Centred horizontally and vertically in the element.
    void TextCentred(const char* text);
    /// Formatted texts are cut at 101 characters.
    void Printf(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));
    void PrintfCentredAt(int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void PrintfCentred(const char* format, ...) __attribute__((format(printf, 2, 3)));
    int TextWidth(const char* text) const;
    void DrawBob(int x, int y, BOB& bob);
    void TilePicture(const RECT& rect, const char* name);
    void FillRect(const RECT& rect, uint8_t colour);
    void RemapRect(const RECT& rect, const REMAP_TABLE* table);
    void Line(int x1, int y1, int x2, int y2, uint8_t colour);

    bool Valid() const { return valid_ != 0; }
    const RECT& Area() const { return area_; }
    CLIP* Clip() const { return clip_; }
    TEXT_WRITER* Writer() const { return writer_; }

private:
    RECT Moved(const RECT& rect) const;

    CLIP* clip_ = nullptr;
    RECT area_;
    TEXT_WRITER* writer_ = nullptr;
    FONT* font_ = nullptr;
    int16_t valid_ = 0;
    char buffer_[text_buffer_size] = {};
};
