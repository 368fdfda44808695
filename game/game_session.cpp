// The game session: screen, palette, colour cycling and the desktops of the
// human players, rebuilt on a restart while the world goes on.
#include "game/game_session.h"

#include "engine/core/game_values.h"
#include "engine/devices/mouse.h"
#include "engine/gfx/desktop_decoration.h"
#include "engine/gfx/screen.h"
#include "session/music_selection.h"
#include "session/sound_manager.h"
#include "ui/desktop/game_desktop.h"
#include "ui/desktop/road_builder.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/map_view.h"
#include "world/control/game_control_block.h"
#include "world/map/map_pos.h"

// Holds the wanted resolution and number of humans beside what is really built, and brings the two
// together by tearing down and rebuilding. The constructor makes the screen and starts the
// cyclers; BuildDesktops is a separate, later call that reads the player slots. A request just
// stores the wanted value and raises restart_request_; the screen and desktops stay until Restart
// runs, and CancelRestart puts the built values back. Calls meant for the desktops go through
// ForEachDesktop, which does nothing while none is built.
GAME_SESSION* CURRENT_SESSION = nullptr;

namespace {

constexpr uint16_t show_everything_flag = 0x80;
constexpr uint16_t right_desktop_event_mask = 0x2FC;
constexpr uint8_t second_mouse = 1;

enum SCREEN_AREA : uint8_t { area_whole = 0, area_left = 1, area_right = 2 };

bool IsHumanSlot(const PLAYER_SLOT& slot)
{
    return slot.active != 0 &&
           (slot.control_type == control_human_mouse_1 || slot.control_type == control_human_mouse_2);
}

template <typename F>
void ForEachDesktop(GAME_DESKTOP* first, GAME_DESKTOP* second, F f)
{
    if (first != nullptr)
        f(*first);
    if (second != nullptr)
        f(*second);
}

}  // namespace

GAME_SESSION::GAME_SESSION() : resolution_(SCREEN_RESOLUTION)
{
    CURRENT_SESSION = this;
    try {
        SetResolution();
        StartCyclers();
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the global pointer
        // must be cleared here before the exception goes on.
        Release();
        throw;
    }
}

GAME_SESSION::~GAME_SESSION() { Release(); }

void GAME_SESSION::Release()
{
    DestroyDesktops();
    // A newer session may have taken the pointer already, as when it is constructed before the old
    // one is destroyed; the old one must not clear it then.
    if (CURRENT_SESSION == this)
        CURRENT_SESSION = nullptr;
}

void GAME_SESSION::SetResolution()
{
    if (resolution_ == CurrentResolution())
        return;
    if (resolution_ >= RESOLUTION_COUNT) {
        // No screen goes with such an index: keep the one there is, or
        // take the smallest, which every card has.
        resolution_ = CurrentResolution() != NO_RESOLUTION ? CurrentResolution() : 0;
        // The wanted index has just become that of the open screen, so there is nothing to open.
        // Without a screen the code goes on and opens 0: a saved 7 at the start ends here as 0.
        if (resolution_ == CurrentResolution())
            return;
    }
    OpenScreen(resolution_);
}

