// The current screen and what every screen does by default.
#include "engine/gfx/screen.h"

#include "platform/bios/video_bios.h"

namespace {

constexpr uint8_t text_mode = 3;

SCREEN* current_screen = nullptr;

}  // namespace

SCREEN* CurrentScreen()
{
    return current_screen;
}

void SetCurrentScreen(SCREEN* screen)
{
    current_screen = screen;
    SetCurrentScreenTarget(screen);
}

// The initialiser reads current_screen before the body replaces it, which keeps the predecessor
// for AbandonSetUp.
SCREEN::SCREEN() : previous_screen_(current_screen)
{
    SetCurrentScreen(this);
}

SCREEN::~SCREEN()
{
    if (mode_set_) {
        BiosSetVideoMode(text_mode);
    }
    // A screen built later stays current when an older one goes.
    if (current_screen == this) {
        SetCurrentScreen(nullptr);
    }
}

void SCREEN::AbandonSetUp()
{
    // If the derived constructor then throws, ~SCREEN still runs for the finished base, and this
    // keeps it from setting text mode.
    mode_set_ = false;
    if (current_screen == this) {
        SetCurrentScreen(previous_screen_);
    }
}

void SCREEN::SetViewStart(int16_t, int16_t)
{
    // This default ignores the position.
    draw_offset_ = 0;
}

bool SCREEN::EnablePageFlip()
{
    return false;
}

void SCREEN::DisablePageFlip() {}

void SCREEN::Flip(bool) {}
