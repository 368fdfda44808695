// Entering while a button is held from elsewhere does not highlight.
#include "engine/gui/press_machine.h"

#include "engine/devices/event.h"
#include "engine/gui/gui_element.h"

// Maps each pointer event to the state an element should show, remembering in press_state where a
// held press stands. Press, leave, re-enter and release run 1, 2, 1, 0 and fire at the end with
// the state unchanged, so the caller must set the next one. Events of other types change nothing.
uint16_t PRESS_MACHINE::Next(uint16_t state, uint16_t type, OBJECT* data, bool& fire)
{
    fire = false;
    switch (type) {
    case gui_event_left_pressed:
        press_state = 1;
        return gui_state_pressed;
    case gui_event_left_released: {
        const uint8_t was = press_state;
        press_state = 0;
        if (was == 1) {
            fire = true;
            return state;
        }
        // A release after leaving shows passive; one without a press here shows active, as the
        // pointer is over the element.
        return was == 2 ? gui_state_passive : gui_state_active;
    }
    case gui_event_entered:
        if (press_state == 2) {
            press_state = 1;
            return gui_state_pressed;
        }
        // Null data counts as no information and keeps the state.
        if (data != nullptr && !GUI_ELEMENT::Pointer(data).LeftButton()) return gui_state_active;
        return state;
    case gui_event_left_element:
        if (press_state == 1) {
            press_state = 2;
            return gui_state_active;
        }
        return gui_state_passive;
    default:
        return state;
    }
}
