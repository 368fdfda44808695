// GAME_DESKTOP: the screen of one human player during a game: the main map
// view, the bar of four buttons, the road builder, the windows the player
// opens (made by kind through the window factory), the hot keys and the
// work of every frame that keeps the player's screen and messages current.
// Everything a desktop does for the world it does for its own player: each
// handler first makes the desktop and its player the current ones.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/list.h"
#include "ui/desktop/game_desktop_base.h"
#include "ui/desktop/window_registry.h"
#include "ui/landscape/map_view.h"

namespace engine {
class FILE;
}
class ACTION_POPUP;
class COUNTER_BUTTON;
class DIALOG_WINDOW;
class GUI_WINDOW;
class MAP_VIEW;
class MINIMAP_WINDOW;
class PANEL;
class ROAD_BUILDER;
class TEXT_LABEL;

/// One window kind's record, as the desktop file stores it.
#pragma pack(push, 1)
struct WINDOW_KIND_RECORD {
    uint8_t remembered;  ///< 1 when x, y, w, h hold a position
    uint8_t open_count;  ///< windows of the kind open now (0 or 1)
    int16_t x;           ///< of the last window closed, desktop-relative
    int16_t y;
    int16_t w;
    int16_t h;
    uint8_t reserved[8];
};
#pragma pack(pop)
static_assert(sizeof(WINDOW_KIND_RECORD) == 18);

/// The settings that the ware and player statistics windows keep.
#pragma pack(push, 1)
struct STATISTICS_SETTINGS {
    uint32_t ware_mask;        ///< ware groups the ware chart shows, bit g for group g (0-13)
    int32_t ware_scale;        ///< its time scale (0-3)
    int16_t player_scale;      ///< time scale of the player comparison (0-3)
    int16_t player_statistic;  ///< statistic it compares (0-7)
};
#pragma pack(pop)
static_assert(sizeof(STATISTICS_SETTINGS) == 12);

/// The popup state: what the last click on the map opened.
namespace object_class {
inline constexpr uint16_t none = 0;
inline constexpr uint16_t popup = 1;
inline constexpr uint16_t building = 2;
inline constexpr uint16_t ship = 5;
}  // namespace object_class

/// Commands of the button bar.
namespace desktop_command {
inline constexpr uint16_t build_markers = 10800;
inline constexpr uint16_t minimap = 10801;
inline constexpr uint16_t main_menu = 10802;
inline constexpr uint16_t messages = 10803;
}  // namespace desktop_command

/// What the desktop and its windows need of the game session above them;
/// the session fills it, and every member may be null.
struct DESKTOP_SESSION_HOOKS {
    /// F6: restarts the second mouse's handler.
    void (*reset_second_mouse)();
    /// The options window's quit: leaving the game ends it rather than
    /// restarting the session.
    void (*clear_restart)();
};
extern DESKTOP_SESSION_HOOKS DESKTOP_SESSION;

class GAME_DESKTOP : public GAME_DESKTOP_BASE, public MAP_VIEW_DESKTOP {
public:
    /// Area 0 on mouse 0 for one player; (1, 0) and (2, 1) for two.
    GAME_DESKTOP(uint8_t area, uint8_t mouse) : GAME_DESKTOP(area, mouse, true) {}
    ~GAME_DESKTOP() override;

    void Done() override;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    using DESKTOP::HandleEvent;
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;
    EVENT* MouseEvent(EVENT* event) override;
    EVENT* KeyEvent(EVENT* event) override;
    /// One frame; false when the desktop closed (the game ends).
    bool Update() override;

    // MAP_VIEW_DESKTOP
    uint8_t DesktopIndex() const override;
    uint8_t ViewPlayer() const override { return player_; }
    void MakeCurrent() override;
    void SetCursorNode(int16_t x, int16_t y) override;
    void MapClick(MAP_VIEW& view, int16_t x, int16_t y) override;
    void LastNode(int16_t& x, int16_t& y) const override;
    bool CheatMode() const override;
    bool FastSpeed() const override;

    void SetPlayer(uint8_t player);
    uint8_t Player() const { return player_; }
    void GoToHeadquarters();
    void GoTo(int16_t x, int16_t y) override;
    void CancelRoadBuilding();
    void NotifySaveLoadBegin();
    void NotifySaveLoadEnd();
    void NotifyRoadBuildingOn();
    void NotifyRoadBuildingOff();
    /// Centres a window rectangle in the desktop, then keeps it on the screen.
    RECT& CentreRect(RECT& rect) const;
    /// Beside the pointer, inside the desktop and the screen.
    RECT& PlaceNearPointer(RECT& rect) const;
    void GetPointerPosition(int16_t& x, int16_t& y) const;
    void SetPointerPosition(int16_t x, int16_t y, bool relative);

