// The software pointer: save-under, composition and the redraw that the
// mouse's interrupt path calls.
#include "engine/gfx/pointer_sprite.h"

#include "engine/core/byte_ops.h"
#include "engine/devices/mouse.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/pixel_box.h"
#include "engine/gfx/screen_target.h"

namespace {

// Draws a mouse pointer by saving the screen under it, composing shape and background off screen,
// and putting the result back as one block. The mouse's callback enters through RedrawPointer,
// which finds the sprite by mouse index, and Redraw then restores the old place, reads the new
// position and draws there. The position and hot spot of the last drawing must stay unchanged
// until RestoreBackground has used them. Changes to shape or clips are made with pointer updates
// off, because the callback uses the same members.
constexpr int pointer_count = 2;
constexpr int16_t off_screen = -1000;

// The callback is a static function that gets just an index, so this table leads it to the object.
// The entries are not owned.
POINTER_SPRITE* pointer_sprites[pointer_count] = {nullptr, nullptr};

// Screen copies of a CLIP whose top-left pixel stands at (left, top): only
// the part on the screen moves, and each pixel keeps its place in the CLIP,
// so what is read at one place can be put back there exactly.
void ScreenToClip(CLIP& clip, int32_t left, int32_t top)
{
    SCREEN_TARGET* screen = CurrentScreenTarget();
    if (screen == nullptr || !clip.HasPixels()) {
        return;
    }
    const RECT area = screen->Area();
    PIXEL_BOX box{left, top, clip.Width(), clip.Height()};
    if (!box.CutTo(area)) {
        return;
    }
    // With left at -3 and the screen starting at 0, box.x is 0, so the block starts at clip column
    // 3 and is 3 pixels narrower.
    screen->GetBlock(clip.Pixels() + (box.y - top) * clip.Pitch() + (box.x - left), static_cast<int16_t>(box.x),
                     static_cast<int16_t>(box.y), static_cast<int16_t>(box.w), static_cast<int16_t>(box.h), area.w,
                     clip.Pitch());
}

void ClipToScreen(const CLIP& clip, int32_t left, int32_t top)
{
    SCREEN_TARGET* screen = CurrentScreenTarget();
    if (screen == nullptr || !clip.HasPixels()) {
        return;
    }
    const RECT area = screen->Area();
    PIXEL_BOX box{left, top, clip.Width(), clip.Height()};
    if (!box.CutTo(area)) {
        return;
    }
    screen->PutBlock(clip.Pixels() + (box.y - top) * clip.Pitch() + (box.x - left), static_cast<int16_t>(box.x),
                     static_cast<int16_t>(box.y), static_cast<int16_t>(box.w), static_cast<int16_t>(box.h),
                     clip.Pitch(), area.w);
}

}  // namespace

void POINTER_SPRITE::Done()
{
    if (created_) {
        Destroy();
    }
}

void POINTER_SPRITE::Init()
{
    shape_ = nullptr;
    save_under_ = nullptr;
    composition_ = nullptr;
    hot_x_ = hot_y_ = 0;
    x_ = y_ = 0;
    mouse_index_ = 0;
    created_ = false;
}

void POINTER_SPRITE::Create(BOB* shape, uint8_t mouse_index)
{
    if (created_) {
        Destroy();
    }
    // An index outside the table falls back to mouse 0, which keeps later table accesses in range.
    mouse_index_ = mouse_index < pointer_count ? mouse_index : 0;
    TakeShape(shape);
    PointerUpdatesOff();
    RegisterPointerCallback(mouse_index_, &POINTER_SPRITE::RedrawPointer);
    pointer_sprites[mouse_index_] = this;
    // No place has been saved yet. From here the first RestoreBackground lies outside the screen
    // and writes nothing. Updates are still off on return, so the caller has to turn them on.
    x_ = off_screen;
    y_ = off_screen;
    created_ = true;
}

void POINTER_SPRITE::Destroy()
{
    PointerUpdatesOff();
    // Another sprite may have been created for the same mouse since; its callback and table entry
    // must then survive.
    if (pointer_sprites[mouse_index_] == this) {
        UnregisterPointerCallback(mouse_index_);
        pointer_sprites[mouse_index_] = nullptr;
    }
    DeleteClips();
    created_ = false;
}

