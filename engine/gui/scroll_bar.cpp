// The arrows step by one on release, not on press; a drag that leaves the
// bar shows the thumb back where the drag began until the pointer returns.
#include "engine/gui/scroll_bar.h"

#include "engine/devices/event.h"
#include "engine/gui/bevel_box.h"
#include "engine/gui/gui_pictures.h"

namespace {

// Turns pointer events on a vertical bar into a caller's integer and draws the result. HandleEvent
// measures the pointer with PointerOffset, then marks a square as pressed or hands the offset to
// SetPosition, which writes the thumb offset and the value together. UpdateThumb goes the other
// way, from position to thumb, after an arrow step or new bounds. The value lives with the caller
// and is written through linked_, so Init has to run first.
constexpr uint8_t drag_none = 0, drag_inside = 1, drag_outside = 2;

}  // namespace

// Reads the pointer and keeps it, so linked must not be null and must outlive the bar.
void SCROLL_BAR::Init(const RECT& rect, int32_t minimum, int32_t maximum, int32_t visible, int32_t* linked)
{
    GUI_ELEMENT::Init(rect);
    linked_ = linked;
    position_ = *linked;
    anchor_ = -1;
    thumb_size_ = rect.w / 2;
    drag_state_ = drag_none;
    up_pressed_ = down_pressed_ = 0;
    // Comes last: it writes through linked_, and its UpdateThumb call needs the rectangle and
    // thumb_size_ set above.
    SetRange(minimum, maximum, visible);
}

void SCROLL_BAR::SetRange(int32_t minimum, int32_t maximum, int32_t visible)
{
    minimum_ = minimum;
    maximum_ = maximum;
    visible_ = visible;
    *linked_ = 0;
    // The value went back to the top, and so does the thumb.
    position_ = 0;
    UpdateThumb();
}

void SCROLL_BAR::UpdateThumb()
{
    track_length_ = rect_.h - 2 * rect_.w - thumb_size_;
    const int32_t range = Range();
    if (range <= 0) {
        thumb_offset_ = 0;
        return;
    }
    // Multiplying before dividing keeps the precision: with minimum 0, position 7, track 150 and
    // range 15 give 7 * 150 / 15 = 70.
    int32_t offset = (position_ - minimum_) * track_length_ / range;
    if (offset > track_length_) offset = track_length_;
    if (offset < 0) offset = 0;
    thumb_offset_ = offset;
}

void SCROLL_BAR::SetPosition(int32_t pixel)
{
    const int32_t range = Range();
    if (range <= 0) {
        *linked_ = 0;
        thumb_offset_ = 0;
        return;
    }
    // The lower clamp runs second, so a bar too short for its parts, with a negative track, still
    // ends at offset 0.
    if (pixel > track_length_) pixel = track_length_;
    if (pixel < 0) pixel = 0;
    // The fixed-point factor is 0 on a bar shorter than its range; the
    // position then follows the thumb directly.
    const int32_t scale = track_length_ > 0 ? track_length_ * 1000 / range : 0;
    position_ = scale > 0 ? pixel * 1000 / scale : (track_length_ > 0 ? pixel * range / track_length_ : 0);
    *linked_ = position_ + minimum_;
    thumb_offset_ = pixel;
    // The truncated factor can overshoot: track 10 over range 4000 gives scale 2, and pixel 10
    // then gives 5000, which is cut to minimum_ + 4000.
    if (position_ > range) *linked_ = minimum_ + range;
    if (position_ < 0) *linked_ = minimum_;
}

int32_t SCROLL_BAR::PointerOffset(OBJECT* data) const
{
    const int32_t window_y = parent_ != nullptr ? parent_->Rect().y : 0;
    // Gives the offset that puts the thumb's middle under the pointer. It may be negative or past
    // the track; SetPosition clamps it, while the press case needs the excess.
    return Pointer(data).Position().y - rect_.y - window_y - rect_.w - thumb_size_ / 2;
}

void SCROLL_BAR::Redraw()
{
    if (parent_ != nullptr) parent_->InvalidateAll();
    InvalidateAll();
}

int SCROLL_BAR::HandleEvent(GUI_ELEMENT*, uint16_t type, OBJECT* data, intptr_t)
{
    if (type > gui_event_double_click || data == nullptr) return 0;
    const int32_t m = PointerOffset(data);
    switch (type) {
    case gui_event_left_pressed: {
        // Measured from the start of the track again: on a 20 by 200 bar, y 5 gives -15, the up
        // square, and y 195 gives 175, past 150 + 10, the down square.
        const int32_t t = m + thumb_size_ / 2;
        if (t < 0) {
            up_pressed_ = 1;
        } else if (t > track_length_ + thumb_size_) {
            down_pressed_ = 1;
        } else {
            SetPosition(m);
            drag_state_ = drag_inside;
            if (anchor_ == -1) anchor_ = m;
            restore_position_ = anchor_;
        }
        Redraw();
        return 0;
    }
    case gui_event_moved:
        if (drag_state_ != drag_inside) return 0;
        SetPosition(m);
        if (parent_ != nullptr) parent_->Command(this, kScrollBarChanged, 0, 0);
        Redraw();
        return 0;
    case gui_event_left_element:
        // SetPosition moves the caller's value back along with the thumb.
        if (drag_state_ == drag_inside) {
            drag_state_ = drag_outside;
            SetPosition(restore_position_);
        }
        return 0;
    case gui_event_entered:
        if (drag_state_ == drag_outside) {
            drag_state_ = drag_inside;
            SetPosition(m);
        }
        return 0;
    case gui_event_left_released:
        if (up_pressed_) {
            if (*linked_ > minimum_) --*linked_;
            position_ = *linked_ - minimum_;
            UpdateThumb();
            up_pressed_ = 0;
        }
        if (down_pressed_) {
            if (*linked_ < maximum_ - visible_) ++*linked_;
            position_ = *linked_ - minimum_;
            UpdateThumb();
            down_pressed_ = 0;
        }
        if (drag_state_ != drag_none) {
            drag_state_ = drag_none;
            anchor_ = m;
        }
        // Sent on every release, even one that stepped or dragged nothing.
        if (parent_ != nullptr) parent_->Command(this, kScrollBarChanged, 0, 0);
        Redraw();
        return 0;
    default:
        return 0;
    }
}

void SCROLL_BAR::Draw(CLIP& surface, const RECT& clip)
{
    FillSurfaceRect(surface, clip, 252);
    // Each part clears only its own piece of the clip before its bevel.
    const auto draw_part = [&](int y, int h, bool raised) {
        RECT part = rect_;
        part.y = static_cast<int16_t>(y);
        part.h = static_cast<int16_t>(h);
        RECT piece;
        if (piece.Intersect(part, clip)) DrawBevelBox(surface, piece, part, 0, raised, false, false);
    };
    draw_part(rect_.y, rect_.w, up_pressed_ == 0);
    draw_part(rect_.y + rect_.w + thumb_offset_, thumb_size_, drag_state_ != drag_inside);
    draw_part(rect_.y + rect_.h - rect_.w, rect_.w, down_pressed_ == 0);
}
