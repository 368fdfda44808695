// The desktop frame masks by name: size and the sides left open.
#pragma once

#include <cstddef>

/// One mask: its archive name and size. The 1280-pixel whole-screen frame
/// comes in two halves, each open on the side where they meet.
struct DESKTOP_MASK_SIZE {
    const char* name;
    int width;
    int height;
    bool open_left;
    bool open_right;
};

extern const DESKTOP_MASK_SIZE DESKTOP_MASK_SIZES[];
extern const size_t DESKTOP_MASK_SIZES_COUNT;
