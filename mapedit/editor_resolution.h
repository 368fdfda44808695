// The screen mode the editor opens in, from `EDIT_SCREEN` of "SETUP.INI".
#pragma once

#include <cstdint>

/// 0 without the settings file. With it, the first character of the value
/// minus '0' as an unsigned 16-bit number, lowered to `max_index`: an empty
/// value (no key) thus gives the highest index allowed.
uint16_t EditorResolutionIndex(bool settings_file, const char* value, uint16_t max_index);

/// Reads the settings file of the current directory and clamps by the
/// heap's size.
uint16_t ReadEditorResolution();
