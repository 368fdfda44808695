// The window factory's repertoire. The desktop cannot name the classes of
// most in-game windows (they sit in a library above it), so each window
// library registers a maker per window kind at start-up; a kind without a
// maker is refused by the factory with its error text. The building window
// has a maker of its own, since it is not made by kind.
#pragma once

#include <cstdint>

class GAME_DESKTOP;
class GUI_WINDOW;

/// The number of window kinds (0 to 49).
inline constexpr uint16_t WINDOW_KIND_COUNT = 50;
/// The records a desktop keeps: the map editor's desktop has kinds 0 to 59
/// (the desktop file holds the first WINDOW_KIND_COUNT).
inline constexpr uint16_t MAX_WINDOW_KIND_COUNT = 60;

/// Well-known window kinds.
namespace window_kind {
inline constexpr uint16_t main_menu = 0;
inline constexpr uint16_t options = 3;
inline constexpr uint16_t load = 4;
inline constexpr uint16_t save = 5;
inline constexpr uint16_t minimap = 6;
inline constexpr uint16_t first_view = 7;
inline constexpr uint16_t second_view = 8;
inline constexpr uint16_t messages = 15;
inline constexpr uint16_t mission_text = 16;
inline constexpr uint16_t mission_text_again = 17;
inline constexpr uint16_t readme = 18;
inline constexpr uint16_t key_list = 19;
inline constexpr uint16_t help = 20;
inline constexpr uint16_t ship = 23;
inline constexpr uint16_t demolish = 25;
inline constexpr uint16_t tooltips = 26;
inline constexpr uint16_t game_end = 27;
inline constexpr uint16_t cd_tracks = 29;
inline constexpr uint16_t music = 30;
inline constexpr uint16_t quit = 31;
}  // namespace window_kind

/// Builds the window of a kind for a desktop with the factory's three
/// arguments; it may throw (the factory catches BASE_ERROR). The window is
/// not yet added to the desktop: the factory does that.
using WINDOW_MAKER = GUI_WINDOW* (*)(GAME_DESKTOP& desktop, int32_t a1, int32_t a2, int32_t a3);

/// Builds the building window of a building (not yet added to the desktop).
using BUILDING_WINDOW_MAKER = GUI_WINDOW* (*)(GAME_DESKTOP& desktop, uint16_t building);

/// What the desktop asks of some of the windows it made, beyond the
/// toolkit's operations. A window class that the desktop must ask derives
/// from this as well; the defaults say nothing.
class DESKTOP_WINDOW_ROLE {
public:
    virtual ~DESKTOP_WINDOW_ROLE() = default;
    /// True while the window must not be disturbed: the demolish window
    /// while it demolishes (it is then not closed with its object), a
    /// mission text box until it is confirmed (MissionTextOpen).
    virtual bool Busy() const { return false; }
    /// A mission text box shows its text (after ShowMissionText and
    /// ShowLastMissionText).
    virtual void ShowText() {}
    /// The message window: reload its list, after new or changed messages.
    virtual void ReloadList() {}
    /// The message window's step of every frame.
    virtual void FrameStep() {}
};

/// Registers (or, with null, removes) the maker of a kind 0 to 49; other
/// kinds are ignored. The last registration wins.
void RegisterWindowMaker(uint16_t kind, WINDOW_MAKER maker);
/// The maker of a kind, or null.
WINDOW_MAKER WindowMakerOf(uint16_t kind);

void RegisterBuildingWindowMaker(BUILDING_WINDOW_MAKER maker);
BUILDING_WINDOW_MAKER BuildingWindowMaker();

/// Registers the makers of the kinds whose windows the desktop library
/// holds itself: 6 (minimap), 7 and 8 (view windows), 18 and 19 (text
/// files) and 20 (help pages). GAME_DESKTOP's constructor calls it; calling
/// it again changes nothing.
void RegisterDesktopWindowMakers();

/// Removes every maker (tests).
void ClearWindowMakers();