void GAME_SESSION::BuildDesktops()
{
    DestroyDesktops();
    LoadDesktopDecoration();
    // The count is taken afresh from the slots and replaces whatever RequestHumanCount stored, so
    // the slots must hold the new players before Restart runs.
    human_count_ = 0;
    for (const PLAYER_SLOT& slot : GAME_CONTROL.slots)
        human_count_ += IsHumanSlot(slot) ? 1 : 0;

    // Any count but 1 gives split screen, 0 included.
    if (human_count_ == 1) {
        desktop_1_ = new GAME_DESKTOP(area_whole, 0);
    } else {
        desktop_1_ = new GAME_DESKTOP(area_left, 0);
        desktop_2_ = new GAME_DESKTOP(area_right, second_mouse);
        // Must follow the creation of desktop 2: ResetSecondMouse returns at once while that
        // pointer is null.
        ResetSecondMouse();
        // The sound restarts after the serial port's reset, but only when it
        // was running: a game without sound stays quiet.
        if ((SoundFlags() & sound_installed) != 0) {
            SoundStop();
            SoundStart();
            SoundMusicOn();
            MusicRestore();
        }
        desktop_2_->SetEventMask(right_desktop_event_mask);
    }

    // A single human gets the whole screen whichever of the two mice the slot names; the first
    // human slot ends the search.
    if (human_count_ == 1) {
        for (uint8_t player = 0; player < CONTROL_PLAYERS; ++player) {
            if (IsHumanSlot(GAME_CONTROL.slots[player])) {
                desktop_1_->SetPlayer(player);
                break;
            }
        }
    } else {
        // A later slot replaces an earlier one on the same desktop: with slots 1 and 4 both on
        // mouse 1, SetPlayer(1) is followed by SetPlayer(4), and the left desktop ends with player
        // 4.
        for (uint8_t player = 0; player < CONTROL_PLAYERS; ++player) {
            const PLAYER_SLOT& slot = GAME_CONTROL.slots[player];
            if (slot.active == 0 || slot.control_type == control_computer)
                continue;
            (slot.control_type == control_human_mouse_1 ? desktop_1_ : desktop_2_)->SetPlayer(player);
        }
    }
    built_human_count_ = human_count_;
    ResumeGame();
    ApplyViewSettings();
}

void GAME_SESSION::DestroyDesktops()
{
    // The decoration is released together with the desktops, so a second call in a row must stop
    // here and not release it again.
    if (desktop_1_ == nullptr && desktop_2_ == nullptr)
        return;
    delete desktop_1_;
    desktop_1_ = nullptr;
    delete desktop_2_;
    desktop_2_ = nullptr;
    ReleaseDesktopDecoration();
    built_human_count_ = 0xFFFF;
}

bool GAME_SESSION::AllDesktopsClosed()
{
    bool closed = false;
    if (desktop_2_ != nullptr && !desktop_2_->Update())
        closed = true;
    // Desktop 1 still gets its Update in the frame in which desktop 2 closes; returning early
    // above would skip it.
    if (desktop_1_ != nullptr && !desktop_1_->Update())
        closed = true;
    return closed;
}

void GAME_SESSION::Restart()
{
    // The desktops go while their old screen still exists. BuildDesktops would remove them too,
    // but only after SetResolution had changed the screen. The request is cleared last, so it
    // still stands if a step throws.
    DestroyDesktops();
    SetResolution();
    BuildDesktops();
    restart_request_ = 0;
}

bool GAME_SESSION::RequestResolution(uint16_t index)
{
    // Compared with the wanted index, not the one on screen. With 0 built, asking for 2 and then
    // for 0 leaves the request raised; Restart then keeps the screen and rebuilds just the
    // desktops.
    if (index == resolution_ || index >= RESOLUTION_COUNT)
        return false;
    resolution_ = index;
    restart_request_ = 1;
    return true;
}

bool GAME_SESSION::RequestHumanCount(uint16_t count)
{
    if (count == human_count_)
        return false;
    human_count_ = count;
    restart_request_ = 1;
    return true;
}

void GAME_SESSION::CancelRestart()
{
    // Goes back to what is built, so desktops must exist: without them the built count is 0xFFFF.
    resolution_ = CurrentResolution();
    human_count_ = built_human_count_;
    restart_request_ = 0;
}

void GAME_SESSION::CycleColours(bool wait_retrace)
{
    StepCyclers(wait_retrace);
    MusicPlaylistStep();
}

void GAME_SESSION::InvalidateDesktops()
{
    SCREEN* screen = CurrentScreen();
    if (screen == nullptr)
        return;
    const RECT area = screen->Area();
    ForEachDesktop(desktop_1_, desktop_2_, [&](GAME_DESKTOP& d) { d.Invalidate(area); });
}

