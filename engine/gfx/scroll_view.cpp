// The scroll view's ring buffer. World pixel (origin x + i, origin y + j) of
// the view is held at ring ((ring x + i) mod W, (ring y + j) mod H); regions
// are cut at the world's seams and at the ring's edges before they are drawn
// straight into the ring through sub-CLIPs.
#include "engine/gfx/scroll_view.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/wrap_coordinate.h"

namespace {

// Calls piece(ring, world, size) for each part of an axis range once it is
// cut at every world seam (when wrapping) and at the ring's end.
template <class PIECE>
void ForEachPiece(int32_t ring, int32_t world, int32_t size, int32_t ring_size, int32_t world_size, bool wrap,
                  PIECE&& piece)
{
    // Callers pass ring positions such as ring_x_ + w or ring_x_ + dx, which may lie past either
    // end, so both starts are folded before any cut is measured.
    ring = WrapCoordinate(ring, ring_size);
    world = WrapCoordinate(world, world_size);
    while (size > 0) {
        // One pass covers the run up to the next world seam. A size of 50 from world 955 in a
        // world of 1000 gives 45 at 955, then 5 at 0. Without wrapping the run stays whole and its
        // world coordinates may pass the edge.
        const int32_t part = (wrap && world + size > world_size) ? world_size - world : size;
        // One cut at the ring's end is enough, because callers never ask for more than ring_size
        // at once; the rest continues at ring 0.
        const int32_t first = std::min(part, ring_size - ring);
        piece(ring, world, first);
        if (first < part)
            piece(0, world + first, part - first);
        ring = WrapCoordinate(ring + part, ring_size);
        world = wrap ? WrapCoordinate(world + part, world_size) : world + part;
        size -= part;
    }
}

// Calls span(offset, size) for every run of view offsets 0 .. view - 1 whose
// world coordinate lies in [start, start + size) on a ring of `world_size`.
template <class SPAN>
void ForEachShownSpan(int32_t origin, int32_t view, int32_t start, int32_t size, int32_t world_size, SPAN&& span)
{
    if (size <= 0 || view <= 0)
        return;
    // A range that covers the whole world shows everywhere, so one span replaces a run for each
    // repetition.
    if (size >= world_size) {
        span(0, view);
        return;
    }
    // Starting one world early finds a range that begins before the view and reaches into it. With
    // origin 300, start 290, size 20 and world 1000, s is -10, which is cut to offset 0 with
    // length 10. Later steps find the repeats in a view larger than the world.
    for (int64_t s = int64_t{WrapCoordinate(start - origin, world_size)} - world_size; s < view; s += world_size) {
        const int64_t lo = std::max<int64_t>(s, 0);
        const int64_t hi = std::min<int64_t>(s + size, view);
        if (lo < hi)
            span(static_cast<int32_t>(lo), static_cast<int32_t>(hi - lo));
    }
}

}  // namespace

SCROLL_VIEW::SCROLL_VIEW(int16_t width, int16_t height, int16_t border, int32_t world_width, int32_t world_height)
{
    // Set-up calls no virtual method: the derived class does not exist yet, so the first drawing
    // waits for a scroll or SetPosition.
    Init(width, height, border, world_width, world_height);
}

SCROLL_VIEW::SCROLL_VIEW(CLIP* clip, int32_t world_width, int32_t world_height)
{
    InitOnClip(clip, world_width, world_height);
}

void SCROLL_VIEW::Init(int16_t width, int16_t height, int16_t border, int32_t world_width, int32_t world_height)
{
    // Comes first because owns_output_ must still describe the old surfaces; this also lets a view
    // be set up again.
    ReleaseBuffer();
    wrap_x_ = 0;
    wrap_y_ = 0;
    Reset(width, height, world_width, world_height);
    border_ = border;
    // The border widens the left and right only: a 200 wide view with border 4 gets a 208 wide
    // output with the target at x = 4.
    output_rect_.Set(0, 0, width + 2 * border, height);
    output_ = new CLIP(output_rect_);
    output_->Clear(0);
    target_rect_.Set(border, 0, width, height);
    target_ = new CLIP(output_, target_rect_);
    owns_output_ = 1;
}

void SCROLL_VIEW::InitOnClip(CLIP* clip, int32_t world_width, int32_t world_height)
{
    ReleaseBuffer();
    output_ = clip;
    target_ = clip;
    // Keeps ReleaseBuffer from deleting the caller's clip, which must outlive its use by the view.
    owns_output_ = 0;
    output_rect_ = clip->Rect();
    target_rect_ = clip->Rect();
    Reset(clip->Width(), clip->Height(), world_width, world_height);
    border_ = 0;
}

