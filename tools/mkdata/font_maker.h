// The data set's three system fonts, built from our own pixel designs in
// code page 437 and ready to be stored (SAVEOBJECT) or added to an archive.
#pragma once

#include "engine/gfx/font.h"

/// "font09": 9 pixels high, glyphs at most 6 wide; small labels.
FONT* MakeFont09();
/// "font11": 11 pixels high, proportional, advance at most 8; desktop and
/// text views.
FONT* MakeFont11();
/// "font14": 14 pixels high, bold; titles and captions.
FONT* MakeFont14();
