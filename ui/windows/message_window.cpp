/*
 * Lets the player page through the messages of a list, or of one category, and act on the one
 * shown. The window remembers the current message by sequence number and searches the list for it
 * each time, so a message deleted elsewhere is noticed rather than used. Commands and keys lead to
 * SetCurrent, which recounts the position, hands the message to the panel and marks the buttons as
 * out of date. UpdateButtons later adds or removes the buttons that depend on the message.
 */
#include "ui/windows/message_window.h"

#include "engine/devices/event.h"
#include "engine/gui/button.h"
#include "ui/desktop/game_desktop.h"
#include "world/control/game_control_block.h"

namespace {

constexpr int16_t window_w = 252;
constexpr int16_t window_h = 284;
constexpr int32_t title = 179;
constexpr int32_t help_page = 1007;
constexpr int button_y = 240;
constexpr int dynamic_right = 213;
constexpr int dynamic_side = 24;

struct CATEGORY_BUTTON {
    const char* picture;
    int x;
    uint16_t command;
    int32_t tooltip;
};
const CATEGORY_BUTTON category_buttons[] = {
    {"io172", 15, message_command::all, 450},     {"io012", 55, 12201, 451}, {"io002", 91, 12202, 452},
    {"io010", 127, 12203, 453},                  {"io171", 163, 12204, 454},
};

struct NAVIGATION_BUTTON {
    const char* picture;
    uint16_t command;
    int32_t tooltip;
};
const NAVIGATION_BUTTON navigation_buttons[] = {
    {"io084", message_command::first, 456},
    {"io085", message_command::previous, 457},
    {"io086", message_command::next, 458},
    {"io087", message_command::last, 459},
};

namespace message_key {
constexpr uint8_t next = 0x1B;
constexpr uint8_t keypad_plus = 0x4E;
constexpr uint8_t previous = 0x35;
constexpr uint8_t keypad_minus = 0x4A;
constexpr uint8_t enter = 0x1C;
constexpr uint8_t go_to = 0x22;
constexpr uint8_t keypad_enter = 0x60;
constexpr uint8_t remove = 0x6E;
}  // namespace message_key

/// The message of a sequence number in a list, with the list's cursor on
/// it; null when the list holds none.
MESSAGE* FindSequence(DLIST& list, uint32_t sequence)
{
    // Returning in the middle of the walk leaves the cursor on the match, which ShowNext relies on
    // when it steps on.
    for (auto* m = static_cast<MESSAGE*>(list.First()); m != nullptr; m = static_cast<MESSAGE*>(list.Next()))
        if (m->sequence == sequence) return m;
    return nullptr;
}

}  // namespace

// Chooses a message, builds the panel and then fits the buttons to that message.
MESSAGE_WINDOW::MESSAGE_WINDOW(GAME_DESKTOP& desktop) : GAME_DIALOG(desktop, window_w, window_h, title)
{
    AddHelpButton(18, rect_.h - 48, 30, 32, message_command::help, help_page);
    for (const CATEGORY_BUTTON& b : category_buttons) AddPictureButton(b.x, 25, 36, 36, b.picture, b.command, b.tooltip);
    // The mission text button exists only in a mission game.
    if (GAME_CONTROL.game_mode == game_mode_mission)
        AddPictureButton(201, 25, 36, 36, "io061", message_command::mission_text, 493);
    for (int i = 0; i < 4; ++i) {
        const NAVIGATION_BUTTON& b = navigation_buttons[i];
        // The buttons start at x 50, 79, 108 and 137; each is 28 wide, which leaves one pixel
        // between them.
        AddPictureButton(50 + 29 * i, button_y, 28, 24, b.picture, b.command, b.tooltip);
    }
    // The panel does not exist yet, so this only picks the message; the SetCurrent call below
    // passes it to the panel.
    ShowNewest();
    panel_ = new MESSAGE_PANEL(BoxAt(11, 69, 230, 162));
    AddChild(panel_);
    SetCurrent(Current());
    UpdateButtons();
    desktop.ResetMessageButton();
}

