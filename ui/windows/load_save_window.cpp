/*
 * Shows a snapshot of the save directory, read when the window is built, as one line per slot, and
 * turns a click on a line into a save or a load. Command sorts the incoming number into cancel,
 * interval or slot and hands slots to SaveInto or LoadFrom. Slot numbers become save numbers by
 * adding FIRST_SAVE_NUMBER. With no game desktop the window loads nothing itself but passes the
 * number to its parent.
 */
#include "ui/windows/load_save_window.h"

#include <cstdio>

#include "engine/gui/button.h"
#include "engine/gui/desktop.h"
#include "engine/gui/panel.h"
#include "session/save_game.h"
#include "world/hooks/ui_hooks.h"
#include "session/world_container.h"
#include "ui/desktop/game_desktop.h"
#include "ui/desktop/window_registry.h"
#include "ui/windows/window_desktop.h"
#include "world/control/game_control_block.h"
#include "world/messages/message_system.h"

namespace {

constexpr uint16_t DIALOG_STYLE = 11;
constexpr int32_t LOAD_TITLE = 195;
constexpr int32_t SAVE_TITLE = 194;
constexpr int32_t CANCEL_TEXT = 217;
constexpr int32_t EMPTY_SLOT_TEXT = 316;
constexpr int32_t INTERVAL_LABEL_TEXT = 555;
constexpr int32_t FIRST_INTERVAL_TEXT = 556;
constexpr uint8_t FIRST_REMINDER_KIND = 4;
constexpr uint8_t SECOND_REMINDER_KIND = 5;

}  // namespace

void FormatSlotLine(const SAVE_SLOT_RECORD& slot, char (&line)[80])
{
    line[0] = 0;
    // The precision caps the name at SAVE_NAME_BYTES, so a name that fills its field without a
    // terminator is not read past its end; snprintf cuts the whole to 80 bytes.
    if (slot.used != 0)
        std::snprintf(line, sizeof line, "#%lu: %.*s", static_cast<unsigned long>(slot.sequence), SAVE_NAME_BYTES,
                      slot.name);
}

LOAD_SAVE_WINDOW::LOAD_SAVE_WINDOW(DESKTOP& desktop, uint16_t mode) : mode_(mode)
{
    const bool save = mode_ == load_save_mode::save;
    RECT rect{0, 0, 250, static_cast<int16_t>(save ? 340 : 320)};
    ReadSaveDirectory(directory_);
    if (GAME_DESKTOP* game = DesktopsExist() ? CurrentGameDesktop() : nullptr)
        game->CentreRect(rect);
    else
        rect.CenterIn(desktop.Rect());
    DIALOG_WINDOW::Init(rect, save ? SAVE_TITLE : LOAD_TITLE, DIALOG_STYLE, nullptr);
    AddChild(new TEXT_BUTTON(RECT{20, static_cast<int16_t>(save ? 255 : 275), 210, 20}, CANCEL_TEXT, 0,
                             load_save_command::cancel, -1));
    // The save window stops before the last slot, which belongs to the autosave; the load window
    // lists that one too.
    const int slots = save ? SAVE_WINDOW_SLOTS : SAVE_SLOTS;
    for (int i = 0; i < slots; ++i) {
        const SAVE_SLOT_RECORD& slot = directory_.slots[i];
        // Lines are 22 apart. Slot 9 ends at y 240, above Cancel at 255 in the save window; slot
        // 10 ends at 262, above Cancel at 275 in the load window.
        const RECT line_rect{16, static_cast<int16_t>(22 + 22 * i), 218, 20};
        const uint16_t command = static_cast<uint16_t>(load_save_command::first_slot + i);
        char line[80];
        FormatSlotLine(slot, line);
        // A used slot is a button with its own text. An empty one can be clicked only when saving;
        // when loading it is a plain label that sends no command.
        if (slot.used != 0)
            AddChild(new STRING_BUTTON(line_rect, line, 0, command, -1));
        else if (save)
            AddChild(new TEXT_BUTTON(line_rect, EMPTY_SLOT_TEXT, 0, command, -1));
        else
            AddChild(new TEXT_LABEL(line_rect, EMPTY_SLOT_TEXT, 0, 0));
    }
    if (save) {
        status_line_ = new TEXT_LABEL(RECT{25, 280, 200, 20}, INTERVAL_LABEL_TEXT, 0, 0);
        AddChild(status_line_);
        const int current = AutosaveIntervalIndex();
        for (int k = 0; k < AUTOSAVE_INTERVAL_COUNT; ++k) {
            // The buttons stay in the array because Command has to change their selection later;
            // in load mode the entries remain null.
            interval_buttons_[k] =
                new TEXT_BUTTON(RECT{static_cast<int16_t>(25 + 40 * k), 300, 40, 20}, FIRST_INTERVAL_TEXT + k, 0,
                                static_cast<uint16_t>(load_save_command::first_interval + k), -1);
            interval_buttons_[k]->SetSelected(k == current, false);
            AddChild(interval_buttons_[k]);
        }
    }
}

