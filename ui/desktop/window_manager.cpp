// The window factory and the operations that open, raise, toggle and close
// windows by kind. A construction that throws leaves nothing behind: the
// creating-desktop mark is cleared on every path, and whatever the half-made
// window registered with the desktop is taken out again before it is gone.
#include <cstdio>

#include "engine/core/base_error.h"
#include "engine/core/game_values.h"
#include "engine/gui/framed_window.h"
#include "platform/console.h"
#include "ui/desktop/game_desktop.h"
#include "ui/landscape/minimap.h"

namespace {

// Opens windows by kind through registered makers and keeps the records that limit each kind to
// one window. CreateWindow is the centre: it checks the kind, runs the maker while the desktop is
// marked as creating, then enters the window in open_windows_ and counts it in kinds_.
// OnWindowClosed reverses this and stores the window's rectangle for the next opening. The show,
// toggle, load, save and help calls combine CreateWindow with lookup and removal. Building windows
// take a separate route, with their own maker and a list keyed by building number.
GAME_DESKTOP* creating_desktop = nullptr;

// Marks the desktop as the one creating a window for as long as it lives.
class CREATING_MARK {
public:
    explicit CREATING_MARK(GAME_DESKTOP* desktop) { creating_desktop = desktop; }
    ~CREATING_MARK() { creating_desktop = nullptr; }
    // A copy would clear the mark when it died, while the original was still meant to hold it.
    CREATING_MARK(const CREATING_MARK&) = delete;
    CREATING_MARK& operator=(const CREATING_MARK&) = delete;
};

// Kinds the factory has no window for unless a library registers one; they
// are refused without a message (27: the end of the game, which the world
// asks for whatever the answer).
bool KindWithoutWindow(uint16_t kind)
{
    return (kind >= 9 && kind <= 11) || kind == window_kind::game_end || kind >= 32;
}

// Takes the entries added after the first `keep` off the tail of a list.
void TrimList(LIST& list, uint32_t keep)
{
    while (list.Count() > keep) list.RemoveTail();
}

}  // namespace

GAME_DESKTOP* CreatingDesktop()
{
    return creating_desktop;
}

GAME_DESKTOP::OPEN_WINDOW* GAME_DESKTOP::OpenRecordOf(GUI_WINDOW* window) const
{
    // First and Next take no position, so the list itself keeps the place of the walk. That is why
    // a const method must cast, and why two walks of one list must not be nested.
    LIST& list = const_cast<LIST&>(open_windows_);
    OPEN_WINDOW* found = nullptr;
    for (void* item = list.First(); item != nullptr; item = list.Next()) {
        OPEN_WINDOW* record = static_cast<OPEN_WINDOW*>(item);
        // The walk runs on to the end of the list; the null test keeps the first match.
        if (record->window == window && found == nullptr) found = record;
    }
    return found;
}

GUI_WINDOW* GAME_DESKTOP::FindWindow(uint16_t kind) const
{
    LIST& list = const_cast<LIST&>(open_windows_);
    GUI_WINDOW* found = nullptr;
    for (void* item = list.First(); item != nullptr; item = list.Next()) {
        OPEN_WINDOW* record = static_cast<OPEN_WINDOW*>(item);
        if (record->kind == kind && found == nullptr) found = record->window;
    }
    return found;
}

WINDOW_MAKER GAME_DESKTOP::MakerOfKind(uint16_t kind, bool& known) const
{
    WINDOW_MAKER maker = WindowMakerOf(kind);
    // Known with a null maker means a kind that ought to have a window, such as 13, and
    // CreateWindow prints an error for it. Kind 10 without a maker is not known and is refused
    // silently.
    known = maker != nullptr || !KindWithoutWindow(kind);
    return maker;
}

