#include "mapedit/desktop/editor_desktop.h"

#include <cstdio>

#include "engine/gfx/desktop_decoration.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/picture_file.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/vesa_screen.h"
#include "mapedit/desktop/editor_desktop_window.h"
#include "game/game_session.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/map_view.h"
#include "world/control/game_control_block.h"

namespace {

EDITOR_DESKTOP* current_editor_screen = nullptr;

constexpr uint16_t kColours = 256;
constexpr uint8_t kEditorPlayer = 1;

}  // namespace

EDITOR_DESKTOP* CurrentEditorScreen() { return current_editor_screen; }

EDITOR_DESKTOP::EDITOR_DESKTOP(int16_t resolution) : wanted_resolution_(resolution)
{
    current_editor_screen = this;
    try {
        palette_ = new PALETTE(kColours);
        LoadClimatePalette();
        ApplyPalette();
        SetResolution();
        cyclers_.Start(palette_);
    } catch (...) {
        Release();
        throw;
    }
}

EDITOR_DESKTOP::~EDITOR_DESKTOP() { Release(); }

void EDITOR_DESKTOP::Release()
{
    DestroyWindowTree();
    cyclers_.Stop();
    delete palette_;
    palette_ = nullptr;
    delete screen_;
    screen_ = nullptr;
    current_resolution_ = NO_EDITOR_RESOLUTION;
    if (current_editor_screen == this) current_editor_screen = nullptr;
}

bool EDITOR_DESKTOP::Poll() { return window_ != nullptr && !window_->Update(); }

void EDITOR_DESKTOP::CycleColours(bool wait_retrace) { cyclers_.Step(wait_retrace); }

void EDITOR_DESKTOP::ApplyPalette() { PALETTE::SetDAC(*palette_, 0, 0, kColours, false); }

void EDITOR_DESKTOP::LoadClimatePalette()
{
    char name[32];
    std::snprintf(name, sizeof name, "gfx\\palette\\pal%1.1d.bbm", CURRENT_CLIMATE + 5);
    PICTURE_FILE* picture = LoadPictureFile(name);
    PALETTE::CopyRange(*picture->GetPalette(), *palette_, 0, kColours);
    delete picture;
}

void EDITOR_DESKTOP::ReloadClimatePalette()
{
    LoadClimatePalette();
    ApplyPalette();
}

void EDITOR_DESKTOP::SetResolution()
{
    if (wanted_resolution_ == current_resolution_) return;
    delete screen_;
    screen_ = nullptr;
    current_resolution_ = NO_EDITOR_RESOLUTION;
    const uint16_t mode = wanted_resolution_ >= 0 ? ResolutionMode(uint16_t(wanted_resolution_)) : 0;
    if (mode == 0) return;
    screen_ = new VESA_SCREEN(mode);
    current_resolution_ = wanted_resolution_;
    ApplyPalette();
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
