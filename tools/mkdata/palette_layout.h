// The one colour layout of every palette in the data set: the interface
// colours at fixed indices, the player ramps, the two colour-cycling ranges,
// and the art ramps that fill every other index. Climate palettes differ
// only in the colours of the art ramps.
#pragma once

#include <cstdint>

#include "engine/gfx/palette.h"

namespace palette_layout {

constexpr uint8_t black_key = 0;          ///< black; the key colour of sprites
constexpr uint8_t light_text = 1;         ///< light text and light bevel edge
constexpr uint8_t dark_bevel = 2;
constexpr uint8_t pressed_text = 3;
constexpr uint8_t bar_amber = 5;          ///< values of 15-49 %
constexpr uint8_t text_view_text = 11;
constexpr uint8_t message_time_line = 19;
constexpr uint8_t closing_text_back = 25;
constexpr uint8_t message_panel_text = 26;  ///< text of the message and chart panels, on the window face
constexpr uint8_t minimap_fill = 32;
constexpr uint8_t minimap_road = 37;
constexpr uint8_t editor_tree_kind_2 = 40;
constexpr uint8_t editor_tree_kind_0 = 41;
constexpr uint8_t editor_tree_kind_1 = 42;
constexpr uint8_t bar_green = 45;         ///< values of 50 % and more
constexpr uint8_t minimap_lava = 57;      ///< unshaded textures 17 and 21-23
constexpr uint8_t minimap_water = 61;     ///< texture minimap byte 255
constexpr uint8_t style4_text_pressed = 96;
constexpr uint8_t style4_text = 98;
constexpr uint8_t player_first = 128;     ///< player p: 128 + 4p, light to dark
constexpr uint8_t player_last = 159;
constexpr int player_count = 8;
constexpr int player_shades = 4;
constexpr uint8_t bar_red = 137;          ///< values below 15 %; player 2's second shade
constexpr uint8_t unseen_black = 160;     ///< land not yet seen
constexpr uint8_t style7_face = 228;
constexpr uint8_t style7_face_highlighted = 230;
constexpr uint8_t style7_frame = 232;
constexpr uint8_t minimap_mountain_meadow = 236;  ///< texture 16
constexpr uint8_t water_cycle_first = 240;  ///< cycler A, 8 blues
constexpr uint8_t water_cycle_last = 247;
constexpr uint8_t fire_cycle_first = 248;   ///< cycler B, fire and lava
constexpr uint8_t fire_cycle_last = 251;
constexpr uint8_t under_bevel = 252;
constexpr uint8_t white = 255;

/// A colour shown by the interface at a fixed index, the same in every palette.
struct FIXED_COLOUR {
    uint8_t index;
    RGB_COLOUR colour;
};

/// Every fixed index outside the player ramps and the cycled ranges.
extern const FIXED_COLOUR FIXED_COLOURS[];
extern const int FIXED_COLOURS_COUNT;
/// The player ramps: colour of player p, shade s at [p * 4 + s].
extern const RGB_COLOUR PLAYER_COLOURS[player_count * player_shades];
extern const RGB_COLOUR WATER_CYCLE_COLOURS[water_cycle_last - water_cycle_first + 1];
extern const RGB_COLOUR FIRE_CYCLE_COLOURS[fire_cycle_last - fire_cycle_first + 1];

/// True for the indices that cycle (240-251).
constexpr bool IsCycled(int index) { return index >= water_cycle_first && index <= fire_cycle_last; }
/// True for the player ramps (128-159).
constexpr bool IsPlayerColour(int index) { return index >= player_first && index <= player_last; }

}  // namespace palette_layout

/// The art ramps. The first group keeps its colours in every climate (what
/// sprites are drawn in); the second is the ground, coloured per climate.
/// The ground ramps keep 8 steps each so that the sprites have ramps enough
/// for skin, thatch, walls, roofs, beams and clothes.
enum class ART_RAMP : uint8_t {
    grey,     ///< neutral grey
    wood,     ///< timber and skin
    foliage,  ///< leaves of trees and bushes
    stone,    ///< masonry and boulders
    gold,     ///< yellow: grain, gold, flowers
    roof,     ///< red tiles and cloth
    blue,     ///< blue cloth and still water
    skin,
    straw,         ///< thatch, baskets, sheaves
    plaster,       ///< light walls
    slate,         ///< blue-grey roofs and iron
    timber,        ///< dark beams and trim
    cloth_green,
    cloth_violet,
    grass,    ///< ground from here on
    lush,
    steppe,
    rock,
    sand,
    snow,
    swamp,
    earth,
};
constexpr int ART_RAMP_COUNT = 22;

/// The palette indices of one ramp, darkest first.
struct ART_RAMP_INDICES {
    const uint8_t* indices;
    int steps;
};

/// Every ramp's indices, in the order of ART_RAMP.
extern const ART_RAMP_INDICES ART_RAMP_PLACES[ART_RAMP_COUNT];

/// Where a ramp lies in the palette (8 to 16 steps, not always contiguous:
/// fixed colours sit between its steps).
ART_RAMP_INDICES ArtRampIndices(ART_RAMP ramp);
/// The palette index of a ramp's step, 0 = darkest; steps beyond the ramp
/// are held to its ends.
uint8_t ArtRampColour(ART_RAMP ramp, int step);
/// The palette index at a brightness of `level` out of 256 along the ramp.
uint8_t ArtRampShade(ART_RAMP ramp, int level);
