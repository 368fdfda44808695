// The palette indices that the interface art is drawn in. The GUI and the
// engine pictures are shown under every climate palette, so they keep to
// colours that are the same in all of them: the fixed interface colours
// (bevel and text colours, the style-7 colours, black), the player colour
// ramps (4 shades each, light to dark), which double as fixed colours, and
// the art ramps that do not change with the climate.
#pragma once

#include <cstdint>

#include "tools/mkdata/palette_layout.h"

namespace art_colour {

constexpr uint8_t key = palette_layout::black_key;        ///< transparent in sprites; black in CLIPs
constexpr uint8_t light = palette_layout::light_text;     ///< light text and light bevel edge
constexpr uint8_t dark = palette_layout::dark_bevel;      ///< dark bevel edge
constexpr uint8_t pressed_text = palette_layout::pressed_text;
constexpr uint8_t black = palette_layout::unseen_black;   ///< opaque black
constexpr uint8_t white = palette_layout::white;
constexpr uint8_t face = palette_layout::style7_face;
constexpr uint8_t face_highlighted = palette_layout::style7_face_highlighted;
constexpr uint8_t frame = palette_layout::style7_frame;
constexpr uint8_t under_bevel = palette_layout::under_bevel;  ///< background under bevels

/// Shade 0 (light) to 3 (dark) of a player ramp: p0 blue, p1 yellow, p2
/// red, p3 green, p4 white, p5 orange, p6 violet, p7 cyan.
constexpr uint8_t PlayerShade(int player, int shade)
{
    return uint8_t(palette_layout::player_first + palette_layout::player_shades * player + shade);
}
constexpr uint8_t Blue(int shade) { return PlayerShade(0, shade); }
constexpr uint8_t Yellow(int shade) { return PlayerShade(1, shade); }
constexpr uint8_t Red(int shade) { return PlayerShade(2, shade); }
constexpr uint8_t Green(int shade) { return PlayerShade(3, shade); }
constexpr uint8_t Grey(int shade) { return PlayerShade(4, shade); }
constexpr uint8_t Orange(int shade) { return PlayerShade(5, shade); }
constexpr uint8_t Violet(int shade) { return PlayerShade(6, shade); }
constexpr uint8_t Cyan(int shade) { return PlayerShade(7, shade); }

/// The colour of brightness `level` (0 darkest to 255 lightest) of the
/// climate-independent art ramps.
inline uint8_t Stone(int level) { return ArtRampShade(ART_RAMP::stone, level); }
inline uint8_t Gold(int level) { return ArtRampShade(ART_RAMP::gold, level); }
inline uint8_t Wood(int level) { return ArtRampShade(ART_RAMP::wood, level); }
inline uint8_t Slate(int level) { return ArtRampShade(ART_RAMP::grey, level); }
inline uint8_t Cloth(int level) { return ArtRampShade(ART_RAMP::blue, level); }
inline uint8_t Leaf(int level) { return ArtRampShade(ART_RAMP::foliage, level); }

}  // namespace art_colour
