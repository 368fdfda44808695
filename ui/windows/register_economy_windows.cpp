// The makers of the economy, statistics, message, mission text and ship
// windows, by window kind.
#include "ui/desktop/game_desktop.h"
#include "ui/desktop/window_registry.h"
#include "ui/windows/economy_settings_windows.h"
#include "ui/windows/message_window.h"
#include "ui/windows/portrait_text_box.h"
#include "ui/windows/register_game_windows.h"
#include "ui/windows/ship_window.h"
#include "ui/windows/statistics_windows.h"

namespace economy_window_kind {
// These numbers are what a caller passes to CreateWindow; the portrait box test, for example, asks
// for 14, the ware statistics. Changing one here means changing such callers too.
inline constexpr uint16_t distribution = 1;
inline constexpr uint16_t parameters = 2;
inline constexpr uint16_t building_count = 12;
inline constexpr uint16_t productivity = 13;
inline constexpr uint16_t ware_statistics = 14;
inline constexpr uint16_t tool_shares = 21;
inline constexpr uint16_t player_statistics = 22;
inline constexpr uint16_t transport_order = 24;
inline constexpr uint16_t inventory = 28;
}  // namespace economy_window_kind

namespace {

// Serves the window classes whose constructor takes just the desktop. Each class gives a separate
// function with the registry's signature; a class that needs more than the desktop does not
// compile here and needs its own maker.
template <class WINDOW>
GUI_WINDOW* MakePlain(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    return new WINDOW(desktop);
}

/// The mission trigger's first text, its second word (not used: the box
/// appends the text that follows the first) and whether the player may end
/// the game here.
GUI_WINDOW* MakeMissionText(GAME_DESKTOP& desktop, int32_t text, int32_t, int32_t two_buttons)
{
    // The comparison turns every nonzero value into 1. A bare cast to 16 bits would turn 65536
    // into 0 and lose the button.
    return new PORTRAIT_TEXT_BOX(desktop, text, portrait_box::mission_form, static_cast<uint16_t>(two_buttons != 0));
}

// The text comes from the desktop at the moment of opening, not from the numbers passed in. After
// text 5 with its follow-up 6 the stored number is that of 6, so only the second text is shown
// again. The final 0 leaves out the button that ends the game.
GUI_WINDOW* MakeMissionTextAgain(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    return new PORTRAIT_TEXT_BOX(desktop, desktop.LastMissionText(), portrait_box::plain_form, 0);
}

// The first number names the ship and is passed on at full width.
GUI_WINDOW* MakeShipWindow(GAME_DESKTOP& desktop, int32_t ship, int32_t, int32_t)
{
    return new SHIP_WINDOW(desktop, ship);
}

}  // namespace

// The two mission text kinds and the ship have their own makers because they hand more than the
// desktop to the constructor; the others use MakePlain.
void RegisterEconomyAndMessageWindows()
{
    using namespace economy_window_kind;
    RegisterWindowMaker(distribution, MakePlain<DISTRIBUTION_WINDOW>);
    RegisterWindowMaker(parameters, MakePlain<PLAYER_PARAMETERS_WINDOW>);
    RegisterWindowMaker(building_count, MakePlain<BUILDING_COUNT_WINDOW>);
    RegisterWindowMaker(productivity, MakePlain<PRODUCTIVITY_WINDOW>);
    RegisterWindowMaker(ware_statistics, MakePlain<WARE_STATS_WINDOW>);
    RegisterWindowMaker(window_kind::messages, MakePlain<MESSAGE_WINDOW>);
    RegisterWindowMaker(window_kind::mission_text, MakeMissionText);
    RegisterWindowMaker(window_kind::mission_text_again, MakeMissionTextAgain);
    RegisterWindowMaker(tool_shares, MakePlain<TOOL_SHARES_WINDOW>);
    RegisterWindowMaker(player_statistics, MakePlain<PLAYER_STATS_WINDOW>);
    RegisterWindowMaker(window_kind::ship, MakeShipWindow);
    RegisterWindowMaker(transport_order, MakePlain<TRANSPORT_ORDER_WINDOW>);
    RegisterWindowMaker(inventory, MakePlain<INVENTORY_WINDOW>);
}
