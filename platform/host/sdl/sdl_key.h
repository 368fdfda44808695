// What the windowed front end makes of a key: its position (SDL's scancodes
// are the USB HID usages) and the character its keycap shows on the host's
// layout (SDL's keycode, which follows the layout).
#pragma once

#include <SDL.h>

#include "platform/host/host.h"

/// The key event of an SDL key press or release; false for a key beyond
/// the keyboard's usages (media keys and the like), which the PC lacks.
bool HostKeyEventOf(const SDL_KeyboardEvent& key, HostEvent* event);
