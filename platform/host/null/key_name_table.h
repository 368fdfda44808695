// Names of key positions in input scripts.
#pragma once

#include <cstdint>
#include <string_view>

/// The key position (USB HID usage) of a key name, without regard to case:
/// A-Z, 0-9, F1-F12, ENTER, ESC, SPACE, TAB, BACKSPACE, UP, DOWN, LEFT,
/// RIGHT, HOME, END, PAGEUP, PAGEDOWN, INSERT, DELETE, LSHIFT, RSHIFT, LCTRL,
/// RCTRL, LALT, RALT, PAUSE, KP_ENTER and the others of the table; 0 for an
/// unknown name.
uint16_t FindKeyByName(std::string_view name);
