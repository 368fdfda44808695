/*
 * Finds the box around a terrain type's two triangles from the high bytes of their six corners,
 * which are the whole texels.
 */
#include <algorithm>

#include "ui/landscape/terrain_tables.h"

TEXEL_BOX TerrainTextureBox(uint8_t terrain_byte)
{
    const TERRAIN_TEXTURE_RECORD& record = TerrainTextureOf(terrain_byte);
    // Starts inside out, so the first corner sets all four sides.
    TEXEL_BOX box{255, 255, 0, 0};
    for (const TEXEL* corners : {record.lower, record.right})
        for (int i = 0; i < 3; ++i) {
            box.left = std::min(box.left, corners[i].u >> 8);
            box.right = std::max(box.right, corners[i].u >> 8);
            box.top = std::min(box.top, corners[i].v >> 8);
            box.bottom = std::max(box.bottom, corners[i].v >> 8);
        }
    return box;
}
