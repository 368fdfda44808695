// The building window: one building of the player, with what can be done
// with it: go to it, read its help page, demolish it, stop or resume its
// production, and for storehouses browse the stock of wares and people and
// set the store's flags and the headquarters' soldier reserve. It is made
// for one building (not by kind) and redraws only when the building, its
// store or its harbour change. A site that is finished while its window is
// open gets the finished building's layout in the same window.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/gui/framed_window.h"
#include "engine/gui/panel.h"
#include "world/players/player_stats_table.h"

struct BUILDING;
class BUTTON;
struct HARBOUR;
struct STORE;
class GAME_DESKTOP;
class HOT_AREA;
class PERCENT_BAR;
class PICTURE_BUTTON;
class TEXT_LABEL;
class BUILDING_WINDOW;

namespace building_command {
inline constexpr uint16_t go_to = 10920;
inline constexpr uint16_t next_page = 10923;
inline constexpr uint16_t help = 10927;
inline constexpr uint16_t demolish = 10928;
inline constexpr uint16_t mission_mode = 10931;
inline constexpr uint16_t expedition = 10934;
inline constexpr uint16_t stop = 10946;
inline constexpr uint16_t send_out_flags = 10949;
inline constexpr uint16_t stop_flags = 10950;
inline constexpr uint16_t all_flags = 10953;
inline constexpr uint16_t first_reserve_down = 10954;  // + rank 0-4
inline constexpr uint16_t first_reserve_up = 10959;    // + rank 0-4
}  // namespace building_command

/// What the window shows: a site, or the category of the finished type.
namespace building_window_class {
inline constexpr uint16_t site = 0;
inline constexpr uint16_t production = 1;
inline constexpr uint16_t storehouse = 2;
inline constexpr uint16_t military = 3;
}  // namespace building_window_class

/// Storehouse pages.
namespace building_page {
inline constexpr uint8_t wares = 0;
inline constexpr uint8_t people = 1;
inline constexpr uint8_t reserve = 2;
}  // namespace building_page

inline constexpr int STOREHOUSE_WARE_CELLS = 31;
inline constexpr int STOREHOUSE_JOB_CELLS = 30;
/// The jobs in the order the people page shows them.
extern const uint8_t BUILDING_PEOPLE_ORDER[STOREHOUSE_JOB_CELLS];

/// The building's record while it is in use, else null.
BUILDING* BuildingInUse(uint16_t building);
/// The store of a storehouse kind, the harbour record of a harbour; null
/// when the building has none in use.
STORE* StoreOfBuilding(const BUILDING& record);
HARBOUR* HarbourOfBuilding(const BUILDING& record);

/// The window class of a building as it stands now.
uint16_t BuildingWindowClass(uint16_t building);
/// The window's cell n of a storehouse page, in the window's coordinates.
RECT StorehouseCellRect(int n);

/// The panel that draws the building, refreshed every frame by the desktop.
class BUILDING_INFO : public PANEL {
public:
    BUILDING_INFO(const RECT& rect, BUILDING_WINDOW& window, uint16_t building);
    void Draw(CLIP& surface, const RECT& clip) override;
    /// Hashes the building (and its store or harbour); on a change the
    /// window brings its controls up to date and is redrawn.
    void Refresh() override;

    uint8_t Page() const { return page_; }
    void SetPage(uint8_t page) { page_ = page; }
    uint32_t LastHash() const { return last_hash_; }
    /// The hash of the building as it stands now.
    uint32_t CurrentHash() const;

private:
    void DrawSite(CLIP& area, const RECT& r) const;
    void DrawProduction(CLIP& area, const RECT& r) const;
    void DrawMilitary(CLIP& area, const RECT& r) const;
    void DrawStorehouse(CLIP& area, const RECT& r) const;
    void DrawInputRows(CLIP& area, const RECT& r, int spacing, int centre_offset) const;

    BUILDING_WINDOW& window_;
    uint16_t building_;
    uint8_t page_ = building_page::wares;
    uint32_t last_hash_ = 0;
};

class BUILDING_WINDOW : public DIALOG_WINDOW {
public:
    BUILDING_WINDOW(GAME_DESKTOP& desktop, uint16_t building);
    ~BUILDING_WINDOW() override { BUILDING_WINDOW::Done(); }
    /// Unregisters the tooltip line and the info panel.
    void Done() override;
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;
    /// Left presses on the storehouse cells toggle the chosen flag.
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;

    /// The building changed (from the info panel): the production bar, the
    /// expedition button and, when the site was finished, the whole layout.
    void OnBuildingChanged();

    uint16_t Building() const { return building_; }
    uint16_t WindowClass() const { return window_class_; }
    bool IsHeadquarters() const { return is_headquarters_; }
    bool IsHarbour() const { return is_harbour_; }
    uint16_t FlagSet() const { return flag_set_; }
    uint16_t AllFlagsState() const { return all_flags_; }
    BUILDING_INFO* Info() const { return info_; }
    PERCENT_BAR* ProductionBar() const { return production_bar_; }
    PICTURE_BUTTON* StopButton() const { return stop_button_; }
    PICTURE_BUTTON* MissionModeButton() const { return mission_mode_button_; }
    PICTURE_BUTTON* ExpeditionButton() const { return expedition_button_; }
    PICTURE_BUTTON* FlagSetButton(int set) const { return flag_set_buttons_[set]; }
    PICTURE_BUTTON* AllFlagsButton() const { return all_flags_button_; }
    PICTURE_BUTTON* DemolishButton() const { return demolish_button_; }
    TEXT_LABEL* TooltipLine() const { return tooltip_line_; }
    const std::vector<HOT_AREA*>& Cells() const { return cells_; }
    const std::vector<BUTTON*>& ReserveButtons() const { return reserve_buttons_; }

private:
    static RECT SizeOf(uint16_t window_class);
    /// Every control of the class, with the page's cells.
    void BuildControls();
    void DeleteControls();
    void BuildPage();
    void DeletePage();
    void AddControl(GUI_ELEMENT* element);
    PICTURE_BUTTON* AddButton(int16_t x, int16_t y, int16_t w, int16_t h, const char* picture, uint16_t command,
                              int32_t tooltip);
    void ToggleStop();
    void SetAllFlags();
    void ToggleCellFlag(int cell);

    GAME_DESKTOP* desktop_ = nullptr;
    BUILDING_INFO* info_ = nullptr;
    PERCENT_BAR* production_bar_ = nullptr;
    PICTURE_BUTTON* expedition_button_ = nullptr;
    PICTURE_BUTTON* flag_set_buttons_[2] = {};
    PICTURE_BUTTON* mission_mode_button_ = nullptr;
    PICTURE_BUTTON* all_flags_button_ = nullptr;
    PICTURE_BUTTON* stop_button_ = nullptr;
    PICTURE_BUTTON* demolish_button_ = nullptr;
    uint16_t window_class_ = building_window_class::site;
    uint16_t building_;
    bool is_headquarters_ = false;
    bool is_harbour_ = false;
    uint16_t flag_set_ = 0;
    uint16_t all_flags_ = 0;
    std::vector<HOT_AREA*> cells_;
    TEXT_LABEL* tooltip_line_ = nullptr;
    std::vector<BUTTON*> reserve_buttons_;
    std::vector<GUI_ELEMENT*> controls_;
};
