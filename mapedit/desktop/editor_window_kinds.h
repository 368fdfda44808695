// The map editor's window kinds and its window factory's repertoire. The
// desktop cannot name the classes of the editor's windows (they sit in a
// library beside it), so the window library registers a maker per kind at
// start-up; a kind of the table without a maker is refused with the
// factory's error line and the editor runs on.
#pragma once

#include <cstdint>

#include "ui/desktop/window_registry.h"

/// The editor's desktop keeps records of kinds 0 to 59.
inline constexpr uint16_t EDITOR_WINDOW_KIND_COUNT = 60;

namespace editor_kind {
inline constexpr uint16_t map_information = 3;
inline constexpr uint16_t open_world = 4;
inline constexpr uint16_t save_world = 5;
inline constexpr uint16_t minimap = 6;
inline constexpr uint16_t quit = 31;
inline constexpr uint16_t terrain = 35;
inline constexpr uint16_t trees = 45;
inline constexpr uint16_t rocks = 46;
inline constexpr uint16_t resources = 47;
inline constexpr uint16_t players = 48;
inline constexpr uint16_t new_map = 49;
inline constexpr uint16_t animals = 50;
inline constexpr uint16_t picture_export = 51;
inline constexpr uint16_t world_check = 52;
}  // namespace editor_kind

/// True for the kinds the editor's factory makes a window of.
bool EditorKindHasWindow(uint16_t kind);
/// The title text of a kind's window (editor text table), or -1 for a kind
/// whose window has none of its own.
int32_t EditorWindowTitle(uint16_t kind);

/// Registers (or, with null, removes) the maker of an editor kind; kinds
/// the factory has no window for are ignored. The last registration wins.
void RegisterEditorWindowMaker(uint16_t kind, WINDOW_MAKER maker);
/// The maker of a kind, or null.
WINDOW_MAKER EditorWindowMakerOf(uint16_t kind);
/// Removes every maker (tests).
void ClearEditorWindowMakers();
