// The start of every new world: one height everywhere and one terrain type
// inside a band of water along the edges that the tools never reach.
#pragma once

#include <cstdint>
#include <memory>

#include "world/map/bytemap.h"

inline constexpr uint8_t TERRAIN_WATER = 5;
// The water band: columns 0-4 and width-4 .. width-1, rows 0-3 and
// height-4 .. height-1 (row 4 and height - 4 are written as water and then
// covered again by the terrain rectangle on the inside).
inline constexpr int WATER_BAND = 5;

/** A scratch layer of the current map size, all 0. */
std::unique_ptr<BYTEMAP> CreateScratchByteMap();

/** FillHeights, then FillTerrainWithWaterBorder. */
void SetAllHeights(uint8_t height, uint8_t terrain);
/** Every node's height = (byte AND 0x80) OR height. */
void FillHeights(uint8_t height);
/** Water on the band along the edges, the terrain on nodes x 5 .. width - 5,
 *  y 4 .. height - 5; bits 6-7 of each triangle kept. */
void FillTerrainWithWaterBorder(uint8_t terrain);
/** Both triangles of every node of the rectangle (folded into the map). */
void FillTerrainRect(int x, int y, int width, int height, uint8_t terrain);
