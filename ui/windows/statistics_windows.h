// The five statistics windows: the ware chart, the comparison of the
// players, the count of buildings per type, the productivity of the
// producing types and the stock of wares or people. They only read the
// world, and stay current through the desktop's per-frame refresh.
#pragma once

#include <cstdint>

#include "engine/core/list.h"
#include "ui/windows/game_dialog.h"
#include "ui/windows/statistics_chart.h"
#include "ui/windows/ware_cell_position.h"
#include "world/players/player_stats_table.h"

class BUTTON;
class PERCENT_BAR;
class PICTURE_BUTTON;
class TEXT_LABEL;
class STORABLE;

namespace statistics_command {
inline constexpr uint16_t ware_help = 10935;
inline constexpr uint16_t player_help = 10937;
inline constexpr uint16_t count_help = 10944;
inline constexpr uint16_t inventory_mode = 10951;
inline constexpr uint16_t inventory_help = 10952;
inline constexpr uint16_t first_ware_scale = 12400;
inline constexpr uint16_t first_ware_group = 12404;
inline constexpr uint16_t clear_groups = 12435;
inline constexpr uint16_t first_statistic = 12498;
inline constexpr uint16_t first_player_scale = 12506;
}  // namespace statistics_command

/// A text-less label that shows the tooltips of the desktop while its
/// window is open.
TEXT_LABEL* AddTooltipLine(GAME_DIALOG& window, const RECT& rect);

class WARE_STATS_WINDOW : public GAME_DIALOG {
public:
    explicit WARE_STATS_WINDOW(GAME_DESKTOP& desktop);
    ~WARE_STATS_WINDOW() override;
    WARE_CHART* Chart() const { return chart_; }
    BUTTON* GroupButton(int g) const { return groups_[g]; }
    BUTTON* ScaleButton(int s) const { return scales_[s]; }

protected:
    intptr_t OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

private:
    void SelectScaleButtons();

    WARE_CHART* chart_ = nullptr;
    BUTTON* scales_[CHART_SCALES] = {};
    BUTTON* groups_[CHART_GROUPS] = {};
};

class PLAYER_STATS_WINDOW : public GAME_DIALOG {
public:
    explicit PLAYER_STATS_WINDOW(GAME_DESKTOP& desktop);
    ~PLAYER_STATS_WINDOW() override;
    PLAYER_CHART* Chart() const { return chart_; }
    BUTTON* ScaleButton(int s) const { return scales_[s]; }
    int PortraitCount() const { return portrait_count_; }

protected:
    intptr_t OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

private:
    void AddPlayerStrip();
    void SelectScaleButtons();

    PLAYER_CHART* chart_ = nullptr;
    BUTTON* scales_[CHART_SCALES] = {};
    STORABLE* portraits_[8] = {};
    int portrait_count_ = 0;
};

/// Whether the building type may be shown: outside missions always, in a
/// mission once the mission enabled it for the player.
bool BuildingTypeShown(uint8_t player, uint8_t type);
/// The building-choice picture of a type for a player: "ho", the player
/// and the type's picture number. `name` takes 16 characters.
void BuildingChoicePicture(uint8_t player, uint8_t type, char* name);

class BUILDING_COUNT_WINDOW : public GAME_DIALOG {
public:
    static constexpr int positions = 31;

    explicit BUILDING_COUNT_WINDOW(GAME_DESKTOP& desktop);
    ~BUILDING_COUNT_WINDOW() override;
    PANEL* CountPanel() const { return panel_; }

private:
    PANEL* panel_ = nullptr;
    TEXT_LABEL* tooltip_line_ = nullptr;
};
/// The building type at each position of the count window.
extern const uint8_t BUILDING_COUNT_TYPES[BUILDING_COUNT_WINDOW::positions];

class PRODUCTIVITY_WINDOW : public GAME_DIALOG {
public:
    static constexpr int entries = PRODUCTIVITY_TYPE_COUNT;

    explicit PRODUCTIVITY_WINDOW(GAME_DESKTOP& desktop);
    ~PRODUCTIVITY_WINDOW() override;
    /// The periodic update: the bars are set again only when the sum of
    /// the twenty values changed.
    void Refresh() override;
    PERCENT_BAR* Bar(int n) const { return bars_[n]; }
    uint32_t RefreshCount() const { return refreshes_; }

private:
    uint32_t Sum() const;
    void ShowValues();

    PERCENT_BAR* bars_[entries] = {};
    uint32_t last_sum_ = 0;
    uint32_t refreshes_ = 0;
    TEXT_LABEL* tooltip_line_ = nullptr;
};

class INVENTORY_WINDOW : public GAME_DIALOG {
public:
    static constexpr int ware_items = 31;
    static constexpr int job_items = PEOPLE_CELLS;

    explicit INVENTORY_WINDOW(GAME_DESKTOP& desktop);
    ~INVENTORY_WINDOW() override;
    /// 0 wares, 1 people.
    uint16_t Mode() const { return mode_; }
    uint32_t HotAreaCount() const { return hot_areas_.Count(); }
    PANEL* ListPanel() const { return panel_; }

protected:
    intptr_t OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

private:
    void AddHotAreas();
    void RemoveHotAreas();

    uint16_t mode_ = 0;
    PANEL* panel_ = nullptr;
    TEXT_LABEL* tooltip_line_ = nullptr;
    LIST hot_areas_;
};
/// The colour of a count in the inventory: 136 for none, else 1.
uint8_t InventoryCountColour(uint16_t count);