void SCROLL_VIEW::Reset(int16_t width, int16_t height, int32_t world_width, int32_t world_height)
{
    ring_rect_.Set(0, 0, width, height);
    DeleteAndClear(ring_);
    ring_ = new CLIP(ring_rect_);
    ring_->Clear(0);
    ring_x_ = 0;
    ring_y_ = 0;
    // Also marks a full redraw as pending, which the freshly cleared ring needs before strips can
    // be added to it.
    SetWorldSize(world_width, world_height);
    origin_x_ = 0;
    origin_y_ = 0;
    wrap_x_ = 1;
    wrap_y_ = 1;
    area_ = int32_t{width} * height;
    redraw_threshold_ = 100;
}

void SCROLL_VIEW::SetWorldSize(int32_t world_width, int32_t world_height)
{
    // The lower bound of 1 keeps the coordinate folding and the seam loops from working with a
    // zero or negative world size.
    world_width_ = std::max(world_width, 1);
    world_height_ = std::max(world_height, 1);
    full_redraw_pending_ = 1;
    origin_x_ = WrapCoordinate(origin_x_, world_width_);
    origin_y_ = WrapCoordinate(origin_y_, world_height_);
}

void SCROLL_VIEW::ReleaseBuffer()
{
    if (owns_output_ != 0) {
        // The target is a part of the output's surface, so it goes before the output.
        DeleteAndClear(target_);
        DeleteAndClear(output_);
    }
    target_ = nullptr;
    output_ = nullptr;
    owns_output_ = 0;
    DeleteAndClear(ring_);
}

void SCROLL_VIEW::DrawRegion(int32_t ring_x, int32_t ring_y, int32_t w, int32_t h, int32_t world_x, int32_t world_y)
{
    if (ring_ == nullptr || w <= 0 || h <= 0)
        return;
    const int32_t ring_w = ring_rect_.w;
    const int32_t ring_h = ring_rect_.h;
    ForEachPiece(ring_x, world_x, w, ring_w, world_width_, wrap_x_ != 0, [&](int32_t rx, int32_t wx, int32_t pw) {
        ForEachPiece(ring_y, world_y, h, ring_h, world_height_, wrap_y_ != 0, [&](int32_t ry, int32_t wy, int32_t ph) {
            // A stack CLIP over the ring's own pixels: what DrawWorldRegion draws lands in the
            // ring without a copy. It dies after the call, so an override must not keep a
            // reference to it.
            CLIP piece(ring_, static_cast<int16_t>(rx), static_cast<int16_t>(ry), static_cast<int16_t>(pw),
                       static_cast<int16_t>(ph));
            DrawWorldRegion(wx, wy, piece);
        });
    });
}

void SCROLL_VIEW::Redraw(int32_t x, int32_t y)
{
    x = WrapCoordinate(x, world_width_);
    y = WrapCoordinate(y, world_height_);
    // Set before OnMoving, so the hook can compare the coming origin with the old one still in
    // OriginX and OriginY.
    pending_x_ = x;
    pending_y_ = y;
    OnMoving();
    DrawRegion(0, 0, ring_rect_.w, ring_rect_.h, x, y);
    // The ring was filled from its corner, so ring position and origin must change together to
    // keep the mapping true.
    ring_x_ = 0;
    ring_y_ = 0;
    origin_x_ = x;
    origin_y_ = y;
    full_redraw_pending_ = 0;
}

CLIP* SCROLL_VIEW::SetPosition(int32_t x, int32_t y)
{
    Redraw(x, y);
    Update();
    return target_;
}

