// The defaults of the toolkit's calls upwards: what the toolkit does when no
// game runs.
#include "engine/gui/gui_hooks.h"

#include "engine/gfx/screen_target.h"

namespace {

// Backs the default getter and setter below. It is only a reference; nothing here deletes the
// desktop.
DESKTOP* current_desktop = nullptr;

uint16_t NoTooltips()
{
    return 0;
}

void ShowNoTooltip(DESKTOP*, int32_t, uint16_t) {}
void HideNoTooltip(DESKTOP*, uint16_t) {}
void ClearNoTooltip(DESKTOP*) {}

/// Centres on the current screen (640 x 480 while there is none).
void CentreOnScreen(DESKTOP*, RECT& rect)
{
    RECT screen;
    screen.Set(0, 0, 640, 480);
    if (CurrentScreenTarget() != nullptr) {
        screen = CurrentScreenTarget()->Area();
    }
    // A 360 x 300 rectangle lands at (140, 90) on a 640 x 480 screen.
    rect.CenterIn(screen);
    rect.KeepInside(screen);
}

DESKTOP* CurrentDesktop()
{
    return current_desktop;
}

void SetCurrentDesktop(DESKTOP* desktop)
{
    current_desktop = desktop;
}

GUI_ELEMENT* NoMenuPointer(DESKTOP*, uint8_t, POINTER_SPRITE** sprite)
{
    *sprite = nullptr;
    return nullptr;
}

REMAP_TABLE* NoResourceRemap(int)
{
    return nullptr;
}

REMAP_TABLE* NoRemap()
{
    return nullptr;
}

BOB* NoListSprite(int, int)
{
    return nullptr;
}

BOB* NoWareSprite(int)
{
    return nullptr;
}

// The entries follow the member order of GUI_HOOKS. NoRemap serves both the shading table and the
// start menu's table. The last entry, sound, is null, so callers must test it before a call.
constexpr GUI_HOOKS defaults = {
    NoTooltips,      ShowNoTooltip, HideNoTooltip, ClearNoTooltip, CentreOnScreen,
    CurrentDesktop,  SetCurrentDesktop, NoMenuPointer, NoResourceRemap, NoRemap,
    NoRemap,         NoListSprite,  NoWareSprite,  nullptr,
};

}  // namespace

GUI_HOOKS GUI_UI = defaults;

void ResetGuiHooks()
{
    // Restoring the table alone would leave the default getter returning a desktop set earlier, so
    // that is cleared as well.
    GUI_UI = defaults;
    current_desktop = nullptr;
}
