// POINTER_SPRITE: the software mouse pointer of one mouse. It keeps the
// screen pixels under itself, so it can be moved by putting them back and
// drawing itself at the new place; its mouse's interrupt path does that on
// every move while the pointer lock is off.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/rect.h"

class BOB;
class CLIP;

class POINTER_SPRITE : public OBJECT {
public:
    POINTER_SPRITE() { POINTER_SPRITE::Init(); }
    ~POINTER_SPRITE() override { POINTER_SPRITE::Done(); }
    POINTER_SPRITE(const POINTER_SPRITE&) = delete;
    POINTER_SPRITE& operator=(const POINTER_SPRITE&) = delete;

    /// Destroys the pointer when it was created.
    void Done() override;
    void Init() override;

    /// Becomes the pointer of mouse 0 or 1 with `shape` (which must outlive
    /// it): turns the pointer lock on and hooks the mouse's redraw; the
    /// pointer is off screen until it is first drawn.
    void Create(BOB* shape, uint8_t mouse_index);
    /// Turns the pointer lock on and unhooks the redraw; the pixels under the
    /// pointer are not put back.
    void Destroy();
    /// Puts back the pixels under the old shape and draws the new one at the
    /// same place; then turns the pointer lock off.
    void SetShape(BOB* shape);
    /// For a screen update under the pointer lock: draws the pointer at its
    /// mouse's position into `surface`, which is shown with its origin at
    /// (ox, oy) of the screen, keeping the surface's pixels under it.
    void DrawInto(CLIP& surface, int16_t ox, int16_t oy);
    /// The screen rectangle the pointer covers.
    RECT GetRect() const;
    /// Confines the pointer's mouse to `rect`.
    void SetRange(const RECT& rect);

    int16_t X() const { return x_; }
    int16_t Y() const { return y_; }
    uint8_t MouseIndex() const { return mouse_index_; }

private:
    static void RedrawPointer(uint8_t mouse_index);
    void Redraw();
    void TakeShape(BOB* shape);
    void DeleteClips();
    void RestoreBackground();
    void DrawOnScreen();

    BOB* shape_ = nullptr;
    CLIP* save_under_ = nullptr;
    CLIP* composition_ = nullptr;
    int16_t hot_x_ = 0;
    int16_t hot_y_ = 0;
    int16_t x_ = 0;
    int16_t y_ = 0;
    uint8_t mouse_index_ = 0;
    bool created_ = false;
};
