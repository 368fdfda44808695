// The player's stock of wares, or of people by job, in the staggered grid
// of cells; a button switches between the two.
#include "engine/gfx/bob.h"
#include "engine/gui/draw_context.h"
#include "engine/gui/panel.h"
#include "engine/gui/value_controls.h"
#include "session/resources/resource_set.h"
#include "ui/desktop/game_desktop.h"
#include "ui/windows/statistics_windows.h"
#include "ui/windows/ware_cell_position.h"
#include "world/economy/job_table.h"
#include "world/players/player_stats.h"
#include "world/pools/ware_table.h"

namespace {

constexpr uint32_t cell_frame_sprite = 2298;
constexpr uint32_t count_backing_sprite = 2299;
constexpr uint32_t first_ware_sprite = 2200;
constexpr uint32_t first_job_sprite = 2300;
constexpr int32_t first_ware_name = 65536;
// Added to a job number taken from PEOPLE_DISPLAY_ORDER, not to the cell number; ware names are
// added to the cell number directly.
constexpr int32_t first_job_name = 65656;

// Gives null while no resources are loaded; DrawSprite skips a null sprite, so the panel can be
// drawn in that state.
BOB* GuiSprite(uint32_t n)
{
    return CURRENT_RESOURCES != nullptr ? CURRENT_RESOURCES->ClimateSprite(n) : nullptr;
}

void DrawSprite(DRAWCONTEXT& context, int x, int y, BOB* sprite)
{
    if (sprite != nullptr) context.DrawBob(x, y, *sprite);
}

/// The cells of one mode with their counts, drawn every frame.
class INVENTORY_PANEL : public PANEL {
public:
    // The mode is kept by reference to the window's own field, so a switch there shows at the next
    // draw without a call to the panel. The field must outlive any drawing.
    INVENTORY_PANEL(const RECT& rect, uint8_t player, const uint16_t& mode)
        : PANEL(rect, 0, 0), player_(player), mode_(mode)
    {
    }
    // The counts are not compared with those last drawn; the whole panel is drawn again.
    void Refresh() override { InvalidateAll(); }
    void Draw(CLIP& surface, const RECT& clip) override
    {
        if (WindowIconified()) return;
        DrawPanel(surface, clip);
        DRAWCONTEXT context;
        context.Open(surface, clip, rect_, 2);
        if (!context.Valid()) return;
        const int items = mode_ == 0 ? INVENTORY_WINDOW::ware_items : INVENTORY_WINDOW::job_items;
        for (int n = 0; n < items; ++n) {
            const WARE_CELL cell = WareCellPosition(n);
            const int x = cell.x + 15;
            const int y = cell.y + 13;
            uint16_t count = 0;
            DrawSprite(context, x, y, GuiSprite(cell_frame_sprite));
            // Wares stand in table order, so cell n is ware n. People go through
            // PEOPLE_DISPLAY_ORDER, and picture and count must both use the job found there.
            // AddHotAreas follows the same mapping, or the tooltips would name other cells.
            if (mode_ == 0) {
                DrawSprite(context, x, y, GuiSprite(first_ware_sprite + WARE_TABLE[n].window_picture));
                count = GetPlayerWareCount(player_, static_cast<uint8_t>(n));
            } else {
                const uint8_t job = PEOPLE_DISPLAY_ORDER[n];
                DrawSprite(context, x, y, GuiSprite(first_job_sprite + JOB_TABLE[0][job].picture));
                count = GetPlayerFigureCount(player_, job);
            }
            DrawSprite(context, x, y + 18, GuiSprite(count_backing_sprite));
            // The largest count, 65535, takes five digits and the terminator, six of the eight
            // bytes.
            char text[8];
            std::snprintf(text, sizeof text, "%d", count);
            context.SetTextColour(InventoryCountColour(count));
            // Subtracting the width aligns the number on its right edge at x + 12: a text 14 wide
            // starts at x - 2, one 7 wide at x + 5.
            context.Text(x + 12 - context.TextWidth(text), y + 15, text);
        }
    }

private:
    uint8_t player_;
    const uint16_t& mode_;
};

}  // namespace

uint8_t InventoryCountColour(uint16_t count)
{
    return count == 0 ? 136 : 1;
}

INVENTORY_WINDOW::INVENTORY_WINDOW(GAME_DESKTOP& desktop) : GAME_DIALOG(desktop, 167, 370, 148)
{
    // The buttons are placed from the bottom edge: with the height of 370 their top is at 323.
    AddPictureButton(50, rect_.h - 47, 64, 32, "io066", statistics_command::inventory_mode, 502);
    AddHelpButton(16, rect_.h - 47, 30, 32, statistics_command::inventory_help, 1010);
    panel_ = new INVENTORY_PANEL(BoxAt(11, 22, 240, 280), Player(), mode_);
    AddChild(panel_);
    // The desktop keeps the panel and the tooltip line on its own lists, so the destructor has to
    // take both off again.
    desktop.AddRefreshElement(panel_);
    tooltip_line_ = AddTooltipLine(*this, BoxAt(12, 306, rect_.w - 24, 12));
    AddHotAreas();
}

INVENTORY_WINDOW::~INVENTORY_WINDOW()
{
    hot_areas_.RemoveAll();
    Desktop().RemoveRefreshElement(panel_);
    Desktop().RemoveTooltipLine(tooltip_line_);
}

// Builds one tooltip area per cell for the present mode_. The list remembers them apart from the
// other children, so that a switch can replace just these.
void INVENTORY_WINDOW::AddHotAreas()
{
    const int items = mode_ == 0 ? ware_items : job_items;
    for (int n = 0; n < items; ++n) {
        const WARE_CELL cell = WareCellPosition(n);
        const int32_t tooltip = mode_ == 0 ? first_ware_name + n : first_job_name + PEOPLE_DISPLAY_ORDER[n];
        // The areas are children of the window while the cells are drawn inside the panel, which
        // starts at (11, 22), so the offsets differ from those in Draw.
        auto* area = new HOT_AREA(BoxAt(cell.x + 15, cell.y + 21, 28, 40), tooltip);
        AddChild(area);
        hot_areas_.AddTail(area);
    }
}

void INVENTORY_WINDOW::RemoveHotAreas()
{
    // Each area leaves the list before it is deleted, so the list holds no dangling pointer, and
    // First is asked anew on each round.
    while (hot_areas_.Count() != 0) {
        auto* area = static_cast<GUI_ELEMENT*>(hot_areas_.First());
        hot_areas_.Remove(area);
        DeleteChild(area);
    }
}

intptr_t INVENTORY_WINDOW::OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    if (command != statistics_command::inventory_mode) return GAME_DIALOG::OnCommand(sender, command, a, b);
    // The order matters: AddHotAreas reads mode_ for the number of cells and their names, so the
    // old areas go first, then the mode flips, then the new ones are made.
    RemoveHotAreas();
    mode_ = static_cast<uint16_t>(mode_ == 0 ? 1 : 0);
    AddHotAreas();
    InvalidateAll();
    return 1;
}
