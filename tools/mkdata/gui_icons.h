// The button icons "iocon_NNN" of the GUI picture archive as pixel designs.
// A picture button named "ioNNN" draws the icon with its hot spot, the
// icon's centre, on the button's centre.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tools/mkdata/pixel_art.h"

/// One icon: its number NNN and its design.
struct GUI_ICON {
    uint16_t number;
    PIXEL_DESIGN design;
};

/// Every icon the archive holds, in rising number order.
extern const GUI_ICON GUI_ICONS[];
extern const size_t GUI_ICONS_COUNT;

/// The icons of the game's building, menu, options, load and save and quit
/// windows (a table of their own, numbers apart from GUI_ICONS).
extern const GUI_ICON GAME_WINDOW_ICONS[];
extern const size_t GAME_WINDOW_ICONS_COUNT;