// Looks the list up anew at each call. A category outside the valid range, such as the -1 set by
// Refresh, selects the list of all messages; null means there are no messages to look in.
DLIST* MESSAGE_WINDOW::ShownList() const
{
    MESSAGE_LIST* list = CURRENT_MESSAGES != nullptr ? CURRENT_MESSAGES->GetMessageList(Player()) : nullptr;
    if (list == nullptr) return nullptr;
    if (category_ >= 0 && category_ < MESSAGE_CATEGORIES) return &list->categories[category_];
    return &list->all;
}

// Gives null when nothing is selected or when the selected message has left the shown list.
MESSAGE* MESSAGE_WINDOW::Current() const
{
    DLIST* list = ShownList();
    return has_current_ && list != nullptr ? FindSequence(*list, current_sequence_) : nullptr;
}

void MESSAGE_WINDOW::SetCurrent(const MESSAGE* message)
{
    has_current_ = message != nullptr;
    current_sequence_ = has_current_ ? message->sequence : 0;
    if (panel_ != nullptr) {
        // Must come before SetMessage, which is given the index and count worked out here.
        Recount();
        panel_->SetMessage(message, index_, count_);
    }
    // The buttons are not touched here, so a button is not deleted while its own command is being
    // handled; UpdateButtons acts on this mark.
    changed_ = 1;
}

// Places count from 1 for display: the third of five messages gives index 3 and count 5. Index 0
// means there is no current message in the list.
void MESSAGE_WINDOW::Recount()
{
    DLIST* list = ShownList();
    count_ = list != nullptr ? list->Count() : 0;
    index_ = 0;
    if (list == nullptr || !has_current_) return;
    uint32_t position = 1;
    for (auto* m = static_cast<MESSAGE*>(list->First()); m != nullptr; m = static_cast<MESSAGE*>(list->Next()), ++position) {
        if (m->sequence == current_sequence_) {
            index_ = position;
            return;
        }
    }
}

void MESSAGE_WINDOW::ShowNewest()
{
    DLIST* list = ShownList();
    SetCurrent(list != nullptr ? static_cast<MESSAGE*>(list->Last()) : nullptr);
}

void MESSAGE_WINDOW::ShowFirst()
{
    DLIST* list = ShownList();
    SetCurrent(list != nullptr ? static_cast<MESSAGE*>(list->First()) : nullptr);
}

void MESSAGE_WINDOW::ShowNext(bool forward)
{
    DLIST* list = ShownList();
    if (list == nullptr || !has_current_) {
        SetCurrent(nullptr);
        return;
    }
    // Called for its effect as well as its result: it sets the list's cursor on the current
    // message, and Next and Prev below start from there. If the message is gone, the newest one is
    // shown.
    if (FindSequence(*list, current_sequence_) == nullptr) {
        ShowNewest();
        return;
    }
    auto* step = static_cast<MESSAGE*>(forward ? list->Next() : list->Prev());
    // Stepping past either end stays on the last or first message instead of wrapping round.
    if (step == nullptr) step = static_cast<MESSAGE*>(forward ? list->Last() : list->First());
    SetCurrent(step);
}

void MESSAGE_WINDOW::DeleteCurrent()
{
    MESSAGE* message = Current();
    if (message == nullptr || CURRENT_MESSAGES == nullptr) return;
    CURRENT_MESSAGES->DeleteMessage(message);
    // The deleted message's pointer is no longer used; the newest message of the list is shown,
    // not the neighbour.
    ShowNewest();
}

void MESSAGE_WINDOW::GoToCurrent()
{
    const MESSAGE* message = Current();
    // An x of -1 marks a message without a place on the map.
    if (message != nullptr && message->x != -1) Desktop().GoTo(message->x, message->y);
}

