// Where figures and nodes appear on the screen: the pixel position of a
// figure on the landscape, part of its step and the slope included, and
// whether a node lies in the area that a player's main map view shows.
#pragma once

#include <cstdint>

class FIGURE_POOL;

/** World pixel position of the node (x, y) at its height, on the unscrolled
 *  world. */
void NodeScreenPosition(int16_t x, int16_t y, int32_t* sx, int32_t* sy);

/** The position at which the figure is drawn: its node's, moved back along
 *  the step it is walking by the part still to go, heights included. False
 *  for a figure record not in use, leaving sx and sy alone. */
bool GetFigureScreenPos(const FIGURE_POOL& figures, uint16_t figure, int32_t& sx, int32_t& sy);

/** The node is drawn inside the area that the main map view of the first
 *  game desktop, or of the second, shows; the area wraps at the world's
 *  edges. False when no view shows anything (no desktop). */
bool IsNodeVisible(int x, int y);
