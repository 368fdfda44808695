// A spin control is no element: it places three elements in its window and
// keeps them; its arrows step it from their Fire.
#include "engine/gui/value_controls.h"

#include "engine/gfx/clip.h"
#include "engine/gui/bevel_box.h"
#include "engine/gui/desktop.h"
#include "engine/gui/draw_context.h"
#include "engine/gui/gui_hooks.h"
#include "engine/gui/gui_window.h"

namespace {

// Steps, stores and draws small numeric controls and passes pointer movements on to the tooltip
// hooks. An arrow's Fire steps its spin control, whose SetValue clamps the number, calls the
// callback and invalidates the display; the display reads the number back from the control when it
// is drawn. Arrows and display hold plain pointers to the control, so it must stay at its address
// while they are in the window. The percent bar keeps its own value and reports to nobody.
constexpr uint8_t low_colour = 137, middle_colour = 5, high_colour = 45;
constexpr int bar_margin = 3;
constexpr int value_font = 0;
constexpr int percent_font = 2;

}  // namespace

SPIN_ARROW::SPIN_ARROW(const RECT& rect, const char* picture, uint16_t command, SPIN_CONTROL* control)
    : PICTURE_BUTTON(rect, picture, kStyleSolid, command, -1), control_(control)
{
}

void SPIN_ARROW::Fire(GUI_ELEMENT*)
{
    if (command_ == kSpinStepDown) control_->StepDown();
    if (command_ == kSpinStepUp) control_->StepUp();
}

void VALUE_DISPLAY::Draw(CLIP& surface, const RECT& clip)
{
    if (WindowIconified()) return;
    DrawPanel(surface, clip);
    DRAWCONTEXT context;
    context.Open(surface, clip, rect_, value_font);
    context.PrintfCentred(">%d<", control_->Value());
}

void SPIN_CONTROL::Init(GUI_WINDOW* window, const RECT& rect, int16_t value, int16_t minimum, int16_t maximum,
                        int16_t step, SPIN_CALLBACK callback, intptr_t user_data)
{
    window_ = window;
    value_ = value;
    minimum_ = minimum;
    maximum_ = maximum;
    step_ = step;
    callback_ = callback;
    user_data_ = user_data;
    RECT part;
    // The arrows are squares as wide as the control is high, and the display takes what is left. A
    // control at x 10, 100 wide and 20 high has its arrows at x 10 and 90 and a display 60 wide at
    // x 30.
    part.Set(rect.x, rect.y, rect.h, rect.h);
    down_ = new SPIN_ARROW(part, "io020", kSpinStepDown, this);
    window->AddChild(down_);
    part.x = static_cast<int16_t>(rect.x + rect.w - rect.h);
    up_ = new SPIN_ARROW(part, "io021", kSpinStepUp, this);
    window->AddChild(up_);
    part.Set(rect.x + rect.h, rect.y, rect.w - 2 * rect.h, rect.h);
    display_ = new VALUE_DISPLAY(part, this);
    window->AddChild(display_);
}

void SPIN_CONTROL::Remove()
{
    window_->DeleteChild(down_);
    window_->DeleteChild(up_);
    window_->DeleteChild(display_);
    // With the pointers cleared, SetValue still clamps and calls the callback but skips the redraw
    // of the deleted display.
    down_ = up_ = nullptr;
    display_ = nullptr;
}

void SPIN_CONTROL::SetValue(int16_t value)
{
    if (value < minimum_) value = minimum_;
    if (value > maximum_) value = maximum_;
    // Compared after clamping, so a step against a bound is silent. The new value is stored before
    // the callback runs, which therefore sees it through Value() as well.
    if (value == value_) return;
    value_ = value;
    if (callback_ != nullptr) callback_(value_, user_data_);
    if (display_ != nullptr) display_->InvalidateAll();
}

void PERCENT_BAR::Init(const RECT& rect, bool no_text)
{
    GUI_ELEMENT::Init(rect);
    value_ = 0;
    no_text_ = no_text ? 1 : 0;
}

void PERCENT_BAR::SetValue(int value, bool redraw)
{
    value_ = static_cast<uint8_t>(value);
    if (redraw) InvalidateAll();
}

uint8_t PERCENT_BAR::BarColour(uint8_t value)
{
    return value < 15 ? low_colour : value < 50 ? middle_colour : high_colour;
}

void PERCENT_BAR::Draw(CLIP& surface, const RECT& clip)
{
    if (WindowIconified()) return;
    DrawBevelBox(surface, clip, rect_, 0, false, true, false);
    DRAWCONTEXT context;
    context.Open(surface, clip, rect_, percent_font);
    RECT bar;
    // Multiplied before dividing, as value / 100 in whole numbers would be 0 below 100. A bar 100
    // wide has 94 inside its margins: 50 gives 47 pixels, and 1 gives 0, for which nothing is
    // filled.
    bar.Set(bar_margin, bar_margin, (rect_.w - 2 * bar_margin) * value_ / 100, rect_.h - 2 * bar_margin);
    if (bar.w > 0) context.FillRect(bar, BarColour(value_));
    if (!no_text_) context.PrintfCentredAt((rect_.h - 2 * bar_margin) / 2, "%d%%", value_);
}

void HOT_AREA::Init(const RECT& rect, int32_t tooltip)
{
    GUI_ELEMENT::Init(rect);
    tooltip_ = tooltip;
}

// The key is cut to 16 bits: text id 0x2FFFF gives 0xFFFF + 1, which wraps to 0. With tooltips
// off, leaving is ignored as well as entering.
int HOT_AREA::HandleEvent(GUI_ELEMENT*, uint16_t type, OBJECT*, intptr_t)
{
    if (GUI_UI.tooltips_on() == 0) return 0;
    // Keyed by the text id + 1, so as not to meet the commands of buttons.
    const uint16_t key = static_cast<uint16_t>((tooltip_ & 0xFFFF) + 1);
    // The cast gives null when the root of this element is not a DESKTOP, and the hooks then
    // receive that null.
    DESKTOP* desktop = dynamic_cast<DESKTOP*>(GetDesktop());
    if (type == gui_event_entered) GUI_UI.show_tooltip(desktop, tooltip_, key);
    if (type == gui_event_left_element) GUI_UI.hide_tooltip_of(desktop, key);
    return 0;
}
