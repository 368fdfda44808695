// The building count and productivity windows: one picture per building
// type (or the locked picture for a type a mission has not yet enabled),
// with the counts, resp. the productivity bars, beside them.
#include <cstdio>

#include "engine/gui/draw_context.h"
#include "engine/gui/panel.h"
#include "engine/gui/value_controls.h"
#include "ui/desktop/game_desktop.h"
#include "ui/windows/statistics_windows.h"
#include "world/control/game_control_block.h"
#include "world/economy/building_types.h"
#include "world/players/player_stats.h"

namespace {

constexpr int32_t first_building_name = 65586;
constexpr const char* locked_picture = "io170";

/// The counts of the building count window: "finished/sites" under each
/// picture; it asks its window to redraw every frame.
class BUILDING_COUNT_PANEL : public PANEL {
public:
    BUILDING_COUNT_PANEL(const RECT& rect, uint8_t player) : PANEL(rect, 0, 0), player_(player) {}
    void Refresh() override
    {
        // Until AddChild has given the panel a parent there is nothing to invalidate.
        if (parent_ != nullptr) parent_->InvalidateAll();
    }
    void Draw(CLIP& surface, const RECT& clip) override
    {
        if (WindowIconified()) return;
        DrawPanel(surface, clip);
        DRAWCONTEXT context;
        context.Open(surface, clip, rect_, 2);
        if (!context.Valid()) return;
        // Positions fill columns of eight from right to left. Position 0 is written at (132, 30)
        // and position 11 at (132 - 40, 30 + 3 * 39) = (92, 147). The window's constructor places
        // the pictures with the same division and remainder, so both have to change together.
        for (int i = 0; i < BUILDING_COUNT_WINDOW::positions; ++i) {
            const uint8_t type = BUILDING_COUNT_TYPES[i];
            context.Printf(132 - 40 * (i / 8), 30 + 39 * (i % 8), "%d/%d", GetPlayerBuildingCount(player_, type),
                           GetPlayerSiteCount(player_, type));
        }
    }

private:
    uint8_t player_;
};

}  // namespace

// Outside mission mode the answer is yes without looking at either argument. In a mission both are
// checked against the statistics table first, and a number out of range counts as not shown.
bool BuildingTypeShown(uint8_t player, uint8_t type)
{
    if (GAME_CONTROL.game_mode != game_mode_mission) return true;
    return player < STATS_PLAYERS && type < STATS_BUILDING_TYPES &&
           PLAYER_STATISTICS[player].building_enabled[type] != 0;
}

// Builds the picture name from one digit for the player and two for the picture: player 2 with
// picture 7 gives "ho207". Higher picture numbers keep their last two digits, and a type out of
// range uses picture 0. `name` must have room for 16 characters.
void BuildingChoicePicture(uint8_t player, uint8_t type, char* name)
{
    const uint16_t picture = type < building_type::count ? BUILDING_TYPES[type].picture : 0;
    std::snprintf(name, 16, "ho%1.1d%2.2d", player % 10, picture % 100);
}

// Adds the line to the window and registers it with the desktop. The caller has to keep the
// returned pointer and pass it to RemoveTooltipLine before the line goes away, as both destructors
// here do.
TEXT_LABEL* AddTooltipLine(GAME_DIALOG& window, const RECT& rect)
{
    auto* line = new TEXT_LABEL(rect, -1, 0, 0);
    window.AddChild(line);
    window.Desktop().AddTooltipLine(line);
    return line;
}

namespace {

/// The picture of a type and, when it is shown, its hot area.
void AddTypePicture(GAME_DIALOG& window, uint8_t type, const RECT& picture, const RECT& hot_area)
{
    const uint8_t player = window.Player();
    // A locked type gets no hot area, so pointing at it does not reveal the building's name.
    if (!BuildingTypeShown(player, type)) {
        window.AddChild(new PICTURE_LABEL(picture, locked_picture, 0, 0));
        return;
    }
    char name[16] = {};
    BuildingChoicePicture(player, type, name);
    window.AddChild(new PICTURE_LABEL(picture, name, 0, 0));
    window.AddChild(new HOT_AREA(hot_area, first_building_name + type));
}

}  // namespace

