// The editor's one random generator: the tools draw tree species and
// variants, rocks and decorations from it. The world is not simulated in
// the editor, so nothing else draws from it.
#pragma once

#include <cstdint>

#include "engine/core/random.h"

inline constexpr int32_t EDITOR_RANDOM_SEED = 0x1234FEDC;

extern RANDOM EDITOR_RANDOM;
