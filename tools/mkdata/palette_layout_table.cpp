// The colours at the fixed indices, the player ramps, the cycled ranges and
// where each art ramp lies. Every component is a multiple of 4, so the
// colours are exact on the 6-bit DAC.
#include "tools/mkdata/palette_layout.h"

namespace palette_layout {

// Shares out the 256 palette indices among 26 fixed colours, 32 player shades, 12 cycled colours
// and 186 art ramp steps, so that each index is used exactly once. The first three groups come
// with their colours; the ramps list indices only, darkest first, and are reached through
// ART_RAMP_PLACES. An index given to a new fixed colour must be taken out of its ramp, or art
// drawn in that ramp would show the interface colour.
const FIXED_COLOUR FIXED_COLOURS[] = {
    {black_key, {0, 0, 0}},
    {light_text, {236, 224, 192}},
    {dark_bevel, {72, 56, 40}},
    {pressed_text, {252, 236, 140}},
    {bar_amber, {232, 160, 32}},
    {text_view_text, {232, 220, 184}},
    {message_time_line, {204, 168, 88}},
    {closing_text_back, {44, 32, 24}},
    {message_panel_text, {236, 224, 192}},
    {minimap_fill, {24, 20, 16}},
    {minimap_road, {216, 188, 132}},
    {editor_tree_kind_2, {24, 84, 32}},
    {editor_tree_kind_0, {40, 116, 40}},
    {editor_tree_kind_1, {76, 144, 52}},
    {bar_green, {64, 188, 64}},
    {minimap_lava, {232, 84, 20}},
    {minimap_water, {40, 84, 172}},
    {style4_text_pressed, {252, 220, 120}},
    {style4_text, {236, 236, 220}},
    {unseen_black, {0, 0, 0}},
    {style7_face, {140, 112, 80}},
    {style7_face_highlighted, {180, 148, 104}},
    {style7_frame, {60, 44, 28}},
    {minimap_mountain_meadow, {112, 148, 72}},
    {under_bevel, {100, 80, 56}},
    {white, {252, 252, 252}},
};
// The header declares the array without a size, so the count can only be worked out here, where
// the whole list is known.
const int FIXED_COLOURS_COUNT = int(sizeof(FIXED_COLOURS) / sizeof(FIXED_COLOURS[0]));

// Blue, yellow, red, green, white, orange, violet, cyan; light to dark.
const RGB_COLOUR PLAYER_COLOURS[player_count * player_shades] = {
    {80, 132, 252},  {40, 88, 224},  {24, 52, 168},  {12, 28, 108},
    {252, 236, 64},  {228, 196, 24}, {180, 144, 8},  {120, 92, 4},
    {244, 64, 44},   {204, 28, 20},  {148, 16, 12},  {92, 8, 8},
    {100, 220, 72},  {48, 180, 40},  {24, 128, 24},  {12, 80, 12},
    {252, 252, 252}, {204, 204, 208}, {148, 148, 156}, {92, 92, 100},
    {252, 164, 48},  {232, 120, 16}, {180, 80, 8},   {116, 48, 4},
    {204, 104, 244}, {156, 56, 212}, {108, 32, 160}, {64, 16, 100},
    {84, 236, 236},  {32, 196, 204}, {16, 144, 156}, {8, 88, 100},
};

// A swell of light and dark blues: as the range rotates, the bands of a
// water texture drawn across these indices roll on.
const RGB_COLOUR WATER_CYCLE_COLOURS[water_cycle_last - water_cycle_first + 1] = {
    {28, 68, 148}, {32, 80, 164}, {40, 96, 180}, {56, 116, 196},
    {76, 140, 212}, {56, 120, 200}, {40, 100, 184}, {32, 84, 168},
};

// The fourth colour already climbs back from the darkest, the third, so the wrap from index 251 to
// 248 is no jump from darkest to lightest.
const RGB_COLOUR FIRE_CYCLE_COLOURS[fire_cycle_last - fire_cycle_first + 1] = {
    {252, 224, 72}, {252, 152, 28}, {216, 72, 12}, {244, 112, 20},
};

}  // namespace palette_layout

