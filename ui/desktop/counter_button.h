// COUNTER_BUTTON: a picture button that shows a number over its picture
// (the game desktop's message button with the number of messages).
#pragma once

#include <cstdint>

#include "engine/gui/button.h"

class COUNTER_BUTTON : public PICTURE_BUTTON {
public:
    COUNTER_BUTTON(const RECT& rect, const char* picture, uint16_t style, uint16_t command, int32_t tooltip)
        : PICTURE_BUTTON(rect, picture, style, command, tooltip)
    {
    }

    /// The picture, then the number unless it is 0.
    void Draw(CLIP& surface, const RECT& clip) override;
    /// Sets the number and redraws the button.
    void SetNumber(uint16_t number);
    uint16_t Number() const { return number_; }

private:
    uint16_t number_ = 0;
};
