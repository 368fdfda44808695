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

/// The brightness factor of a level in 1/256: 256 + 4 (L - 64), at least 0.
int ShadingFactor(int level);

/// The 256 tables for a 256-colour palette. Level 64 is the identity; every
/// other level up to 129 maps each colour, scaled by its factor, to the
/// nearest colour that is neither black, a player colour nor cycled.
std::vector<uint8_t> MakeShadingTables(const PALETTE& palette);
