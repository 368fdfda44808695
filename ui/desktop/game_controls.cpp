// Pause, screenshots and the small program-wide controls of the desktops.
#include <cstdio>

#include "engine/gfx/clip.h"
#include "engine/gfx/palette_dac.h"
#include "engine/gfx/pcx_file.h"
#include "engine/gui/panel.h"
#include "ui/desktop/game_desktop.h"
#include "world/world_values.h"

namespace {

constexpr uint16_t pause_label_style = 4;
uint16_t screenshot_counter = 0;

}  // namespace

// The early return keeps it to one label per desktop, however often it is called.
void GAME_DESKTOP::ShowPauseLabel()
{
    if (pause_label_ != nullptr) return;
    // No text: the label darkens the whole desktop while the game stands.
    pause_label_ = new TEXT_LABEL(rect_, -1, pause_label_style, panel_shade_once);
    AddChild(pause_label_);
    InvalidateAll();
}

void GAME_DESKTOP::HidePauseLabel()
{
    if (pause_label_ == nullptr) return;
    DeleteChild(pause_label_);
    pause_label_ = nullptr;
    InvalidateAll();
}

// Labels go up on every listed desktop, so both halves of a split screen darken. When the game is
// already paused nothing is done.
void PauseGame()
{
    if (GAME_PAUSED != 0) return;
    for (int i = 0; i < GameDesktopCount(); ++i) GameDesktopAt(i)->ShowPauseLabel();
    GAME_PAUSED = 1;
}

void ResumeGame()
{
    if (GAME_PAUSED == 0) return;
    for (int i = 0; i < GameDesktopCount(); ++i) GameDesktopAt(i)->HidePauseLabel();
    GAME_PAUSED = 0;
}

void TogglePause()
{
    if (GAME_PAUSED != 0)
        ResumeGame();
    else
        PauseGame();
}

uint16_t& ScreenshotCounter()
{
    return screenshot_counter;
}

// Saves the shared back buffer with the current palette. Without a current desktop or a back
// buffer it returns early, and the counter does not move.
void TakeScreenshot()
{
    GAME_DESKTOP* desktop = CurrentGameDesktop();
    if (desktop == nullptr || SharedBackBuffer() == nullptr) return;
    // Counter 7 gives PCX00007.PCX. The highest counter, 65535, gives 13 characters, which still
    // fit with the closing zero.
    char name[16];
    std::snprintf(name, sizeof name, "PCX0%4.4d.PCX", static_cast<unsigned>(screenshot_counter));
    PCX_FILE picture(SharedBackBuffer(), &DAC_PALETTE());
    picture.Save(name);
    ++screenshot_counter;
}

void RecentreMainView()
{
    GAME_DESKTOP* desktop = CurrentGameDesktop();
    if (desktop == nullptr || desktop->MainView() == nullptr) return;
    MAP_VIEW* view = desktop->MainView();
    // The view is handed its own scroll position again, and the painter is then set to the same
    // one, so that both agree before the next drawing.
    view->SetScrollPosition(view->ScrollX(), view->ScrollY());
    view->RequestRedraw();
    if (view->Painter() != nullptr) view->Painter()->SetPosition(view->ScrollX(), view->ScrollY());
}

void DiscardMessage(const char*) {}
