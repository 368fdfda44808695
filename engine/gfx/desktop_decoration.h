// The desktop decoration: corner pictures, the bottom-centre picture and the
// left and right title overlays of the current screen size, placed inside
// the frame margins. The game's desktops read the same table.
#pragma once

#include <cstdint>

#include "engine/gfx/simple_bob.h"

/// One decoration picture and where it goes on the screen.
struct DESKTOP_DECORATION {
    SIMPLE_BOB* picture;
    char name[9];
    int16_t x;
    int16_t y;
};

enum DESKTOP_DECORATION_SLOT : int {
    decoration_top_left = 0,
    decoration_top_right = 1,
    decoration_bottom_left = 2,
    decoration_bottom_right = 3,
    decoration_bottom_centre = 4,
    decoration_left_overlay = 5,
    decoration_right_overlay = 6,
    decoration_left_overlay_names = 7,    ///< 7-10: by resolution index
    decoration_right_overlay_names = 11,  ///< 11-14: by resolution index
    decoration_count = 15,
};

/// Records 0-4 the corners and bottom centre, 5 and 6 the current overlays,
/// 7-14 the overlay names for 640, 800, 1024 and 1280 pixels wide.
extern DESKTOP_DECORATION DESKTOP_DECORATIONS[decoration_count];

/// 0 for a screen 640 wide, 1 for 800, 2 for 1024, 3 for 1280; other widths
/// leave it as it was.
extern uint8_t DESKTOP_RESOLUTION_INDEX;

/// Fetches the pictures of records 0-6 from the engine archive for the
/// current screen (640 x 480 without one) and places them (releasing any it
/// held before).
void LoadDesktopDecoration();

/// Releases the pictures of records 0-6 to the engine archive.
void ReleaseDesktopDecoration();
