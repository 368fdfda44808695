// How the toolkit's dialogs and picture controls behave and look in the
// running program. The game's look is the default; a program with a look of
// its own (the map editor) puts it in place at start-up for all its
// windows, so that its windows need no classes of their own for it.
#pragma once

#include <cstdint>

struct GUI_LOOK {
    /// Alt+W closes a dialog as Esc does.
    bool alt_w_closes_dialogs;
    /// Picture names of sprite lists and wares ("ho", "wa", "h0") draw
    /// their sprites; without it only icon names ("io") draw a picture.
    bool sprite_picture_names;
    /// Passes through remap table 3 over a picture button of a flat style
    /// while it is pressed, picture included.
    uint8_t pressed_flat_passes;
    /// Passes through remap table 3 over a selected picture button,
    /// picture included (its face is darkened by the bevel already).
    uint8_t selected_passes;
};

inline constexpr GUI_LOOK GAME_GUI_LOOK{true, true, 2, 0};

/// The look in use; the game's until a program puts its own in place.
extern GUI_LOOK GUI_LOOK_IN_USE;

/// Puts a look in place for as long as it lives, then the one before.
class GUI_LOOK_SCOPE {
public:
    explicit GUI_LOOK_SCOPE(const GUI_LOOK& look) : before_(GUI_LOOK_IN_USE) { GUI_LOOK_IN_USE = look; }
    ~GUI_LOOK_SCOPE() { GUI_LOOK_IN_USE = before_; }
    GUI_LOOK_SCOPE(const GUI_LOOK_SCOPE&) = delete;
    GUI_LOOK_SCOPE& operator=(const GUI_LOOK_SCOPE&) = delete;

private:
    GUI_LOOK before_;
};
