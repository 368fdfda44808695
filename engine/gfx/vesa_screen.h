// VESA_SCREEN: a 256-colour SVGA mode of the VESA BIOS Extensions, banked
// through the 64 KB window; lines are the mode's width in bytes. With page
// flipping it draws to one page of the display memory while the other is
// shown.
#pragma once

#include <cstdint>

#include "engine/gfx/screen.h"

class VESA_SCREEN : public SCREEN {
public:
    /// Becomes the current screen and sets `mode` (0x100 640x400, 0x101
    /// 640x480, 0x103 800x600, 0x105 1024x768, 0x107 1280x1024), view at
    /// (0, 0), no page flipping, both mice confined to the screen. Throws
    /// SCREEN_ERROR when the mode cannot be had; the screen that was current
    /// before then stays current.
    explicit VESA_SCREEN(uint16_t mode);
    /// Frees the VBE buffers; back to text mode.
    ~VESA_SCREEN() override;

    /// Detects the VBE, checks the mode and sets it; prints the failure and
    /// throws SCREEN_ERROR 3 (no VBE), 1 (mode not available) or 2 (mode not
    /// supported by the screen).
    void SetMode(uint16_t mode);

    uintptr_t PixelAddress(int16_t x, int16_t y) override;
    void Clear(uint8_t colour) override;
    void PutBlock(const uint8_t* source, int16_t x, int16_t y, int16_t w, int16_t h, int32_t source_pitch,
                  int32_t screen_pitch) override;
    void GetBlock(uint8_t* dest, int16_t x, int16_t y, int16_t w, int16_t h, int32_t screen_pitch,
                  int32_t dest_pitch) override;
    void SetViewStart(int16_t x, int16_t y) override;
    /// Needs room for two pages in the display memory.
    bool EnablePageFlip() override;
    void DisablePageFlip() override;
    void Flip(bool wait) override;

    bool PageFlipOn() const { return page_flip_on_ != 0; }
    uint8_t CurrentPage() const { return current_page_; }

private:
    int32_t page_offset_[2] = {0, 0};
    int32_t page_start_line_[2] = {0, 0};
    uint8_t current_page_ = 0;
    uint8_t page_flip_on_ = 0;
};
