// The world chooser: listing a folder of world files and previewing one.
#include "ui/startmenu/world_chooser.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/core/base_error.h"
#include "engine/core/dos_utils.h"
#include "engine/gui/button.h"
#include "engine/gui/gui_texts.h"
#include "engine/gui/list_box.h"
#include "engine/gui/panel.h"
#include "engine/gui/scroll_bar.h"
#include "platform/dos/dos_services.h"
#include "ui/startmenu/menu_rect.h"
#include "ui/startmenu/refusal_window.h"
#include "world/map/world_file.h"

namespace {

constexpr int16_t kWidth = 213;
constexpr int16_t kHeight = 263;
constexpr int32_t kTitleText = 359;
constexpr int32_t kOkText = 382;
constexpr int32_t kCancelText = 383;
constexpr int32_t kInfoText = 578;
constexpr int32_t kWidthText = 579;
constexpr int32_t kHeightText = 580;
constexpr int32_t kCheckFailedText = 591;
/// The buttons that list the editor's worlds and the two folders of maps.
constexpr int32_t kFirstSourceText = 360;
constexpr int32_t kVisibleLines = 12;
constexpr uint16_t kNormalStyle = 0;
constexpr uint16_t kCancelStyle = 1;
constexpr uint16_t kInfoStyle = 1;
constexpr uint8_t kOrdinaryFiles = 0;

/// A header text as a string: at most its field, even when not ended in it.
std::string HeaderText(const char (&field)[MAP_HEADER_TEXT_BYTES])
{
    return std::string(field, strnlen(field, MAP_HEADER_TEXT_BYTES));
}

/// The extension of a "*.ext" pattern, with its dot.
const char* PatternExtension(const char* pattern) { return pattern[0] == '*' ? pattern + 1 : pattern; }

// True only when something is left in front of the tail: "OMAP01.WLD" ends with ".wld", but a name
// that is just ".wld" does not, so cutting the tail can't produce an empty list entry. Case is
// ignored because the found names may be in capitals while the patterns are in small letters.
bool EndsWithIgnoringCase(const std::string& name, const char* tail)
{
    const size_t length = std::strlen(tail);
    if (name.size() <= length) return false;
    for (size_t k = 0; k < length; ++k) {
        // The casts matter for names with bytes above 127: toupper is undefined for the negative
        // values a signed char would give.
        const unsigned char a = static_cast<unsigned char>(name[name.size() - length + k]);
        const unsigned char b = static_cast<unsigned char>(tail[k]);
        if (std::toupper(a) != std::toupper(b)) return false;
    }
    return true;
}

/// The file error of reading the whole world as a game started on it reads
/// it; empty when it reads whole.
std::string WorldDamage(const char* path)
{
    // Reading can fail in two ways, by returning false or by throwing a BASE_ERROR, and both end
    // as a text. The loaded content is dropped on return; only the verdict is kept.
    try {
        WORLD_FILE content;
        if (!ReadWorldFile(path, content)) return "not a world file";
    } catch (const BASE_ERROR& error) {
        return error.what();
    }
    return {};
}

}  // namespace

// The index into this table is the source number. It also selects the button text
// (kFirstSourceText + index) and the command (chooser_first_source + index), so the order must
// match both. A further folder needs its own case in Command and room in the button column. Each
// pattern must be "*" plus an extension, since SelectedPath appends what follows the star.
const WORLD_SOURCE WORLD_SOURCES[WORLD_SOURCE_COUNT] = {
    {"*.twd", "worlds"},
    {"*.wld", "data\\maps3"},
    {"*.wld", "data\\maps4"},
};

