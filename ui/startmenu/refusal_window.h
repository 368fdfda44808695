// REFUSAL_WINDOW: the message the start menu shows over its page when a
// save or world that the player chose cannot be used: the file error's
// text and a button that closes the message. The menu stays as it was.
#pragma once

#include <cstdint>

#include "engine/gui/framed_window.h"

class TEXT_VIEW;

/// The message's title and the chooser's line for a damaged world file.
inline constexpr int32_t REFUSAL_TITLE_TEXT = 577;
inline constexpr int32_t DAMAGED_WORLD_TEXT = 576;
/// The message's button, which closes it.
inline constexpr uint16_t REFUSAL_CLOSE_COMMAND = 12815;

class REFUSAL_WINDOW : public DIALOG_WINDOW {
public:
    /// Centred on `screen`, holding `text` (copied).
    REFUSAL_WINDOW(const RECT& screen, const char* text);

    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

    TEXT_VIEW* Text() const { return text_; }

private:
    TEXT_VIEW* text_ = nullptr;
};
