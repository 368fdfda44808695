/*
 * Connects the editor's window classes to its desktop. Registration creates the export host, hands
 * over one maker per kind and installs the reporter for world-file failures; unregistering undoes
 * all three. The host gives the picture export window the map's size, a source of drawn bands and
 * the palette, taken from the main view and the desktop when asked. Failures of world files and of
 * exports both end in ShowEditorMessage.
 */
#include "mapedit/editor_window_registration.h"

#include <memory>

#include "engine/gfx/clip.h"
#include "engine/gfx/map_layers.h"
#include "engine/gfx/palette.h"
#include "mapedit/desktop/editor_desktop.h"
#include "mapedit/desktop/editor_desktop_window.h"
#include "mapedit/desktop/editor_window_kinds.h"
#include "mapedit/windows/editor_band_source.h"
#include "mapedit/windows/editor_text_viewer.h"
#include "mapedit/windows/editor_window_makers.h"
#include "mapedit/windows/picture_export_window.h"
#include "platform/console.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/map_view.h"

namespace {

/// "World file" heads the message of a world file that failed.
constexpr int kWorldFileTitle = 4;
/// "Export picture" heads the message of a picture that was not written.
constexpr int kExportTitle = 64;
constexpr int16_t kMessageLeft = 100;
constexpr int16_t kMessageTop = 100;
constexpr int16_t kMessageWidth = 420;
constexpr int16_t kMessageHeight = 120;
constexpr int kPaletteBytes = 768;

/// The main view's painter: its geometry and resources draw the export.
const LANDSCAPE_PAINTER* MainPainter()
{
    const EDITOR_DESKTOP_WINDOW* window = CurrentEditorDesktop();
    // With no desktop window or no main view there is no painter; MapSize then reports zero pixel
    // sizes and MakeBandSource gives null.
    if (window == nullptr || window->MainView() == nullptr) return nullptr;
    return window->MainView()->Painter();
}

class EDITOR_EXPORT_HOST : public PICTURE_EXPORT_HOST {
public:
    explicit EDITOR_EXPORT_HOST(EDITOR_DESKTOP& desktop) : desktop_(desktop) {}

    MAP_SIZE MapSize() override
    {
        const LANDSCAPE_PAINTER* view = MainPainter();
        const uint16_t width = uint16_t(MAP_LAYERS.width);
        const uint16_t height = uint16_t(MAP_LAYERS.height);
        // Also keeps the divisions below from dividing by zero when no map is loaded.
        if (view == nullptr || width == 0 || height == 0) return {0, 0, width, height};
        // Pixels per map cell, rounded down: a map 64 cells wide that draws 4096 pixels wide gives
        // 64.
        return {uint16_t(MapPixelWidth(*view->geometry) / width), uint16_t(MapPixelHeight(*view->geometry) / height),
                width, height};
    }
    std::unique_ptr<MAP_BAND_SOURCE> MakeBandSource() override
    {
        const LANDSCAPE_PAINTER* view = MainPainter();
        if (view == nullptr) return nullptr;
        return std::make_unique<EDITOR_BAND_SOURCE>(*view);
    }
    // The result points into this host, so it lasts as long as the host and is overwritten by the
    // next call.
    const uint8_t* PaletteRgb() override
    {
        const PALETTE& palette = *desktop_.Palette();
        // Cleared first, so a palette with fewer than 256 colours leaves zeros behind it and not
        // the colours of an earlier call.
        for (int i = 0; i < kPaletteBytes; ++i) rgb_[i] = 0;
        // Three bytes a colour: colour 2 fills bytes 6 to 8, and the limit of 768 / 3 = 256 keeps
        // a longer palette inside the buffer.
        for (int i = 0; i < palette.Count() && i < kPaletteBytes / 3; ++i) {
            rgb_[3 * i] = palette.Colours()[i].red;
            rgb_[3 * i + 1] = palette.Colours()[i].green;
            rgb_[3 * i + 2] = palette.Colours()[i].blue;
        }
        return rgb_;
    }
    // An export is announced to the desktop with the same pair of notices as a save or load.
    void ExportBegins() override { desktop_.NotifySaveLoadBegin(); }
    void ExportEnds() override { desktop_.NotifySaveLoadEnd(); }
    void ReportFailure(const std::string& reason) override { ShowEditorMessage(kExportTitle, reason); }

private:
    EDITOR_DESKTOP& desktop_;
    uint8_t rgb_[kPaletteBytes] = {};
};

std::unique_ptr<EDITOR_EXPORT_HOST> export_host;

GUI_WINDOW* MakePictureExportWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    // The host exists only between registration and its removal; outside that time no window is
    // made.
    if (export_host == nullptr) return nullptr;
    return new PICTURE_EXPORT_WINDOW(desktop.Rect().w, desktop.Rect().h, *export_host);
}

void ReportWorldFileFailure(const char* message) { ShowEditorMessage(kWorldFileTitle, message); }

struct KIND_MAKER {
    uint16_t kind;
    WINDOW_MAKER maker;
};

// Both registering and removing walk this table. A new kind needs an entry here and a row in the
// table of window kinds, or its registration is ignored.
constexpr KIND_MAKER kMakers[] = {
    {editor_kind::map_information, MakeMapInfoWindow},
    {editor_kind::open_world, MakeOpenWorldWindow},
    {editor_kind::save_world, MakeSaveWorldWindow},
    {editor_kind::quit, MakeQuitWindow},
    {editor_kind::terrain, MakeTerrainWindow},
    {editor_kind::trees, MakeTreeWindow},
    {editor_kind::rocks, MakeDecorationWindow},
    {editor_kind::resources, MakeResourceWindow},
    {editor_kind::players, MakePlayerWindow},
    {editor_kind::new_map, MakeNewMapWindow},
    {editor_kind::animals, MakeAnimalWindow},
    {editor_kind::picture_export, MakePictureExportWindow},
    {editor_kind::world_check, MakeWorldCheckWindow},
    {editor_kind::minimap, MakeMinimapWindow},
};

}  // namespace

void RegisterEditorWindows(EDITOR_DESKTOP& desktop)
{
    // Made before the makers are registered, so the picture export maker finds its host from its
    // first call.
    export_host = std::make_unique<EDITOR_EXPORT_HOST>(desktop);
    for (const KIND_MAKER& entry : kMakers) RegisterEditorWindowMaker(entry.kind, entry.maker);
    SetWorldFileFailureReporter(ReportWorldFileFailure);
}

void UnregisterEditorWindows()
{
    for (const KIND_MAKER& entry : kMakers) RegisterEditorWindowMaker(entry.kind, nullptr);
    SetWorldFileFailureReporter(nullptr);
    // Dropped last, after the maker that uses it has been removed.
    export_host.reset();
}

void ShowEditorMessage(int title_id, const std::string& message)
{
    // Printed before the window is looked up, so the reason reaches the console even when there is
    // no desktop to show it on.
    ConsolePrintf("%s\n", message.c_str());
    EDITOR_DESKTOP_WINDOW* window = CurrentEditorDesktop();
    if (window == nullptr) return;
    RECT rect;
    rect.Set(kMessageLeft, kMessageTop, kMessageWidth, kMessageHeight);
    auto* box = new EDITOR_TEXT_VIEWER_WINDOW(rect, title_id, 0);
    // The view breaks its text into lines in place: it gets its own copy.
    std::string text = message;
    box->AddText(text.c_str());
    // The box is handed to the desktop window and is not deleted here.
    window->AddWindow(box);
}
