// The game's start-up steps that follow the command line: the language, the
// settings file, the heap report and the memory mode.
#pragma once

#include <cstdint>

#include "session/command_line.h"

/// Below this heap size the game runs in low-memory mode.
inline constexpr int32_t low_memory_heap_bytes = 6000000;

/// Chooses the language ("DT" German, then "ENG" English, so English wins),
/// reads "SETUP.INI", reports the size of the global heap, names "QUIET",
/// then ChooseMemoryMode with the heap's size. Messages come in the chosen
/// language.
void ApplyStartupOptions(const COMMAND_LINE& command_line);

/// Sets LOW_MEMORY_MODE for "LOWMEM" and for a heap below 6,000,000 bytes,
/// naming each on the console.
void ChooseMemoryMode(const COMMAND_LINE& command_line, int32_t heap_bytes);
