// The player count of a world and what lowering it does: the headquarters
// of the players that drop out leave the map for good.
#pragma once

#include <cstdint>
#include <functional>

#include "world/map/map_header.h"

/// Sets the header's player count to `count` unless it is 0 or above 7
/// (false then, nothing changes). Every player from `count` on that has a
/// headquarters loses it: `clear_mark` takes its mark off the map and its
/// x becomes MAP_NO_POSITION (its y stays). A chosen player at or beyond
/// the count becomes the last one.
bool SetPlayerCount(MAP_HEADER& header, uint8_t count, uint8_t& chosen_player,
                    const std::function<void(uint16_t x, uint16_t y)>& clear_mark);
