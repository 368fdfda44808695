// The folders of the game tree, in the order they are made (a parent before
// its children).
#pragma once

#include <cstddef>

extern const char* const GAME_FOLDERS[];
extern const size_t GAME_FOLDERS_COUNT;
