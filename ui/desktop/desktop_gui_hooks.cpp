/*
 * Fills the toolkit's GUI_UI table with functions that lead back to the game desktops. Most hooks
 * receive a plain DESKTOP, which is first cast to GAME_DESKTOP; for null or another kind of
 * desktop the tooltip and centring hooks do nothing. Installing again only stores the same
 * functions, so every new desktop can do it.
 */
#include "ui/desktop/desktop_gui_hooks.h"

#include "engine/gui/gui_hooks.h"
#include "ui/desktop/game_desktop.h"
#include "ui/desktop/mouse_pointer.h"

uint16_t TOOLTIPS_ON = 0;

namespace {

GAME_DESKTOP* AsGameDesktop(DESKTOP* desktop)
{
    return dynamic_cast<GAME_DESKTOP*>(desktop);
}

}  // namespace

void InstallDesktopGuiHooks()
{
    GUI_UI.tooltips_on = [] { return TOOLTIPS_ON; };
    GUI_UI.show_tooltip = [](DESKTOP* desktop, int32_t text_id, uint16_t owner) {
        if (GAME_DESKTOP* game = AsGameDesktop(desktop)) game->ShowTooltip(text_id, owner);
    };
    GUI_UI.hide_tooltip_of = [](DESKTOP* desktop, uint16_t owner) {
        if (GAME_DESKTOP* game = AsGameDesktop(desktop)) game->HideTooltipOf(owner);
    };
    GUI_UI.clear_tooltip = [](DESKTOP* desktop) {
        if (GAME_DESKTOP* game = AsGameDesktop(desktop)) game->ClearTooltip();
    };
    GUI_UI.centre_rect = [](DESKTOP* desktop, RECT& rect) {
        if (GAME_DESKTOP* game = AsGameDesktop(desktop)) game->CentreRect(rect);
    };
    GUI_UI.current_desktop = []() -> DESKTOP* { return CurrentGameDesktop(); };
    // A desktop that is not a GAME_DESKTOP becomes null here, which leaves no desktop current but
    // keeps the current player.
    GUI_UI.set_current_desktop = [](DESKTOP* desktop) { SetCurrentGameDesktop(AsGameDesktop(desktop)); };
    GUI_UI.create_menu_pointer = &CreateMenuPointer;
}
