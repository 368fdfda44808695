// The order in which carriers take the ware groups: fourteen positions in a
// snaking column, one selected, moved up and down by swapping with its
// neighbour.
#include "engine/gui/button.h"
#include "ui/windows/economy_settings_windows.h"
#include "world/pools/player_settings.h"
#include "world/world_ptrs.h"

namespace {

constexpr int16_t window_w = 166;
constexpr int16_t window_h = 333;
constexpr int32_t title = 189;
constexpr int32_t help_page = 1009;
constexpr int32_t reset_tooltip = 543;
constexpr int last_position = TRANSPORT_ORDER_WINDOW::positions - 1;

// The column repeats every six positions: x runs 20, 52, 84, 116, then back over 84 and 52 to 20
// again.
int PositionX(int i)
{
    const int column = i % 6;
    if (column <= 3) return 20 + 32 * column;
    return column == 4 ? 84 : 52;
}

}  // namespace

TRANSPORT_ORDER_WINDOW::TRANSPORT_ORDER_WINDOW(GAME_DESKTOP& desktop)
    : GAME_DIALOG(desktop, window_w, window_h, title)
{
    // Positions are 17 pixels apart but the buttons are 30 high, so neighbours overlap in height;
    // the 32 pixel shift from PositionX keeps them side by side. The picture given here only lasts
    // until ShowOrder at the end of the constructor.
    for (int i = 0; i < positions; ++i)
        buttons_[i] = AddPictureButton(PositionX(i), 25 + 17 * i, 30, 30, "wa00",
                                       static_cast<uint16_t>(economy_command::first_position + i), -1);
    AddPictureButton(60, rect_.h - 48, 48, 30, "io173", economy_command::transport_reset, reset_tooltip);
    AddHelpButton(18, rect_.h - 48, 30, 30, economy_command::transport_help, help_page);
    const int x = rect_.w - 48;
    AddPictureButton(x, rect_.h - 98, 30, 20, "io197", economy_command::to_top, 261);
    AddPictureButton(x, rect_.h - 78, 30, 20, "io015", economy_command::one_up, 262);
    AddPictureButton(x, rect_.h - 58, 30, 20, "io016", economy_command::one_down, 263);
    AddPictureButton(x, rect_.h - 38, 30, 20, "io198", economy_command::to_bottom, 264);
    ShowOrder();
}

// Asks the settings which group stands at each position and gives the button that group's picture
// and name. Without settings the group is 0xFF, which is no valid group, so the tooltip is -1.
void TRANSPORT_ORDER_WINDOW::ShowOrder()
{
    const PLAYER_SETTINGS* settings = WORLD_PTRS.settings;
    for (int i = 0; i < positions; ++i) {
        const uint8_t group =
            settings != nullptr ? settings->FindTransportPosition(Player(), static_cast<uint8_t>(i)) : 0xFF;
        char picture[10] = {};
        WareGroupPicture(group, picture);
        buttons_[i]->SetPicture(picture);
        buttons_[i]->SetTooltip(group < WARE_GROUPS ? WARE_GROUP_NAME_TEXT + group : -1);
        buttons_[i]->SetSelected(i == selected_, false);
    }
    InvalidateAll();
}

// Moves the selected group by one position and lets selected_ follow it, so that repeated calls
// carry the same group on. Returns false and changes nothing at either end, without settings, or
// when the position holds no valid group; from position 0, direction -1 gives target -1 and is
// refused.
bool TRANSPORT_ORDER_WINDOW::MoveSelected(int direction)
{
    PLAYER_SETTINGS* settings = WORLD_PTRS.settings;
    const int target = selected_ + direction;
    if (settings == nullptr || target < 0 || target > last_position) return false;
    const uint8_t group = settings->FindTransportPosition(Player(), static_cast<uint8_t>(selected_));
    if (group >= WARE_GROUPS) return false;
    settings->SetTransportOrder(Player(), group, static_cast<uint8_t>(target));
    selected_ = target;
    return true;
}

intptr_t TRANSPORT_ORDER_WINDOW::OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    using namespace economy_command;
    if (command >= first_position && command < first_position + positions) {
        const int i = command - first_position;
        // Clicking the position already selected redraws nothing, but the command still counts as
        // handled.
        if (i != selected_) {
            selected_ = i;
            ShowOrder();
        }
        return 1;
    }
    switch (command) {
    case one_up:
    case one_down:
        if (MoveSelected(command == one_up ? -1 : 1)) ShowOrder();
        return 1;
    case to_top:
    case to_bottom: {
        const int direction = command == to_top ? -1 : 1;
        bool moved = false;
        while (MoveSelected(direction)) moved = true;
        if (moved) ShowOrder();
        return 1;
    }
    // selected_ stays as it is: the same position remains selected, whichever group the reset puts
    // there.
    case transport_reset:
        if (WORLD_PTRS.settings != nullptr) WORLD_PTRS.settings->ResetTransportOrder(Player());
        ShowOrder();
        return 1;
    default:
        return GAME_DIALOG::OnCommand(sender, command, a, b);
    }
}
