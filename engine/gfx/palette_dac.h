// DAC_PALETTE: the engine's copy of the 256 colours last written to the
// VGA's DAC, from which the remap tables of the screen's colours are built.
#pragma once

#include "engine/gfx/palette.h"

/// The mirror of the DAC (256 colours, black until written); made on first
/// use and kept for the whole run.
PALETTE& DAC_PALETTE();
