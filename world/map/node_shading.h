// The brightness of every node (landscape layer 12), from the slope of the
// land around it: the landscape painter shades its triangles with it.
#pragma once

#include <cstdint>

/** Brightness 0 .. 128 of the node from the heights around it; 64 on flat
 *  land, brighter where the land faces the light. */
uint8_t NodeBrightness(int x, int y);
/** Stores the brightness of every node of the rectangle (folded into the
 *  map), row by row, west to east. */
void ShadeRect(int x, int y, int width, int height);
/** Shades the whole map. */
void ShadeMap();
