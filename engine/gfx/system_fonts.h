// The three system fonts of the engine archive: 0 "font11", 1 "font14",
// 2 "font09". Every desktop that draws text holds them for its lifetime.
#pragma once

#include "engine/gfx/font.h"

constexpr int kSystemFontCount = 3;

/// The system fonts as last fetched (null until then).
extern FONT* SYSTEM_FONTS[kSystemFontCount];

/// Fetches the three fonts from the engine archive (one reference each),
/// keeps them in SYSTEM_FONTS and copies them to `out`.
void GetSystemFonts(FONT* out[kSystemFontCount]);

/// Releases the three fonts to the engine archive and clears SYSTEM_FONTS.
void ReleaseSystemFonts(FONT* fonts[kSystemFontCount]);
