// The game tree's folders. "SAVE", "WORLDS" and "DRIVERS" ship empty or
// nearly so but must exist: saves, editor exports and the sound drivers'
// configuration live there.
#include "tools/mkdata/game_folders.h"

const char* const GAME_FOLDERS[] = {
    "DATA", "DATA\\IO", "DATA\\TEXTURES", "GFX", "GFX\\PALETTE", "GFX\\TEXTURES", "SAVE", "WORLDS", "DRIVERS",
};

const size_t GAME_FOLDERS_COUNT = sizeof GAME_FOLDERS / sizeof GAME_FOLDERS[0];
