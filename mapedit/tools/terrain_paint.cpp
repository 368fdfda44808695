// Terrain painting with the build quality of the land around kept current.
#include "mapedit/tools/terrain_paint.h"

#include "mapedit/world/editor_build_quality.h"
#include "world/map/build_quality.h"
#include "world/map/map_type.h"

void SetTrianglesAroundNode(int x, int y, const TRIANGLE_TYPES& types)
{
    TRIANGLE_TYPES merged = ReadTriangleTypes(x, y);
    for (int i = 0; i < DIRECTION_COUNT; ++i) {
        if (types[i] != TRIANGLE_UNCHANGED)
            merged[i] = types[i];
    }
    WriteTriangleTypes(x, y, merged);
}

void PaintTerrainSmall(int x, int y, uint8_t type)
{
    // Triangles 0 and 5 meet along the edge to the upper-right neighbour.
    SetTrianglesAroundNode(x, y, {type, TRIANGLE_UNCHANGED, TRIANGLE_UNCHANGED, TRIANGLE_UNCHANGED, TRIANGLE_UNCHANGED, type});
    UpdateBuildQualityRings(x, y);
}

void PaintTerrainAround(int x, int y, uint8_t type)
{
    SetTrianglesAroundNode(x, y, {type, type, type, type, type, type});
    UpdateBuildQualityRings(x, y);
}
