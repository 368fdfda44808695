// FRAME_METRICS: the measurements of window frames and the desktop margins,
// taken from the frame pictures of the engine archive.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/rect.h"

class FRAME_METRICS : public OBJECT {
public:
    /// Measures once.
    FRAME_METRICS() { Measure(); }

    /// Measures again (frame pictures of the engine archive and the screen).
    void ReInit() override { Measure(); }

    int16_t MarginLeft() const { return margins_.x; }
    int16_t MarginTop() const { return margins_.y; }
    int16_t MarginRight() const { return margins_.w; }
    int16_t MarginBottom() const { return margins_.h; }
    /// Width of "leftfram".
    int16_t LeftFrameWidth() const { return left_frame_width_; }
    /// Height of "leftbord".
    int16_t TitleHeight() const { return title_height_; }
    /// Width of "rghtfram".
    int16_t RightFrameWidth() const { return right_frame_width_; }
    /// Height of "bottfram".
    int16_t BottomFrameHeight() const { return bottom_frame_height_; }
    /// The screen less the margins (640 x 480 while there is no screen).
    const RECT& InnerArea() const { return inner_area_; }
    const RECT& IconRect() const { return icon_rect_; }
    const RECT& LeftBorderRect() const { return left_border_rect_; }
    const RECT& RightBorderRect() const { return right_border_rect_; }

    /// The client part of a framed rectangle: x + left frame width, y + title
    /// height, and the frames' widths and heights taken off the size.
    RECT ClientRect(const RECT& rect) const;

private:
    void Measure();

    RECT margins_;  ///< left, top, right, bottom in x, y, w, h
    RECT inner_area_;
    int16_t left_frame_width_ = 0;
    int16_t title_height_ = 0;
    int16_t right_frame_width_ = 0;
    int16_t bottom_frame_height_ = 0;
    RECT icon_rect_;
    RECT left_border_rect_;
    RECT right_border_rect_;
};

/// The one instance, made by OpenEngineResources; stays until the program ends.
extern FRAME_METRICS* ENGINE_FRAME_METRICS;
