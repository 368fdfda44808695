// SCROLL_BAR: a vertical bar (up square, track with a thumb, down square)
// that keeps a caller's integer between bounds and reports every change to
// its window with command 103.
#pragma once

#include <cstdint>

#include "engine/gui/gui_element.h"

constexpr uint16_t kScrollBarChanged = 103;

class SCROLL_BAR : public GUI_ELEMENT {
public:
    SCROLL_BAR() = default;
    SCROLL_BAR(const RECT& rect, int32_t minimum, int32_t maximum, int32_t visible, int32_t* linked)
    {
        SCROLL_BAR::Init(rect, minimum, maximum, visible, linked);
    }

    using GUI_ELEMENT::Init;
    void Init(const RECT& rect, int32_t minimum, int32_t maximum, int32_t visible, int32_t* linked);

    void Draw(CLIP& surface, const RECT& clip) override;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;

    /// New bounds; the linked value and the thumb go to the top.
    void SetRange(int32_t minimum, int32_t maximum, int32_t visible);
    /// The thumb offset from the position.
    void UpdateThumb();
    /// The position (and the linked value) from a thumb offset in pixels.
    void SetPosition(int32_t pixel);

    int32_t ThumbOffset() const { return thumb_offset_; }
    int32_t TrackLength() const { return track_length_; }
    int32_t ThumbSize() const { return thumb_size_; }
    int32_t Range() const { return maximum_ - minimum_ - visible_; }

private:
    int32_t PointerOffset(OBJECT* data) const;
    void Redraw();

    int32_t* linked_ = nullptr;
    int32_t minimum_ = 0;
    int32_t maximum_ = 0;
    int32_t visible_ = 0;
    int32_t position_ = 0;
    int32_t thumb_offset_ = 0;
    int32_t track_length_ = 0;
    int32_t thumb_size_ = 0;
    int32_t anchor_ = -1;
    uint8_t drag_state_ = 0;
    uint8_t up_pressed_ = 0;
    uint8_t down_pressed_ = 0;
    int32_t restore_position_ = 0;
};