void LOAD_SAVE_WINDOW::SaveInto(int slot)
{
    GAME_DESKTOP* desktop = CurrentGameDesktop();
    if (desktop != nullptr) {
        // The player's reminders go before the save is tried, so they are gone even if it then
        // fails. The open message window, if there is one, must reload its list to match.
        DeleteMessagesOfKind(FIRST_REMINDER_KIND, desktop->Player());
        DeleteMessagesOfKind(SECOND_REMINDER_KIND, desktop->Player());
        if (auto* messages = dynamic_cast<DESKTOP_WINDOW_ROLE*>(desktop->MessageWindow())) messages->ReloadList();
    }
    if (CURRENT_CONTAINER == nullptr ||
        !SaveGame(*CURRENT_CONTAINER, static_cast<uint16_t>(FIRST_SAVE_NUMBER + slot))) {
        // The slot keeps what it named: the window stays open and says so.
        status_line_->SetTextId(SAVE_FAILED_TEXT);
        return;
    }
    // Reached only after the files are written; a failure above returns with the directory
    // untouched.
    SaveAutosaveSlot(slot, RunningHumanPlayers(), &directory_);
    CloseWindow(*this);
}

void LOAD_SAVE_WINDOW::LoadFrom(int slot)
{
    const uint16_t number = static_cast<uint16_t>(FIRST_SAVE_NUMBER + slot);
    // Without game desktops there is no running world to load into, so the parent gets the save
    // number, such as 908 for slot 8, and does the rest.
    if (!DesktopsExist()) {
        if (GUI_ELEMENT* menu = GetParent()) menu->Command(this, load_save_command::load_from_menu, number, 0);
        CloseWindow(*this);
        return;
    }
    // A save fits only a game with as many human players as are playing now. The check comes
    // before any window is closed, so a refusal costs the player just this one.
    if (directory_.slots[slot].human_players != RunningHumanPlayers() || CURRENT_CONTAINER == nullptr) {
        WORLD_UI.play_sound_effect(REFUSED_SOUND);
        CloseWindow(*this);
        return;
    }
    // No window of either desktop may outlive the world it shows.
    for (int i = 0; i < GameDesktopCount(); ++i) {
        GAME_DESKTOP* desktop = GameDesktopAt(i);
        // This window's own code is still running, so it is spared here and closed at the end.
        if (desktop == WindowGameDesktop(*this))
            desktop->RemoveAllWindowsExcept(this);
        else
            desktop->RemoveAllWindows();
    }
    if (LoadGame(*CURRENT_CONTAINER, number)) {
        if (GAME_DESKTOP* desktop = CurrentGameDesktop()) desktop->GoToHeadquarters();
    } else {
        WORLD_UI.play_sound_effect(REFUSED_SOUND);
    }
    CloseWindow(*this);
}

intptr_t LOAD_SAVE_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    // SaveInto and LoadFrom work on the current desktop, which in split screen may be the other
    // player's until this call.
    MakeWindowDesktopCurrent(*this);
    if (command == load_save_command::cancel) {
        CloseWindow(*this);
        return 1;
    }
    // The intervals take 11801 to 11805 and the slots start at 11811, so the two ranges do not
    // meet.
    if (command >= load_save_command::first_interval &&
        command < load_save_command::first_interval + AUTOSAVE_INTERVAL_COUNT) {
        const int k = command - load_save_command::first_interval;
        for (int i = 0; i < AUTOSAVE_INTERVAL_COUNT; ++i)
            if (interval_buttons_[i] != nullptr) interval_buttons_[i]->SetSelected(i == k, true);
        GAME_CONTROL.autosave_interval = static_cast<uint32_t>(k);
        // Restarting the count makes the new interval run from this click. Both values are set at
        // once, and Cancel does not take them back.
        GAME_CONTROL.autosave_counter = 0;
        return FRAMED_WINDOW::Command(sender, command, a, b);
    }
    // The bound follows the mode: 11821, slot 10, is a slot when loading, but in save mode it goes
    // on to the frame, so the autosave slot cannot be chosen.
    const int slots = mode_ == load_save_mode::save ? SAVE_WINDOW_SLOTS : SAVE_SLOTS;
    if (command >= load_save_command::first_slot && command < load_save_command::first_slot + slots) {
        const int slot = command - load_save_command::first_slot;
        if (mode_ == load_save_mode::save)
            SaveInto(slot);
        else if (directory_.slots[slot].used != 0)
            LoadFrom(slot);
        return 1;
    }
    return FRAMED_WINDOW::Command(sender, command, a, b);
}
