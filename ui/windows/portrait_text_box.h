// The mission text box: a text with the speaker's portrait. The mission
// form (window kind 16) pauses the game until the player confirms it and
// appends the follow-up text; the plain form (kind 17) shows the last
// mission text again. With two buttons the second ends the game.
#pragma once

#include <cstdint>

#include "engine/gui/framed_window.h"
#include "ui/desktop/window_registry.h"

class GAME_DESKTOP;
class STORABLE;
class TEXT_VIEW;

namespace portrait_box {
inline constexpr uint16_t mission_form = 0;
inline constexpr uint16_t plain_form = 1;
inline constexpr uint16_t confirm = 12300;
inline constexpr uint16_t quit_game = 12301;
/// Mission texts stand in the third text table.
inline constexpr int32_t mission_texts = 0x20000;
}  // namespace portrait_box

class PORTRAIT_TEXT_BOX : public FRAMED_WINDOW, public DESKTOP_WINDOW_ROLE {
public:
    PORTRAIT_TEXT_BOX(GAME_DESKTOP& desktop, int32_t text_id, uint16_t form, uint16_t two_buttons);
    ~PORTRAIT_TEXT_BOX() override;

    GUI_ELEMENT* CreateBackground(const RECT& rect) override;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

    /// Puts the stored text into the view; the mission form appends the
    /// next text when the game has one, and the desktop remembers it.
    void ShowText() override;
    /// The mission form until it is confirmed.
    bool Busy() const override { return form_ == portrait_box::mission_form && !confirmed_; }

    int32_t TextId() const { return text_id_; }
    uint16_t Form() const { return form_; }
    TEXT_VIEW* View() const { return view_; }

private:
    void Confirm();
    void CloseBox();

    GAME_DESKTOP& desktop_;
    int32_t text_id_;
    uint16_t form_;
    uint16_t two_buttons_;
    bool confirmed_ = false;
    TEXT_VIEW* view_ = nullptr;
    STORABLE* portrait_ = nullptr;
};