// Returns 1 only when a window was made and recorded; a refusal or a caught construction error
// gives 0. The three numbers go to the maker unread.
int GAME_DESKTOP::CreateWindow(uint16_t kind, int32_t a1, int32_t a2, int32_t a3)
{
    // This must come first, since kind is used as an index into kinds_ on the next line.
    if (kind >= KindCount()) return 0;
    if (kinds_[kind].open_count != 0) return 0;
    // While a mission text is recorded as open no other kind can open, whether or not it still
    // reports Busy.
    if (FindWindow(window_kind::mission_text) != nullptr) return 0;
    bool known = false;
    WINDOW_MAKER maker = MakerOfKind(kind, known);
    if (!known) return 0;

    // Lengths taken before the maker runs, so that the error path can cut the lists back. If there
    // were 3 tooltip lines and the maker added 1 before it threw, the list is trimmed from 4 to 3.
    // This works because additions go to the tail.
    const uint32_t ticked = tick_windows_.Count();
    const uint32_t refreshed = refresh_elements_.Count();
    const uint32_t tooltip_lines = tooltip_lines_.Count();
    GUI_WINDOW* window = nullptr;
    {
        CREATING_MARK mark(this);
        try {
            if (maker == nullptr) {
                char text[64];
                std::snprintf(text, sizeof text, "window kind %u has no window", static_cast<unsigned>(kind));
                ConsolePrintf("GUI WINDOW ERROR: %s!\n", text);
                // Leaving from inside the block still runs the mark's destructor.
                return 0;
            }
            window = maker(*this, a1, a2, a3);
        } catch (const BASE_ERROR& error) {
            ConsolePrintf("GUI WINDOW ERROR: %s!\n", error.what());
            // The maker threw, so no pointer ever reached this method and the maker has to free
            // its own half-made window. Entries it left in these lists would point to freed memory
            // at the next walk.
            TrimList(tick_windows_, ticked);
            TrimList(refresh_elements_, refreshed);
            TrimList(tooltip_lines_, tooltip_lines);
            return 0;
        }
    }
    if (window == nullptr) return 0;

    open_windows_.AddTail(new OPEN_WINDOW{kind, window});
    AddWindow(window);
    ++kinds_[kind].open_count;
    const WINDOW_KIND_RECORD& record = kinds_[kind];
    // Only the position is restored, although the size is stored as well; the maker decides the
    // size. A demolish window keeps the place its maker gave it.
    if (record.remembered != 0 && kind != window_kind::demolish) window->MoveTo(record.x, record.y);
    PlaceOpenedWindow(*window);
    return 1;
}

void GAME_DESKTOP::OnWindowClosed(GUI_WINDOW* window)
{
    // Done before the record is looked up, so that windows without a kind record, such as building
    // windows, leave the list too.
    tick_windows_.Remove(window);
    OPEN_WINDOW* record = OpenRecordOf(window);
    if (record == nullptr) return;
    WINDOW_KIND_RECORD& kind = kinds_[record->kind];
    // The window must still exist here, because its last rectangle is read from it.
    kind.x = window->Rect().x;
    kind.y = window->Rect().y;
    kind.w = window->Rect().w;
    kind.h = window->Rect().h;
    kind.remembered = 1;
    if (kind.open_count > 0) --kind.open_count;
    open_windows_.Remove(record);
    delete record;
}

void GAME_DESKTOP::CloseWindow(uint16_t kind)
{
    if (GUI_WINDOW* window = FindWindow(kind)) RemoveWindow(window);
}

void GAME_DESKTOP::OpenWindow(uint16_t kind, int32_t a1, int32_t a2, int32_t a3)
{
    GUI_WINDOW* window = FindWindow(kind);
    if (window == nullptr)
        CreateWindow(kind, a1, a2, a3);
    else if (window->IsIconified())
        window->Command(this, gui_command_iconify, 0, 0);
    else
        RemoveWindow(window);
}

void GAME_DESKTOP::ShowWindow(uint16_t kind)
{
    // The range test comes before the index into kinds_. Unlike OpenWindow, this method never
    // closes a window that is already open.
    GUI_WINDOW* window = kind < KindCount() && kinds_[kind].open_count != 0 ? FindWindow(kind) : nullptr;
    if (window != nullptr)
        Activate(window);
    else
        CreateWindow(kind, 0, 0, 0);
}

void GAME_DESKTOP::ToggleMinimap()
{
    if (minimap_window_ != nullptr) {
        if (minimap_window_->IsIconified())
            minimap_window_->Command(this, gui_command_iconify, 0, 0);
        else
            RemoveWindow(minimap_window_);
        return;
    }
    // The cast yields null if the kind's maker produced some other class, and RefreshMinimap and
    // StepMinimap then do nothing.
    if (CreateWindow(window_kind::minimap, 0, 0, 0) != 0)
        minimap_window_ = dynamic_cast<MINIMAP_WINDOW*>(FindWindow(window_kind::minimap));
}

void GAME_DESKTOP::ToggleMessages()
{
    if (message_window_ != nullptr) {
        if (message_window_->IsIconified())
            message_window_->Command(this, gui_command_iconify, 0, 0);
        else
            RemoveWindow(message_window_);
        return;
    }
    if (CreateWindow(window_kind::messages, 0, 0, 0) != 0) message_window_ = FindWindow(window_kind::messages);
}

void GAME_DESKTOP::RefreshMinimap()
{
    if (minimap_window_ != nullptr && minimap_window_->Minimap() != nullptr) minimap_window_->Minimap()->RefreshAll();
}

void GAME_DESKTOP::StepMinimap()
{
    if (minimap_window_ != nullptr && minimap_window_->Minimap() != nullptr) minimap_window_->Minimap()->RenderStep();
}

void GAME_DESKTOP::OpenLoadWindow()
{
    CloseWindow(window_kind::save);
    // ShowWindow rather than OpenWindow, so that asking for the load window twice does not close
    // it.
    ShowWindow(window_kind::load);
}

void GAME_DESKTOP::OpenSaveWindow()
{
    CloseWindow(window_kind::load);
    ShowWindow(window_kind::save);
}