CLIP* SCROLL_VIEW::ScrollTo(int32_t& x, int32_t& y)
{
    const int32_t w = ring_rect_.w;
    const int32_t h = ring_rect_.h;
    // Measured before folding, so that a move over the seam stays short: from 990 to 1010 in a
    // world of 1000 is 20, though x becomes 10. A caller that passes 10 instead gets a distance of
    // -980 and probably a full redraw.
    const int64_t dx64 = int64_t{x} - origin_x_;
    const int64_t dy64 = int64_t{y} - origin_y_;
    x = WrapCoordinate(x, world_width_);
    y = WrapCoordinate(y, world_height_);
    if (std::llabs(dx64) >= w || std::llabs(dy64) >= h || full_redraw_pending_ != 0) {
        Redraw(x, y);
    } else if (dx64 != 0 || dy64 != 0) {
        const int32_t dx = static_cast<int32_t>(dx64);
        const int32_t dy = static_cast<int32_t>(dy64);
        // A straight move has a product of 0 and so stays below any positive threshold. Moving 100
        // and 50 in a 200 x 100 view gives 25. Since both distances are below the view's size, the
        // result never reaches the default of 100.
        if (area_ > 0 && std::llabs(dx64 * dy64) * 100 / area_ >= redraw_threshold_) {
            Redraw(x, y);
        } else {
            pending_x_ = x;
            pending_y_ = y;
            OnMoving();
            // The side strip has the full height at the new vertical position, so it includes the
            // corner. Ring column ring_x_ + w folds back to ring_x_, overwriting the columns that
            // leave the view: with w = 200, dx = 10 and ring_x_ = 0, world columns 200 to 209 go
            // to ring columns 0 to 9.
            if (dx > 0)
                DrawRegion(ring_x_ + w, ring_y_ + dy, dx, h, origin_x_ + w, origin_y_ + dy);
            else if (dx < 0)
                DrawRegion(ring_x_ + dx, ring_y_ + dy, -dx, h, origin_x_ + dx, origin_y_ + dy);
            // The top or bottom strip leaves out the columns just drawn: for dx = 10 it starts 10
            // further right, for dx = -10 at the old left edge, in both cases w - 10 wide.
            const int32_t kept_x = std::max(dx, 0);
            if (dy > 0)
                DrawRegion(ring_x_ + kept_x, ring_y_ + h, w - std::abs(dx), dy, origin_x_ + kept_x, origin_y_ + h);
            else if (dy < 0)
                DrawRegion(ring_x_ + kept_x, ring_y_ + dy, w - std::abs(dx), -dy, origin_x_ + kept_x, origin_y_ + dy);
            // Moved only after the strips, whose positions are all relative to the old ring
            // position and origin.
            ring_x_ = static_cast<int16_t>(WrapCoordinate(ring_x_ + dx, w));
            ring_y_ = static_cast<int16_t>(WrapCoordinate(ring_y_ + dy, h));
            origin_x_ = x;
            origin_y_ = y;
        }
    }
    Update();
    return target_;
}

CLIP* SCROLL_VIEW::ScrollBy(int32_t dx, int32_t dy)
{
    // Left unfolded so that ScrollTo sees the true short distance across a seam.
    int32_t x = origin_x_ + dx;
    int32_t y = origin_y_ + dy;
    return ScrollTo(x, y);
}

void SCROLL_VIEW::InvalidateWorldRect(int32_t x, int32_t y, int32_t w, int32_t h)
{
    // Each horizontal span is paired with each vertical one. In a 120 wide view at origin 0 on a
    // world of 100, a change at x = 5 is redrawn at offsets 5 and 105.
    ForEachShownSpan(origin_x_, ring_rect_.w, x, w, world_width_, [&](int32_t e, int32_t span_w) {
        ForEachShownSpan(origin_y_, ring_rect_.h, y, h, world_height_, [&](int32_t f, int32_t span_h) {
            DrawRegion(ring_x_ + e, ring_y_ + f, span_w, span_h, origin_x_ + e, origin_y_ + f);
        });
    });
}

void SCROLL_VIEW::CopyRingPart(int16_t x, int16_t y, int16_t w, int16_t h, int16_t to_x, int16_t to_y)
{
    const CLIP part(ring_, x, y, w, h);
    part.CopyTo(*target_, to_x, to_y);
}

void SCROLL_VIEW::Update()
{
    if (ring_ != nullptr && target_ != nullptr) {
        const int16_t w = ring_rect_.w;
        const int16_t h = ring_rect_.h;
        const int16_t rx = ring_x_;
        const int16_t ry = ring_y_;
        // The view's top left corner lies at (rx, ry) in the ring. With w = 200 and rx = 10, ring
        // columns 10 to 199 go to target columns 0 to 189, and the wrapped columns 0 to 9 follow
        // at 190.
        CopyRingPart(rx, ry, static_cast<int16_t>(w - rx), static_cast<int16_t>(h - ry), 0, 0);
        if (rx > 0)
            CopyRingPart(0, ry, rx, static_cast<int16_t>(h - ry), static_cast<int16_t>(w - rx), 0);
        if (ry > 0)
            CopyRingPart(rx, 0, static_cast<int16_t>(w - rx), ry, 0, static_cast<int16_t>(h - ry));
        if (rx > 0 && ry > 0)
            CopyRingPart(0, 0, rx, ry, static_cast<int16_t>(w - rx), static_cast<int16_t>(h - ry));
    }
    // Both hooks run even when the copy was skipped for want of a ring or target, so an override
    // cannot take either for granted.
    OnShown();
    OnShownLast();
}
