/*
 * Shows one of the player's ships and turns the buttons' commands into a step to another ship, a
 * jump on the map or an order to the ship. The window keeps a pool index, not a record, and looks
 * the record up again through ShipRecord at each use, as a ship may have left the pool meanwhile.
 * SetShip rebuilds the order buttons at once; an order only sets changed_ and leaves the rebuild
 * to the next Refresh.
 */
#include "ui/windows/ship_window.h"

#include "engine/gui/button.h"
#include "ui/desktop/game_desktop.h"
#include "world/figures/figure_pool.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/ship_pool.h"
#include "world/shipping/shipping.h"
#include "world/world_ptrs.h"

namespace {

constexpr int16_t window_w = 252;
constexpr int16_t window_h = 238;
constexpr int32_t title = 187;
constexpr int32_t help_page = 1004;
constexpr int navigation_y = 194;

struct NAVIGATION_BUTTON {
    const char* picture;
    int x;
    uint16_t command;
    int32_t tooltip;
};
const NAVIGATION_BUTTON navigation_buttons[] = {
    {"io084", 55, ship_command::first, 528},
    {"io085", 83, ship_command::previous, 529},
    {"io086", 111, ship_command::next, 530},
    {"io087", 139, ship_command::last, 531},
};

const SHIP_POOL* Ships()
{
    return WORLD_PTRS.ships;
}

}  // namespace

const SHIP* ShipRecord(uint16_t ship)
{
    const SHIP_POOL* ships = Ships();
    return ships != nullptr && ships->IsInUse(ship) ? ships->GetRecord(ship) : nullptr;
}

// An empty ship already sums to 465 + 870 = 1335, so a change of state alters the result even
// without cargo, and the + 1 keeps a state of 0 from cancelling the counts. The harbour sites are
// not part of the sum.
uint32_t ShipChecksum(const SHIP& ship)
{
    uint32_t sum = 0;
    for (uint32_t w = 0; w < 31; ++w) sum += w + ship.ware_counts[w];
    for (uint32_t j = 0; j < 30; ++j) sum += 2 * j + ship.job_counts[j];
    return sum * (ship.GetState() + 1u) + ship.GetMode();
}

SHIP_WINDOW::SHIP_WINDOW(GAME_DESKTOP& desktop, int32_t ship) : GAME_DIALOG(desktop, window_w, window_h, title)
{
    AddHelpButton(18, rect_.h - 48, 30, 32, ship_command::help, help_page);
    for (const NAVIGATION_BUTTON& b : navigation_buttons)
        AddPictureButton(b.x, navigation_y, 28, 24, b.picture, b.command, b.tooltip);
    AddPictureButton(171, navigation_y, 28, 24, "io089", ship_command::go_to_ship, 532);
    // The panel must exist before SetShip below, which passes the ship on to it.
    panel_ = new SHIP_PANEL(BoxAt(11, 21, 230, 162), Player());
    AddChild(panel_);
    // The range is tested before the cast: 65536 would otherwise narrow to index 0.
    const SHIP* record = ship >= 0 && ship < NO_SHIP ? ShipRecord(static_cast<uint16_t>(ship)) : nullptr;
    const bool own = record != nullptr && record->owner == Player();
    const SHIP_POOL* ships = Ships();
    SetShip(own ? static_cast<uint16_t>(ship) : (ships != nullptr ? ships->FirstOfPlayer(Player()) : NO_SHIP));
    // Starting from the shown ship's sum spares the first Refresh a second rebuild.
    if (const SHIP* shown = ShipRecord(ship_)) checksum_ = ShipChecksum(*shown);
    desktop.AddUpdateWindow(this);
}

SHIP_WINDOW::~SHIP_WINDOW()
{
    Desktop().RemoveUpdateWindow(this);
}

// An index without a record becomes NO_SHIP. ship_ is set first because RebuildOrders reads it;
// checksum_ is left alone and follows in the next Refresh.
void SHIP_WINDOW::SetShip(uint16_t ship)
{
    ship_ = ShipRecord(ship) != nullptr ? ship : NO_SHIP;
    RebuildOrders();
    panel_->SetShip(ship_);
}

PICTURE_BUTTON* SHIP_WINDOW::OrderButton(uint16_t command) const
{
    for (PICTURE_BUTTON* button : orders_)
        if (button != nullptr && button->CommandNumber() == command) return button;
    return nullptr;
}

int SHIP_WINDOW::OrderButtonCount() const
{
    int count = 0;
    for (PICTURE_BUTTON* button : orders_) count += button != nullptr ? 1 : 0;
    return count;
}

// Takes the first free slot and adds nothing when none is left. An idle expedition needs at most
// eight of the nine: stop, six directions and the settlement.
void SHIP_WINDOW::AddOrder(int x, int y, int w, int h, const char* picture, uint16_t command, int32_t tooltip)
{
    for (PICTURE_BUTTON*& slot : orders_) {
        if (slot != nullptr) continue;
        slot = AddPictureButton(x, y, w, h, picture, command, tooltip);
        return;
    }
}

