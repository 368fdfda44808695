// Controls that show or change a number: SPIN_CONTROL, a value between two
// arrow buttons stepped within bounds with a callback on every change;
// PERCENT_BAR, a sunken bar filled to a percentage; and HOT_AREA, an
// invisible rectangle that shows a tooltip while the pointer is over it.
#pragma once

#include <cstdint>

#include "engine/gui/button.h"
#include "engine/gui/gui_style.h"
#include "engine/gui/panel.h"

class GUI_WINDOW;
class SPIN_CONTROL;

/// The commands of a spin control's arrows; they step the control and are
/// not sent to the window.
constexpr uint16_t kSpinStepDown = 20000;
constexpr uint16_t kSpinStepUp = 20001;

class SPIN_ARROW : public PICTURE_BUTTON {
public:
    SPIN_ARROW(const RECT& rect, const char* picture, uint16_t command, SPIN_CONTROL* control);
    /// Steps the control down (20000) or up (20001).
    void Fire(GUI_ELEMENT* sender) override;

private:
    SPIN_CONTROL* control_;
};

class VALUE_DISPLAY : public PANEL {
public:
    VALUE_DISPLAY(const RECT& rect, SPIN_CONTROL* control) : PANEL(rect, kStyleSolid, 0), control_(control) {}
    /// The panel and ">value<" centred.
    void Draw(CLIP& surface, const RECT& clip) override;

private:
    SPIN_CONTROL* control_;
};

using SPIN_CALLBACK = void (*)(int16_t value, intptr_t user_data);

class SPIN_CONTROL : public OBJECT {
public:
    SPIN_CONTROL() = default;
    SPIN_CONTROL(GUI_WINDOW* window, const RECT& rect, int16_t value, int16_t minimum, int16_t maximum, int16_t step,
                 SPIN_CALLBACK callback, intptr_t user_data)
    {
        SPIN_CONTROL::Init(window, rect, value, minimum, maximum, step, callback, user_data);
    }

    using OBJECT::Init;
    /// Stores the values (the value unclamped) and adds the down arrow, the
    /// up arrow and the display to the window.
    void Init(GUI_WINDOW* window, const RECT& rect, int16_t value, int16_t minimum, int16_t maximum, int16_t step,
              SPIN_CALLBACK callback, intptr_t user_data);
    /// Deletes the three elements from the window.
    void Remove();
    /// Clamps; a changed value calls the callback and redraws the display.
    void SetValue(int16_t value);
    void StepUp() { SetValue(static_cast<int16_t>(value_ + step_)); }
    void StepDown() { SetValue(static_cast<int16_t>(value_ - step_)); }

    int16_t Value() const { return value_; }
    SPIN_ARROW* DownArrow() const { return down_; }
    SPIN_ARROW* UpArrow() const { return up_; }
    VALUE_DISPLAY* Display() const { return display_; }

private:
    GUI_WINDOW* window_ = nullptr;
    int16_t value_ = 0;
    int16_t minimum_ = 0;
    int16_t maximum_ = 0;
    int16_t step_ = 1;
    SPIN_CALLBACK callback_ = nullptr;
    intptr_t user_data_ = 0;
    SPIN_ARROW* down_ = nullptr;
    SPIN_ARROW* up_ = nullptr;
    VALUE_DISPLAY* display_ = nullptr;
};

class PERCENT_BAR : public GUI_ELEMENT {
public:
    PERCENT_BAR() = default;
    PERCENT_BAR(const RECT& rect, bool no_text) { PERCENT_BAR::Init(rect, no_text); }
    using GUI_ELEMENT::Init;
    void Init(const RECT& rect, bool no_text);
    void Draw(CLIP& surface, const RECT& clip) override;
    /// Keeps the low 8 bits.
    void SetValue(int value, bool redraw);
    uint8_t Value() const { return value_; }
    /// The bar's colour for a value: 137 below 15, 5 below 50, else 45.
    static uint8_t BarColour(uint8_t value);

private:
    uint8_t value_ = 0;
    uint8_t no_text_ = 0;
};

class HOT_AREA : public GUI_ELEMENT {
public:
    HOT_AREA() = default;
    HOT_AREA(const RECT& rect, int32_t tooltip) { HOT_AREA::Init(rect, tooltip); }
    using GUI_ELEMENT::Init;
    void Init(const RECT& rect, int32_t tooltip);
    /// Shows the tooltip on entering, hides it on leaving, under the key
    /// low 16 bits of the text id + 1.
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;

private:
    int32_t tooltip_ = -1;
};
