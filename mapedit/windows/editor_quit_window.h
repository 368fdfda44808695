// The window that asks whether to leave the editor (window kind 31): Enter
// or its first button ends the editor after the current frame, Esc or the
// second button keeps it running.
#pragma once

#include <cstdint>

#include "engine/gui/framed_window.h"

enum EDITOR_QUIT_COMMAND : uint16_t {
    quit_confirm = 12800,
    quit_cancel = 12801,
    quit_save_first = 12802,
};

class EDITOR_QUIT_WINDOW : public DIALOG_WINDOW {
public:
    /// Centred on the current desktop, tinted through the resource set's
    /// remap table 3, the one the editor's picture buttons are darkened with.
    EDITOR_QUIT_WINDOW();

    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

private:
    void QuitEditor();
    void Close();
};