void GAME_DESKTOP::OpenViewWindow(int16_t x, int16_t y, uint16_t mode)
{
    // With low memory the range shrinks to a single kind. When all kinds in the range are open,
    // the request is dropped without a message.
    const uint16_t last = LOW_MEMORY_MODE != 0 ? window_kind::first_view : window_kind::second_view;
    for (uint16_t kind = window_kind::first_view; kind <= last; ++kind) {
        if (kinds_[kind].open_count == 0) {
            CreateWindow(kind, x, y, mode);
            return;
        }
    }
}

void GAME_DESKTOP::ForgetBuildingWindow(GUI_WINDOW* window)
{
    for (void* item = building_windows_.First(); item != nullptr; item = building_windows_.Next()) {
        BUILDING_WINDOW_ENTRY* entry = static_cast<BUILDING_WINDOW_ENTRY*>(item);
        if (entry->window == window) {
            // Only the entry is freed, not the window. The method returns at once because the walk
            // must not go on from a deleted entry.
            building_windows_.Remove(entry);
            delete entry;
            return;
        }
    }
}

void GAME_DESKTOP::OpenBuildingWindow(uint16_t building)
{
    for (void* item = building_windows_.First(); item != nullptr; item = building_windows_.Next()) {
        BUILDING_WINDOW_ENTRY* entry = static_cast<BUILDING_WINDOW_ENTRY*>(item);
        if (entry->building != building) continue;
        if (entry->window->IsIconified()) entry->window->Command(this, gui_command_iconify, 0, 0);
        while (building_windows_.Next() != nullptr) {
        }
        return;
    }
    BUILDING_WINDOW_MAKER maker = BuildingWindowMaker();
    if (maker == nullptr) return;
    GUI_WINDOW* window = nullptr;
    {
        CREATING_MARK mark(this);
        try {
            window = maker(*this, building);
        } catch (const BASE_ERROR& error) {
            ConsolePrintf("GUI WINDOW ERROR: %s!\n", error.what());
            return;
        }
    }
    if (window == nullptr) return;
    AddWindow(window);
    building_windows_.AddTail(new BUILDING_WINDOW_ENTRY{building, window});
}

void GAME_DESKTOP::CloseWindowsOfObject(uint16_t object)
{
    for (void* item = building_windows_.First(); item != nullptr; item = building_windows_.Next()) {
        BUILDING_WINDOW_ENTRY* entry = static_cast<BUILDING_WINDOW_ENTRY*>(item);
        if (entry->building != object) continue;
        GUI_WINDOW* window = entry->window;
        // The window pointer was copied out and the walk finished first, because closing the
        // window may change this list and free the entry.
        while (building_windows_.Next() != nullptr) {
        }
        RemoveWindow(window);
        break;
    }
    GUI_WINDOW* demolish = FindWindow(window_kind::demolish);
    if (demolish == nullptr) return;
    const DESKTOP_WINDOW_ROLE* role = dynamic_cast<const DESKTOP_WINDOW_ROLE*>(demolish);
    // A demolish window that has no role counts as idle and is closed as well.
    if (role == nullptr || !role->Busy()) RemoveWindow(demolish);
}

void GAME_DESKTOP::OpenHelp(int32_t page)
{
    // All pages share one kind, and CreateWindow refuses a kind that is still counted as open, so
    // the old page has to go first.
    CloseWindow(window_kind::help);
    CreateWindow(window_kind::help, page, 0, 0);
}

void GAME_DESKTOP::ShowMissionText(int32_t a1, int32_t a2, int32_t a3)
{
    PauseGame();
    // Must come before CreateWindow, which would refuse the new text while an earlier mission text
    // was still recorded.
    RemoveAllWindows();
    if (CreateWindow(window_kind::mission_text, a1, a2, a3) == 0) return;
    if (DESKTOP_WINDOW_ROLE* role = dynamic_cast<DESKTOP_WINDOW_ROLE*>(FindWindow(window_kind::mission_text)))
        role->ShowText();
}

bool GAME_DESKTOP::MissionTextOpen() const
{
    GUI_WINDOW* window = FindWindow(window_kind::mission_text);
    if (window == nullptr) return false;
    const DESKTOP_WINDOW_ROLE* role = dynamic_cast<const DESKTOP_WINDOW_ROLE*>(window);
    // False once the text no longer reports Busy, even if its window is still on the desktop.
    return role != nullptr && role->Busy();
}

void GAME_DESKTOP::ShowLastMissionText()
{
    if (last_mission_text_ == 0) return;
    OpenWindow(window_kind::mission_text_again);
    // OpenWindow may have closed, restored or failed to make the window, so it is looked up again
    // instead of being assumed present.
    if (DESKTOP_WINDOW_ROLE* role = dynamic_cast<DESKTOP_WINDOW_ROLE*>(FindWindow(window_kind::mission_text_again)))
        role->ShowText();
}
