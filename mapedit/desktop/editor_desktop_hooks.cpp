/*
 * Connects the tools and the world holder to the editor's desktop through function hooks. The tool
 * hooks look up the current window at each call, so they can be installed before a window exists.
 * The world holder's hooks keep references to the desktop and the resources instead, and both must
 * outlive them.
 */
#include "mapedit/desktop/editor_desktop_hooks.h"

#include <iterator>
#include <string>

#include "engine/gui/gui_texts.h"
#include "mapedit/desktop/editor_desktop.h"
#include "mapedit/desktop/editor_desktop_window.h"
#include "mapedit/desktop/editor_resource_set.h"
#include "mapedit/desktop/editor_window_kinds.h"
#include "mapedit/tools/tool_hooks.h"
#include "session/resources/resource_set.h"
#include "ui/landscape/map_view.h"
#include "world/control/game_control_block.h"

namespace {

constexpr uint16_t kWorldWindows[] = {editor_kind::trees, editor_kind::rocks, editor_kind::terrain,
                                      editor_kind::players, editor_kind::minimap};

bool NodeUnderPointer(MAPPOS* node)
{
    const EDITOR_DESKTOP_WINDOW* window = CurrentEditorDesktop();
    int16_t x = 0;
    int16_t y = 0;
    if (window == nullptr || !window->CursorNode(x, y)) return false;
    node->Set(x, y);
    return true;
}

void RefreshToolButtons()
{
    if (EDITOR_DESKTOP_WINDOW* window = CurrentEditorDesktop()) window->RefreshToolButtons();
}

}  // namespace

void InstallEditorDesktopHooks()
{
    EDITOR_TOOL_UI.node_under_pointer = NodeUnderPointer;
    EDITOR_TOOL_UI.refresh_tool_buttons = RefreshToolButtons;
}

void ReopenWorldWindows(EDITOR_DESKTOP_WINDOW& window)
{
    // Noted for each kind before anything is made again, so that a kind that was closed stays
    // closed.
    bool was_open[std::size(kWorldWindows)] = {};
    for (size_t i = 0; i < std::size(kWorldWindows); ++i) {
        GUI_WINDOW* open = window.FindWindow(kWorldWindows[i]);
        was_open[i] = open != nullptr;
        if (open != nullptr) window.RemoveWindow(open);
    }
    // Deletes the removed windows before the same kinds are asked for again, so that no old window
    // stands in for a new one.
    window.DeleteClosedWindows();
    for (size_t i = 0; i < std::size(kWorldWindows); ++i)
        if (was_open[i]) window.ShowWindow(kWorldWindows[i]);
}

WORLDHOLDER_HOOKS EditorWorldHooks(EDITOR_DESKTOP& desktop, EDITOR_RESOURCE_SET& resources)
{
    WORLDHOLDER_HOOKS hooks;
    hooks.reset_views = [&desktop] { desktop.ResetViews(); };
    hooks.redraw_views = [] { MapViewsRedrawAll(); };
    hooks.refresh_minimaps = [&desktop] { desktop.RefreshMinimaps(); };
    hooks.save_load_begin = [&desktop] { desktop.NotifySaveLoadBegin(); };
    hooks.save_load_end = [&desktop] { desktop.NotifySaveLoadEnd(); };
    hooks.reopen_world_windows = [&desktop] {
        if (desktop.Window() != nullptr) ReopenWorldWindows(*desktop.Window());
    };
    hooks.reload_climate_graphics = [&desktop, &resources](uint8_t climate) {
        // The order counts: Reload picks its list files by CURRENT_CLIMATE and builds the remap
        // tables from the palette, so both must be in place before it. Windows and views follow
        // once the new graphics are loaded.
        CURRENT_CLIMATE = climate;
        desktop.ReloadPalette();
        resources.Reload(*desktop.Palette());
        if (desktop.Window() != nullptr) ReopenWorldWindows(*desktop.Window());
        MapViewsRedrawAll();
    };
    hooks.text = [](int text_id) { return std::string(GetText(text_id)); };
    return hooks;
}
