// Per building type, how far a computer player keeps it from other
// buildings and which ore its mine digs.
#pragma once

#include <cstdint>

/// Rings around a building of the type in which no other own building may
/// stand, and which no new building may enter.
extern const uint8_t KEEP_AWAY_RINGS[32];
/// Rings around a new building in which no own building of its type may
/// stand.
extern const uint8_t SAME_TYPE_SPACING[32];
/// The ore a mine type digs as the resource byte's kind bits (types 18-21;
/// 255 for the others).
extern const uint8_t MINE_RESOURCE_KIND[32];
