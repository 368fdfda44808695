// SCROLL_VIEW: a W x H window onto a world of worldW x worldH pixels that
// wraps at both edges. The visible part is kept in a ring buffer, so that a
// small scroll only draws the strips it exposes; the ring is then copied in
// up to four pieces into the target surface. A derived class draws the world.
#pragma once

#include <cstdint>

#include "engine/core/rect.h"
#include "engine/gfx/clip.h"

class SCROLL_VIEW {
public:
    /// A view with no buffers; Init or InitOnClip sets it up.
    SCROLL_VIEW() = default;
    /// Init (W, H, border, worldW, worldH).
    SCROLL_VIEW(int16_t width, int16_t height, int16_t border, int32_t world_width, int32_t world_height);
    /// InitOnClip (clip, worldW, worldH).
    SCROLL_VIEW(CLIP* clip, int32_t world_width, int32_t world_height);
    /// Releases the buffers.
    virtual ~SCROLL_VIEW() { ReleaseBuffer(); }
    SCROLL_VIEW(const SCROLL_VIEW&) = delete;
    SCROLL_VIEW& operator=(const SCROLL_VIEW&) = delete;

    /// Makes its own output surface of (W + 2 x border) x H cleared to 0, the
    /// target being its middle W x H, and resets the view.
    void Init(int16_t width, int16_t height, int16_t border, int32_t world_width, int32_t world_height);
    /// Uses the caller's clip (not owned) as output and target, its size as
    /// the view size, and resets the view.
    void InitOnClip(CLIP* clip, int32_t world_width, int32_t world_height);
    /// A new ring buffer of W x H cleared to 0 at ring position (0, 0), the
    /// world size set, origin (0, 0), both wrap flags on, threshold 100.
    void Reset(int16_t width, int16_t height, int32_t world_width, int32_t world_height);
    /// Sets the world size and folds the origin into it; the next scroll
    /// redraws everything.
    void SetWorldSize(int32_t world_width, int32_t world_height);

    /// Redraws everything at (x, y), then Update; returns the target.
    CLIP* SetPosition(int32_t x, int32_t y);
    /// Scrolls to (x, y), drawing only what the move exposes (or everything
    /// for a far move or after a change of the world size), then Update.
    /// x and y are folded into the world in place. Returns the target.
    CLIP* ScrollTo(int32_t& x, int32_t& y);
    /// ScrollTo (origin x + dx, origin y + dy).
    CLIP* ScrollBy(int32_t dx, int32_t dy);
    /// Redraws into the ring every place where the view shows a part of the
    /// world rectangle (several places when the view is larger than the
    /// world); the next Update shows it.
    void InvalidateWorldRect(int32_t x, int32_t y, int32_t w, int32_t h);
    /// Copies the ring to the target, then OnShown and OnShownLast.
    void Update();
    /// Deletes target and output when the view made them, and the ring.
    void ReleaseBuffer();

    /// Called before the ring is redrawn for the origin in PendingX/Y.
    virtual void OnMoving() {}
    /// Draws the world rectangle at (world_x, world_y) of the surface's size
    /// into `surface`.
    virtual void DrawWorldRegion(int32_t world_x, int32_t world_y, CLIP& surface) = 0;
    /// Called after the ring was copied to the target.
    virtual void OnShown() {}
    /// Called after OnShown.
    virtual void OnShownLast() {}

    int32_t OriginX() const { return origin_x_; }
    int32_t OriginY() const { return origin_y_; }
    int32_t PendingX() const { return pending_x_; }
    int32_t PendingY() const { return pending_y_; }
    int32_t WorldWidth() const { return world_width_; }
    int32_t WorldHeight() const { return world_height_; }
    int16_t RingX() const { return ring_x_; }
    int16_t RingY() const { return ring_y_; }
    int16_t Border() const { return border_; }
    int16_t ViewWidth() const { return ring_rect_.w; }
    int16_t ViewHeight() const { return ring_rect_.h; }
    CLIP* Ring() const { return ring_; }
    CLIP* Output() const { return output_; }
    CLIP* Target() const { return target_; }
    bool FullRedrawPending() const { return full_redraw_pending_ != 0; }
    /// A scroll whose |dx x dy| x 100 / area reaches this percentage redraws
    /// everything instead of the exposed strips.
    void SetRedrawThreshold(int32_t percent) { redraw_threshold_ = percent; }
    int32_t RedrawThreshold() const { return redraw_threshold_; }
    /// 1: regions that cross the world's right (bottom) edge are split there.
    void SetWrap(uint16_t wrap_x, uint16_t wrap_y) {
        wrap_x_ = wrap_x;
        wrap_y_ = wrap_y;
    }

private:
    void Redraw(int32_t x, int32_t y);
    void DrawRegion(int32_t ring_x, int32_t ring_y, int32_t w, int32_t h, int32_t world_x, int32_t world_y);
    void CopyRingPart(int16_t x, int16_t y, int16_t w, int16_t h, int16_t to_x, int16_t to_y);

    uint16_t wrap_x_ = 0;
    uint16_t wrap_y_ = 0;
    int32_t origin_x_ = 0;
    int32_t origin_y_ = 0;
    int32_t pending_x_ = 0;
    int32_t pending_y_ = 0;
    int32_t world_width_ = 1;
    int32_t world_height_ = 1;
    int16_t ring_x_ = 0;
    int16_t ring_y_ = 0;
    int16_t border_ = 0;
    RECT ring_rect_;
    CLIP* ring_ = nullptr;
    RECT output_rect_;
    CLIP* output_ = nullptr;
    RECT target_rect_;
    CLIP* target_ = nullptr;
    int32_t area_ = 0;
    int32_t redraw_threshold_ = 100;
    uint8_t owns_output_ = 0;
    uint8_t full_redraw_pending_ = 0;
};
