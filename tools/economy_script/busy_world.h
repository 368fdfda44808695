// For tests and benchmarks: the busy game. A 256 x 256 map made here holds
// eight headquarters of seven players (player 0 keeps a second one, since
// a node can name no eighth owner) in two rows, with forests and rocks by
// each, and a lake east of the rows' last headquarters. The economy script
// grows each player's economy on a fixed schedule: production chains,
// military buildings towards the neighbours, a stone thrower, and by the
// lake a harbour for both of its players and a shipyard that builds ships.
// From step 20,000 the players attack their neighbours; the build plans end
// by step 50,000. Nothing in it draws a random number of its own, so two
// runs from the generator's fixed seed build and fight alike.
#pragma once

#include <cstdint>
#include <span>

#include "tools/economy_script/economy_script.h"

class ANIMPROGRAM;
class WORLD_CONTAINER;

namespace busy_map {
inline constexpr uint16_t side = 256;
inline constexpr uint8_t players = 7;
inline constexpr int headquarters_count = 8;
struct SITE {
    uint8_t player;
    uint16_t x;
    uint16_t y;
};
inline constexpr SITE headquarters[headquarters_count] = {
    {0, 40, 40}, {1, 72, 40}, {2, 104, 40}, {3, 136, 40},
    {0, 40, 100}, {4, 72, 100}, {5, 104, 100}, {6, 136, 100},
};
// The lake: every node from its west shore to the east, over the rows
// between its north and south end.
inline constexpr uint16_t lake_west = 145;
inline constexpr uint16_t lake_east = 180;
inline constexpr uint16_t lake_north = 10;
inline constexpr uint16_t lake_south = 130;
inline constexpr uint8_t lake_players[] = {3, 6};
}  // namespace busy_map

/** Writes the busy map as a world file at the (DOS) path. */
void WriteBusyMap(const char* path);

class BUSY_WORLD {
public:
    static constexpr const char* map_name = "BUSY.WLD";
    /// The schedule, in world steps from the start.
    static constexpr uint32_t grow_every = 1500;
    static constexpr uint32_t attacks_from = 20000;
    static constexpr uint32_t attack_every = 1000;
    static constexpr uint32_t plans_end = 50000;

    /** Writes the map in the current directory, starts a free game of the
     *  seven players on it and places the eight headquarters; `ok` tells
     *  whether every one stands. */
    BUSY_WORLD();
    ~BUSY_WORLD();
    BUSY_WORLD(const BUSY_WORLD&) = delete;
    BUSY_WORLD& operator=(const BUSY_WORLD&) = delete;

    /** Runs world steps, the schedule's growth, shipyard and attack turns
     *  falling between them (the shipyards' turns go on after the plans
     *  end). */
    void Run(uint32_t steps);
    /** The world steps run so far. */
    uint32_t Steps() const { return steps_; }
    /** The player's build plan (the lake players' has the harbour and the
     *  shipyard in it). */
    static std::span<const PLAN_STEP> PlanOf(uint8_t player);
    /** The player has placed every building of its plan. */
    bool PlanDone(uint8_t player) const;

    bool ok = false;
    WORLD_CONTAINER* container = nullptr;
    ANIMPROGRAM* programs = nullptr;
    /// Attacks launched and soldiers sent in them, over all players.
    uint32_t attacks = 0;
    uint32_t soldiers_sent = 0;
    /// Stones set flying: the rises in the count of stones in the air from
    /// one step to the next.
    uint32_t stones_thrown = 0;

private:
    void Turn();
    void TendShipyards() const;

    ECONOMY_SCRIPT* script_ = nullptr;
    uint32_t steps_ = 0;
};
