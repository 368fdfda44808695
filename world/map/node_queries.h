// Queries and small changes of one node: its flag or building, resources,
// height marks and slope.
#pragma once

#include <cstdint>

/** Flag index at the node; 0xFFFF when no flag stands there. */
uint16_t GetFlagAt(int x, int y);
/** Building index at the node; 0xFFFF when no building stands there. */
uint16_t GetBuildingAt(int x, int y);
/** Leaves the building's own node (north-west of its flag) in MAP_CURSOR;
 *  returns false, leaving MAP_CURSOR alone, for an unknown building. */
bool SetCursorToBuilding(uint16_t building);

/** Resource kind times 8, in place (byte AND 0x18). */
uint8_t GetResourceKind(int x, int y);
/** Amount 0 .. 7. */
uint8_t GetResourceAmount(int x, int y);
/** Ground category bits in place (byte AND 0xE0). */
uint8_t GetResourceUpperBits(int x, int y);
/** Takes one unit; callers take only where the amount is above 0. */
void TakeResourceUnit(int x, int y);

/** Some neighbour has another height than the node. */
bool IsNodeUneven(int x, int y);
/** Largest absolute height difference to the six neighbours. */
int GetMaxSlope(int x, int y);

/** Bit 7 of the height: a fight is under way on the node. */
void SetFightMark(int x, int y);
void ClearFightMark(int x, int y);
bool HasFightMark(int x, int y);

/** Bit 7 of the node's triangle B byte, which the game never sets. */
void SetTriangleBMarker(int x, int y);
void ClearTriangleBMarker(int x, int y);
bool HasTriangleBMarker(int x, int y);
