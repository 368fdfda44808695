/*
 * A dialog that turns a typed or listed name into a world path and hands it to the caller's
 * action. The constructor fills the list once from the worlds folder. Clicks arrive through
 * Command and cursor keys through HandleEvent, and both copy the selected entry into the name
 * field, which is the one source Confirm reads. A confirmed name is stored in DefaultWorldName,
 * from which the next requester takes its initial text.
 */
#include "mapedit/windows/world_requester.h"

#include <algorithm>

#include "engine/core/dos_utils.h"
#include "engine/devices/event.h"
#include "engine/devices/keyboard.h"
#include "engine/gui/button.h"
#include "engine/gui/gui_hooks.h"
#include "engine/gui/input_field.h"
#include "engine/gui/scroll_bar.h"
#include "mapedit/windows/world_name_list.h"
#include "mapedit/windows/window_place.h"

namespace {

constexpr int16_t kWidth = 203;
constexpr int16_t kHeight = 241;
constexpr uint16_t kFrameFlags = 9;
constexpr uint8_t kTypedNameLimit = 8;
// The longest file name the host allows.
constexpr uint8_t kStoredNameLimit = 255;
// At most this many characters of a list entry reach the name field.
constexpr size_t kEntryLimit = 80;
constexpr int32_t kVisibleLines = 12;
constexpr int32_t kCancelText = 41;
// Indexed by WORLD_REQUESTER_MODE, save first and open second, as are the confirm texts.
const int32_t kTitles[] = {45, 44};
const int32_t kConfirmTexts[] = {47, 46};

// A free function because the base class needs the rectangle before the requester's own members
// exist. A current desktop must be set by then.
RECT CentredRect()
{
    RECT rect = Place(0, 0, kWidth, kHeight);
    GUI_UI.centre_rect(GUI_UI.current_desktop(), rect);
    return rect;
}

}  // namespace

// Returns the stored string itself, so assigning to the result changes the name for every later
// requester.
std::string& DefaultWorldName()
{
    static std::string name = "noname";
    return name;
}

std::string WorldPathOf(const std::string& name)
{
    std::string directory;
    if (!GetCurrentDir(0, &directory)) directory.clear();
    // Keeps a directory that ends in a backslash from giving two in a row. If the directory cannot
    // be read, the path starts at the root: "\worlds\name.twd".
    if (!directory.empty() && directory.back() == '\\') directory.pop_back();
    return directory + "\\" + kWorldsFolder + "\\" + name + ".twd";
}

WORLD_REQUESTER::WORLD_REQUESTER(const char* pattern, WORLD_REQUESTER_MODE mode, WORLD_FILE_ACTION action)
    : DIALOG_WINDOW(CentredRect(), kTitles[mode], kFrameFlags, nullptr),
      mode_(mode),
      pattern_(pattern),
      action_(std::move(action)),
      initial_name_(DefaultWorldName())
{
    // The field keeps its own copy of the name, so a listed name of any
    // length fits; typing stops at 8 characters.
    name_field_ = new INPUT_FIELD(Place(11, 23, 94, 18), initial_name_.c_str(), 0, kStoredNameLimit, false);
    name_field_->SetTypingLimit(kTypedNameLimit);
    name_field_->RefuseBlanks();
    AddChild(name_field_);
    AddChild(new TEXT_BUTTON(Place(109, 151, 83, 32), kConfirmTexts[mode], 0, requester_confirm, -1));
    AddChild(new TEXT_BUTTON(Place(109, 183, 83, 32), kCancelText, 1, requester_cancel, -1));
    list_ = new WORLD_LIST_BOX();
    list_->Init(Place(11, 43, 74, 172));
    // The list must be filled before the scroll bar is made, which takes the number of entries as
    // it is built.
    for (const std::string& name : ListWorldNames(pattern_.c_str())) list_->AddItem(name.c_str(), true);
    AddChild(list_);
    AddChild(new SCROLL_BAR(Place(89, 43, 16, 172), 0, list_->Count(), kVisibleLines,
                            list_->GetFirstVisibleAddress()));
}

void WORLD_REQUESTER::CopyEntryToField()
{
    const char* entry = list_->GetSelectedItem();
    // Without a selection, as in an empty list, the field keeps its text.
    if (entry == nullptr) return;
    std::string name(entry, std::min(kEntryLimit, std::char_traits<char>::length(entry)));
    // Only the part before the first blank is used, in line with a field that refuses blanks.
    const size_t blank = name.find(' ');
    if (blank != std::string::npos) name.erase(blank);
    name_field_->SetText(name.c_str());
}

void WORLD_REQUESTER::Close()
{
    // Does nothing without a parent. Callers touch no member after this call, which matters if the
    // removal ends the requester's life.
    if (parent_ != nullptr) parent_->Command(this, gui_command_remove_window, 0, 0);
}

void WORLD_REQUESTER::Confirm()
{
    // A name still being typed carries the line's cursor mark: the typing
    // ends first, so that the name is the one the user sees.
    name_field_->HandleEvent(this, kInputFinishRequest, nullptr, 0);
    const char* typed = name_field_->GetText();
    // An empty name leaves the requester open and runs nothing.
    if (typed == nullptr || typed[0] == 0) return;
    const std::string name = typed;
    const std::string path = WorldPathOf(name);
    // Only opening needs an existing file; a save may name a new one.
    if (mode_ == requester_open && !FileExists(path.c_str())) return;
    if (action_) action_(path.c_str());
    DefaultWorldName() = name;
    Close();
}

int WORLD_REQUESTER::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    if (type == gui_event_key) {
        const uint8_t key = Key(data).ScanCode();
        // Read once before moving, so one key press moves by one entry at most.
        const int32_t selected = list_->Selected();
        if (key == key_cursor_up || key == key_cursor_down) {
            if (key == key_cursor_up && selected > 0) list_->Select(selected - 1);
            if (key == key_cursor_down && selected + 1 < list_->Count()) list_->Select(selected + 1);
            // Also runs at either end of the list, where it puts the selected entry back over
            // anything typed. The keys are used up here and do not reach the base class.
            CopyEntryToField();
            InvalidateAll();
            return 1;
        }
    }
    return DIALOG_WINDOW::HandleEvent(sender, type, data, arg);
}

intptr_t WORLD_REQUESTER::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    switch (command) {
    case requester_scrolled:
        InvalidateAll();
        return 0;
    case kListBoxClicked:
    // A double click only picks the name, like a single one; it does not confirm.
    case kListBoxDoubleClicked:
        CopyEntryToField();
        InvalidateAll();
        return 0;
    case requester_cancel:
        Close();
        return 0;
    case requester_confirm:
        Confirm();
        return 0;
    default:
        return FRAMED_WINDOW::Command(sender, command, a, b);
    }
}
