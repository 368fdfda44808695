// The chart of produced wares: which ware groups it shows and over which
// time scale are the desktop's to keep between openings.
#include "engine/gui/button.h"
#include "engine/gui/panel.h"
#include "ui/desktop/game_desktop.h"
#include "ui/windows/economy_settings_tables.h"
#include "ui/windows/statistics_windows.h"

namespace {

constexpr int16_t window_w = 252;
constexpr int16_t window_h = 310;
constexpr int32_t title = 178;
constexpr int32_t help_page = 1001;
constexpr int32_t first_scale_text = 310;
// One bit for each group the chart can show; masking with it drops any higher bits in the
// remembered setting.
constexpr uint32_t all_groups = (1u << CHART_GROUPS) - 1;

}  // namespace

// Starts the chart from the desktop's remembered settings, brought into range first, and then sets
// the buttons from the chart, so both agree from the start.
WARE_STATS_WINDOW::WARE_STATS_WINDOW(GAME_DESKTOP& desktop) : GAME_DIALOG(desktop, window_w, window_h, title)
{
    const STATISTICS_SETTINGS& settings = desktop.StatisticsSettings();
    chart_ = new WARE_CHART(BoxAt(11, 24, 230, 262), settings.ware_mask & all_groups, ClampedScale(settings.ware_scale));
    AddChild(chart_);
    // The desktop holds this pointer until the destructor removes it.
    desktop.AddRefreshElement(chart_);
    for (int s = 0; s < CHART_SCALES; ++s) {
        scales_[s] = new TEXT_BUTTON(BoxAt(82 + 38 * s, 264, 36, 28), first_scale_text + s, 0,
                                     static_cast<uint16_t>(statistics_command::first_ware_scale + s),
                                     first_scale_text + s);
        AddChild(scales_[s]);
    }
    for (int g = 0; g < CHART_GROUPS; ++g) {
        // Seven groups to a line: group 6 stands at x 204, and group 7 starts the second line at x
        // 18.
        const int x = 18 + 31 * (g % 7);
        const int y = g < 7 ? 193 : 228;
        char picture[10] = {};
        WareGroupPicture(static_cast<uint8_t>(g), picture);
        groups_[g] = AddPictureButton(x, y, 30, 30, picture, static_cast<uint16_t>(statistics_command::first_ware_group + g),
                                      WARE_GROUP_NAME_TEXT + g);
        // Reads the chart's mask and not the setting, so the button shows what the chart really
        // holds.
        groups_[g]->SetSelected((chart_->Mask() & (1u << g)) != 0, false);
        AddChild(new COLOUR_BOX(BoxAt(x, y - 5, 30, 4), WARE_GROUP_COLOURS[g]));
    }
    AddPictureButton(50, 264, 30, 28, "io088", statistics_command::clear_groups, 146);
    AddHelpButton(18, rect_.h - 48, 30, 32, statistics_command::ware_help, help_page);
    // Needs the chart and all scale buttons to exist already.
    SelectScaleButtons();
}

// Keeps the choice for the next opening. The chart has to be read here, in the window's own
// destructor, while it still exists.
WARE_STATS_WINDOW::~WARE_STATS_WINDOW()
{
    STATISTICS_SETTINGS& settings = Desktop().StatisticsSettings();
    settings.ware_mask = chart_->Mask();
    settings.ware_scale = chart_->Scale();
    Desktop().RemoveRefreshElement(chart_);
}

// Compares every button with the chart's scale, so choosing one also releases the one selected
// before.
void WARE_STATS_WINDOW::SelectScaleButtons()
{
    for (int s = 0; s < CHART_SCALES; ++s) scales_[s]->SetSelected(s == chart_->Scale(), true);
}

intptr_t WARE_STATS_WINDOW::OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    using namespace statistics_command;
    if (command >= first_ware_scale && command < first_ware_scale + CHART_SCALES) {
        chart_->SetScale(static_cast<int16_t>(command - first_ware_scale));
        SelectScaleButtons();
        return 1;
    }
    if (command >= first_ware_group && command < first_ware_group + CHART_GROUPS) {
        const int g = command - first_ware_group;
        // The bit and the button are both flipped, not set, so they stay in step only because they
        // started equal. With group 3 shown, the mask is 8; a click on group 13 makes it 8200, and
        // a second click brings back 8.
        chart_->SetMask(chart_->Mask() ^ (1u << g));
        groups_[g]->ToggleSelected(true);
        return 1;
    }
    if (command == clear_groups) {
        chart_->SetMask(0);
        // The mask is emptied in one go, so every button has to be released as well, or the next
        // click would flip it the wrong way.
        for (BUTTON* button : groups_) button->SetSelected(false, true);
        return 1;
    }
    return GAME_DIALOG::OnCommand(sender, command, a, b);
}
