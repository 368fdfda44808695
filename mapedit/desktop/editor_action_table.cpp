// The editor's keys by scan code. F7 to F10 with Alt switch what the view
// shows of a tool's objects instead of choosing the tool.
#include "mapedit/desktop/editor_actions.h"
#include "mapedit/desktop/editor_window_kinds.h"

namespace {

// Pixels per key press on either axis. The rows negate it for up and left.
constexpr int16_t kScrollStep = 96;

// View option bits of TOOL_SETTINGS.
constexpr int16_t kResourceIcons = 0x02;
// The rows for codes 65 and 67 share this bit, so Alt with either key flips the same option.
constexpr int16_t kObjectSprites = 0x04;
constexpr int16_t kAnimals = 0x08;

// Both steps are always filled in. A key that ignores Alt holds the same step twice, which is what
// Same builds.
struct KEY_ROW {
    uint8_t code;
    EDITOR_STEP plain;
    EDITOR_STEP with_alt;
};

// A kind of -1 means no window is shown, so steps that leave it out only act.
constexpr EDITOR_STEP Do(EDITOR_DO action, int16_t value = 0, int16_t kind = -1) { return {action, value, kind, 0, 0}; }
constexpr EDITOR_STEP Mode(int16_t mode, int16_t kind = -1) { return Do(EDITOR_DO::tool_mode, mode, kind); }
// The cast is needed because a step keeps its kind signed, to have room for -1.
constexpr EDITOR_STEP Show(uint16_t kind) { return Do(EDITOR_DO::show_kind, 0, int16_t(kind)); }
constexpr EDITOR_STEP Option(int16_t bits) { return Do(EDITOR_DO::toggle_option, bits); }
constexpr EDITOR_STEP Scroll(int16_t dx, int16_t dy) { return {EDITOR_DO::scroll, 0, -1, dx, dy}; }
constexpr KEY_ROW Same(uint8_t code, EDITOR_STEP step) { return {code, step, step}; }

// Codes must be unique, since the search stops at the first match. Code 16 without Alt is
// `nothing` rather than left out: the key is then taken, whereas a missing row would send it on to
// the base desktop.
constexpr KEY_ROW kKeys[] = {
    Same(2, Do(EDITOR_DO::brush_size, 0)),
    Same(79, Do(EDITOR_DO::brush_size, 0)),
    Same(3, Do(EDITOR_DO::brush_size, 1)),
    Same(80, Do(EDITOR_DO::brush_size, 1)),
    Same(4, Do(EDITOR_DO::brush_size, 2)),
    Same(81, Do(EDITOR_DO::brush_size, 2)),
    Same(5, Do(EDITOR_DO::brush_size, 3)),
    Same(75, Do(EDITOR_DO::brush_size, 3)),
    Same(74, Do(EDITOR_DO::brush_smaller)),
    Same(78, Do(EDITOR_DO::brush_larger)),
    {16, Do(EDITOR_DO::nothing), Show(editor_kind::quit)},
    Same(21, Do(EDITOR_DO::zoom)),
    Same(30, Do(EDITOR_DO::zoom)),
    Same(44, Do(EDITOR_DO::zoom)),
    Same(38, Do(EDITOR_DO::toggle_minimap)),
    Same(57, Do(EDITOR_DO::build_markers)),
    Same(60, Do(EDITOR_DO::save_window)),
    Same(61, Do(EDITOR_DO::load_window)),
    Same(62, Show(editor_kind::new_map)),
    Same(63, Mode(0)),
    Same(64, Mode(1, editor_kind::terrain)),
    {65, Mode(3, editor_kind::trees), Option(kObjectSprites)},
    {66, Mode(4, editor_kind::resources), Option(kResourceIcons)},
    {67, Mode(6, editor_kind::rocks), Option(kObjectSprites)},
    {68, Mode(7, editor_kind::animals), Option(kAnimals)},
    Same(87, Mode(5, editor_kind::players)),
    Same(88, Show(editor_kind::world_check)),
    Same(102, Scroll(0, -kScrollStep)),
    Same(104, Scroll(-kScrollStep, 0)),
    Same(105, Scroll(kScrollStep, 0)),
    Same(107, Scroll(0, kScrollStep)),
};

struct COMMAND_ROW {
    uint16_t command;
    EDITOR_STEP step;
};

// Several commands share their step with a key, but the minimap differs: its command only opens
// it, while key 38 also closes it. A step changed in one table has to be changed in the other by
// hand.
constexpr COMMAND_ROW kCommands[] = {
    {editor_command::centre_on_node, Do(EDITOR_DO::centre_view)},
    {editor_command::build_markers, Do(EDITOR_DO::build_markers)},
    {editor_command::minimap, Do(EDITOR_DO::open_minimap)},
    {editor_command::trees, Mode(3, editor_kind::trees)},
    {editor_command::resources, Mode(4, editor_kind::resources)},
    {editor_command::terrain, Mode(1, editor_kind::terrain)},
    {editor_command::heights, Mode(0)},
    {editor_command::headquarters, Mode(5, editor_kind::players)},
    {editor_command::rocks, Mode(6, editor_kind::rocks)},
    {editor_command::new_map, Show(editor_kind::new_map)},
    {editor_command::animals, Mode(7, editor_kind::animals)},
    {editor_command::map_information, Show(editor_kind::map_information)},
    {editor_command::picture_export, Show(editor_kind::picture_export)},
    {editor_command::open_world, Do(EDITOR_DO::load_window)},
    {editor_command::check_world, Show(editor_kind::world_check)},
    {editor_command::check_world_again, Show(editor_kind::world_check)},
    {editor_command::quit, Show(editor_kind::quit)},
};

}  // namespace

// For example, code 66 gives tool mode 4 with the resources window, and with Alt it gives
// toggle_option with value 0x02 and no window.
EDITOR_STEP EditorKeyStep(uint8_t code, bool alt)
{
    for (const KEY_ROW& row : kKeys)
        if (row.code == code) return alt ? row.with_alt : row.plain;
    // An empty step is pass_on by its member defaults, so an unlisted key reaches the base
    // desktop's handler.
    return {};
}

EDITOR_STEP EditorCommandStep(uint16_t command)
{
    for (const COMMAND_ROW& row : kCommands)
        if (row.command == command) return row.step;
    // Unlisted commands are passed on too, even those between listed numbers, such as 10802.
    return {};
}
