// The seven player parameters, each a bar between a lower and a raise
// button.
#include "engine/gui/value_controls.h"
#include "ui/windows/economy_settings_windows.h"
#include "world/players/player_stats.h"

namespace {

constexpr int16_t window_w = 168;
constexpr int16_t window_h = 298;
constexpr int32_t title = 176;
constexpr int32_t reset_tooltip = 543;
constexpr int32_t help_page = 1002;

// The null ends the list, since pictures_ is given the array without a count.
const char* const held[] = {"iocon_108", "iocon_107", "iocon_110", "iocon_111", "iocon_112", "iocon_102",
                            "iocon_101", "iocon_104", "iocon_103", "iocon_106", "iocon_105", nullptr};

}  // namespace

PLAYER_PARAMETERS_WINDOW::PLAYER_PARAMETERS_WINDOW(GAME_DESKTOP& desktop)
    : GAME_DIALOG(desktop, window_w, window_h, title), pictures_(held)
{
    for (int n = 0; n < PARAMETER_ROWS; ++n) {
        const PARAMETER_ROW& row = PARAMETER_ROWS_TABLE[n];
        // Rows stand 32 apart. The seventh starts at 25 + 32 * 6 = 217 and its buttons end at 243,
        // above the bottom buttons at 298 - 48 = 250.
        const int y = 25 + 32 * n;
        AddPictureButton(17, y, 26, 26, row.decrease_picture, row.decrease_command, row.decrease_tooltip);
        bars_[n] = new PERCENT_BAR(BoxAt(45, y + 4, 76, 16), false);
        AddChild(bars_[n]);
        AddPictureButton(124, y, 26, 26, row.increase_picture, row.increase_command, row.increase_tooltip);
    }
    AddHelpButton(18, rect_.h - 48, 30, 32, economy_command::parameters_help, help_page);
    AddPictureButton(rect_.w - 48, rect_.h - 48, 30, 32, "io173", economy_command::parameters_reset, reset_tooltip);
    // Needs all the bars, so it comes after the loop that creates them.
    ShowValues();
}

// The bars are handed plain values, so whoever changes the player's parameters has to set the bars
// again.
void PLAYER_PARAMETERS_WINDOW::ShowValues()
{
    const uint8_t* parameters = PLAYER_STATISTICS[Player()].parameters;
    for (int n = 0; n < PARAMETER_ROWS; ++n) bars_[n]->SetValue(parameters[n], false);
}

// The index n ties together a table row, a parameter and a bar, so the three must keep the same
// order. A command that is neither the reset nor in a row goes on to the base class.
intptr_t PLAYER_PARAMETERS_WINDOW::OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    if (command == economy_command::parameters_reset) {
        ResetPlayerParameters(Player());
        ShowValues();
        InvalidateAll();
        return 1;
    }
    uint8_t* parameters = PLAYER_STATISTICS[Player()].parameters;
    for (int n = 0; n < PARAMETER_ROWS; ++n) {
        const PARAMETER_ROW& row = PARAMETER_ROWS_TABLE[n];
        if (command != row.increase_command && command != row.decrease_command) continue;
        parameters[n] = command == row.increase_command ? RaisedPercent(parameters[n], row.step)
                                                        : LoweredPercent(parameters[n], row.step);
        // Shows the value as stored, after the row's step and whatever limit the percent helpers
        // applied.
        bars_[n]->SetValue(parameters[n], false);
        InvalidateAll();
        return 1;
    }
    return GAME_DIALOG::OnCommand(sender, command, a, b);
}
