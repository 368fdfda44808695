// The texture page of a climate: every ground, road and border texture the
// landscape painter and the minimap read, in one 256 x 256 picture.
#pragma once

#include <cstdint>
#include <vector>

/// The 65,536 texels (row-major, 256 per row) of climate 0-3, painted with
/// the climate's own fixed seed; others throw ART_ERROR.
std::vector<uint8_t> MakeTexturePage(int climate);
