// SCREEN: the display, one at a time: a 256-colour mode whose pictures
// arrive by rectangular copies from memory (PutBlock) and leave by GetBlock.
// The screen that is built last is the current screen until it goes.
#pragma once

#include <cstdint>

#include "engine/core/rect.h"
#include "engine/gfx/screen_target.h"

class SCREEN : public SCREEN_TARGET {
public:
    /// Back to text mode 3; no current screen any more.
    ~SCREEN() override;
    SCREEN(const SCREEN&) = delete;
    SCREEN& operator=(const SCREEN&) = delete;

    /// The linear address of a pixel, 0 when the mode has none (banked).
    virtual uintptr_t PixelAddress(int16_t x, int16_t y) = 0;
    /// Fills the page that drawing goes to with the colour.
    virtual void Clear(uint8_t colour) = 0;
    /// Shows the display memory from (x, y) on; drawing then goes there.
    virtual void SetViewStart(int16_t x, int16_t y);
    /// Draws to one page while the other is shown; false when the mode
    /// cannot.
    virtual bool EnablePageFlip();
    virtual void DisablePageFlip();
    /// Swaps the drawn and the shown page, after the vertical retrace when
    /// `wait`.
    virtual void Flip(bool wait);

    /// (0, 0, width, height) of the mode.
    RECT Area() const override { return area_; }
    /// Byte offset of the page that drawing goes to.
    int32_t DrawOffset() const { return draw_offset_; }

protected:
    /// Becomes the current screen.
    SCREEN();
    /// For a constructor whose mode set-up failed: the screen that was
    /// current before becomes current again and nothing is switched back to
    /// text mode, as the mode never changed.
    void AbandonSetUp();
    /// Called once the mode is set: the destructor then returns to text mode.
    void ModeIsSet() { mode_set_ = true; }

    RECT area_{};
    int32_t draw_offset_ = 0;

private:
    SCREEN* previous_screen_;
    bool mode_set_ = false;
};

/// The screen in use, null when none.
SCREEN* CurrentScreen();
/// Makes `screen` the one in use (null: none); screen copies go to it.
void SetCurrentScreen(SCREEN* screen);
