// The default of the animal hook: the map's animals are not placed.
#include "world/animal_hooks.h"

namespace {

void NoAnimal(int16_t, int16_t, uint8_t) {}

constexpr WORLD_ANIMAL_HOOKS DEFAULT_ANIMAL_HOOKS = {.create_animal_at = NoAnimal};

}  // namespace

WORLD_ANIMAL_HOOKS WORLD_ANIMALS = DEFAULT_ANIMAL_HOOKS;

void ResetWorldAnimalHooks()
{
    WORLD_ANIMALS = DEFAULT_ANIMAL_HOOKS;
}