WORLD_PREVIEW PreviewWorldFile(const char* path)
{
    WORLD_PREVIEW preview;
    // These lines are what both early returns below hand back, with valid still false, the third
    // line empty and no damage text.
    preview.lines[0] = "INVALID";
    preview.lines[1] = "HEADER";
    MAP_HEADER header{};
    try {
        if (!FileExists(path) || !ReadWorldFileHeader(path, header)) return preview;
    } catch (const BASE_ERROR&) {
        return preview;
    }
    preview.valid = true;
    preview.check_failed = header.check_failed != 0;
    // This loads the whole file, so each selection in the list costs a full read and not just a
    // header.
    preview.damage = WorldDamage(path);
    // One buffer serves all three lines, so each is copied into the preview before the next is
    // formatted. Longer text is cut at 159 characters.
    char line[160];
    std::snprintf(line, sizeof line, "'%s'", HeaderText(header.title).c_str());
    preview.lines[0] = line;
    // Damage outranks the editor's verdict in the shown line, so a file with both faults shows the
    // damaged-world text.
    if (!preview.damage.empty()) {
        std::snprintf(line, sizeof line, "%s", GetText(DAMAGED_WORLD_TEXT));
    } else if (preview.check_failed) {
        std::snprintf(line, sizeof line, "%s", GetText(kCheckFailedText));
    } else {
        std::snprintf(line, sizeof line, "%s: %s", GetText(kInfoText), HeaderText(header.info_text).c_str());
    }
    preview.lines[1] = line;
    std::snprintf(line, sizeof line, "%s:%d %s:%d", GetText(kWidthText), header.width, GetText(kHeightText),
                  header.height);
    preview.lines[2] = line;
    return preview;
}

void FillFileList(FILE_LIST_BOX& list, const char* pattern, const char* folder)
{
    // Clearing comes before the search, so a folder without matches ends as an empty list and not
    // with the entries of the previous one.
    list.Clear();
    const std::string search = std::string(folder) + "\\" + pattern;
    const char* extension = PatternExtension(pattern);
    FIND_RECORD record{};
    for (bool found = FindFirst(&record, search.c_str(), kOrdinaryFiles); found; found = FindNext(&record)) {
        std::string name(record.name);
        // The whole name but the extension: a name with more dots keeps them
        // all, so the entry leads back to the very same file.
        if (EndsWithIgnoringCase(name, extension)) name = name.substr(0, name.size() - std::strlen(extension));
        list.AddEntry(name.c_str());
    }
}

WORLD_CHOOSER::WORLD_CHOOSER(const RECT& screen)
{
    // On a 640 x 480 screen at the origin the corner is (640 - 213) / 2 = 213 and (480 - 263) / 2
    // = 108.
    const RECT rect = MenuRect(screen.x + (screen.w - kWidth) / 2, screen.y + (screen.h - kHeight) / 2, kWidth, kHeight);
    DIALOG_WINDOW::Init(rect, kTitleText, 0, nullptr);
    // The labels don't exist yet, so this call fills preview_ but shows nothing; ShowHeader skips
    // the null labels. The PreviewSelected at the end of the constructor puts the text into them.
    SetSource(1);
    for (int source = 0; source < WORLD_SOURCE_COUNT; ++source) {
        // The three buttons stand at y 25, 57 and 89. A fourth at 121 would run into the OK button
        // at 133.
        AddChild(new TEXT_BUTTON(MenuRect(114, int16_t(25 + 32 * source), 83, 30), kFirstSourceText + source,
                                 kNormalStyle, uint16_t(chooser_first_source + source), -1));
    }
    AddChild(new TEXT_BUTTON(MenuRect(114, 133, 83, 30), kOkText, kNormalStyle, chooser_ok, -1));
    AddChild(new TEXT_BUTTON(MenuRect(114, 165, 83, 30), kCancelText, kCancelStyle, chooser_cancel, -1));
    for (int n = 0; n < 3; ++n) {
        // The dashes stay visible while no entry has been previewed, for instance when the first
        // folder is empty.
        info_[n] = new STRING_LABEL(MenuRect(16, 197 + 15 * n, 190, 20), "---", kInfoStyle, 0);
        AddChild(info_[n]);
    }
    PreviewSelected();
}

void WORLD_CHOOSER::PreviewSelected()
{
    const std::string path = SelectedPath();
    if (!path.empty()) ShowHeader(path.c_str());
}

