// Small screen and buffer utilities of the game: the palette loader of the
// start menu and a change-detection hash.
#pragma once

#include <cstddef>
#include <cstdint>

/// Loads "gfx\palette\pal%1.1d.bbm" and writes its 256 colours to the DAC
/// (no retrace wait). A missing file throws from the picture reader.
void LoadPalette(uint8_t n);

/// A 32-bit hash of a byte block that changes with nearly every change of
/// its bytes (the building window redraws only then); 0x87654321 for none.
uint32_t HashBytes(const uint8_t* data, size_t length);
