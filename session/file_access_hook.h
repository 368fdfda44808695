// The file layer's search-path hook of the game: CD music stops before a
// file is looked for in an additional search directory (which may lie on
// the CD), and song 1 plays instead.
#pragma once

#include <cstdint>

/// In CD music mode: stops the CD, waits one second (60 ticks) and plays
/// song 1. Always 1: the directory is searched.
uint16_t StopCdMusicForFileAccess(const char* directory);
void InstallFileAccessHook();
void RemoveFileAccessHook();
