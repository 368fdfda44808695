// The landscape lists "DATA\MAP_n_Z.LST" of climates 0-2, each in its
// climate's look, their memory-saving "Y" copies, and climate 3's lists,
// copies of the steppe's until it has art of its own.
#pragma once

#include <string>

#include "tools/mkdata/art/sprite_set.h"

/// The list's DOS name for a climate and "Z" or "Y".
std::string LandscapeListName(int climate, const char* suffix);

/// Every picture of a climate's landscape list (0-2).
SPRITE_SET MakeLandscapeSet(int climate);

/// Writes the lists of every climate into the current game tree.
void MakeLandscapeLists();
