// The bits of an event's type: key events carry one of the two key bits,
// pointer events the bit of their mouse and what happened.
#pragma once

#include <cstdint>

enum EVENT_BITS : uint16_t {
    event_key_released = 0x01,
    event_key_pressed = 0x02,
    event_pointer_moved = 0x04,
    event_left_pressed = 0x08,
    event_right_pressed = 0x10,
    event_left_released = 0x20,
    event_right_released = 0x40,
    event_double_click = 0x80,
    event_from_mouse_1 = 0x100,
    event_from_mouse_2 = 0x200,
    /// Any bit beyond the two key bits marks an event that is not a key event.
    event_not_key_bits = 0xFC,
};
