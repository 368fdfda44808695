// What the editor's desktop does for a key or a command, as data: the key
// table and the command table map to one step each, which the desktop
// carries out. Tool modes are those of TOOL_SETTINGS.
#pragma once

#include <cstdint>

enum class EDITOR_DO : uint8_t {
    nothing,         ///< taken, nothing happens
    pass_on,         ///< to the base desktop's handler
    brush_size,      ///< brush size `value`
    brush_smaller,   ///< brush size - 1, not below 0
    brush_larger,    ///< brush size + 1, at most 3
    zoom,            ///< the main view's zoom between 0 and 1
    toggle_minimap,  ///< open, restore or close the minimap
    open_minimap,    ///< open the minimap unless one is open
    build_markers,   ///< the main view's build-quality markers on or off
    save_window,     ///< close the open window, show the save window
    load_window,     ///< close the save window, show the open window
    tool_mode,       ///< tool mode `value`, then show `kind` unless it is -1
    show_kind,       ///< show the window of `kind`
    toggle_option,   ///< flip the view option bits `value`
    scroll,          ///< scroll the main view by (dx, dy) pixels
    centre_view,     ///< the main view centres a node (the command's argument)
};

struct EDITOR_STEP {
    EDITOR_DO action = EDITOR_DO::pass_on;
    int16_t value = 0;
    int16_t kind = -1;
    int16_t dx = 0;
    int16_t dy = 0;

    friend bool operator==(const EDITOR_STEP&, const EDITOR_STEP&) = default;
};

/// The step of a pressed key's scan code, with or without Alt held.
EDITOR_STEP EditorKeyStep(uint8_t code, bool alt);
/// The step of a command sent to the desktop window.
EDITOR_STEP EditorCommandStep(uint16_t command);

/// Commands of the editor's desktop window and its buttons.
namespace editor_command {
inline constexpr uint16_t centre_on_node = 10000;
inline constexpr uint16_t build_markers = 10800;
inline constexpr uint16_t minimap = 10801;
inline constexpr uint16_t trees = 10804;
inline constexpr uint16_t resources = 10805;
inline constexpr uint16_t terrain = 10806;
inline constexpr uint16_t heights = 10807;
inline constexpr uint16_t headquarters = 10808;
inline constexpr uint16_t rocks = 12822;
inline constexpr uint16_t new_map = 12823;
inline constexpr uint16_t animals = 12824;
inline constexpr uint16_t map_information = 12832;
inline constexpr uint16_t picture_export = 12836;
inline constexpr uint16_t open_world = 12837;
inline constexpr uint16_t check_world = 12838;
inline constexpr uint16_t check_world_again = 12840;
inline constexpr uint16_t quit = 12841;
}  // namespace editor_command
