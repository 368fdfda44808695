// The editor's minimap colours: grown trees in their species' colour,
// everything else in the terrain's colour; no territory, roads or fog.
#pragma once

#include <cstdint>

/// Species the tree colour table holds; a world file may carry species up
/// to 15, which have no colour of their own.
constexpr int kMinimapTreeSpecies = 9;

/// The colour of a grown tree of `species` in `climate` (0 to 2), or 0 when
/// the terrain's colour shows instead (species 3 to 5, species beyond the
/// table).
uint8_t EditorMinimapTreeColour(int species, int climate);

/// The colour of a terrain record's minimap byte: 0 takes the texel of its
/// texture, 255 the flat colour 61, any other value is the colour.
uint8_t EditorMinimapTerrainColour(uint8_t minimap_byte, uint8_t texel);

/// The editor's minimap window: the map's size plus the frame (16 x 35),
/// with no minimum size.
constexpr int16_t kEditorMinimapFrameWidth = 16;
constexpr int16_t kEditorMinimapFrameHeight = 35;

/// The node under picture pixel (px, py) of a picture of the given size.
void EditorMinimapNodeAt(int px, int py, int picture_width, int picture_height, int map_width, int map_height,
                         int16_t* x, int16_t* y);
