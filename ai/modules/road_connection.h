// How a computer player links flags into its road network: a wave over the
// node grid from a flag towards flags that reach a finished storehouse, a
// walk back down the wave's marks that builds the road in segments, and the
// grid search that builds a shortcut between two flags.
#pragma once

#include <cstdint>

#include "world/transport/road_table.h"

namespace road_connection {
/// Nodes one wave of the connection search may hold.
inline constexpr int wave_capacity = 1000;
/// Route cost within which a flag must reach a finished storehouse.
inline constexpr uint16_t storehouse_cost_limit = 200;
/// The wave mark of a node the search may not cross.
inline constexpr uint8_t blocked = 255;
}  // namespace road_connection

/// What to search from: the node of a flag (or of a building's flag still to
/// be placed) and how the search treats the building beside it.
struct CONNECTION_START {
    uint16_t x;
    uint16_t y;
    /// 0: the flag of a planned building, whose node(s) the road must avoid;
    /// 1: any flag.
    uint16_t mode;
    /// The planned building's type (mode 0).
    uint8_t building_type;
};

/// The best flag the connection search found and its distance in steps.
struct CONNECTION_FOUND {
    uint16_t flag = 0xFFFF;
    uint16_t depth = 0;
};

/// One run of the wave over the node grid that scores the flags it meets by
/// their route to a finished storehouse.
struct FLAG_WAVE {
    uint16_t x;
    uint16_t y;
    /// The start's mark; the waves after it are marked one less each, down
    /// to 1.
    uint8_t top_mark;
    uint16_t cost_limit;
    /// -1: a plain node may be crossed by anyone's land and road marks; else
    /// it must be this player's and free for a road.
    int plain_owner;
    /// -1: every flag met is scored; else only flags on this player's nodes.
    int scored_owner;
    /// A flag whose marking ends the search (0xFFFF none); a search for it
    /// scores no flag.
    uint16_t stop_flag;
    /// Nodes marked blocked before the wave starts.
    int blocked_count;
    int16_t blocked_x[4];
    int16_t blocked_y[4];
};

enum class WAVE_END { exhausted, overflow, stopped };

/** Clears the scratch layer and runs the wave; `best` is the flag of the
 *  strictly highest score (none when no flag reached a storehouse). */
WAVE_END RunFlagWave(const FLAG_WAVE& wave, CONNECTION_FOUND& best);

/** The wave search from the start node, `depth_limit` waves deep, over
 *  passable nodes of the start node's owner: each flag it meets is scored
 *  1000 - 2 x its distance - its route cost to a finished storehouse (within
 *  cost 200), and the best one is kept. False when the start node is not
 *  the player's, when a wave outgrows its 1000 nodes, or when no flag met
 *  reaches a storehouse. Leaves its marks in the scratch layer. */
bool SearchRoadConnection(const CONNECTION_START& start, uint8_t player, uint8_t depth_limit, CONNECTION_FOUND& found);

/** Builds the road that a connection search finds from the start node's
 *  flag to the best flag (running the search again), placing a flag on the
 *  way once more than segment_length - 2 nodes have been passed since the
 *  last one. 100 when the flag is connected (in mode 0 also when it already
 *  has a road), else 0. */
uint16_t BuildConnectionRoad(const CONNECTION_START& start, uint8_t player, uint8_t depth_limit,
                             uint16_t segment_length);

/** 1 when `to` already is one of the neighbour flags of `from`; else builds
 *  a road of kind 1 over the nodes and gives 1 when the world built it. */
uint16_t BuildRoadIfNew(uint16_t from, uint16_t to, uint16_t count, const ROAD_STEP* steps);

/** A road from one flag of the player to another, found by the grid search
 *  within `step_limit` steps over the player's nodes (flags, or nodes a road
 *  may cross) and built in segments as BuildConnectionRoad does. 100 when
 *  built, else 0. */
uint16_t ConnectFlagsByGrid(uint16_t from, uint16_t to, uint16_t step_limit, uint8_t player,
                            uint16_t segment_length);
