// The ship panel: the ship's name and number, its picture and its cargo as
// a grid of small pictures, wares first, then the people aboard.
#include <cstdio>

#include "engine/gfx/bob.h"
#include "engine/gui/draw_context.h"
#include "engine/gui/gui_texts.h"
#include "session/resources/resource_set.h"
#include "ui/landscape/object_drawing.h"
#include "ui/landscape/ship_name.h"
#include "ui/windows/ship_window.h"
#include "ui/windows/ware_cell_position.h"
#include "world/players/player_stats.h"
#include "world/pools/ship_pool.h"
#include "world/pools/ware_table.h"

namespace {

constexpr uint8_t text_colour = 26;
constexpr int32_t no_ship_text = 533;
constexpr uint32_t ship_sprite = 12;
constexpr uint32_t first_ware_sprite = 2200;
constexpr uint32_t donkey_sprite = 2016;
constexpr uint8_t donkey_job = 29;
constexpr int grid_columns = 16;
/// A ship holds 40; a damaged record may claim more than the panel shows.
constexpr int grid_items = 4 * grid_columns;

}  // namespace

void SHIP_PANEL::SetShip(uint16_t ship)
{
    // Setting the same ship again causes no redraw.
    if (ship == ship_) return;
    ship_ = ship;
    InvalidateAll();
}

void SHIP_PANEL::DrawCargo(DRAWCONTEXT& context, const SHIP& ship) const
{
    const RESOURCE_SET* resources = CURRENT_RESOURCES;
    if (resources == nullptr || context.Clip() == nullptr) return;
    const int left = context.Area().x;
    const int top = context.Area().y;
    // Counts the grid cells used by wares and people together, so the people carry on where the
    // wares end.
    int k = 0;
    // The limit of 64 cells is tested in the inner loops as well, so one huge count cannot run
    // past the grid.
    for (int w = 0; w < 31 && k < grid_items; ++w) {
        // Only the low byte of the picture number chooses the sprite: 0x0105 gives 2205.
        BOB* ware = resources->ClimateSprite(first_ware_sprite + (WARE_TABLE[w].picture & 0xFF));
        // Sixteen cells make a row. Item 17 falls in column 1 of row 1, at left + 50 and top +
        // 122.
        for (int n = 0; n < ship.ware_counts[w] && k < grid_items; ++n, ++k)
            DrawPicture(ware, *context.Clip(), left + 40 + 10 * (k % grid_columns), top + 108 + 14 * (k / grid_columns));
    }
    const uint8_t nation = NationOfPlayer(player_);
    for (uint8_t job : PEOPLE_DISPLAY_ORDER) {
        for (int n = 0; n < ship.job_counts[job] && k < grid_items; ++n, ++k) {
            // The same grid as for the wares, with its origin 10 further right and 7 further down.
            const int x = left + 50 + 10 * (k % grid_columns);
            const int y = top + 115 + 14 * (k / grid_columns);
            // Donkeys have one climate sprite for all nations; the other jobs are drawn as walkers
            // with the look of the player's nation and the player's colour.
            if (job == donkey_job)
                DrawPicture(resources->ClimateSprite(donkey_sprite), *context.Clip(), x, y);
            else
                DrawWalker(JobLook(nation, job), 0, 0, *context.Clip(), x, y, PlayerColour(player_));
        }
    }
}

void SHIP_PANEL::Draw(CLIP& surface, const RECT& clip)
{
    DRAWCONTEXT context;
    // On false nothing is drawn, and the context is not used any further.
    if (!OpenOnEmblem(context, surface, clip, 0, rect_.w / 2, rect_.h / 2)) return;
    context.SetTextColour(text_colour);
    const SHIP* ship = ShipRecord(ship_);
    // The number may no longer lead to a ship. The panel then shows a text and returns before the
    // record is read.
    if (ship == nullptr) {
        context.TextCentred(GetText(no_ship_text));
        return;
    }
    char name[80];
    ShipName(ship->number, name, sizeof name);
    context.Text(30, 21, name);
    // The remainder keeps the player's index below the size of the statistics table.
    context.Printf(180, 21, "%d/%d", ship->number, PLAYER_STATISTICS[player_ % STATS_PLAYERS].ship_counter);
    if (CURRENT_RESOURCES != nullptr) {
        BOB* picture = CURRENT_RESOURCES->BoatSprite(ship_sprite);
        if (picture != nullptr) context.DrawBob(126, 97, *picture);
    }
    // Drawn last, so the cargo lies over the ship's picture where they meet.
    DrawCargo(context, *ship);
}
