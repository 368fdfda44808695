// The practice game that the start menu's "Practice game" loads: a save of
// its own number, made the way the game makes a save, from the default
// free-game world with the human player alone on it.
#pragma once

#include <cstdint>

/// The world steps the practice game has run when it was saved (one minute
/// of game time), so that its figures are already at work.
inline constexpr uint32_t PRACTICE_GAME_STEPS = 480;

/** Builds the practice game in the game tree (the current directory): the
 *  world from the default free-game map, which must be written, the human's
 *  headquarters placed and PRACTICE_GAME_STEPS world steps run with the
 *  animation programs of the tree; then writes the save files of
 *  PRACTICE_SAVE_NUMBER through the game's own save writers. The save has
 *  no desktops' file, which a load then leaves as they are. */
void MakePracticeSave();
