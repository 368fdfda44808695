// The comparison of the taking players in one of eight statistics, with a
// strip of their portraits, alliances and controllers above the chart.
#include <cstring>

#include "engine/gfx/bob.h"
#include "engine/gui/button.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/panel.h"
#include "ui/desktop/game_desktop.h"
#include "ui/windows/statistics_windows.h"
#include "world/control/game_control_block.h"

namespace {

constexpr int16_t window_w = 252;
constexpr int16_t window_h = 336;
constexpr int32_t title = 185;
constexpr int32_t help_page = 1003;
constexpr int32_t first_scale_text = 310;
constexpr int32_t first_statistic_text = 520;
constexpr int strip_step = 33;
constexpr uint16_t controller_style = 6;

const char* const statistic_pictures[CHART_STATISTICS] = {"io149", "io150", "io151", "io152",
                                                          "io153", "io154", "io155", "io199"};
// Indexed by the slot's control type; the last entry also serves types outside the table.
const char* const controller_names[4] = {"#1", "#2", "Comp", "---"};

}  // namespace

// The chart starts with the statistic and scale kept in the desktop's settings, clamped to valid
// ones first. It is also registered with the desktop for refreshing, which the destructor has to
// undo.
PLAYER_STATS_WINDOW::PLAYER_STATS_WINDOW(GAME_DESKTOP& desktop) : GAME_DIALOG(desktop, window_w, window_h, title)
{
    AddPlayerStrip();
    const STATISTICS_SETTINGS& settings = desktop.StatisticsSettings();
    chart_ = new PLAYER_CHART(BoxAt(11, 84, 230, 262), ClampedStatistic(settings.player_statistic),
                              ClampedScale(settings.player_scale));
    AddChild(chart_);
    desktop.AddRefreshElement(chart_);
    // Statistic k takes picture k, command first_statistic + k and text 520 + k, so the pictures
    // must stand in the chart's order. The eighth button starts at 18 + 27 * 7 = 207 and ends at
    // 233, inside the width of 252.
    for (int k = 0; k < CHART_STATISTICS; ++k)
        AddPictureButton(18 + 27 * k, 250, 26, 30, statistic_pictures[k],
                         static_cast<uint16_t>(statistics_command::first_statistic + k), first_statistic_text + k);
    for (int s = 0; s < CHART_SCALES; ++s) {
        scales_[s] = new TEXT_BUTTON(BoxAt(51 + 45 * s, 288, 43, 28), first_scale_text + s, 0,
                                     static_cast<uint16_t>(statistics_command::first_player_scale + s),
                                     first_scale_text + s);
        AddChild(scales_[s]);
    }
    AddHelpButton(18, rect_.h - 48, 30, 32, statistics_command::player_help, help_page);
    // Reads the chart's scale and touches each scale button, so both must exist by now.
    SelectScaleButtons();
}

// Stores the chart's choice for the next time the window opens and takes the chart off the refresh
// list, so the desktop keeps no pointer to it. This happens here because the base class destructor
// runs only after this body.
PLAYER_STATS_WINDOW::~PLAYER_STATS_WINDOW()
{
    STATISTICS_SETTINGS& settings = Desktop().StatisticsSettings();
    settings.player_scale = chart_->Scale();
    settings.player_statistic = chart_->Statistic();
    Desktop().RemoveRefreshElement(chart_);
    // Gives back the pictures that AddPlayerStrip got, one release for each.
    for (STORABLE*& portrait : portraits_) {
        ReleaseGuiPicture(portrait);
        portrait = nullptr;
    }
}

void PLAYER_STATS_WINDOW::AddPlayerStrip()
{
    int count = 0;
    for (uint8_t p = 0; p < CONTROL_PLAYERS; ++p) count += PlayerTakesPart(p) ? 1 : 0;
    // The players are counted first because the strip is centred. With three of them x starts at
    // 126 - 33 * 3 / 2 = 126 - 49 = 77.
    int x = rect_.w / 2 - strip_step * count / 2;
    for (uint8_t i = 0; i < CONTROL_PLAYERS; ++i) {
        if (!PlayerTakesPart(i)) continue;
        const PLAYER_SLOT& slot = GAME_CONTROL.slots[i];
        // A character outside the table falls back to 0, which keeps the lookup below in bounds.
        const uint8_t character = slot.character < CHARACTER_COUNT ? slot.character : 0;
        // The zeroed buffer ends the name even when the table's field has no terminator, as long
        // as that field is at most ten bytes long.
        char name[11] = {};
        std::memcpy(name, CHARACTER_TABLE[character].portrait, sizeof CHARACTER_TABLE[character].portrait);
        STORABLE* portrait = GetGuiPicture(name);
        portraits_[portrait_count_++] = portrait;
        AddChild(new SPRITE_LABEL(BoxAt(x, 21, 33, 46), dynamic_cast<BOB*>(portrait), 0, 0));
        // Ally marks are 4 wide and 5 apart, so the third one starts at x + 11.
        int mark_x = x + 1;
        for (uint8_t j = 0; j < CONTROL_PLAYERS; ++j) {
            // Reads the alliance from player i's side only; a one-sided alliance shows a mark on
            // one portrait and not on the other.
            if (j == i || !PlayerTakesPart(j) || GAME_CONTROL.alliances[i][j] == 0) continue;
            // The same formula colours the bar under each portrait, so a mark matches its ally's
            // bar: player 2 has 129 + 4 * 2 = 137 in both.
            AddChild(new COLOUR_BOX(BoxAt(mark_x, 21, 4, 6), static_cast<uint8_t>(129 + 4 * j)));
            mark_x += 5;
        }
        AddChild(new COLOUR_BOX(BoxAt(x, 67, 33, 12), static_cast<uint8_t>(129 + 4 * i)));
        const char* controller = controller_names[slot.control_type < 4 ? slot.control_type : 3];
        AddChild(new STRING_LABEL(BoxAt(x, 67, 33, 12), controller, controller_style, 0));
        x += strip_step;
    }
}

void PLAYER_STATS_WINDOW::SelectScaleButtons()
{
    for (int s = 0; s < CHART_SCALES; ++s) scales_[s]->SetSelected(s == chart_->Scale(), true);
}

// The commands of each group are consecutive, so the offset from the first is the statistic or
// scale itself. Choosing the statistic already shown leaves the chart alone. A new scale also has
// to move the selection among the scale buttons.
intptr_t PLAYER_STATS_WINDOW::OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    using namespace statistics_command;
    if (command >= first_statistic && command < first_statistic + CHART_STATISTICS) {
        const auto k = static_cast<int16_t>(command - first_statistic);
        if (k != chart_->Statistic()) chart_->SetStatistic(k);
        return 1;
    }
    if (command >= first_player_scale && command < first_player_scale + CHART_SCALES) {
        chart_->SetScale(static_cast<int16_t>(command - first_player_scale));
        SelectScaleButtons();
        return 1;
    }
    return GAME_DIALOG::OnCommand(sender, command, a, b);
}
