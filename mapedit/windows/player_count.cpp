/*
 * Refuses a bad count before touching anything, then clamps the chosen player and empties the
 * slots from the count on.
 */
#include "mapedit/windows/player_count.h"

bool SetPlayerCount(MAP_HEADER& header, uint8_t count, uint8_t& chosen_player,
                    const std::function<void(uint16_t x, uint16_t y)>& clear_mark)
{
    if (count == 0 || count > MAP_HEADER_PLAYERS) return false;
    header.player_count = count;
    if (chosen_player >= count) chosen_player = static_cast<uint8_t>(count - 1);
    for (int player = count; player < MAP_HEADER_PLAYERS; ++player) {
        if (header.hq_x[player] == MAP_NO_POSITION) continue;
        // Must run before x is overwritten, since it needs the old position.
        clear_mark(header.hq_x[player], header.hq_y[player]);
        header.hq_x[player] = MAP_NO_POSITION;
    }
    return true;
}
