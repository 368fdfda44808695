// Calls from the world up to the user interface, through a table of function
// pointers that the game fills at start-up. The defaults do nothing, so the
// world runs headless (tests, the data-set tool).
#pragma once

#include <cstdint>

// What the terrain rules read of the road builder of the desktop in charge.
struct ROAD_BUILDER_STATE {
    uint8_t mode = 1;               // 1, 2 or 3 (3: a route over water)
    uint16_t step_count = 0;
    uint8_t last_direction = 255;   // 255: no step yet
};

struct WORLD_UI_HOOKS {
    /** Marks the screen area around a node dirty in every map view. */
    void (*refresh_node)(int16_t x, int16_t y);
    /** Marks every map view wholly dirty. */
    void (*redraw_all)();
    /** State of the current desktop's road builder. */
    ROAD_BUILDER_STATE (*road_builder)();
    /** Player of the desktop that handles the present event. */
    uint8_t (*current_player)();
    /** Once per world step: counts towards the next automatic save and
     *  writes it when its interval has passed. */
    void (*autosave_tick)();
    /** Opens a window of the given kind for a player's desktop (27: the end
     *  of the game, with `argument` 1 for a win). */
    void (*open_window)(uint16_t kind, uint8_t player, uint16_t argument);
    /** A flag goes away: the road builder that started its road there
     *  gives the road up. */
    void (*on_flag_removed)(uint16_t flag);
    /** The windows that show a building (or flag) are closed. */
    void (*close_windows_of_object)(uint16_t object);
    /** Plays sound effect n (1-70) when effects are on. */
    void (*play_sound_effect)(uint16_t effect);
};

extern WORLD_UI_HOOKS WORLD_UI;

/** Puts the harmless defaults back into WORLD_UI. */
void ResetWorldUiHooks();
