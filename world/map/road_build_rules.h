// The rules of interactive road building: may the road builder step from a
// node to a neighbour, and how the target node is shown.
#pragma once

#include <cstdint>

// Result of ClassifyRoadBuildNode.
enum class RoadBuildNode : uint8_t { FreeStep = 0, EndFlag = 1, NotAllowed = 2, Building = 3 };

/** May the road being laid step from (x, y) in direction d to its neighbour
 *  (tx, ty)? Reads the current road builder through the user-interface hooks. */
bool IsRoadStepAllowed(int x, int y, int d, int tx, int ty);
/** How the neighbour of (x, y) in direction d looks to the road builder. */
RoadBuildNode ClassifyRoadBuildNode(int x, int y, int d);
