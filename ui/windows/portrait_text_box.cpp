/*
 * Builds a framed box with a portrait, a text view and one or two buttons, and handles its keys
 * and commands. The constructor settles the form, which picks the size, the frame flags and the
 * portrait; the text goes in only when ShowText is called. The confirm button and the keys both
 * end in Confirm, which resumes the game for a mission box and then asks the parent to remove the
 * box. Keys and commands first make the box's own desktop current.
 */
#include "ui/windows/portrait_text_box.h"

#include <cstring>
#include <string>

#include "engine/devices/event.h"
#include "engine/gfx/bob.h"
#include "engine/gui/button.h"
#include "engine/gui/frame_parts.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/gui_texts.h"
#include "engine/gui/panel.h"
#include "engine/gui/text_view.h"
#include "ui/desktop/game_desktop.h"
#include "ui/windows/game_dialog.h"

namespace {

constexpr int32_t title = 180;
constexpr int32_t confirm_text = 144;
constexpr int32_t quit_text = 145;
constexpr uint8_t text_colour = 11;
constexpr int portrait_margin = 30;

struct FORM {
    int16_t w;
    int16_t h;
    uint16_t flags;
    const char* portrait;
};
// Indexed by form_: the mission form first, then the plain one.
const FORM forms[2] = {{500, 340, 8, "cast_01"}, {400, 200, 11, "cast_14"}};

namespace box_key {
constexpr uint8_t escape = 1;
constexpr uint8_t enter = 0x1C;
constexpr uint8_t keypad_enter = 0x60;
}  // namespace box_key

RECT CentredBox(GAME_DESKTOP& desktop, const FORM& form)
{
    RECT rect{0, 0, form.w, form.h};
    return desktop.CentreRect(rect);
}

// A missing text comes back as a fixed string rather than null, so the check compares contents.
bool TextExists(int32_t id)
{
    return std::strcmp(GetText(id), kNoTextForId) != 0;
}

}  // namespace

// Any form but the mission form becomes the plain one, which keeps form_ a valid index into forms.
// A mission text 5 is stored as 0x20005, while the plain form takes its id as it is.
PORTRAIT_TEXT_BOX::PORTRAIT_TEXT_BOX(GAME_DESKTOP& desktop, int32_t text_id, uint16_t form, uint16_t two_buttons)
    : desktop_(desktop),
      text_id_(form == portrait_box::mission_form ? text_id + portrait_box::mission_texts : text_id),
      form_(form == portrait_box::mission_form ? portrait_box::mission_form : portrait_box::plain_form),
      two_buttons_(two_buttons)
{
    const FORM& f = forms[form_];
    FRAMED_WINDOW::Init(CentredBox(desktop, f), GetText(title), f.flags);
    portrait_ = GetGuiPicture(f.portrait);
    BOB* portrait = dynamic_cast<BOB*>(portrait_);
    // A portrait that did not load counts as an empty rectangle, so the mission view then loses no
    // width to it.
    const RECT picture = portrait != nullptr ? portrait->Rect() : RECT{};
    const int view_w = rect_.w - 40 - (form_ == portrait_box::mission_form ? picture.w : 0);
    // A message to the player is read as prose: no line numbers or end markers.
    view_ = new TEXT_VIEW(BoxAt(20, 30, view_w, rect_.h - 50), text_view_plain);
    view_->SetTextColour(text_colour);
    AddChild(view_);
    if (portrait != nullptr)
        AddChild(new SPRITE_LABEL(BoxAt(rect_.w - picture.w - portrait_margin, rect_.h - picture.h - portrait_margin,
                                        picture.w, picture.h),
                                  portrait, 0, 0));
    // In a box 500 wide the centre is 250: two buttons start at 100 and 300, a single one at 200.
    const int centre = rect_.w / 2;
    if (two_buttons_ != 0) {
        AddChild(new TEXT_BUTTON(BoxAt(centre - 150, rect_.h - 50, 100, 20), confirm_text, 0, portrait_box::confirm,
                                 confirm_text));
        AddChild(new TEXT_BUTTON(BoxAt(centre + 50, rect_.h - 50, 100, 20), quit_text, 1, portrait_box::quit_game,
                                 quit_text));
    } else {
        AddChild(new TEXT_BUTTON(BoxAt(centre - 50, rect_.h - 50, 100, 20), confirm_text, 0, portrait_box::confirm,
                                 confirm_text));
    }
}

PORTRAIT_TEXT_BOX::~PORTRAIT_TEXT_BOX()
{
    ReleaseGuiPicture(portrait_);
}

GUI_ELEMENT* PORTRAIT_TEXT_BOX::CreateBackground(const RECT& rect)
{
    return new PATTERN_ELEMENT(rect, GUI_PICTURE_ARCHIVE, "back_05");
}

// Clears the view first, so a second call replaces the text instead of adding to it.
void PORTRAIT_TEXT_BOX::ShowText()
{
    view_->Clear();
    if (form_ != portrait_box::mission_form || !TextExists(text_id_ + 1)) {
        view_->AddText(GetText(text_id_));
        return;
    }
    std::string text = GetText(text_id_);
    text += "\r\n\r\n";
    text += GetText(text_id_ + 1);
    view_->AddText(text.c_str());
    // The follow-up's id is remembered, not the first text's: 0x20006 for a box opened on 0x20005.
    // Without a follow-up nothing is remembered.
    desktop_.SetLastMissionText(text_id_ + 1);
}

void PORTRAIT_TEXT_BOX::CloseBox()
{
    if (parent_ != nullptr) parent_->Command(this, gui_command_remove_window, 0, 0);
}

void PORTRAIT_TEXT_BOX::Confirm()
{
    // The flag is set before the game resumes, so Busy is already false by then, and a second
    // Enter or click does not resume it again.
    if (form_ == portrait_box::mission_form && !confirmed_) {
        confirmed_ = true;
        ResumeGame();
    }
    CloseBox();
}

// Every key is taken here, including those that do nothing, so the base class sees no key event
// that carries data.
int PORTRAIT_TEXT_BOX::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    desktop_.MakeCurrent();
    if (type != gui_event_key || data == nullptr) return FRAMED_WINDOW::HandleEvent(sender, type, data, arg);
    const uint8_t code = Key(data).ScanCode();
    if (code == box_key::escape || code == box_key::enter || code == box_key::keypad_enter) Confirm();
    return 1;
}

intptr_t PORTRAIT_TEXT_BOX::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    desktop_.MakeCurrent();
    switch (command) {
    case portrait_box::confirm:
        Confirm();
        return 1;
    // Quitting does not pass through Confirm, so a mission box closed this way does not resume the
    // game.
    case portrait_box::quit_game:
        desktop_.Quit();
        CloseBox();
        return 1;
    default:
        return FRAMED_WINDOW::Command(sender, command, a, b);
    }
}
