#include "ui/desktop/counter_button.h"

#include "engine/gui/draw_context.h"

namespace {

constexpr int number_font = 2;
// The number's line lies this many pixels above the button's bottom edge.
constexpr int number_rise = 10;

}  // namespace

void COUNTER_BUTTON::Draw(CLIP& surface, const RECT& clip)
{
    PICTURE_BUTTON::Draw(surface, clip);
    if (number_ == 0 || WindowIconified()) return;
    DRAWCONTEXT context;
    context.Open(surface, clip, rect_, number_font);
    context.PrintfCentredAt(rect_.h - number_rise, "%d", number_);
}

void COUNTER_BUTTON::SetNumber(uint16_t number)
{
    number_ = number;
    InvalidateAll();
}