BUILDING_COUNT_WINDOW::BUILDING_COUNT_WINDOW(GAME_DESKTOP& desktop) : GAME_DIALOG(desktop, 187, 370, 142)
{
    panel_ = new BUILDING_COUNT_PANEL(BoxAt(11, 22, 204, 315), Player());
    AddChild(panel_);
    // From here the desktop holds a pointer to the panel, which the destructor takes back.
    desktop.AddRefreshElement(panel_);
    for (int i = 0; i < positions; ++i) {
        // One rectangle serves as picture and hot area here, while the productivity window passes
        // a wider hot area that also covers the bar.
        const RECT place = BoxAt(138 - 40 * (i / 8), 20 + 39 * (i % 8), 32, 32);
        AddTypePicture(*this, BUILDING_COUNT_TYPES[i], place, place);
    }
    AddHelpButton(18, rect_.h - 68, 30, 32, statistics_command::count_help, 1008);
    tooltip_line_ = AddTooltipLine(*this, BoxAt(12, rect_.h - 34, rect_.w - 24, 12));
}

// This body runs before the base class destructor, so the panel and the tooltip line are
// unregistered before the base part of the window is torn down.
BUILDING_COUNT_WINDOW::~BUILDING_COUNT_WINDOW()
{
    Desktop().RemoveRefreshElement(panel_);
    Desktop().RemoveTooltipLine(tooltip_line_);
}

PRODUCTIVITY_WINDOW::PRODUCTIVITY_WINDOW(GAME_DESKTOP& desktop) : GAME_DIALOG(desktop, 246, 376, 147)
{
    for (int n = 0; n < entries; ++n) {
        const uint8_t type = PRODUCTIVITY_TYPES[n];
        // Entries fill columns of ten from left to right; entry 13 lands at x 15 + 110 = 125 and y
        // 18 + 3 * 32 = 114. The hot area is 103 wide because the bar starts 33 pixels in and is
        // 70 long.
        const int x = 15 + 110 * (n / 10);
        const int y = 18 + 32 * (n % 10);
        AddTypePicture(*this, type, BoxAt(x, y, 30, 32), BoxAt(x, y, 103, 32));
        // A hidden type keeps its place in the grid but gets no bar, which is why ShowValues tests
        // each pointer.
        if (!BuildingTypeShown(Player(), type)) continue;
        bars_[n] = new PERCENT_BAR(BoxAt(x + 33, y + 12, 70, 12), false);
        AddChild(bars_[n]);
    }
    tooltip_line_ = AddTooltipLine(*this, BoxAt(12, rect_.h - 34, rect_.w - 24, 12));
    desktop.AddUpdateWindow(this);
    // Fills the bars and records the sum, so the first Refresh has a value to compare with.
    ShowValues();
}

PRODUCTIVITY_WINDOW::~PRODUCTIVITY_WINDOW()
{
    Desktop().RemoveUpdateWindow(this);
    Desktop().RemoveTooltipLine(tooltip_line_);
}

// Adds up the productivity of all listed types, hidden ones included, as the figure that Refresh
// compares.
uint32_t PRODUCTIVITY_WINDOW::Sum() const
{
    uint32_t sum = 0;
    for (uint8_t type : PRODUCTIVITY_TYPES) sum += GetPlayerProductivity(Player(), type);
    return sum;
}

void PRODUCTIVITY_WINDOW::ShowValues()
{
    for (int n = 0; n < entries; ++n)
        if (bars_[n] != nullptr) bars_[n]->SetValue(GetPlayerProductivity(Player(), PRODUCTIVITY_TYPES[n]), false);
    // Stored together with the bar values, so the constructor and Refresh leave the same state
    // behind.
    last_sum_ = Sum();
}

void PRODUCTIVITY_WINDOW::Refresh()
{
    // An unchanged sum ends the refresh here, which spares the window a redraw.
    if (Sum() == last_sum_) return;
    ++refreshes_;
    ShowValues();
    InvalidateAll();
}
