// The ship window: the player's ships one at a time with their cargo and
// passengers, and the orders of an expedition. The order buttons follow
// the ship's state through a checksum of its content taken every frame.
#pragma once

#include <cstdint>

#include "ui/windows/emblem_panel.h"
#include "ui/windows/game_dialog.h"

class PICTURE_BUTTON;
struct SHIP;

inline constexpr uint16_t NO_SHIP = 0xFFFF;

namespace ship_command {
inline constexpr uint16_t help = 10938;
inline constexpr uint16_t first = 12800;
inline constexpr uint16_t previous = 12801;
inline constexpr uint16_t next = 12802;
inline constexpr uint16_t last = 12803;
inline constexpr uint16_t go_to_ship = 12804;
inline constexpr uint16_t go_to_harbour = 12805;
inline constexpr uint16_t stop = 12806;
inline constexpr uint16_t first_direction = 12807;
inline constexpr uint16_t found_settlement = 12813;
}  // namespace ship_command

/// One direction button of an expedition.
struct EXPEDITION_BUTTON {
    uint16_t command;
    int32_t tooltip;
    int16_t x;
    int16_t y;
    const char* picture;
};
extern const EXPEDITION_BUTTON EXPEDITION_BUTTONS[6];

/// The ship record of an index, null when it is not a ship in use.
const SHIP* ShipRecord(uint16_t ship);
/// The checksum of a ship's content, state and mode.
uint32_t ShipChecksum(const SHIP& ship);

class SHIP_PANEL : public EMBLEM_PANEL {
public:
    SHIP_PANEL(const RECT& rect, uint8_t player) : EMBLEM_PANEL(rect), player_(player) {}
    /// Redraws only when the ship changed.
    void SetShip(uint16_t ship);
    uint16_t Ship() const { return ship_; }
    void Draw(CLIP& surface, const RECT& clip) override;

private:
    void DrawCargo(class DRAWCONTEXT& context, const SHIP& ship) const;

    uint16_t ship_ = NO_SHIP;
    uint8_t player_;
};

class SHIP_WINDOW : public GAME_DIALOG {
public:
    static constexpr int order_slots = 9;

    /// Shows the ship, or the player's first one for -1 (or any index that
    /// is not one of the player's ships).
    SHIP_WINDOW(GAME_DESKTOP& desktop, int32_t ship);
    ~SHIP_WINDOW() override;

    /// The periodic update: rebuilds the orders when the content changed.
    void Refresh() override;
    void SetShip(uint16_t ship);
    uint16_t Ship() const { return ship_; }
    /// The order buttons now shown, by command (null when absent).
    PICTURE_BUTTON* OrderButton(uint16_t command) const;
    int OrderButtonCount() const;
    SHIP_PANEL* Panel() const { return panel_; }

protected:
    intptr_t OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

private:
    void RebuildOrders();
    void AddOrder(int x, int y, int w, int h, const char* picture, uint16_t command, int32_t tooltip);
    void GoToShip();
    void GoToHarbour();

    uint16_t ship_ = NO_SHIP;
    SHIP_PANEL* panel_ = nullptr;
    PICTURE_BUTTON* orders_[order_slots] = {};
    uint16_t changed_ = 0;
    uint32_t checksum_ = 0;
};
