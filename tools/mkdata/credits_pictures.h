// The credits' pictures: portraits of the team, one beside each page of
// names, four times as large as a character's portrait, in a gold frame.
#pragma once

#include <string>

#include "tools/mkdata/pixel_art.h"

/// Picture `n` (0 .. 10) of the credits list.
PIXEL_ART DrawCreditsPicture(int n);

/// Writes the credits list into the game tree.
void WriteCreditsPictures(const std::string& game_root);
