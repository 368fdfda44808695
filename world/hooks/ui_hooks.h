// Calls from the world up to the user interface, through a table of function
// pointers that the game fills at start-up. The defaults do nothing, so the
// world runs headless (tests, the data-set tool).
#pragma once

#include <cstdint>

namespace engine {
class FILE;
}

// What the terrain rules read of the road builder of the desktop in charge.
struct ROAD_BUILDER_STATE {
    uint8_t mode = 1;               // 1, 2 or 3 (3: a route over water)
    uint16_t step_count = 0;
    uint8_t last_direction = 255;   // 255: no step yet
};

// What a main map view shows of the wrapping world, in world pixels.
struct VIEW_AREA {
    int32_t x = 0;               // origin
    int32_t y = 0;
    int32_t width = 0;           // size
    int32_t height = 0;
    int32_t world_width = 0;     // pixel size of the whole world, where it wraps
    int32_t world_height = 0;
};

struct WORLD_UI_HOOKS {
    /** Marks the screen area around a node dirty in every map view. */
    void (*refresh_node)(int16_t x, int16_t y);
    /** The same with a margin of two nodes (a height changed). */
    void (*refresh_area)(int16_t x, int16_t y);
    /** Redraws the nodes within `radius` rings of a node in every map view
     *  (land that was just revealed). */
    void (*redraw_node)(int16_t x, int16_t y, uint8_t radius);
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
    /** A mission text window is open and not yet confirmed. */
    bool (*mission_text_open)();
    /** Pauses the game and opens the mission text window with two text ids
     *  (-1 none) and the final word. */
    void (*show_mission_text)(int16_t first_text, int16_t second_text, uint16_t final);
    /** The area that the main map view of game desktop 0 or 1 shows; false
     *  when there is no such desktop or view. */
    bool (*visible_area)(uint8_t desktop, VIEW_AREA* area);
    /** World pixel position at which the node is drawn. */
    void (*node_to_screen)(int16_t x, int16_t y, int32_t* sx, int32_t* sy);
    /** Plays sound effect n (1-70) when effects are on. */
    void (*play_sound_effect)(uint16_t effect);
    /** A text that a release build drops without showing it. */
    void (*discard_message)(const char* text);
    /** Every desktop's road builder gives up the road it was laying. */
    void (*cancel_road_building)();
    /** A save or load begins (the desktops stop drawing and taking input). */
    void (*save_load_begin)();
    /** The save or load has ended, done or refused. */
    void (*save_load_end)();
    /** Writes the window records of every desktop (the "DESKT" stream). */
    void (*write_desktops)(engine::FILE& stream);
    /** Reads what write_desktops wrote, then resets the views; a stream
     *  that lacks a desktop's records throws the file error. */
    void (*read_desktops)(engine::FILE& stream);
    /** After a load during play: the sprite lists, views, palette,
     *  textures, minimaps and music of the loaded control block. */
    void (*reload_after_load)();
};

extern WORLD_UI_HOOKS WORLD_UI;

/** Puts the harmless defaults back into WORLD_UI. */
void ResetWorldUiHooks();
