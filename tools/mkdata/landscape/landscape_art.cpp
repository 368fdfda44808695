// Looks of the climates and the one way to render a part table.
#include "tools/mkdata/landscape/landscape_art.h"

RENDER_OPTIONS ClimateLook(int climate)
{
    RENDER_OPTIONS look;
    look.dry = climate == 1;
    look.winter = climate == 2;
    return look;
}

ART_RENDER RenderParts(const ART_PART* parts, int count, const RENDER_OPTIONS& look, const PLACEMENT& placement)
{
    MESH mesh;
    AddParts(mesh, parts, count, placement);
    return RenderMesh(mesh, look);
}
