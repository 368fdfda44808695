// The distribution of scarce wares among the buildings that use them, one
// tab per ware; a tab's controls are made anew whenever it is shown.
#include "engine/gui/panel.h"
#include "engine/gui/value_controls.h"
#include "ui/windows/economy_settings_windows.h"
#include "world/pools/player_settings.h"
#include "world/world_ptrs.h"

namespace {

constexpr int16_t window_w = 226;
constexpr int16_t window_h = 256;
constexpr int32_t title = 174;
constexpr int32_t reset_tooltip = 543;
constexpr int32_t help_page = 1006;
constexpr uint16_t row_label_style = 6;
constexpr uint8_t step = 10;

// The null ends the list; HELD_PICTURES reads names until it meets one.
const char* const held[] = {"iocon_062", "iocon_072", "iocon_063", "iocon_073",
                            "iocon_064", "iocon_074", "iocon_120", "iocon_121", nullptr};

}  // namespace

// The tab, help and reset buttons are made once and stay. They are not entered in tab_controls_,
// so changing tabs never deletes them.
DISTRIBUTION_WINDOW::DISTRIBUTION_WINDOW(GAME_DESKTOP& desktop)
    : GAME_DIALOG(desktop, window_w, window_h, title), pictures_(held)
{
    for (int k = 0; k < DISTRIBUTION_TABS; ++k) {
        const DISTRIBUTION_TAB& tab = DISTRIBUTION_TABS_TABLE[k];
        // The six buttons stand side by side from x 11 to 215, within the window's width of 226.
        AddPictureButton(11 + 34 * k, 21, 34, 34, tab.picture, tab.command, tab.title);
    }
    AddHelpButton(16, rect_.h - 47, 30, 32, economy_command::distribution_help, help_page);
    AddPictureButton(rect_.w - 48, rect_.h - 48, 30, 32, "io173", economy_command::distribution_reset,
                     reset_tooltip);
    BuildTab();
}

DISTRIBUTION_WINDOW::~DISTRIBUTION_WINDOW()
{
    // Empties only the list; the controls are not deleted one by one here as they are in
    // RemoveTab.
    tab_controls_.RemoveAll();
}

// Takes new controls as well as buttons that AddPictureButton has already made children; the check
// keeps a control from being added twice. Being in the list is what makes RemoveTab delete it.
GUI_ELEMENT* DISTRIBUTION_WINDOW::AddTabControl(GUI_ELEMENT* control)
{
    if (!HasChild(control)) AddChild(control);
    tab_controls_.AddTail(control);
    return control;
}

// Expects an empty tab: it neither removes old controls nor clears old bars, so RemoveTab has to
// run before it on every later call.
void DISTRIBUTION_WINDOW::BuildTab()
{
    const int k = Tab();
    const DISTRIBUTION_TAB& tab = DISTRIBUTION_TABS_TABLE[k];
    AddTabControl(new TEXT_LABEL(BoxAt(15, 53, 200, 20), tab.title, 0, 0));
    const PLAYER_SETTINGS* settings = WORLD_PTRS.settings;
    for (int r = 0; r < tab.row_count; ++r) {
        // Rows are 34 pixels apart, from y 78 for the first to y 214 for a fifth.
        const int y = 78 + 34 * r;
        const int32_t text = tab.row_texts[r];
        // The row number is coded into the command. With at most five rows, raise commands end at
        // 11510, just below the first lower command, 11511.
        AddTabControl(AddPictureButton(25, y, 26, 26, "io121", static_cast<uint16_t>(economy_command::first_lower + r),
                                       text));
        AddTabControl(AddPictureButton(176, y, 26, 26, "io120", static_cast<uint16_t>(economy_command::first_raise + r),
                                       text));
        bars_[r] = new PERCENT_BAR(BoxAt(53, y + 6, 120, 16), false);
        const uint8_t value = settings != nullptr ? settings->GetDistribution(Player(), static_cast<uint8_t>(k),
                                                                              static_cast<uint8_t>(r))
                                                  : 0;
        bars_[r]->SetValue(value, false);
        AddTabControl(bars_[r]);
        AddTabControl(new TEXT_LABEL(BoxAt(53, y - 4, 120, 16), text, row_label_style, 0));
    }
}

void DISTRIBUTION_WINDOW::RemoveTab()
{
    while (tab_controls_.Count() != 0) {
        auto* control = static_cast<GUI_ELEMENT*>(tab_controls_.First());
        // Unlinked before it is deleted, so that the list never holds a dead control.
        tab_controls_.Remove(control);
        DeleteChild(control);
    }
    // The bars were deleted with the other controls. A tab with fewer rows refills only its own
    // entries, so stale pointers would stay in the rest.
    for (PERCENT_BAR*& bar : bars_) bar = nullptr;
}

intptr_t DISTRIBUTION_WINDOW::OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    using namespace economy_command;
    const int k = Tab();
    const int rows = DISTRIBUTION_TABS_TABLE[k].row_count;
    PLAYER_SETTINGS* settings = WORLD_PTRS.settings;
    if (command >= first_tab && command < first_tab + DISTRIBUTION_TABS) {
        // A click on the tab already shown is consumed without rebuilding anything.
        if (command != tab_command_) {
            RemoveTab();
            // Must change between the two calls, because BuildTab derives the tab from it through
            // Tab().
            tab_command_ = command;
            BuildTab();
            InvalidateAll();
        }
        return 1;
    }
    // Only rows of the visible tab count: on a tab with three rows, first_raise + 3 goes on to the
    // base class.
    const bool raise = command >= first_raise && command < first_raise + rows;
    const bool lower = command >= first_lower && command < first_lower + rows;
    if ((raise || lower) && settings != nullptr) {
        const auto r = static_cast<uint8_t>(command - (raise ? first_raise : first_lower));
        const auto group = static_cast<uint8_t>(k);
        const uint8_t value = settings->GetDistribution(Player(), group, r);
        const uint8_t changed = raise ? RaisedPercent(value, step) : LoweredPercent(value, step);
        settings->SetDistribution(Player(), group, r, changed);
        // The bar is updated in place; rebuilding the tab here would delete the button whose
        // command is being handled.
        bars_[r]->SetValue(changed, false);
        InvalidateAll();
        return 1;
    }
    if (command == distribution_reset && settings != nullptr) {
        settings->ResetPriorities(Player(), static_cast<uint8_t>(k));
        settings->ApplyDistribution(Player(), static_cast<uint8_t>(k));
        RemoveTab();
        // The new bars read the values just reset. The reset button itself survives, as it does
        // not belong to the tab.
        BuildTab();
        InvalidateAll();
        return 1;
    }
    return GAME_DIALOG::OnCommand(sender, command, a, b);
}
