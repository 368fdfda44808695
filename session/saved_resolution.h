// The screen resolution the player chose last time, kept by the start menu
// in "SAVE\RES.DAT", and the limit that the game heap sets on it.
#pragma once

#include <cstdint>

/// The file of the saved resolution: one digit '0'-'3'.
inline constexpr const char* SAVED_RESOLUTION_FILE = "SAVE\\RES.DAT";

/// The highest resolution index a heap of that size can drive: 0 up to
/// 6,000,000 bytes, 1 up to 6,500,000, 2 above. Index 3 is never allowed.
uint16_t MaxResolutionIndexForHeap(uint32_t heap_bytes);
/// MaxResolutionIndexForHeap of the global heap.
uint16_t MaxResolutionIndex();

/// When the file exists and holds a byte: SCREEN_RESOLUTION = byte - '0',
/// cut to MaxResolutionIndex (a byte below '0' wraps round and is cut too).
/// No file, or an empty one, leaves SCREEN_RESOLUTION as it is.
void ReadSavedResolution();