    // Tooltips.
    void ShowTooltip(int32_t text_id, uint16_t owner);
    void HideTooltipOf(uint16_t owner);
    void ClearTooltip();
    void AddTooltipLine(TEXT_LABEL* label);
    void RemoveTooltipLine(TEXT_LABEL* label);
    uint16_t TooltipOwner() const { return tooltip_owner_; }

    /// Windows ticked every frame (DIALOG_WINDOW::Refresh) and elements
    /// refreshed every frame (PANEL::Refresh), unless iconified.
    void AddUpdateWindow(DIALOG_WINDOW* window);
    void RemoveUpdateWindow(DIALOG_WINDOW* window);
    void AddRefreshElement(PANEL* element);
    void RemoveRefreshElement(PANEL* element);

    // The click-on-map protocol of the main view.
    void OpenObjectWindow();
    void ClosePopup();
    void ToggleObjectWindow();
    void TrackObjectWindow();
    /// Classifies the clicked node: 1 popup, 2 own building (its index in
    /// `object`), 5 own ship (its index).
    uint16_t ObjectUnderCursor(uint16_t& object) const;

    // The window factory and the window operations (by kind).
    /// 1 when a window was made; 0 for an open kind, any kind over a
    /// mission text, a kind without a window, or a construction error
    /// ("GUI WINDOW ERROR: %s!\n" on the console).
    int CreateWindow(uint16_t kind, int32_t a1, int32_t a2, int32_t a3);
    GUI_WINDOW* FindWindow(uint16_t kind) const;
    void CloseWindow(uint16_t kind);
    void OpenWindow(uint16_t kind, int32_t a1 = 0, int32_t a2 = 0, int32_t a3 = 0);
    virtual void ShowWindow(uint16_t kind);
    void ToggleMinimap();
    void ToggleMessages();
    void RefreshMinimap();
    void OpenLoadWindow();
    void OpenSaveWindow();
    void OpenViewWindow(int16_t x, int16_t y, uint16_t mode);
    void OpenBuildingWindow(uint16_t building);
    void CloseWindowsOfObject(uint16_t object);
    void OnWindowClosed(GUI_WINDOW* window);
    void OpenHelp(int32_t page);
    /// The help page's viewer (window kind 20); throws when its file is missing.
    GUI_WINDOW* OpenHelpPage(int32_t page);
    /// A text viewer of 440 x 400 on a text file.
    GUI_WINDOW* OpenReadme(int32_t title, const char* file_name, int16_t style, bool fit);
    GUI_WINDOW* OpenTextFile(int32_t title, const char* file_name, int16_t style, int16_t w, int16_t h, bool fit);
    void ShowMissionText(int32_t a1, int32_t a2, int32_t a3);
    bool MissionTextOpen() const;
    void SetLastMissionText(int32_t text_id) { last_mission_text_ = text_id; }
    int32_t LastMissionText() const { return last_mission_text_; }
    void ShowLastMissionText();
    void ResetMessageButton();
    void ShowPauseLabel();
    void HidePauseLabel();

    // The desktop file.
    void WriteWindowRecords(engine::FILE& file) const;
    void ReadWindowRecords(engine::FILE& file);

