// What the world holder asks of the editor's screen when the world changes:
// the program fills these in, a test leaves them empty (nothing happens).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct WORLDHOLDER_HOOKS {
    /// The desktops' cursor records and every map view take the new
    /// landscape and map size.
    std::function<void()> reset_views;
    /// Every map view draws itself anew in full.
    std::function<void()> redraw_views;
    /// The minimaps take the new map.
    std::function<void()> refresh_minimaps;
    /// Wait pointer on and off around saving and loading.
    std::function<void()> save_load_begin;
    std::function<void()> save_load_end;
    /// The tool windows (trees, decorations, terrain, players) and the
    /// minimap show the loaded world: close them now, then recreate those
    /// that were open.
    std::function<void()> reopen_world_windows;
    /// Palette, textures, shading tables, sprite lists and remap tables of
    /// the climate, then reopen_world_windows.
    std::function<void(uint8_t climate)> reload_climate_graphics;
    /// A text of the editor's text table; empty when not set.
    std::function<std::string(int text_id)> text;
};
