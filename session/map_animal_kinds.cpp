// The translation of map animal kinds.
#include "session/map_animal_kinds.h"

#include "world/world_values.h"

namespace {

constexpr uint8_t DRAWN_MAP_KIND = 1;
// Map kind 1 stands for either of two related kinds; the draw picks this one on 0.
constexpr uint8_t DRAWN_ALTERNATIVE = 2;

}  // namespace

uint8_t TranslateMapAnimalKind(uint8_t map_kind)
{
    if (map_kind >= sizeof MAP_ANIMAL_KINDS)
        return MAP_ANIMAL_NONE;
    if (map_kind == DRAWN_MAP_KIND && WORLD_RANDOM.Get(1) == 0)
        return DRAWN_ALTERNATIVE;
    return MAP_ANIMAL_KINDS[map_kind];
}
