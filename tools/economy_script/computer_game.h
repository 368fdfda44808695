// For tests and benchmarks: a game that computer players play in all seven
// slots, of the four personalities in turn, on the busy map or on the
// shipped map of seven realms. The script places only the headquarters;
// everything after that is the computer players' doing.
#pragma once

#include <cstdint>

class ANIMPROGRAM;
class WORLD_CONTAINER;

enum class COMPUTER_MAP : uint8_t {
    busy,          // the busy game's map (busy_world.h)
    seven_realms,  // the data set's 256 x 256 "OMAP03"
};

class COMPUTER_GAME {
public:
    static constexpr uint8_t players = 7;

    /** Writes the map in the current directory, fills the world's
     *  computer-player hooks, starts a free game of seven computer players
     *  on it and places their headquarters; `ok` tells whether every one
     *  stands. */
    explicit COMPUTER_GAME(COMPUTER_MAP map);
    ~COMPUTER_GAME();
    COMPUTER_GAME(const COMPUTER_GAME&) = delete;
    COMPUTER_GAME& operator=(const COMPUTER_GAME&) = delete;

    /** Runs world steps. */
    void Run(uint32_t steps);

    bool ok = false;
    WORLD_CONTAINER* container = nullptr;
    ANIMPROGRAM* programs = nullptr;
};
