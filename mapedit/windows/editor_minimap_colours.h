// The editor's minimap colours: grown trees in their species' colour,
// everything else in the terrain's colour; no territory, roads or fog;
// and the size of the window around the picture.
#pragma once

#include <cstdint>

/// Species the tree colour table holds; a world file may carry species up
/// to 15, which have no colour of their own.
constexpr int kMinimapTreeSpecies = 9;

/// The colour of a grown tree of `species` in `climate` (0 to 2), or 0 when
/// the terrain's colour shows instead (species 3 to 5, species beyond the
/// table).
uint8_t EditorMinimapTreeColour(int species, int climate);

/// The editor's minimap window: the map's size plus the frame (16 x 35),
/// with no minimum size.
constexpr int16_t kEditorMinimapFrameWidth = 16;
constexpr int16_t kEditorMinimapFrameHeight = 35;