namespace {

// The gaps at 5 and 11 belong to bar_amber and text_view_text. Code must step through the list
// rather than add to the first index.
const uint8_t GREY_INDICES[] = {4, 6, 7, 8, 9, 10, 12, 13, 14, 15};
const uint8_t WOOD_INDICES[] = {16, 17, 18, 20, 21, 22, 23, 24, 27, 28};
// Steps around minimap_fill at 32, minimap_road at 37 and the three editor tree colours at 40 to
// 42.
const uint8_t FOLIAGE_INDICES[] = {29, 30, 31, 33, 34, 35, 36, 38, 39, 43};
const uint8_t STONE_INDICES[] = {44, 46, 47, 48, 49, 50, 51, 52, 53, 54};
const uint8_t GOLD_INDICES[] = {55, 56, 58, 59, 60, 62, 63, 64};
const uint8_t ROOF_INDICES[] = {65, 66, 67, 68, 69, 70, 71, 72, 73, 74};
const uint8_t BLUE_INDICES[] = {75, 76, 77, 78, 79, 80, 81, 82};
const uint8_t SKIN_INDICES[] = {83, 84, 85, 86, 87, 88, 89, 90};
// Leaves out 96 and 98, the two style4 text colours.
const uint8_t STRAW_INDICES[] = {91, 92, 93, 94, 95, 97, 99, 100};
const uint8_t PLASTER_INDICES[] = {101, 102, 103, 104, 105, 106, 107, 108};
const uint8_t SLATE_INDICES[] = {109, 110, 111, 112, 113, 114, 115, 116};
const uint8_t TIMBER_INDICES[] = {117, 118, 119, 120, 121, 122, 123, 124};
// Jumps from 127 to 161, over the player ramps at 128 to 159 and unseen_black at 160.
const uint8_t CLOTH_GREEN_INDICES[] = {125, 126, 127, 161, 162, 163, 164, 165};
const uint8_t CLOTH_VIOLET_INDICES[] = {166, 167, 168, 169, 170, 171, 172, 173};
const uint8_t GRASS_INDICES[] = {174, 175, 176, 177, 178, 179, 180, 181};
const uint8_t LUSH_INDICES[] = {182, 183, 184, 185, 186, 187, 188, 189};
const uint8_t STEPPE_INDICES[] = {190, 191, 192, 193, 194, 195, 196, 197};
const uint8_t ROCK_INDICES[] = {198, 199, 200, 201, 202, 203, 204, 205};
const uint8_t SAND_INDICES[] = {206, 207, 208, 209, 210, 211, 212, 213};
const uint8_t SNOW_INDICES[] = {214, 215, 216, 217, 218, 219, 220, 221};
const uint8_t SWAMP_INDICES[] = {222, 223, 224, 225, 226, 227, 229, 231};
// The last two steps lie beyond the cycled range 240 to 251 and under_bevel at 252; inside that
// range the ground would change colour as it rotates.
const uint8_t EARTH_INDICES[] = {233, 234, 235, 237, 238, 239, 253, 254};

// Taking the array by reference lets the compiler supply the step count, 10 for grey and 8 for
// gold, so it cannot drift from the list. The pointer stays valid because the arrays are static.
template <size_t N>
constexpr ART_RAMP_INDICES Ramp(const uint8_t (&indices)[N])
{
    return {indices, int(N)};
}

}  // namespace

// ArtRampIndices uses the enum value as the index, so the order must be that of ART_RAMP. A
// missing row would still compile and leave the last ramp with a null pointer and 0 steps. As an
// example, ArtRampShade for grey at level 128 takes step 128 * 10 / 256 = 5, which is palette
// index 10.
const ART_RAMP_INDICES ART_RAMP_PLACES[ART_RAMP_COUNT] = {
    Ramp(GREY_INDICES),    Ramp(WOOD_INDICES),   Ramp(FOLIAGE_INDICES),     Ramp(STONE_INDICES),
    Ramp(GOLD_INDICES),    Ramp(ROOF_INDICES),   Ramp(BLUE_INDICES),        Ramp(SKIN_INDICES),
    Ramp(STRAW_INDICES),   Ramp(PLASTER_INDICES), Ramp(SLATE_INDICES),      Ramp(TIMBER_INDICES),
    Ramp(CLOTH_GREEN_INDICES), Ramp(CLOTH_VIOLET_INDICES), Ramp(GRASS_INDICES), Ramp(LUSH_INDICES),
    Ramp(STEPPE_INDICES),  Ramp(ROCK_INDICES),   Ramp(SAND_INDICES),        Ramp(SNOW_INDICES),
    Ramp(SWAMP_INDICES),   Ramp(EARTH_INDICES),
};
