// Cheap looks at the nodes around a point for the computer players'
// planners: hexagonal rings 1 .. n around a centre, and two searches that
// use the world's grid search and pools instead.
#pragma once

#include <cstdint>

#include "world/map/map_pos.h"

/** Walks rings 1 .. n around (x, y): from the centre one step north-west
 *  (direction 4), then for each direction 0 .. 5 `ring` steps, calling
 *  visit(pos) after every step, so that each ring ends on its own start
 *  node. Stops early when visit returns false; returns whether the walk
 *  ran to its end. Positions wrap on the map. */
template <class Visit>
bool WalkRings(int x, int y, int rings, Visit visit)
{
    MAPPOS pos(x, y, MAP_SIZE.width, MAP_SIZE.height);
    for (int ring = 1; ring <= rings; ++ring) {
        pos.Step(DIR_NORTH_WEST);
        for (int d = 0; d < DIRECTION_COUNT; ++d) {
            for (int i = 0; i < ring; ++i) {
                pos.Step(d);
                if (!visit(static_cast<const MAPPOS&>(pos)))
                    return false;
            }
        }
    }
    return true;
}

/** A building of the type stands on a node of the player in rings 1 .. n. */
bool HasOwnBuildingOfTypeInRings(uint8_t type, int x, int y, int rings, uint8_t player);
/** Buildings of the type (0xFFFF: any) on nodes of the player in rings 1 .. n. */
int CountOwnBuildingsInRings(uint16_t type, int x, int y, int rings, uint8_t player);
/** Some military building, whoever owns it, stands in rings 1 .. n. */
bool MilitaryBuildingInRings(int x, int y, int rings);
/** Nodes with a grown tree of any species in rings 1 .. n. */
int CountTreesInRings(int x, int y, int rings);
/** The first flag in rings 1 .. n whose owner byte is the player, 0xFFFF none. */
uint16_t FindOwnFlagInRings(int x, int y, int rings, uint8_t player);
/** Amounts of the resource kind (0, 8, 16 or 24 in place) on the centre and
 *  rings 1 .. 2, counting only nodes of ground class 0x40. */
int ResourceSumNear(int x, int y, uint8_t kind_value);
/** The current personality's weights of the buildings in rings 1 .. n on
 *  nodes the current player does not own; unfinished ones count half. */
int ForeignBuildingValue(int x, int y, int rings);
/** A draw 0 .. 100 below the current personality's GateThreshold; the
 *  position and weight are not used. */
bool RandomGate(int x, int y, int weight);
/** The current player has a kind-7 task for the building type, or a kind-4
 *  task for any other type, within the torus distance of (x, y). */
bool TaskExistsNear(uint16_t building_type, int x, int y, int distance);
/** The node lies inside one of the control block's computer barriers; the
 *  node is left in MAP_CURSOR. */
bool IsInComputerBarrier(int x, int y);
/** Military weight of the buildings of other players that a grid search of
 *  the step limit from (x, y) reaches within the region. */
int EnemyMilitaryScore(uint8_t player, int x, int y, int step_limit);
/** The next finished storehouse, harbour or headquarters of the player
 *  after `previous` (cyclic; 0xFFFF starts at 0), 0xFFFF when none. */
uint16_t NextOwnStorehouse(uint16_t previous, uint8_t player);
/** The next used garrison of another owner after `previous` (cyclic), 0xFFFF
 *  when none. */
uint16_t NextForeignGarrison(uint16_t previous, uint8_t player);
