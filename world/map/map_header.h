// The header of a world file: name, size, climate, players and their
// headquarters positions.
#pragma once

#include <cstdint>

inline constexpr int MAP_HEADER_PLAYERS = 7;
inline constexpr int MAP_HEADER_TEXT_BYTES = 20;
inline constexpr uint16_t MAP_NO_POSITION = 0xFFFF;
inline constexpr uint8_t MAP_MAX_CLIMATE = 3;

#pragma pack(push, 1)
struct MAP_HEADER {
    char title[MAP_HEADER_TEXT_BYTES];      // zero-terminated within the field
    uint16_t width;
    uint16_t height;
    uint8_t climate;
    uint8_t player_count;                   // 1 .. 7
    char info_text[MAP_HEADER_TEXT_BYTES];  // zero-terminated within the field
    uint16_t hq_x[MAP_HEADER_PLAYERS];      // MAP_NO_POSITION when not placed
    uint16_t hq_y[MAP_HEADER_PLAYERS];
    uint8_t check_failed;                   // the editor's world check found a problem
    uint8_t player_character[MAP_HEADER_PLAYERS];  // used by campaign games
};
#pragma pack(pop)
static_assert(sizeof(MAP_HEADER) == 82);

/// The header of a new map of `width` x `height` nodes for `player_count`
/// players: no texts, climate 0, no headquarters placed.
inline MAP_HEADER EmptyMapHeader(uint16_t width, uint16_t height, uint8_t player_count)
{
    MAP_HEADER header{};
    header.width = width;
    header.height = height;
    header.player_count = player_count;
    for (int i = 0; i < MAP_HEADER_PLAYERS; ++i) {
        header.hq_x[i] = MAP_NO_POSITION;
        header.hq_y[i] = MAP_NO_POSITION;
    }
    return header;
}
