// Harmless defaults of the world's calls to the user interface.
#include "world/hooks/ui_hooks.h"

#include "world/figures/screen_positions.h"

namespace {

void NoRefresh(int16_t, int16_t) {}
void NoRedraw() {}
void NoNodeRedraw(int16_t, int16_t, uint8_t) {}
ROAD_BUILDER_STATE NoRoadBuilder() { return ROAD_BUILDER_STATE{}; }
uint8_t FirstPlayer() { return 0; }
void NoAutosave() {}
void NoWindow(uint16_t, uint8_t, uint16_t) {}
void NoObjectCall(uint16_t) {}
bool NoMissionText() { return false; }
void ShowNoMissionText(int16_t, int16_t, uint16_t) {}
// The area is left unwritten, so a caller must look at the result before it reads it.
bool NoVisibleArea(uint8_t, VIEW_AREA*) { return false; }
void NoSound(uint16_t) {}
void DropMessage(const char*) {}
void NoCall() {}
void NoDesktopsToWrite(engine::FILE&) {}
void NoDesktopsToRead(engine::FILE&) {}

// An entry left out here would be a null pointer, so a new hook needs a default too.
constexpr WORLD_UI_HOOKS DEFAULT_UI_HOOKS = {
    .refresh_node = NoRefresh,
    .refresh_area = NoRefresh,
    .redraw_node = NoNodeRedraw,
    .redraw_all = NoRedraw,
    .road_builder = NoRoadBuilder,
    .current_player = FirstPlayer,
    .autosave_tick = NoAutosave,
    .open_window = NoWindow,
    .on_flag_removed = NoObjectCall,
    .close_windows_of_object = NoObjectCall,
    .mission_text_open = NoMissionText,
    .show_mission_text = ShowNoMissionText,
    .visible_area = NoVisibleArea,
    .node_to_screen = NodeScreenPosition,  // without a painter: the unscrolled world
    .play_sound_effect = NoSound,
    .discard_message = DropMessage,
    .cancel_road_building = NoCall,
    .save_load_begin = NoCall,
    .save_load_end = NoCall,
    .write_desktops = NoDesktopsToWrite,
    .read_desktops = NoDesktopsToRead,
    .reload_after_load = NoCall,
};

}  // namespace

WORLD_UI_HOOKS WORLD_UI = DEFAULT_UI_HOOKS;

void ResetWorldUiHooks()
{
    WORLD_UI = DEFAULT_UI_HOOKS;
}
