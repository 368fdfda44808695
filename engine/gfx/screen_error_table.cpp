// The texts of the screen errors by code.
#include "engine/gfx/screen_error_table.h"

const char SCREEN_ERROR_TEXTS[screen_error_text_count][60] = {
    "OK!",
    "Selected screen mode not avail!",
    "Selected screen mode not supported!",
    "No VESA-Driver found!",
};
