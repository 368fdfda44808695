// The VESA screen: mode set-up, banked block copies at the draw offset and
// page flipping by moving the display start.
#include "engine/gfx/vesa_screen.h"

#include "engine/core/low_level.h"
#include "engine/devices/mouse.h"
#include "engine/gfx/screen_error.h"
#include "engine/gfx/vesa_bios.h"
#include "platform/console.h"

namespace {

// Drives a banked SVGA mode through the VBE calls. The constructor sets the mode and the screen
// area, after which Clear, PutBlock and GetBlock work relative to draw_offset_. SetViewStart moves
// that offset together with the display start, while Flip sets them to opposite pages.
struct MODE_SIZE {
    uint16_t mode;
    int16_t width;
    int16_t height;
};

constexpr MODE_SIZE mode_sizes[] = {
    {0x100, 640, 400}, {0x101, 640, 480}, {0x103, 800, 600}, {0x105, 1024, 768}, {0x107, 1280, 1024},
};

}  // namespace

VESA_SCREEN::VESA_SCREEN(uint16_t mode)
{
    try {
        SetMode(mode);
    } catch (...) {
        // A constructor that throws never gets its own destructor run, so the buffers have to be
        // freed here.
        AbandonSetUp();
        VbeFreeBuffers();
        throw;
    }
    ModeIsSet();
    SetViewStart(0, 0);
    DisablePageFlip();
    SetRange1(area_);
    SetRange2(area_);
}

VESA_SCREEN::~VESA_SCREEN()
{
    VbeFreeBuffers();
}

// The checks come before any change, so a throw leaves area_ and the video mode alone. A mode must
// be known to the BIOS and also be listed in mode_sizes.
void VESA_SCREEN::SetMode(uint16_t mode)
{
    if (!VbeDetect()) {
        ConsoleWrite("CRITICAL ERROR: NO VESA DRIVER!\n");
        ConsoleWrite("KRITISCHER FEHLER: KEIN VESA TREIBER!\n");
        throw SCREEN_ERROR(screen_error_no_vesa);
    }
    if (!VbeModeAvailable(mode)) {
        ConsoleWrite("CRITICAL ERROR: VESA MODE NOT AVAILABLE!\n");
        // The escape ends before the G, which is no hex digit.
        ConsoleWrite("KRITISCHER FEHLER: VESA MODUS NICHT VERF\x9AGBAR!\n");
        throw SCREEN_ERROR(screen_error_mode_not_available);
    }
    const MODE_SIZE* size = nullptr;
    for (const MODE_SIZE& candidate : mode_sizes) {
        if (candidate.mode == mode) {
            size = &candidate;
        }
    }
    if (size == nullptr) {
        ConsoleWrite("CRITICAL ERROR: VESA MODE NOT SUPPORTED!\n");
        throw SCREEN_ERROR(screen_error_mode_not_supported);
    }
    area_.Set(0, 0, size->width, size->height);
    VbeGetModeInfo(mode);
    VbeSetMode(mode);
}

// There is no fixed address to give: a pixel is reachable only while its bank is in the window.
uintptr_t VESA_SCREEN::PixelAddress(int16_t, int16_t)
{
    return 0;
}

void VESA_SCREEN::Clear(uint8_t colour)
{
    VesaFillRect(colour, static_cast<uint32_t>(draw_offset_), 0, 0, area_.w, area_.h, area_.w);
}

void VESA_SCREEN::PutBlock(const uint8_t* source, int16_t x, int16_t y, int16_t w, int16_t h, int32_t source_pitch,
                           int32_t screen_pitch)
{
    VesaCopyRectToScreen(source, static_cast<uint32_t>(draw_offset_), x, y, w, h, source_pitch, screen_pitch);
}

void VESA_SCREEN::GetBlock(uint8_t* dest, int16_t x, int16_t y, int16_t w, int16_t h, int32_t screen_pitch,
                           int32_t dest_pitch)
{
    VesaCopyRectFromScreen(dest, static_cast<uint32_t>(draw_offset_), x, y, w, h, screen_pitch, dest_pitch);
}

// On a 640-pixel line, (0, 100) gives offset 64000, so drawing at (0, 0) lands in the top left
// corner shown.
void VESA_SCREEN::SetViewStart(int16_t x, int16_t y)
{
    VbeSetDisplayStart(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    draw_offset_ = x + y * area_.w;
}

bool VESA_SCREEN::EnablePageFlip()
{
    const int32_t page_bytes = area_.w * area_.h;
    if (VbeGetDisplayMemory() < static_cast<uint32_t>(page_bytes) * 2) {
        page_flip_on_ = 0;
        return false;
    }
    page_offset_[0] = 0;
    page_offset_[1] = page_bytes;
    page_start_line_[0] = area_.h;
    page_start_line_[1] = 0;
    current_page_ = 0;
    // With flipping still off this changes nothing; it only makes sure no
    // flip is half done.
    Flip(false);
    page_flip_on_ = 1;
    return true;
}

void VESA_SCREEN::DisablePageFlip()
{
    page_offset_[0] = 0;
    page_start_line_[1] = 0;
    draw_offset_ = 0;
    current_page_ = 0;
    page_flip_on_ = 0;
}

void VESA_SCREEN::Flip(bool wait)
{
    if (page_flip_on_ == 0) {
        return;
    }
    current_page_ = static_cast<uint8_t>(1 - current_page_);
    draw_offset_ = page_offset_[current_page_];
    // The wait comes before the new display start so that the switch falls into the retrace and
    // not mid-picture.
    if (wait) {
        WaitRetrace();
    }
    VbeSetDisplayStart(0, static_cast<uint16_t>(page_start_line_[current_page_]));
}
