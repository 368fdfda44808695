// The four windows in which a player steers the economy: the player
// parameters, the distribution of scarce wares, the production shares of
// the tools and the transport order of the ware groups. Every click writes
// the new value into the settings of the player the window was opened for,
// so it takes effect at the next world step; nothing is confirmed or undone.
#pragma once

#include <cstdint>

#include "engine/gui/gui_pictures.h"
#include "engine/core/list.h"
#include "ui/windows/economy_settings_tables.h"
#include "ui/windows/game_dialog.h"

class PERCENT_BAR;
class PICTURE_BUTTON;
class TEXT_LABEL;

/// A percentage raised by a step, at most 100.
uint8_t RaisedPercent(uint8_t value, uint8_t step);
/// A percentage lowered by a step, at least 0.
uint8_t LoweredPercent(uint8_t value, uint8_t step);

namespace economy_command {
inline constexpr uint16_t parameters_help = 10936;
inline constexpr uint16_t parameters_reset = 10939;
inline constexpr uint16_t tools_reset = 10940;
inline constexpr uint16_t tools_help = 10941;
inline constexpr uint16_t distribution_help = 10942;
inline constexpr uint16_t distribution_reset = 10945;
inline constexpr uint16_t transport_reset = 10947;
inline constexpr uint16_t transport_help = 10948;
inline constexpr uint16_t first_tab = 11500;
inline constexpr uint16_t first_raise = 11506;
inline constexpr uint16_t first_lower = 11511;
inline constexpr uint16_t first_position = 11516;
inline constexpr uint16_t to_top = 11530;
inline constexpr uint16_t one_up = 11531;
inline constexpr uint16_t one_down = 11532;
inline constexpr uint16_t to_bottom = 11533;
inline constexpr uint16_t first_tool_raise = 12474;
inline constexpr uint16_t first_tool_lower = 12486;
}  // namespace economy_command

/// The pictures a window holds while it is open.
class HELD_PICTURES {
public:
    /// Fetches the pictures of a null-ended list of names (at most 23).
    explicit HELD_PICTURES(const char* const* names);
    ~HELD_PICTURES();
    HELD_PICTURES(const HELD_PICTURES&) = delete;
    HELD_PICTURES& operator=(const HELD_PICTURES&) = delete;

private:
    GUI_PICTURE_RECORD records_[24] = {};
};

class PLAYER_PARAMETERS_WINDOW : public GAME_DIALOG {
public:
    explicit PLAYER_PARAMETERS_WINDOW(GAME_DESKTOP& desktop);
    PERCENT_BAR* Bar(int row) const { return bars_[row]; }

protected:
    intptr_t OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

private:
    void ShowValues();

    HELD_PICTURES pictures_;
    PERCENT_BAR* bars_[PARAMETER_ROWS] = {};
};

class DISTRIBUTION_WINDOW : public GAME_DIALOG {
public:
    explicit DISTRIBUTION_WINDOW(GAME_DESKTOP& desktop);
    ~DISTRIBUTION_WINDOW() override;
    /// The tab shown, 0 to 5.
    int Tab() const { return tab_command_ - economy_command::first_tab; }
    PERCENT_BAR* Bar(int row) const { return bars_[row]; }
    uint32_t TabControlCount() const { return tab_controls_.Count(); }

protected:
    intptr_t OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

private:
    void BuildTab();
    void RemoveTab();
    GUI_ELEMENT* AddTabControl(GUI_ELEMENT* control);

    HELD_PICTURES pictures_;
    uint16_t tab_command_ = economy_command::first_tab;
    LIST tab_controls_;
    PERCENT_BAR* bars_[DISTRIBUTION_MAX_ROWS] = {};
};

class TOOL_SHARES_WINDOW : public GAME_DIALOG {
public:
    explicit TOOL_SHARES_WINDOW(GAME_DESKTOP& desktop);
    ~TOOL_SHARES_WINDOW() override;
    PERCENT_BAR* Bar(int row) const { return bars_[row]; }
    TEXT_LABEL* TooltipLine() const { return tooltip_line_; }

protected:
    intptr_t OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

private:
    void ShowValues();

    HELD_PICTURES pictures_;
    PERCENT_BAR* bars_[TOOL_ROWS] = {};
    TEXT_LABEL* tooltip_line_ = nullptr;
};

class TRANSPORT_ORDER_WINDOW : public GAME_DIALOG {
public:
    static constexpr int positions = WARE_GROUPS;

    explicit TRANSPORT_ORDER_WINDOW(GAME_DESKTOP& desktop);
    int Selected() const { return selected_; }
    PICTURE_BUTTON* PositionButton(int position) const { return buttons_[position]; }

protected:
    intptr_t OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

private:
    /// Moves the selected group one place up (-1) or down (+1); false at
    /// the end of the order.
    bool MoveSelected(int direction);
    void ShowOrder();

    PICTURE_BUTTON* buttons_[positions] = {};
    int selected_ = 4;
};
