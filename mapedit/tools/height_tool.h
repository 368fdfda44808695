// Raising and lowering the land one unit a pass, dragging the neighbours
// along so that no slope gets steeper than the map's limit.
#pragma once

#include <cstdint>

inline constexpr int EDITOR_MAX_HEIGHT = 60;

/** Sets the node to h (bit 7 of its byte kept) and pulls every node that
 *  would differ from a neighbour by more than the slope limit to that
 *  limit, as far out as the change must spread; build quality and shading
 *  follow the new heights. */
void SetNodeHeightAndPropagate(int x, int y, int h);
/** The node's height plus delta, kept within 0 .. EDITOR_MAX_HEIGHT, with
 *  the slope limit restored around it; bit 7 of the height byte stays. */
void RaiseOrLowerNode(int x, int y, int delta);
