/*
 * Shows the world's two texts for editing and turns the buttons into requests to the parent
 * window. A finished entry is copied from its field into the map header at once, so there is no
 * separate step to confirm it. Opening, checking and quitting close the window after passing the
 * request on, while the export opens its own window and leaves this one in place. Destroying the
 * window resets the tool mode.
 */
#include "mapedit/windows/map_info_window.h"

#include "engine/gui/button.h"
#include "engine/gui/gui_texts.h"
#include "engine/gui/input_field.h"
#include "engine/gui/panel.h"
#include "ui/desktop/game_desktop.h"
#include "mapedit/tools/tool_mode.h"
#include "mapedit/windows/window_place.h"

namespace {

constexpr int16_t kWidth = 160;
constexpr int16_t kHeight = 290;
constexpr int32_t kTitle = 61;
constexpr uint16_t kFrameFlags = 11;
constexpr uint16_t kLabelStyle = 6;
constexpr uint16_t kButtonStyle = 3;

void StoreText(char (&field)[MAP_HEADER_TEXT_BYTES], const char* text, size_t limit)
{
    // The extra byte is for the terminating zero: a limit of 17 copies up to 17 characters into 18
    // bytes, which the header field must be able to hold.
    CopyName(field, text, limit + 1);
}

}  // namespace

// On a 640 x 480 desktop the window's corner lands at (240, 110).
MAP_INFO_WINDOW::MAP_INFO_WINDOW(int16_t desktop_width, int16_t desktop_height, MAP_HEADER& header)
    : DIALOG_WINDOW(Place(desktop_width / 2 - 80, desktop_height / 2 - 130, kWidth, kHeight), kTitle, kFrameFlags,
                    nullptr),
      header_(header)
{
    AddChild(new TEXT_LABEL(Place(10, 26, 140, 10), 56, kLabelStyle, 0));
    title_field_ = new INPUT_FIELD(Place(10, 36, 140, 20), header.title, 0, kMapTitleLimit, false);
    AddChild(title_field_);
    AddChild(new TEXT_LABEL(Place(10, 66, 140, 10), 59, kLabelStyle, 0));
    text_field_ = new INPUT_FIELD(Place(10, 76, 140, 20), header.info_text, 0, kMapInfoTextLimit, false);
    AddChild(text_field_);
    AddChild(new TEXT_BUTTON(Place(10, 116, 140, 24), 3, kButtonStyle, map_info_open, -1));
    AddChild(new TEXT_BUTTON(Place(10, 146, 140, 24), 60, kButtonStyle, map_info_check, -1));
    AddChild(new TEXT_BUTTON(Place(10, 176, 140, 24), 66, kButtonStyle, map_info_export, -1));
    AddChild(new TEXT_BUTTON(Place(10, 216, 140, 24), 72, kButtonStyle, map_info_quit, -1));
}

// Runs however the window goes away, so the reset does not depend on which button closed it.
MAP_INFO_WINDOW::~MAP_INFO_WINDOW() { SetToolModeHeights(); }

void MAP_INFO_WINDOW::PassOnAndClose(uint16_t command)
{
    // Kept in a local because the commands below may end this window's life, after which its
    // members must not be read.
    GUI_ELEMENT* parent = parent_;
    if (parent == nullptr) return;
    // The request goes first, while the window passed as sender still exists; removal comes last.
    parent->Command(this, command, 0, 0);
    parent->Command(this, gui_command_remove_window, 0, 0);
}

intptr_t MAP_INFO_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    switch (command) {
    case map_info_open:
        // Returns straight afterwards without calling the base class, as the window may be gone.
        PassOnAndClose(desktop_open_world);
        return 0;
    case map_info_check:
        PassOnAndClose(desktop_check_world);
        return 0;
    case map_info_quit:
        PassOnAndClose(map_info_quit);
        return 0;
    case map_info_export:
        // Does nothing when no game desktop is current.
        if (GAME_DESKTOP* desktop = CurrentGameDesktop()) desktop->ShowWindow(kPictureExportKind);
        break;
    case kInputFinished:
    case map_info_title:
    case map_info_text:
        // Both fields report the end of an entry with the same command;
        // the sender tells which text it was.
        if (sender == title_field_ || command == map_info_title) {
            StoreText(header_.title, title_field_->GetText(), kMapTitleLimit);
        } else if (sender == text_field_ || command == map_info_text) {
            // Reached only if the sender is not the title field, since that test comes first.
            StoreText(header_.info_text, text_field_->GetText(), kMapInfoTextLimit);
        }
        break;
    default:
        break;
    }
    // Finished entries and the export command also reach the frame's own handling.
    return FRAMED_WINDOW::Command(sender, command, a, b);
}
