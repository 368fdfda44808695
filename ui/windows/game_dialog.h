// The common frame of the game's dialogs: a dialog of the game's style,
// centred in its desktop, on the "back_05" pattern, that makes its desktop
// and that desktop's player the current ones before it handles anything,
// since the world acts for the current player.
#pragma once

#include <cstdint>

#include "engine/gui/framed_window.h"

class GAME_DESKTOP;
class PICTURE_BUTTON;

/// A rectangle from plain ints (the layouts are written in them).
inline RECT BoxAt(int x, int y, int w, int h)
{
    return RECT{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w), static_cast<int16_t>(h)};
}

class GAME_DIALOG : public DIALOG_WINDOW {
public:
    static constexpr uint16_t dialog_flags = 11;

    /// A dialog of w x h centred in the desktop, for the desktop's player.
    GAME_DIALOG(GAME_DESKTOP& desktop, int16_t w, int16_t h, int32_t title);

    GUI_ELEMENT* CreateBackground(const RECT& rect) override;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    /// Makes the desktop current, then OnCommand; the help command opens
    /// the help page.
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) final;

    GAME_DESKTOP& Desktop() const { return desktop_; }
    /// The player that was current when the window was built.
    uint8_t Player() const { return player_; }

protected:
    /// The window's own commands; the default is the frame's handling.
    virtual intptr_t OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b);
    PICTURE_BUTTON* AddPictureButton(int x, int y, int w, int h, const char* picture, uint16_t command,
                                     int32_t tooltip);
    /// The "io207" button whose command opens a help page.
    PICTURE_BUTTON* AddHelpButton(int x, int y, int w, int h, uint16_t command, int32_t page);
    void MakeCurrent();

private:
    GAME_DESKTOP& desktop_;
    uint8_t player_;
    uint16_t help_command_ = 0;
    int32_t help_page_ = 0;
};
