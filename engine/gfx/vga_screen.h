// VGA_SCREEN: the VGA's 320x200 mode 0x13, one byte a pixel at 0xA0000.
// The engine offers it; the game uses the VESA screens.
#pragma once

#include <cstdint>

#include "engine/gfx/screen.h"

class VGA_SCREEN : public SCREEN {
public:
    /// Becomes the current screen, sets mode 0x13 with the view at (0, 0)
    /// and confines both mice to the screen.
    VGA_SCREEN();

    uintptr_t PixelAddress(int16_t x, int16_t y) override;
    void Clear(uint8_t colour) override;
    void PutBlock(const uint8_t* source, int16_t x, int16_t y, int16_t w, int16_t h, int32_t source_pitch,
                  int32_t screen_pitch) override;
    void GetBlock(uint8_t* dest, int16_t x, int16_t y, int16_t w, int16_t h, int32_t screen_pitch,
                  int32_t dest_pitch) override;
    /// Moves the CRTC start address; drawing stays at the memory's start.
    void SetViewStart(int16_t x, int16_t y) override;
    /// Switches the sequencer's map mask to the other plane; the display
    /// start stays.
    void Flip(bool wait) override;

    uint8_t PageIndex() const { return page_index_; }

private:
    uint8_t page_index_ = 0;
};
