// Texts are never written into: centred lines are cut out as copies, so a
// caller's literal or a string-table text stays as it was.
#include "engine/gui/draw_context.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/system_fonts.h"
#include "engine/gfx/text_writer.h"
#include "engine/gui/gui_pictures.h"

namespace {

// Counts separators plus one, which agrees with the lines TextCentredAt writes: "" gives 1, "a@b"
// gives 2, and "a@" gives 2 with an empty last line. The text must not be null.
int LineCount(const char* text)
{
    int lines = 1;
    for (const char* p = text; *p != 0; ++p) {
        if (*p == '@') ++lines;
    }
    return lines;
}

}  // namespace

void DRAWCONTEXT::Open(CLIP& surface, const RECT& clip, const RECT& element, int font)
{
    // Lets one context be opened again for another drawing without leaking the previous clip and
    // writer.
    Close();
    clip_ = new CLIP(&surface, PixelRect(surface, clip));
    // The element's corner is measured from the clip's corner and may be negative: an element at x
    // 10 redrawn from x 30 gets -20, so its first 20 columns fall outside the clip.
    area_.Set(element.x - clip.x, element.y - clip.y, element.w, element.h);
    valid_ = clip_->HasPixels() ? 1 : 0;
    if (font != -1) SetFont(font);
}

void DRAWCONTEXT::Close()
{
    // The writer was built on the clip, so it goes first. The font is one of the shared system
    // fonts and is only forgotten, not deleted.
    delete writer_;
    writer_ = nullptr;
    DeleteAndClear(clip_);
    font_ = nullptr;
    valid_ = 0;
}

void DRAWCONTEXT::SetFont(int index)
{
    delete writer_;
    writer_ = nullptr;
    // An index out of range leaves no writer, and the text methods then do nothing.
    if (index < 0 || index >= kSystemFontCount) return;
    font_ = SYSTEM_FONTS[index];
    if (font_ == nullptr || clip_ == nullptr) return;
    writer_ = new TEXT_WRITER(clip_, font_);
    // The colour is kept in the shared font, not in the context, so SetTextColour has to be called
    // after Open or SetFont to have an effect. It also changes the colour for other users of the
    // same font.
    font_->SetColour(1);
}

void DRAWCONTEXT::SetTextColour(uint8_t colour)
{
    if (font_ != nullptr) font_->SetColour(colour);
}

void DRAWCONTEXT::Text(int x, int y, const char* text)
{
    if (!valid_ || writer_ == nullptr) return;
    writer_->SetPos(static_cast<int16_t>(area_.x + x), static_cast<int16_t>(area_.y + y));
    writer_->Write(text);
}

void DRAWCONTEXT::TextCentredAt(int y, const char* text)
{
    if (!valid_ || writer_ == nullptr) return;
    const int height = font_->GetHeight();
    const char* start = text;
    for (;;) {
        const char* end = std::strchr(start, '@');
        const std::string line = end != nullptr ? std::string(start, end) : std::string(start);
        const int x = area_.x + (area_.w - writer_->TextWidth(line.c_str())) / 2;
        writer_->SetPos(static_cast<int16_t>(x), static_cast<int16_t>(area_.y + y));
        writer_->Write(line.c_str());
        if (end == nullptr) break;
        start = end + 1;
        // An empty line also moves y down, so "a@@b" leaves a blank row between the two.
        y += height;
    }
}

void DRAWCONTEXT::TextCentred(const char* text)
{
    if (!valid_ || writer_ == nullptr) return;
    const int height = font_->GetHeight();
    const int lines = LineCount(text);
    // Half of the extra lines' height is taken off the position of a single centred line. With h
    // 40, a font height of 11 and two lines this is 1 + 14 - 5 = 10, so the lines start at 10 and
    // 21.
    const int y = 1 + (area_.h - height) / 2 - ((lines - 1) * height) / 2;
    TextCentredAt(y, text);
}

void DRAWCONTEXT::Printf(int x, int y, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer_, sizeof buffer_, format, arguments);
    va_end(arguments);
    Text(x, y, buffer_);
}

// The text is split after formatting, so an '@' inside an argument starts a new line too.
void DRAWCONTEXT::PrintfCentredAt(int y, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer_, sizeof buffer_, format, arguments);
    va_end(arguments);
    TextCentredAt(y, buffer_);
}

void DRAWCONTEXT::PrintfCentred(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer_, sizeof buffer_, format, arguments);
    va_end(arguments);
    TextCentred(buffer_);
}

// Without a writer there is no font to measure with, and the width is 0.
int DRAWCONTEXT::TextWidth(const char* text) const
{
    return writer_ != nullptr ? writer_->TextWidth(text) : 0;
}

void DRAWCONTEXT::DrawBob(int x, int y, BOB& bob)
{
    if (!valid_) return;
    bob.DrawAt(*clip_, static_cast<int16_t>(area_.x + x), static_cast<int16_t>(area_.y + y));
}

// Turns a rectangle relative to the element into one relative to the sub-CLIP; the size is
// unchanged.
RECT DRAWCONTEXT::Moved(const RECT& rect) const
{
    RECT moved = rect;
    moved.x = static_cast<int16_t>(moved.x + area_.x);
    moved.y = static_cast<int16_t>(moved.y + area_.y);
    return moved;
}

void DRAWCONTEXT::TilePicture(const RECT& rect, const char* name)
{
    if (valid_) TileGuiPicture(*clip_, Moved(rect), name);
}

void DRAWCONTEXT::FillRect(const RECT& rect, uint8_t colour)
{
    if (valid_) FillSurfaceRect(*clip_, Moved(rect), colour);
}

void DRAWCONTEXT::RemapRect(const RECT& rect, const REMAP_TABLE* table)
{
    if (valid_) RemapSurfaceRect(*clip_, Moved(rect), table);
}

void DRAWCONTEXT::Line(int x1, int y1, int x2, int y2, uint8_t colour)
{
    if (!valid_) return;
    PAINTER painter(clip_);
    painter.Line(static_cast<int16_t>(area_.x + x1), static_cast<int16_t>(area_.y + y1),
                 static_cast<int16_t>(area_.x + x2), static_cast<int16_t>(area_.y + y2), colour);
}
