// The terrain's shading tables: for each brightness level 0-255 a colour
// remap of the climate palette, as the shading file "gou5.dat"-"gou8.dat"
// stores them (level L at L x 256, no header).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class PALETTE;

constexpr size_t SHADING_TABLES_BYTES = 65536;
/// The level that shows every colour unchanged.
constexpr int SHADING_NEUTRAL_LEVEL = 64;
/// The last level computed; the levels above it repeat it.
constexpr int SHADING_TOP_LEVEL = 129;

/// The brightness factor of a level in 1/256: 256 + 9 (L - 64) / 4, so that
/// the darkest level (a steep slope away from the light, and any slope in
/// the fog, which draws a quarter of the level) keeps 112/256 of the colour
/// and land that was seen never turns black.
int ShadingFactor(int level);

/// The 256 tables for a 256-colour palette. Level 64 is the identity; every
/// other level up to 129 maps each colour, scaled by its factor, to the
/// nearest colour that is neither black, a player colour nor cycled (those
/// count as black in the search, which the factor's floor keeps away from).
std::vector<uint8_t> MakeShadingTables(const PALETTE& palette);
