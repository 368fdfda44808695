// The text writer's cursor rules. TextWidth counts nothing for the codes 192
// to 255 although Write draws them: centred texts with such letters sit a
// few pixels off, which the stored layouts expect.
#include "engine/gfx/text_writer.h"

#include <cstring>

namespace {

// Turns a string into glyphs and cursor moves. Write sorts the bytes and hands the drawable ones
// to PutChar, which draws at x_, y_ and moves x_ on; WriteAt and WriteShadowed place the cursor
// first. TextWidth measures without moving it, and ParseEscape changes it from a command text.
// TEXT_LINE_BREAKS is shared, so changing it affects the next Write of every writer.
constexpr uint8_t kTab = 9;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kLastMeasuredCode = 191;

bool IsLineEnd(uint8_t ch)
{
    if (TEXT_LINE_BREAKS == LINE_BREAKS::cr_only) return ch == kCarriageReturn;
    return ch == kLineFeed || ch == kCarriageReturn;
}

// Reads a number: characters up to the first digit are skipped, and a '-'
// met on the way makes it negative and ends the skipping; the character
// after the digits is consumed (never the terminator).
const char* ReadNumber(const char* p, int16_t& value)
{
    bool negative = false;
    while (*p != 0 && (*p < '0' || *p > '9')) {
        if (*p++ == '-') {
            negative = true;
            break;
        }
    }
    // Without digits the value is 0, so a command cut short still gets a defined number.
    int32_t number = 0;
    while (*p >= '0' && *p <= '9')
        number = number * 10 + (*p++ - '0');
    if (*p != 0)
        ++p;
    value = static_cast<int16_t>(negative ? -number : number);
    return p;
}

}  // namespace

LINE_BREAKS TEXT_LINE_BREAKS = LINE_BREAKS::cr_or_lf;

void TEXT_WRITER::Write(const char* text)
{
    // Bytes are read unsigned, so codes above 127 do not turn negative and fail the first_char
    // test.
    const auto* p = reinterpret_cast<const uint8_t*>(text);
    while (*p != 0) {
        const uint8_t ch = *p++;
        if (ch == kTab) {
            PutChar(' ');
        } else if (IsLineEnd(ch)) {
            // Two line-end bytes make one break in either order, even two LFs, so three LFs move
            // down two lines. The terminator is no line end, so p cannot pass it.
            if (TEXT_LINE_BREAKS == LINE_BREAKS::cr_or_lf && IsLineEnd(*p))
                ++p;
            y_ = static_cast<int16_t>(y_ + (font_ != nullptr ? font_->GetHeight() : 0) + line_gap_);
            x_ = left_margin_;
        } else if (ch >= FONT::first_char) {
            PutChar(ch);
        }
    }
}

void TEXT_WRITER::WriteAt(int16_t x, int16_t y, uint8_t colour, const char* text)
{
    x_ = x;
    y_ = y;
    if (font_ != nullptr)
        font_->SetColour(colour);
    Write(text);
}

void TEXT_WRITER::WriteShadowed(int16_t x, int16_t y, uint8_t shadow_colour, uint8_t colour, const char* text)
{
    // The shadow goes first so that the text covers it; the second call sets the cursor again.
    WriteAt(static_cast<int16_t>(x + 1), static_cast<int16_t>(y + 1), shadow_colour, text);
    WriteAt(x, y, colour, text);
}

int16_t TEXT_WRITER::PutChar(uint8_t ch)
{
    if (fixed_width_ > 0) {
        if (font_ != nullptr && clip_ != nullptr) {
            // Centres the glyph in its cell: width 6 in a cell of 10 starts 2 pixels in. A wider
            // glyph starts left of the cell.
            const int16_t cell_x = static_cast<int16_t>(x_ + (fixed_width_ - font_->CharWidth(ch)) / 2);
            font_->DrawChar(*clip_, ch, cell_x, y_);
        }
        x_ = static_cast<int16_t>(x_ + fixed_width_);
        return fixed_width_;
    }
    int16_t width = 0;
    if (font_ != nullptr && clip_ != nullptr)
        width = font_->DrawChar(*clip_, ch, x_, y_);
    // Without a font or clip the cursor still moves by the spacing.
    const int16_t advance = static_cast<int16_t>(width + spacing_);
    x_ = static_cast<int16_t>(x_ + advance);
    return advance;
}

int16_t TEXT_WRITER::TextWidth(const char* text) const
{
    // Every byte counts here, control codes included: 5 bytes at width 8 give 40.
    if (fixed_width_ > 0)
        return static_cast<int16_t>(std::strlen(text) * size_t(fixed_width_));
    int32_t width = 0;
    for (const auto* p = reinterpret_cast<const uint8_t*>(text); *p != 0; ++p)
        if (*p >= FONT::first_char && *p <= kLastMeasuredCode)
            width += (font_ != nullptr ? font_->CharWidth(*p) : 0) + spacing_;
    return static_cast<int16_t>(width);
}

const char* TEXT_WRITER::ParseEscape(const char* p)
{
    int16_t a = 0;
    int16_t b = 0;
    switch (*p) {
    case 'm':
        // The inner call runs first, so the first number is vertical: "m-3,5" moves up 3 and right
        // 5.
        p = ReadNumber(ReadNumber(p + 1, a), b);
        y_ = static_cast<int16_t>(y_ + a);
        x_ = static_cast<int16_t>(x_ + b);
        return p;
    case 'p':
        // A missing second number places x at 0, whereas in 'm' it leaves x alone.
        p = ReadNumber(ReadNumber(p + 1, a), b);
        y_ = a;
        x_ = b;
        return p;
    case 'x':
        p = ReadNumber(p + 1, a);
        x_ = a;
        return p;
    case 'y':
        p = ReadNumber(p + 1, a);
        y_ = a;
        return p;
    default:
        while (*p != 0 && *p != '#')
            ++p;
        // Without a '#' the result stays on the terminator, so the caller can still see the end.
        return *p == '#' ? p + 1 : p;
    }
}
