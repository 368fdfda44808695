// Frame measurements come from the frame pictures themselves, so that a
// different set of pictures changes the client areas consistently.
#include "engine/gfx/frame_metrics.h"

#include "engine/gfx/clip.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/screen_size.h"

FRAME_METRICS* ENGINE_FRAME_METRICS = nullptr;

namespace {

constexpr int kMargin = 12;

// The rectangle of a frame picture of the engine archive (empty without one).
RECT PictureRect(const char* name)
{
    RECT rect;
    if (ENGINE_ARCHIVE == nullptr)
        return rect;
    STORABLE* picture = ENGINE_ARCHIVE->GetOfClass(name, class_id_clip);
    rect = static_cast<CLIP*>(picture)->Rect();
    ENGINE_ARCHIVE->Release(picture);
    return rect;
}

}  // namespace

void FRAME_METRICS::Measure()
{
    margins_.Set(kMargin, kMargin, kMargin, kMargin);
    const RECT screen = CurrentScreenArea();
    inner_area_.Set(margins_.x, margins_.y, screen.w - margins_.x - margins_.w, screen.h - margins_.y - margins_.h);
    left_frame_width_ = PictureRect("leftfram").w;
    left_border_rect_ = PictureRect("leftbord");
    title_height_ = left_border_rect_.h;
    right_frame_width_ = PictureRect("rghtfram").w;
    bottom_frame_height_ = PictureRect("bottfram").h;
    icon_rect_ = PictureRect("dmmyicup");
    right_border_rect_ = PictureRect("rghtbord");
}

RECT FRAME_METRICS::ClientRect(const RECT& rect) const
{
    RECT client;
    client.Set(rect.x + left_frame_width_, rect.y + title_height_, rect.w - (left_frame_width_ + right_frame_width_),
               rect.h - (title_height_ + bottom_frame_height_));
    return client;
}