    MAP_VIEW* MainView() const { return main_view_; }
    ROAD_BUILDER* RoadBuilder() const { return road_builder_; }
    ACTION_POPUP* Popup() const { return popup_; }
    uint16_t PopupState() const { return popup_state_; }
    MINIMAP_WINDOW* MinimapWindow() const { return minimap_window_; }
    GUI_WINDOW* MessageWindow() const { return message_window_; }
    COUNTER_BUTTON* MessageButton() const { return message_button_; }
    TEXT_LABEL* PauseLabel() const { return pause_label_; }
    WINDOW_KIND_RECORD& KindRecord(uint16_t kind) { return kinds_[kind]; }
    const WINDOW_KIND_RECORD& KindRecord(uint16_t kind) const { return kinds_[kind]; }
    STATISTICS_SETTINGS& StatisticsSettings() { return statistics_; }
    int16_t PreviousViewX() const { return previous_x_; }
    int16_t PreviousViewY() const { return previous_y_; }
    uint32_t OpenWindowCount() const { return open_windows_.Count(); }
    uint32_t TooltipLineCount() const { return tooltip_lines_.Count(); }
    uint32_t UpdateWindowCount() const { return tick_windows_.Count(); }
    uint32_t RefreshElementCount() const { return refresh_elements_.Count(); }

protected:
    /// `button_bar`: the game's four buttons along the bottom edge; a
    /// desktop with other buttons builds its own.
    GAME_DESKTOP(uint8_t area, uint8_t mouse, bool button_bar);
    /// The window kinds this desktop knows (its records and its factory).
    virtual uint16_t KindCount() const { return WINDOW_KIND_COUNT; }
    /// The factory's maker of a kind. `known` tells a kind the factory has
    /// a window for (a missing maker is then an error worth a message) from
    /// one it has none for (refused without a word).
    virtual WINDOW_MAKER MakerOfKind(uint16_t kind, bool& known) const;
    /// Where a window the factory made opens, after its maker and the
    /// place remembered for its kind: the game leaves it there.
    virtual void PlaceOpenedWindow(GUI_WINDOW& /*window*/) {}
    /// The refresh elements and tick windows of a frame, unless iconified.
    void TickWindows();
    /// The open minimap's background rendering step of a frame.
    void StepMinimap();
    /// A view flag, resp. the zoom, of the main view's painter toggled.
    void ToggleViewFlag(uint16_t flag);
    void ToggleZoom();

private:
    struct OPEN_WINDOW {
        uint32_t kind;
        GUI_WINDOW* window;
    };
    struct BUILDING_WINDOW_ENTRY {
        uint16_t building;
        GUI_WINDOW* window;
    };

    void AddButtonBar();
    bool HandleKey(uint8_t code, uint16_t shift);
    bool CheckCheatSequence(uint8_t code);
    void UpdateMessages();
    void ForgetBuildingWindow(GUI_WINDOW* window);
    OPEN_WINDOW* OpenRecordOf(GUI_WINDOW* window) const;
    void SetTooltipText(int32_t text_id);

    STATISTICS_SETTINGS statistics_{1, 1, 1, 0};
    MAP_VIEW* main_view_ = nullptr;
    uint16_t tooltip_owner_ = 0;
    ROAD_BUILDER* road_builder_ = nullptr;
    uint16_t popup_state_ = object_class::none;
    ACTION_POPUP* popup_ = nullptr;
    MINIMAP_WINDOW* minimap_window_ = nullptr;
    GUI_WINDOW* message_window_ = nullptr;
    LIST open_windows_;  ///< OPEN_WINDOW records, owned
    WINDOW_KIND_RECORD kinds_[MAX_WINDOW_KIND_COUNT] = {};
    COUNTER_BUTTON* message_button_ = nullptr;
    TEXT_LABEL* pause_label_ = nullptr;
    int32_t last_mission_text_ = 0;
    LIST tick_windows_;
    LIST refresh_elements_;
    int16_t previous_x_ = -1;
    int16_t previous_y_ = 0;
    LIST tooltip_lines_;
    LIST building_windows_;  ///< BUILDING_WINDOW_ENTRY records, owned
    uint8_t player_ = 0;
    uint8_t key_history_[10] = {};
};

/// The desktop that handles the present event, command or frame (null
/// outside a game), and its player.
GAME_DESKTOP* CurrentGameDesktop();
void SetCurrentGameDesktop(GAME_DESKTOP* desktop);
uint8_t CurrentPlayer();
/// The desktop whose window factory is building a window (null otherwise):
/// window constructors find their desktop through it before they have a
/// parent.
GAME_DESKTOP* CreatingDesktop();
/// The game desktops that exist, oldest first (at most two).
int GameDesktopCount();
GAME_DESKTOP* GameDesktopAt(int index);
/// Set while a game desktop exists (the load window reads it).
bool DesktopsExist();

/// The bytes of one desktop's block in the desktop file.
inline constexpr size_t DESKTOP_BLOCK_SIZE = 916;
/// Writes every game desktop's block, first desktop first.
void WriteDesktopBlocks(engine::FILE& file);
/// Reads the first desktop's block (a short file throws the file error),
/// then the second's only when the file holds one: a file written with one
/// desktop leaves the second desktop's records as they are.
void ReadDesktopBlocks(engine::FILE& file);

/// Pause label on every game desktop and the pause word 1 (when not paused).
void PauseGame();
/// The labels removed and the pause word 0 (when paused).
void ResumeGame();
void TogglePause();
/// Writes the current desktop's back buffer as "PCX0nnnn.PCX"; the counter
/// starts at 0 in every run.
void TakeScreenshot();
/// The screenshot counter (tests).
uint16_t& ScreenshotCounter();
/// Scrolls the current desktop's main view to where it is, which repaints it.
void RecentreMainView();
/// A message hook that shows nothing.
void DiscardMessage(const char* text);
