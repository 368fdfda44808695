// How the toolmaker divides its work among the twelve tools.
#include "engine/gui/panel.h"
#include "engine/gui/value_controls.h"
#include "ui/desktop/game_desktop.h"
#include "ui/windows/economy_settings_windows.h"
#include "world/pools/player_settings.h"
#include "world/world_ptrs.h"

namespace {

constexpr int16_t window_w = 166;
constexpr int16_t window_h = 432;
constexpr int32_t title = 184;
constexpr int32_t reset_tooltip = 543;
constexpr int32_t help_page = 1005;
constexpr int32_t first_ware_name = 65552;
constexpr uint8_t step = 10;

// Names iocon_124 to iocon_145, closed by a null entry. pictures_ is built from this list before
// the constructor's body adds the first button.
const char* const held[] = {"iocon_124", "iocon_125", "iocon_126", "iocon_127", "iocon_128", "iocon_129",
                            "iocon_130", "iocon_131", "iocon_132", "iocon_133", "iocon_134", "iocon_135",
                            "iocon_136", "iocon_137", "iocon_138", "iocon_139", "iocon_140", "iocon_141",
                            "iocon_142", "iocon_143", "iocon_144", "iocon_145", nullptr};

// The tools are consecutive wares, so row 3 stands for FIRST_TOOL_WARE + 3. Reading and writing a
// share both go through here, which keeps a row's bar and its buttons on the same ware.
uint8_t ToolWare(int row)
{
    return static_cast<uint8_t>(FIRST_TOOL_WARE + row);
}

}  // namespace

// Each row is a lower button, a bar and a raise button, 28 pixels below the row before; row 11
// starts at 25 + 28 * 11 = 333. The row number is added to the command of both buttons, and
// OnCommand takes it off again to find the row.
TOOL_SHARES_WINDOW::TOOL_SHARES_WINDOW(GAME_DESKTOP& desktop)
    : GAME_DIALOG(desktop, window_w, window_h, title), pictures_(held)
{
    for (int i = 0; i < TOOL_ROWS; ++i) {
        const int y = 25 + 28 * i;
        const int32_t name = first_ware_name + i;
        AddPictureButton(15, y, 26, 26, TOOL_ROW_PICTURES_TABLE[i].decrease,
                         static_cast<uint16_t>(economy_command::first_tool_lower + i), name);
        bars_[i] = new PERCENT_BAR(BoxAt(43, y + 4, 80, 16), false);
        AddChild(bars_[i]);
        AddPictureButton(126, y, 26, 26, TOOL_ROW_PICTURES_TABLE[i].increase,
                         static_cast<uint16_t>(economy_command::first_tool_raise + i), name);
    }
    AddHelpButton(18, rect_.h - 48, 30, 32, economy_command::tools_help, help_page);
    AddPictureButton(rect_.w - 48, rect_.h - 48, 30, 32, "io173", economy_command::tools_reset, reset_tooltip);
    tooltip_line_ = new TEXT_LABEL(BoxAt(11, rect_.h - 68, 144, 16), -1, 0, 0);
    AddChild(tooltip_line_);
    Desktop().AddTooltipLine(tooltip_line_);
    ShowValues();
}

// The desktop was handed a pointer to the label in the constructor; it is taken back here so that
// the desktop doesn't keep it beyond the window's life.
TOOL_SHARES_WINDOW::~TOOL_SHARES_WINDOW()
{
    Desktop().RemoveTooltipLine(tooltip_line_);
}

// Reloads every bar from the player's settings; without settings all bars stand at 0.
void TOOL_SHARES_WINDOW::ShowValues()
{
    const PLAYER_SETTINGS* settings = WORLD_PTRS.settings;
    for (int i = 0; i < TOOL_ROWS; ++i)
        bars_[i]->SetValue(settings != nullptr ? settings->GetToolShare(Player(), ToolWare(i)) : 0, false);
}

// Without settings even the tool commands go on to the base class. Otherwise a raise or lower
// command is turned into its row, the stored share is read, changed with a step of 10 and written
// back.
intptr_t TOOL_SHARES_WINDOW::OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    using namespace economy_command;
    PLAYER_SETTINGS* settings = WORLD_PTRS.settings;
    if (settings == nullptr) return GAME_DIALOG::OnCommand(sender, command, a, b);
    if (command == tools_reset) {
        settings->ResetToolShares(Player());
        ShowValues();
        InvalidateAll();
        return 1;
    }
    const bool raise = command >= first_tool_raise && command < first_tool_raise + TOOL_ROWS;
    const bool lower = command >= first_tool_lower && command < first_tool_lower + TOOL_ROWS;
    if (!raise && !lower) return GAME_DIALOG::OnCommand(sender, command, a, b);
    // The command first_tool_raise + 2 gives row 2, and so does first_tool_lower + 2.
    const int i = command - (raise ? first_tool_raise : first_tool_lower);
    const uint8_t share = settings->GetToolShare(Player(), ToolWare(i));
    const uint8_t changed = raise ? RaisedPercent(share, step) : LoweredPercent(share, step);
    settings->SetToolShare(Player(), ToolWare(i), changed);
    // One share has changed, so one bar is set from the value just stored; a reset touches all
    // shares and goes through ShowValues instead.
    bars_[i]->SetValue(changed, false);
    InvalidateAll();
    return 1;
}