void GAME_SESSION::GoToHeadquarters()
{
    ForEachDesktop(desktop_1_, desktop_2_, [](GAME_DESKTOP& d) { d.GoToHeadquarters(); });
}

void GAME_SESSION::CloseWindowsOfObject(uint16_t object)
{
    ForEachDesktop(desktop_1_, desktop_2_, [object](GAME_DESKTOP& d) { d.CloseWindowsOfObject(object); });
}

void GAME_SESSION::CancelRoadBuilding()
{
    ForEachDesktop(desktop_1_, desktop_2_, [](GAME_DESKTOP& d) { d.CancelRoadBuilding(); });
}

void GAME_SESSION::NotifySaveLoadBegin()
{
    ForEachDesktop(desktop_1_, desktop_2_, [](GAME_DESKTOP& d) { d.NotifySaveLoadBegin(); });
}

void GAME_SESSION::NotifySaveLoadEnd()
{
    ForEachDesktop(desktop_1_, desktop_2_, [](GAME_DESKTOP& d) { d.NotifySaveLoadEnd(); });
}

void GAME_SESSION::RefreshMinimaps()
{
    ForEachDesktop(desktop_1_, desktop_2_, [](GAME_DESKTOP& d) { d.RefreshMinimap(); });
}

void GAME_SESSION::ApplyViewSettings()
{
    ForEachDesktop(desktop_1_, desktop_2_, [](GAME_DESKTOP& d) {
        if (d.MainView() == nullptr || d.MainView()->Painter() == nullptr)
            return;
        uint16_t& flags = d.MainView()->Painter()->view_flags;
        // The bit is cleared first and set again for view_option 0 alone, so it follows the option
        // in both directions while the other flags keep their values.
        flags &= static_cast<uint16_t>(~show_everything_flag);
        if (GAME_CONTROL.view_option == 0)
            flags |= show_everything_flag;
    });
    if (desktop_1_ != nullptr)
        RecentreMainView();
}

void GAME_SESSION::ResetViews()
{
    ForEachDesktop(desktop_1_, desktop_2_, [](GAME_DESKTOP& d) {
        if (d.RoadBuilder() != nullptr)
            d.RoadBuilder()->Position().SetSize(MAP_SIZE.width, MAP_SIZE.height);
    });
}

void GAME_SESSION::SuspendPointers()
{
    if (desktop_1_ != nullptr || desktop_2_ != nullptr)
        PointerUpdatesOff();
}

void GAME_SESSION::ResetSecondMouse()
{
    MOUSE* mouse = SystemMouse(second_mouse);
    if (desktop_2_ == nullptr || mouse == nullptr)
        return;
    // SetEnabled(false) holds across the Disable and Enable pair; true comes last, after Enable
    // has returned.
    mouse->SetEnabled(false);
    mouse->Disable();
    mouse->Enable();
    mouse->SetEnabled(true);
}

GAME_DESKTOP* GAME_SESSION::DesktopOfPlayer(uint8_t player) const
{
    // Desktop 1 is asked first and wins when both hold the same player.
    if (desktop_1_ != nullptr && desktop_1_->Player() == player)
        return desktop_1_;
    if (desktop_2_ != nullptr && desktop_2_->Player() == player)
        return desktop_2_;
    return nullptr;
}

// Answers from the desktops, not the slots: false for everyone before BuildDesktops, and false for
// a human whose desktop was taken by a later slot.
bool GAME_SESSION::IsHumanPlayer(uint8_t player) const { return DesktopOfPlayer(player) != nullptr; }

void GAME_SESSION::WriteDesktops(engine::FILE& file) const { WriteDesktopBlocks(file); }

void GAME_SESSION::ReadDesktops(engine::FILE& file)
{
    ReadDesktopBlocks(file);
    // Runs after the read so that each road builder's position has the size of the present map.
    ResetViews();
}
