// Where the landscape painter finds each texture in the 256 x 256 texture
// page: the 32 x 32 squares of the shaded ground, the areas in cycled
// colours, the void texel, and the road and border strips.
#pragma once

#include <cstdint>

#include "tools/mkdata/terrain_look.h"

namespace texture_layout {

constexpr int page_side = 256;
constexpr int square_side = 32;

/// Unshaded water of texture records 12, 13 and 20 (water-cycle colours).
constexpr int water_left = 192, water_top = 48, water_right = 255, water_bottom = 103;
/// Unshaded lava of texture record 17 (fire-cycle colours).
constexpr int lava_left = 192, lava_top = 104, lava_right = 255, lava_bottom = 159;
/// Record 18, the void: one flat colour over 2 x 2 texels.
constexpr int void_left = 0, void_top = 254, void_side = 2;

/// Road strips run along the rows of columns 192-239, their knots (the
/// round piece on a node) in columns 240-254; 16 rows per road kind, kind k
/// from row (k - 1) x 16. Colour 0 is transparent.
constexpr int road_left = 192, road_right = 239;
constexpr int knot_left = 240, knot_right = 254;
constexpr int road_rows = 16;
constexpr int knot_rows = 15;
constexpr int road_kind_count = 3;
constexpr int road_water_kind = 3;     ///< drawn unshaded, over water
constexpr int road_mountain_kind = 11; ///< any road on mountain ground
constexpr int RoadTop(int kind) { return (kind - 1) * road_rows; }

/// Border strips: kind k in rows 176 + 16k to 191 + 16k of columns
/// 192-255. The strip's first row lies on the edge between two grounds,
/// its last row reaches toward the middle of the triangle.
constexpr int border_left = 192, border_right = 255, border_top = 176;
constexpr int border_rows = 16;
constexpr int border_kind_count = 5;
constexpr int BorderTop(int kind) { return border_top + kind * border_rows; }
/// Border kind 4 is drawn without shading.
constexpr int border_unshaded_kind = 4;

}  // namespace texture_layout

/// A texture of the page and the look it is painted in; x and y are the
/// top-left texel of its box.
struct TEXTURE_PLACE {
    uint8_t record;  ///< index into the painter's texture records
    uint8_t x;
    uint8_t y;
    TERRAIN_LOOK look;
};

/// The shaded ground squares (32 x 32), with the minimap texel at
/// (x + 16, y).
extern const TEXTURE_PLACE TEXTURE_SQUARES[];
extern const int TEXTURE_SQUARES_COUNT;
/// The three unshaded lava variants (records 21-23), boxes of 32 x 32.
extern const TEXTURE_PLACE LAVA_VARIANTS[];
extern const int LAVA_VARIANTS_COUNT;
/// The look of border kinds 0-4 per climate: a climate's terrain types
/// name the kind of the strip they draw into their neighbours.
extern const TERRAIN_LOOK BORDER_LOOKS[4][texture_layout::border_kind_count];
