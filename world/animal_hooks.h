// Where a new game hands the animals of its map file: the wild animals fill
// this in; until then the default places none.
#pragma once

#include <cstdint>

struct WORLD_ANIMAL_HOOKS {
    /** Creates a wild animal of `kind` at the node. */
    void (*create_animal_at)(int16_t x, int16_t y, uint8_t kind);
};

extern WORLD_ANIMAL_HOOKS WORLD_ANIMALS;

/** Puts the default (no animal) back into WORLD_ANIMALS. */
void ResetWorldAnimalHooks();
