/*
 * Gives the minimap base class the editor's node colours and sizes. The window measures the
 * current map, centres itself on the desktop and then adds the minimap, so the map must exist
 * before either is made.
 */
#include "mapedit/windows/editor_minimap.h"

#include "engine/gfx/map_layers.h"
#include "mapedit/windows/editor_minimap_colours.h"
#include "ui/desktop/game_desktop.h"
#include "world/control/game_control_block.h"
#include "world/map/map_objects.h"

namespace {

constexpr int32_t kTitle = 10;
constexpr uint16_t kFrameFlags = 11;
constexpr int16_t kMinimapX = 8;
constexpr int16_t kMinimapY = 22;
/// A resized window gives its minimap all but this much of its height.
constexpr int16_t kResizedFrameHeight = 34;
/// The height of an iconified window: only its title bar shows.
constexpr int16_t kIconifiedHeight = 32;

int16_t MapWidth() { return static_cast<int16_t>(MAP_LAYERS.width); }
int16_t MapHeight() { return static_cast<int16_t>(MAP_LAYERS.height); }

}  // namespace

EDITOR_MINIMAP::EDITOR_MINIMAP(int16_t x, int16_t y)
    : MINIMAP(RECT{x, y, MapWidth(), MapHeight()}, MapWidth(), MapHeight())
{
    // Rendering starts here because virtual calls in the base constructor would not reach this
    // class's NodeColour.
    RefreshAll();
}

uint8_t EDITOR_MINIMAP::NodeColour(int16_t x, int16_t y, uint8_t /*player*/, bool /*odd_pixel*/) const
{
    // Colour 0 means the table has none, so the terrain shows.
    const uint8_t tree = EditorMinimapTreeColour(GetGrownTreeKind(x, y), CURRENT_CLIMATE);
    return tree != 0 ? tree : MinimapTerrainColour(x, y);
}

bool EDITOR_MINIMAP::SizeInWindow(const RECT& window, int16_t& w, int16_t& h) const
{
    // An iconified window leaves w and h untouched, so the minimap keeps its size. Otherwise a 200
    // x 180 window gives 184 x 146.
    if (window.h == kIconifiedHeight) return false;
    w = static_cast<int16_t>(window.w - kEditorMinimapFrameWidth);
    h = static_cast<int16_t>(window.h - kResizedFrameHeight);
    return true;
}

EDITOR_MINIMAP_WINDOW::EDITOR_MINIMAP_WINDOW(GAME_DESKTOP& desktop)
{
    RECT rect{0, 0, static_cast<int16_t>(MapWidth() + kEditorMinimapFrameWidth),
              static_cast<int16_t>(MapHeight() + kEditorMinimapFrameHeight)};
    DIALOG_WINDOW::Init(desktop.CentreRect(rect), kTitle, kFrameFlags, nullptr);
    SetMinimap(new EDITOR_MINIMAP(kMinimapX, kMinimapY));
}
