// The demolish window (kind 25): asks the player to confirm the demolition
// of one building, shown with its picture and name. While it demolishes it
// is busy, so that closing the windows of the building it destroys leaves
// it open until its own close step.
#pragma once

#include <cstdint>

#include "engine/gui/framed_window.h"
#include "engine/gui/panel.h"
#include "ui/desktop/window_registry.h"

class GAME_DESKTOP;

namespace demolish_command {
inline constexpr uint16_t confirm = 12600;
inline constexpr uint16_t cancel = 12601;
inline constexpr uint16_t go_to = 12602;
}  // namespace demolish_command

/// How the building goes: destroyed itself, or with the flag in front of it.
namespace demolish_mode {
inline constexpr uint16_t building = 0;
inline constexpr uint16_t flag = 1;
}  // namespace demolish_mode

/// 1 only while a demolish window carries out its demolition.
extern uint16_t DEMOLISH_BUSY;

/// A building's finished picture over its shadow, of the nation it wears,
/// with the picture's foot at (x, y); nothing for a free record.
void PaintBuildingPicture(uint16_t building, CLIP& target, int x, int y);

/// Scrolls the desktop's main view to the building's flag; false when the
/// building or its flag is gone.
bool GoToBuildingFlag(GAME_DESKTOP& desktop, uint16_t building);

/// The panel that shows the building's picture, standing 35 pixels above
/// its bottom.
class DEMOLISH_PICTURE : public PANEL {
public:
    DEMOLISH_PICTURE(const RECT& rect, uint16_t building) : PANEL(rect, 0, 0), building_(building) {}
    void Draw(CLIP& surface, const RECT& clip) override;

private:
    uint16_t building_;
};

class DEMOLISH_WINDOW : public DIALOG_WINDOW, public DESKTOP_WINDOW_ROLE {
public:
    DEMOLISH_WINDOW(GAME_DESKTOP& desktop, uint16_t building, uint16_t mode);
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;
    bool Busy() const override { return DEMOLISH_BUSY != 0; }

    uint16_t Building() const { return building_; }
    uint16_t Mode() const { return mode_; }

private:
    void Demolish();

    uint16_t building_;
    uint16_t mode_;
};
