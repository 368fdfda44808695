// The quit window (kind 31): ends the game after a confirmation, or leads
// to the save window first.
#pragma once

#include <cstdint>

#include "engine/gui/framed_window.h"

class GAME_DESKTOP;

namespace quit_command {
inline constexpr uint16_t quit = 12800;
inline constexpr uint16_t cancel = 12801;
inline constexpr uint16_t save_first = 12802;
}  // namespace quit_command

class QUIT_WINDOW : public DIALOG_WINDOW {
public:
    explicit QUIT_WINDOW(GAME_DESKTOP& desktop);
    /// Esc closes; Enter or keypad Enter quits.
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;
};

/** Silences the sound effects (when they are on: off, then on again) and
 *  asks the current game desktop to close, which ends the game. */
void QuitGame();