// Brings the window up to date with its list. With nothing selected it goes back to all messages
// and shows the newest; otherwise it selects the same message again, so that its place and the
// count are worked out afresh.
void MESSAGE_WINDOW::Refresh()
{
    if (!has_current_) {
        category_ = -1;
        ShowNewest();
        return;
    }
    MESSAGE* message = Current();
    if (message != nullptr)
        SetCurrent(message);
    else
        ShowNewest();
}

// Takes the pointer by reference so that the window's own field becomes null; UpdateButtons reads
// null as not present.
void MESSAGE_WINDOW::RemoveButton(PICTURE_BUTTON*& button)
{
    if (button == nullptr) return;
    DeleteChild(button);
    button = nullptr;
}

// Matches the delete, go-to and save buttons to the current message. It does nothing until
// SetCurrent has marked a change, so it can be called often.
void MESSAGE_WINDOW::UpdateButtons()
{
    if (changed_ == 0) return;
    changed_ = 0;
    const MESSAGE* message = Current();
    int x = dynamic_right;
    if (message == nullptr) {
        RemoveButton(delete_button_);
        RemoveButton(go_to_button_);
    } else {
        if (delete_button_ == nullptr)
            delete_button_ = AddPictureButton(x, button_y, dynamic_side, dynamic_side, "io088", message_command::delete_message, 461);
        if (message->x != -1) {
            // Moves left even when the go-to button is already there, so that the place for the
            // save button takes it into account.
            x -= dynamic_side;
            if (go_to_button_ == nullptr)
                go_to_button_ =
                    AddPictureButton(x, button_y, dynamic_side, dynamic_side, "io089", message_command::go_to, 460);
        } else {
            RemoveButton(go_to_button_);
        }
    }
    if (message != nullptr && message->reminder != 0) {
        // With delete at x 213, a new save button goes to 165 beside a go-to button at 189, or to
        // 189 itself when the message has no place.
        if (save_button_ == nullptr)
            save_button_ = AddPictureButton(x - dynamic_side, button_y, dynamic_side, dynamic_side, "io156",
                                            message_command::save, 485);
    } else {
        RemoveButton(save_button_);
    }
    InvalidateAll();
}

// Handles the window's own keys by scan code and passes other keys and events to the base class.
int MESSAGE_WINDOW::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    if (type != gui_event_key || data == nullptr) return GAME_DIALOG::HandleEvent(sender, type, data, arg);
    MakeCurrent();
    switch (Key(data).ScanCode()) {
    case message_key::next:
    case message_key::keypad_plus:
        ShowNext(true);
        return 1;
    case message_key::previous:
    case message_key::keypad_minus:
        ShowNext(false);
        return 1;
    case message_key::enter:
    case message_key::go_to:
    case message_key::keypad_enter:
        GoToCurrent();
        return 1;
    case message_key::remove:
        DeleteCurrent();
        return 1;
    default:
        return GAME_DIALOG::HandleEvent(sender, type, data, arg);
    }
}

intptr_t MESSAGE_WINDOW::OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    using namespace message_command;
    // The category buttons send consecutive commands, so the category is the distance from the
    // first one; changing it always jumps to that list's newest message.
    if (command >= all && command <= last_category) {
        category_ = static_cast<int16_t>(command - first_category);
        ShowNewest();
        return 1;
    }
    switch (command) {
    case first:
        ShowFirst();
        return 1;
    case previous:
        ShowNext(false);
        return 1;
    case next:
        ShowNext(true);
        return 1;
    case last:
        ShowNewest();
        return 1;
    case delete_message:
        DeleteCurrent();
        return 1;
    case go_to:
        GoToCurrent();
        return 1;
    case save:
        Desktop().OpenSaveWindow();
        // The parent is asked to remove this window only after the save window is open, and
        // nothing here uses the window afterwards.
        if (parent_ != nullptr) parent_->Command(this, gui_command_remove_window, 0, 0);
        return 1;
    case mission_text:
        Desktop().ShowLastMissionText();
        return 1;
    default:
        return GAME_DIALOG::OnCommand(sender, command, a, b);
    }
}
