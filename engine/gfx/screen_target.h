// What the drawing surfaces need of the display: its area and its two block
// copies. The screen that is open plugs itself in here; while none is, the
// screen copies of a CLIP do nothing.
#pragma once

#include <cstdint>

#include "engine/core/rect.h"

class SCREEN_TARGET {
public:
    virtual ~SCREEN_TARGET() = default;

    /// The display's rectangle: x = y = 0, the mode's width and height.
    virtual RECT Area() const = 0;
    /// Copies w x h bytes from `source` (rows `source_pitch` apart) to (x, y)
    /// of the display, whose lines are `screen_pitch` bytes apart.
    virtual void PutBlock(const uint8_t* source, int16_t x, int16_t y, int16_t w, int16_t h, int32_t source_pitch,
                          int32_t screen_pitch) = 0;
    /// Copies the w x h block at (x, y) of the display into `dest` (rows
    /// `dest_pitch` apart).
    virtual void GetBlock(uint8_t* dest, int16_t x, int16_t y, int16_t w, int16_t h, int32_t screen_pitch,
                          int32_t dest_pitch) = 0;
};

/// The display that screen copies go to; null while no screen is open.
SCREEN_TARGET* CurrentScreenTarget();

/// Makes `target` the display of every later screen copy (null: none).
void SetCurrentScreenTarget(SCREEN_TARGET* target);
