// Changing node heights under the slope limit: single steps, smoothing that
// pulls the neighbours along, and the range a height may take between its
// neighbours.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "world/map/map_node.h"

/** Stores h as the node's height (the fight mark kept), shades the 5 x 5
 *  nodes around anew and, unless redraws are suspended, asks the map views
 *  to refresh the area. Build quality is left as it was. */
void SetHeightAndShading(int x, int y, uint8_t h);
/** Raises the node by d (negative: lowers), clamped to 0 .. 127; nothing
 *  changes when the new height would differ from a neighbour by more than
 *  the slope limit. True when the height was set. */
bool RaiseHeight(int x, int y, int d);
/** Sets the node to h; every neighbour further than the slope limit from it
 *  is pulled to the limit, and so on outwards as far as the change must
 *  spread: a node d rings away ends within d slope limits of h. The node
 *  itself keeps h. Build quality and shading of the 5 x 5 nodes around each
 *  changed node are recomputed. */
void SetHeightSmoothed(int x, int y, uint8_t h);
/** The heights of SetHeightSmoothed alone, with nothing recomputed: the
 *  nodes whose height byte was written, the node itself first. */
std::vector<MAP_NODE> PullHeightsToward(int x, int y, uint8_t h);
/** SetHeightSmoothed with the node's height plus d, clamped to 0 .. 127. */
void RaiseHeightSmoothed(int x, int y, int d);
/** Sets the six neighbours, with smoothing, to the node's height. */
void FlattenAround(int x, int y);

/** h clamped into the range that the six neighbour heights allow under the
 *  slope limit; when they allow none, an error line is printed and h comes
 *  back unchanged. */
uint8_t SetHeightInRange(uint8_t h, const std::array<uint8_t, 6>& neighbours);
