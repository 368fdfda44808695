// The animal kinds of a map file translated to the world's animal kinds.
#pragma once

#include <cstdint>

inline constexpr uint8_t MAP_ANIMAL_NONE = 255;

/// The world's kind of each map kind 0-6 (map kind 1 names the first of
/// its two kinds).
inline constexpr uint8_t MAP_ANIMAL_KINDS[] = {0, 1, 3, 4, 5, 6, 8};

/** The world's kind for a map kind; map kind 1 gives one of two kinds, drawn
 *  from WORLD_RANDOM; a kind the table does not know gives MAP_ANIMAL_NONE. */
uint8_t TranslateMapAnimalKind(uint8_t map_kind);
