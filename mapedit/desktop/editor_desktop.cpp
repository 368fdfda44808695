/*
 * Owns the editor's screen and its single desktop window, and registers itself as the current
 * editor screen while it lives. The constructor opens the screen and starts the cyclers but makes
 * no window; BuildWindowTree does that later. Until then, and after DestroyWindowTree, Poll and
 * the calls forwarded to the window do nothing.
 */
#include "mapedit/desktop/editor_desktop.h"

#include "engine/gfx/desktop_decoration.h"
#include "mapedit/desktop/editor_desktop_window.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/map_view.h"

namespace {

EDITOR_DESKTOP* current_editor_screen = nullptr;

constexpr uint8_t kEditorPlayer = 1;

}  // namespace

EDITOR_DESKTOP* CurrentEditorScreen() { return current_editor_screen; }

EDITOR_DESKTOP::EDITOR_DESKTOP(int16_t resolution) : wanted_resolution_(resolution)
{
    current_editor_screen = this;
    try {
        SetResolution();
        StartCyclers();
    } catch (...) {
        // The destructor does not run when a constructor throws, so without this call
        // current_editor_screen would keep pointing at a dead object.
        Release();
        throw;
    }
}

EDITOR_DESKTOP::~EDITOR_DESKTOP() { Release(); }

void EDITOR_DESKTOP::Release()
{
    DestroyWindowTree();
    // A newer screen that has since registered itself stays current.
    if (current_editor_screen == this) current_editor_screen = nullptr;
}

bool EDITOR_DESKTOP::Poll() { return window_ != nullptr && !window_->Update(); }

void EDITOR_DESKTOP::SetResolution()
{
    // An index without a screen (a negative one too) leaves none.
    if (uint16_t(wanted_resolution_) == CurrentResolution()) return;
    OpenScreen(uint16_t(wanted_resolution_));
}

void EDITOR_DESKTOP::BuildWindowTree()
{
    DestroyWindowTree();
    LoadDesktopDecoration();
    window_ = new EDITOR_DESKTOP_WINDOW();
    window_->SetPlayer(kEditorPlayer);
    if (MAP_VIEW* view = window_->MainView()) {
        if (view->Painter() != nullptr) view->Painter()->view_flags &= uint16_t(~view_flag::show_everything);
        view->RequestRedraw();
    }
}

void EDITOR_DESKTOP::DestroyWindowTree()
{
    if (window_ == nullptr) return;
    delete window_;
    // The null pointer makes a repeated call harmless, so the decoration is released once per
    // window.
    window_ = nullptr;
    ReleaseDesktopDecoration();
}

void EDITOR_DESKTOP::ResetViews() { MapViewsReset(); }

void EDITOR_DESKTOP::NotifySaveLoadBegin()
{
    if (window_ != nullptr) window_->NotifySaveLoadBegin();
}

void EDITOR_DESKTOP::NotifySaveLoadEnd()
{
    if (window_ != nullptr) window_->NotifySaveLoadEnd();
}

void EDITOR_DESKTOP::RefreshMinimaps()
{
    if (window_ != nullptr) window_->RefreshMinimap();
}
