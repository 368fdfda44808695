// The world files of the game tree: the free-game maps, the chooser's
// second folder, the editor's sample and the copy of the default map that
// the game opens without its settings.
#pragma once

#include <cstddef>
#include <string>

/** Writes every planned world below `game_root` (a DOS root ending in
 *  "\") through the world-file codec, then the copy of the first. */
void MakeWorldFiles(const std::string& game_root);

/** Writes planned world `plan` (an index of WORLD_PLANS), the first one
 *  with its copy; the worlds depend on nothing of one another, so each may
 *  be made alone. */
void MakeWorldFile(const std::string& game_root, size_t plan);