void SHIP_WINDOW::RebuildOrders()
{
    for (PICTURE_BUTTON*& slot : orders_) {
        if (slot != nullptr) DeleteChild(slot);
        slot = nullptr;
    }
    const SHIP* ship = ShipRecord(ship_);
    // A ship has one mode at a time, so both buttons can share the place at x 199.
    if (ship != nullptr && ship->GetMode() == SHIP::mode_service)
        AddOrder(199, navigation_y, 28, 24, "io160", ship_command::go_to_harbour, 534);
    if (ship != nullptr && ship->GetMode() == SHIP::mode_expedition) {
        AddOrder(199, navigation_y, 28, 24, "io195", ship_command::stop, 552);
        if (ship->GetState() == SHIP::state_idle) {
            for (int d = 0; d < 6; ++d) {
                const EXPEDITION_BUTTON& b = EXPEDITION_BUTTONS[d];
                if (ship->harbour_sites[d] != 0) AddOrder(b.x, b.y, 18, 18, b.picture, b.command, b.tooltip);
            }
            if (ship->stopped_unowned != 0) AddOrder(60, 81, 18, 18, "io169", ship_command::found_settlement, 542);
        }
    }
    InvalidateAll();
}

void SHIP_WINDOW::Refresh()
{
    const SHIP* ship = ShipRecord(ship_);
    const uint32_t checksum = ship != nullptr ? ShipChecksum(*ship) : checksum_;
    if (checksum != checksum_ || changed_ != 0) {
        RebuildOrders();
        panel_->InvalidateAll();
    }
    checksum_ = checksum;
    changed_ = 0;
}

void SHIP_WINDOW::GoToShip()
{
    const SHIP* ship = ShipRecord(ship_);
    const FIGURE_POOL* figures = WORLD_PTRS.figures;
    // The position comes from the ship's figure, so without one in use there is nowhere to go.
    if (ship == nullptr || figures == nullptr || !figures->IsInUse(ship->figure)) return;
    uint16_t x = 0;
    uint16_t y = 0;
    figures->GetPos(*figures->GetRecord(ship->figure), x, y);
    Desktop().GoTo(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

void SHIP_WINDOW::GoToHarbour()
{
    const SHIP* ship = ShipRecord(ship_);
    const HARBOUR_POOL* harbours = WORLD_PTRS.harbours;
    // harbour_or_x is taken for a harbour index only in service mode, hence the mode test before
    // IsInUse.
    if (ship == nullptr || ship->GetMode() != SHIP::mode_service || harbours == nullptr ||
        !harbours->IsInUse(ship->harbour_or_x))
        return;
    if (SetCursorToBuilding(harbours->GetRecord(ship->harbour_or_x)->building))
        Desktop().GoTo(MAP_CURSOR.x, MAP_CURSOR.y);
}

intptr_t SHIP_WINDOW::OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    using namespace ship_command;
    const SHIP_POOL* ships = Ships();
    SHIP_POOL* orders = WORLD_PTRS.ships;
    switch (command) {
    case first:
    case last:
        if (ships != nullptr) SetShip(command == first ? ships->FirstOfPlayer(Player()) : ships->LastOfPlayer(Player()));
        return 1;
    case previous:
    case next:
        if (ships == nullptr) return 1;
        // Without a ship there is no index to step from, so previous takes the first ship and next
        // the last.
        if (ship_ == NO_SHIP)
            SetShip(command == previous ? ships->FirstOfPlayer(Player()) : ships->LastOfPlayer(Player()));
        else
            SetShip(command == previous ? ships->PrevOfPlayer(ship_) : ships->NextOfPlayer(ship_));
        return 1;
    case go_to_ship:
        GoToShip();
        return 1;
    case go_to_harbour:
        GoToHarbour();
        return 1;
    case stop:
        if (orders != nullptr && ShipRecord(ship_) != nullptr) orders->Stop(ship_);
        // RebuildOrders would delete the stop button while its own command is still being handled,
        // so the rebuild waits for Refresh.
        changed_ = 1;
        return 1;
    case found_settlement:
        if (ShipRecord(ship_) != nullptr) ExpeditionOrder(ship_, ship_order::found_harbour);
        changed_ = 1;
        return 1;
    default:
        break;
    }
    // The six commands from 12807 to 12812 carry the direction as their offset: 12809 orders
    // direction 2. 12813 lies just past them and is handled above.
    if (command >= first_direction && command < first_direction + 6) {
        if (ShipRecord(ship_) != nullptr) ExpeditionOrder(ship_, static_cast<uint8_t>(command - first_direction));
        changed_ = 1;
        return 1;
    }
    return GAME_DIALOG::OnCommand(sender, command, a, b);
}
