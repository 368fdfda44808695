// The animal kinds of a map file translated to the world's animal kinds.
#pragma once

#include <cstdint>

inline constexpr uint8_t MAP_ANIMAL_NONE = 255;

/** The world's kind for a map kind; map kind 1 gives one of two kinds, drawn
 *  from WORLD_RANDOM; a kind the table does not know gives MAP_ANIMAL_NONE. */
uint8_t TranslateMapAnimalKind(uint8_t map_kind);