void POINTER_SPRITE::SetShape(BOB* shape)
{
    PointerUpdatesOff();
    // Must come before TakeShape, which deletes the saved pixels and replaces the hot spot that
    // tells where they belong.
    RestoreBackground();
    TakeShape(shape);
    DrawOnScreen();
    PointerUpdatesOn();
}

void POINTER_SPRITE::DrawInto(CLIP& surface, int16_t ox, int16_t oy)
{
    if (const MOUSE* mouse = SystemMouse(mouse_index_)) {
        x_ = mouse->Position().x;
        y_ = mouse->Position().y;
    }
    if (shape_ == nullptr || save_under_ == nullptr || !surface.HasPixels()) {
        return;
    }
    // The same placement as the sprite's own drawing below, origin included.
    const int32_t left = x_ - hot_x_ - ox + surface.OriginX();
    const int32_t top = y_ - hot_y_ - oy + surface.OriginY();
    PIXEL_BOX box{left, top, save_under_->Width(), save_under_->Height()};
    // Saves the surface's pixels before the shape covers them, so that a later RestoreBackground
    // has the picture without the pointer. With x_ 100, hot spot 3, ox 40 and origin 0, left is
    // 57.
    if (box.CutTo(surface.Rect())) {
        CopyRect8(surface.Pitch(), save_under_->Pitch(), box.w, box.h,
                  surface.Pixels() + box.y * surface.Pitch() + box.x,
                  save_under_->Pixels() + (box.y - top) * save_under_->Pitch() + (box.x - left));
    }
    shape_->DrawAt(surface, static_cast<int16_t>(x_ - ox), static_cast<int16_t>(y_ - oy));
}

RECT POINTER_SPRITE::GetRect() const
{
    RECT rect;
    rect.Set(x_ - hot_x_, y_ - hot_y_, shape_ != nullptr ? shape_->Width() : 0,
             shape_ != nullptr ? shape_->Height() : 0);
    return rect;
}

void POINTER_SPRITE::SetRange(const RECT& rect)
{
    if (MOUSE* mouse = SystemMouse(mouse_index_)) {
        mouse->SetRange(rect);
    }
}

void POINTER_SPRITE::RedrawPointer(uint8_t mouse_index)
{
    if (mouse_index < pointer_count && pointer_sprites[mouse_index] != nullptr) {
        pointer_sprites[mouse_index]->Redraw();
    }
}

void POINTER_SPRITE::Redraw()
{
    // Leaves before touching clips or position, as the code that turned updates off may be
    // replacing them.
    if (PointerUpdatesAreOff()) {
        return;
    }
    RestoreBackground();
    if (const MOUSE* mouse = SystemMouse(mouse_index_)) {
        x_ = mouse->Position().x;
        y_ = mouse->Position().y;
    }
    DrawOnScreen();
}

void POINTER_SPRITE::TakeShape(BOB* shape)
{
    // The clips have the size of the old shape. With a null or empty shape none are made, and the
    // drawing methods then do nothing.
    DeleteClips();
    shape_ = shape;
    if (shape_ == nullptr) {
        return;
    }
    hot_x_ = shape_->HotX();
    hot_y_ = shape_->HotY();
    if (shape_->Width() > 0 && shape_->Height() > 0) {
        save_under_ = new CLIP(shape_->Width(), shape_->Height());
        composition_ = new CLIP(shape_->Width(), shape_->Height());
    }
}

void POINTER_SPRITE::DeleteClips()
{
    DeleteAndClear(save_under_);
    DeleteAndClear(composition_);
}

void POINTER_SPRITE::RestoreBackground()
{
    if (save_under_ != nullptr) {
        ClipToScreen(*save_under_, x_ - hot_x_, y_ - hot_y_);
    }
}

void POINTER_SPRITE::DrawOnScreen()
{
    if (shape_ == nullptr || save_under_ == nullptr || composition_ == nullptr) {
        return;
    }
    const int32_t left = x_ - hot_x_;
    const int32_t top = y_ - hot_y_;
    // The background is read first, so it must no longer hold the old pointer; the callers restore
    // it beforehand.
    ScreenToClip(*save_under_, left, top);
    save_under_->CopyTo(*composition_, 0, 0);
    // Drawing at the hot spot puts the shape's top-left pixel at (0, 0) of the composition, in
    // line with the saved background.
    shape_->DrawAt(*composition_, hot_x_, hot_y_);
    ClipToScreen(*composition_, left, top);
}
