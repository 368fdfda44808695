// Key and pointer events take their data from the keyboard ring and the
// mouse states when they are made.
#include "engine/devices/event.h"

#include "engine/devices/keyboard.h"
#include "engine/devices/mouse.h"

void EVENT::Init()
{
    type_ = 0;
    due_tick_ = 0;
}

KEY_EVENT::KEY_EVENT()
{
    KEYBOARD* const keyboard = SystemKeyboard();
    if (keyboard != nullptr) {
        SetType(static_cast<uint16_t>(keyboard->GetKeyEvent(&scan_code_, &shift_state_)));
    }
}

POINTER_EVENT::POINTER_EVENT(uint8_t mouse_index) : mouse_index_(mouse_index)
{
    MOUSE* const mouse = SystemMouse(mouse_index);
    if (mouse != nullptr) {
        SetType(mouse->ReadState(&mouse_index_, &left_, &right_, &dx_, &dy_, &position_));
    }
}

POINTER_EVENT::POINTER_EVENT(uint16_t type, int16_t x, int16_t y, bool left, bool right)
    : EVENT(type), mouse_index_((type & event_from_mouse_2) != 0 ? 1 : 0), left_(left ? 1 : 0), right_(right ? 1 : 0)
{
    position_.Set(x, y, 1, 1);
}
