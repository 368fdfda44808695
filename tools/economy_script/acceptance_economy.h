// For tests and benchmarks: the economy every later world issue runs on. A
// hand-made map (building land, grown trees that may be felled, rocks, and
// a slope under the sawmill's site) becomes a free game of player 0 alone
// with a headquarters; the economy script then builds the sawmill on the
// slope, a woodcutter and a forester by the trees and a quarry by the rocks,
// each joined to the network by roads.
#pragma once

#include <cstdint>

class ANIMPROGRAM;
class WORLD;
class WORLD_CONTAINER;

namespace acceptance_map {
inline constexpr uint16_t side = 64;
inline constexpr uint8_t meadow = 8;
inline constexpr uint8_t ground_height = 10;
inline constexpr uint16_t hq_x = 20;
inline constexpr uint16_t hq_y = 24;
// The sawmill's site; its east neighbour stands two units higher.
inline constexpr uint16_t sawmill_x = 24;
inline constexpr uint16_t sawmill_y = 28;
inline constexpr uint8_t slope_rise = 2;
// Trees on every other node of a block north-east of the headquarters,
// rocks in a block south-west of it.
inline constexpr uint16_t forest_x = 24;
inline constexpr uint16_t forest_y = 14;
inline constexpr uint16_t forest_side = 7;
inline constexpr uint16_t rocks_x = 12;
inline constexpr uint16_t rocks_y = 28;
inline constexpr uint16_t rocks_side = 4;
inline constexpr uint8_t rock_amount = 6;
// Where the script starts each building's search.
inline constexpr uint16_t woodcutter_x = 27;
inline constexpr uint16_t woodcutter_y = 22;
inline constexpr uint16_t forester_x = 22;
inline constexpr uint16_t forester_y = 20;
inline constexpr uint16_t quarry_x = 16;
inline constexpr uint16_t quarry_y = 28;
}  // namespace acceptance_map

namespace acceptance_types {
inline constexpr uint8_t woodcutter = 0;
inline constexpr uint8_t forester = 1;
inline constexpr uint8_t quarry = 2;
inline constexpr uint8_t sawmill = 5;
}  // namespace acceptance_types

/** The first tree species that may be felled. */
uint16_t FellableTreeSpecies();
/** Writes the acceptance map as a world file at the (DOS) path. */
void WriteAcceptanceMap(const char* path);
/** The animation programs of the data set, made in the process. */
ANIMPROGRAM* MakeDataSetAnimPrograms();

/** Starts a free game on the map file in the current directory for the
 *  players 0 .. players - 1, each a human, or with `computers` each a
 *  computer player of personality player mod 4: the data set's animation
 *  programs (made into `programs`) for every player, game time 0. */
WORLD_CONTAINER* StartFreeGame(const char* map_name, uint8_t players, ANIMPROGRAM*& programs,
                               bool computers = false);
/** Runs world steps of the world, as many as asked. */
void RunWorldSteps(WORLD& world, uint32_t steps);
/** Ends a game StartFreeGame started and lets its programs go. */
void EndFreeGame(WORLD_CONTAINER* container, ANIMPROGRAM* programs);

class ACCEPTANCE_ECONOMY {
public:
    static constexpr const char* map_name = "ECONOMY.WLD";

    /** Writes the map in the current directory and starts the game on it:
     *  a free game of player 0 alone, the data set's animation programs
     *  for every player, game time 0. The economy is not built yet. */
    ACCEPTANCE_ECONOMY();
    /** Ends the game and lets the animation programs go. */
    ~ACCEPTANCE_ECONOMY();
    ACCEPTANCE_ECONOMY(const ACCEPTANCE_ECONOMY&) = delete;
    ACCEPTANCE_ECONOMY& operator=(const ACCEPTANCE_ECONOMY&) = delete;

    /** Places the headquarters, then the sawmill, the woodcutter, the
     *  forester and the quarry, each joined to the network; false as soon
     *  as one of them fails. */
    bool Build();
    /** Runs world steps. */
    void Run(uint32_t steps);

    WORLD_CONTAINER* container = nullptr;
    ANIMPROGRAM* programs = nullptr;
    uint16_t headquarters = 0xFFFF;
    uint16_t sawmill = 0xFFFF;
    uint16_t woodcutter = 0xFFFF;
    uint16_t forester = 0xFFFF;
    uint16_t quarry = 0xFFFF;
};
