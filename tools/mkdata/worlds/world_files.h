// The world files of the game tree: the free-game maps, the chooser's
// second folder, the editor's sample and the copy of the default map that
// the game opens without its settings.
#pragma once

#include <string>

/** Writes every planned world below `game_root` (a DOS root ending in
 *  "\") through the world-file codec, then the copy of the first. */
void MakeWorldFiles(const std::string& game_root);
