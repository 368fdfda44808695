// MENU_DESKTOP: the desktop the start menu derives from. It covers the
// whole current screen, holds the three system fonts, and copies its whole
// back buffer to the screen every frame with the pointer drawn into it.
#pragma once

#include <cstdint>

#include "engine/gfx/system_fonts.h"
#include "engine/gui/desktop.h"

class POINTER_SPRITE;

class MENU_DESKTOP : public DESKTOP {
public:
    explicit MENU_DESKTOP(uint8_t mouse) { MENU_DESKTOP::Init(mouse); }
    ~MENU_DESKTOP() override { MENU_DESKTOP::Done(); }

    /// Releases the three system fonts.
    void Done() override;
    using DESKTOP::Init;
    void Init(uint8_t mouse);

    /// The GUI sound hook gets 3, then the desktop's key handling.
    EVENT* KeyEvent(EVENT* event) override;
    /// The pointer element of the game's user interface (none without it),
    /// confined to the desktop.
    GUI_ELEMENT* CreatePointerElement(uint8_t mouse) override;
    /// The whole back buffer with the pointer in it; the pointer's place is
    /// redrawn at the next update.
    void Show(bool whole) override;

    POINTER_SPRITE* PointerSprite() const { return pointer_sprite_; }

private:
    FONT* fonts_[kSystemFontCount] = {};
    POINTER_SPRITE* pointer_sprite_ = nullptr;
};