void WORLD_CHOOSER::SetSource(int source)
{
    // The number wraps round, so 3 lists source 0 again; the same remainder is stored in source_
    // below.
    const WORLD_SOURCE& from = WORLD_SOURCES[source % WORLD_SOURCE_COUNT];
    if (list_ != nullptr) DeleteChild(list_);
    if (scroll_bar_ != nullptr) DeleteChild(scroll_bar_);
    list_ = new FILE_LIST_BOX();
    list_->Init(MenuRect(16, 25, 74, 172));
    FillFileList(*list_, from.pattern, from.folder);
    AddChild(list_);
    // The bar works on the list's own first-visible value through its address. A bar therefore
    // belongs to one list, and the two are replaced together.
    scroll_bar_ = new SCROLL_BAR(MenuRect(94, 25, 16, 172), 0, list_->Count(), kVisibleLines,
                                 list_->GetFirstVisibleAddress());
    AddChild(scroll_bar_);
    InvalidateAll();
    // This must be set before the preview: SelectedPath takes folder and extension from source_,
    // and the old value would look for the new entry in the previous folder.
    source_ = source % WORLD_SOURCE_COUNT;
    PreviewSelected();
}

void WORLD_CHOOSER::ShowHeader(const char* path)
{
    preview_ = PreviewWorldFile(path);
    for (int n = 0; n < 3; ++n) {
        if (info_[n] != nullptr) info_[n]->SetText(preview_.lines[n].c_str());
    }
}

// With source 1 and the entry "OMAP01" the result is "data\maps3\OMAP01.wld". It undoes the cut
// made by FillFileList, so both must use the same pattern.
std::string WORLD_CHOOSER::SelectedPath()
{
    const char* entry = list_ != nullptr ? list_->GetSelectedItem() : nullptr;
    if (entry == nullptr) return {};
    const WORLD_SOURCE& from = WORLD_SOURCES[source_];
    return std::string(from.folder) + "\\" + entry + PatternExtension(from.pattern);
}

const char* WORLD_CHOOSER::InfoLine(int n) const { return info_[n] != nullptr ? info_[n]->Text() : ""; }

intptr_t WORLD_CHOOSER::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    GUI_ELEMENT* desktop = GetParent();
    switch (command) {
    case kListBoxClicked:
        PreviewSelected();
        return 1;
    // OK relies on the preview made when the entry was selected and does not read the file again.
    // An invalid preview blocks it only while an entry is selected; without one, the path argument
    // sent is 0.
    case chooser_ok: {
        // A file that is no world file, or one the editor's check refused,
        // cannot be chosen.
        if (preview_.check_failed || (!preview_.valid && list_->GetSelectedItem() != nullptr))
            return FRAMED_WINDOW::Command(sender, command, a, b);
        // A damaged world is refused with its error, which the menu shows.
        if (!preview_.damage.empty()) {
            if (desktop != nullptr) {
                // The text belongs to this chooser's preview_, so it is sent before the window is
                // removed. A receiver that needs it for longer must copy it.
                desktop->Command(this, chooser_refused, reinterpret_cast<intptr_t>(preview_.damage.c_str()), 0);
                desktop->Command(this, gui_command_remove_window, 0, 0);
            }
            return 1;
        }
        // The path lives in this local string until the function returns, so the pointer sent with
        // chooser_ok is good only during that call. After the remove command no member is used.
        const std::string path = SelectedPath();
        if (desktop != nullptr) {
            desktop->Command(this, chooser_ok, path.empty() ? 0 : reinterpret_cast<intptr_t>(path.c_str()), 0);
            desktop->Command(this, gui_command_remove_window, 0, 0);
        }
        return 1;
    }
    case chooser_cancel:
        if (desktop != nullptr) {
            desktop->Command(this, chooser_cancel, 0, 0);
            desktop->Command(this, gui_command_remove_window, 0, 0);
        }
        return 1;
    case chooser_first_source:
    case chooser_first_source + 1:
    case chooser_first_source + 2:
        // The command number carries the source: 12811 - 12810 lists source 1.
        SetSource(command - chooser_first_source);
        return 1;
    default:
        return FRAMED_WINDOW::Command(sender, command, a, b);
    }
}

int WORLD_CHOOSER::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    // Returning 1 here keeps these events from DIALOG_WINDOW, while left presses and the rest
    // still reach it.
    if (type == gui_event_right_pressed || type == gui_event_right_released || type == gui_event_key) return 1;
    return DIALOG_WINDOW::HandleEvent(sender, type, data, arg);
}
