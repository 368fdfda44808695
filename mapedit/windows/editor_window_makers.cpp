/*
 * Creates each editor window on request and connects it to the current world. Makers whose window
 * needs the world look up the current holder and return null when there is none; the tool windows
 * fall back to climate 0 instead. The open and save windows get a callback that loads or saves the
 * chosen path, reports a failure and tells the window whether it succeeded. The failure reporter
 * is shared by both and should be set before the first such window is used, or messages go to the
 * console.
 */
#include "mapedit/windows/editor_window_makers.h"

#include "engine/gfx/map_layers.h"
#include "platform/console.h"

#include "mapedit/world/world_check.h"
#include "mapedit/world/world_holder.h"
#include "mapedit/windows/editor_minimap.h"
#include "mapedit/windows/editor_quit_window.h"
#include "mapedit/windows/editor_text_viewer.h"
#include "mapedit/windows/map_info_window.h"
#include "mapedit/windows/new_map_window.h"
#include "mapedit/windows/player_window.h"
#include "mapedit/windows/tool_picker_window.h"
#include "mapedit/windows/world_requester.h"
#include "ui/desktop/game_desktop.h"

namespace {

constexpr const char* kWorldPattern = "*.twd";

void (*failure_reporter)(const char* message) = nullptr;

void ReportFailure(const WORLD_FILE_RESULT& result)
{
    // Any other outcome passes silently, even one that does not count as a success.
    if (result.outcome != WorldFileOutcome::Failed) return;
    if (failure_reporter != nullptr) {
        failure_reporter(result.message.c_str());
    } else {
        ConsolePrintf("%s\n", result.message.c_str());
    }
}

int Climate()
{
    const WORLDHOLDER* holder = CurrentWorldHolder();
    return holder != nullptr ? holder->Climate() : 0;
}

// The climate is read when the window is made, so a picker already open keeps the value it was
// given.
GUI_WINDOW* MakeToolWindow(TOOL_WINDOW which) { return new TOOL_PICKER_WINDOW(which, Climate()); }

}  // namespace

void SetWorldFileFailureReporter(void (*report)(const char* message)) { failure_reporter = report; }

GUI_WINDOW* MakeMapInfoWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    WORLDHOLDER* holder = CurrentWorldHolder();
    if (holder == nullptr) return nullptr;
    // The window holds a reference to this header and writes edits straight into the holder's
    // world.
    return new MAP_INFO_WINDOW(desktop.Rect().w, desktop.Rect().h, holder->header);
}

GUI_WINDOW* MakeOpenWorldWindow(GAME_DESKTOP&, int32_t, int32_t, int32_t)
{
    // The callback looks the holder up again when it runs, so it works on the world holder current
    // at that moment, not at the window's creation.
    return new WORLD_REQUESTER(kWorldPattern, requester_open, [](const char* path) {
        WORLDHOLDER* holder = CurrentWorldHolder();
        if (holder == nullptr) return false;
        const WORLD_FILE_RESULT result = holder->LoadWorld(path);
        ReportFailure(result);
        return result.Succeeded();
    });
}

GUI_WINDOW* MakeSaveWorldWindow(GAME_DESKTOP&, int32_t, int32_t, int32_t)
{
    return new WORLD_REQUESTER(kWorldPattern, requester_save, [](const char* path) {
        WORLDHOLDER* holder = CurrentWorldHolder();
        // With no holder the attempt fails without a report, since there is no result to take a
        // message from.
        if (holder == nullptr) return false;
        const WORLD_FILE_RESULT result = holder->SaveWorld(path);
        ReportFailure(result);
        return result.Succeeded();
    });
}

// Needs no world, so it can be made at any time.
GUI_WINDOW* MakeQuitWindow(GAME_DESKTOP&, int32_t, int32_t, int32_t) { return new EDITOR_QUIT_WINDOW; }

GUI_WINDOW* MakeTerrainWindow(GAME_DESKTOP&, int32_t, int32_t, int32_t) { return MakeToolWindow(TOOL_WINDOW::terrain); }

GUI_WINDOW* MakeTreeWindow(GAME_DESKTOP&, int32_t, int32_t, int32_t) { return MakeToolWindow(TOOL_WINDOW::tree); }

GUI_WINDOW* MakeDecorationWindow(GAME_DESKTOP&, int32_t, int32_t, int32_t)
{
    return MakeToolWindow(TOOL_WINDOW::decoration);
}

GUI_WINDOW* MakeResourceWindow(GAME_DESKTOP&, int32_t, int32_t, int32_t)
{
    return MakeToolWindow(TOOL_WINDOW::resource);
}

GUI_WINDOW* MakeAnimalWindow(GAME_DESKTOP&, int32_t, int32_t, int32_t) { return MakeToolWindow(TOOL_WINDOW::animal); }

GUI_WINDOW* MakePlayerWindow(GAME_DESKTOP&, int32_t, int32_t, int32_t)
{
    WORLDHOLDER* holder = CurrentWorldHolder();
    return holder != nullptr ? new PLAYER_WINDOW(holder->header) : nullptr;
}

GUI_WINDOW* MakeWorldCheckWindow(GAME_DESKTOP&, int32_t, int32_t, int32_t)
{
    WORLDHOLDER* holder = CurrentWorldHolder();
    // Tested before the report window is created, so nothing has to be freed on this way out.
    if (holder == nullptr) return nullptr;
    EDITOR_TEXT_VIEWER_WINDOW* report = CreateWorldCheckReportWindow();
    // The view keeps 400 lines, so a longer report loses its earliest ones.
    for (const std::string& line : CheckWorld(holder->header).lines) report->AddText(line.c_str());
    return report;
}

GUI_WINDOW* MakeNewMapWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    WORLDHOLDER* holder = CurrentWorldHolder();
    if (holder == nullptr) return nullptr;
    return new NEW_MAP_WINDOW(desktop.Rect().w, desktop.Rect().h, *holder);
}

GUI_WINDOW* MakeMinimapWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    // Without a loaded map size there is nothing to show, and the maker gives no window.
    if (MAP_LAYERS.width == 0 || MAP_LAYERS.height == 0) return nullptr;
    return new EDITOR_MINIMAP_WINDOW(desktop);
}
