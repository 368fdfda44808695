// Models as data: a model is a table of parts, each a simple solid placed
// and turned in model space (pixels; x east, y south, z up). A part stands
// on its base point (x, y, z), tilts about the y axis through it (in the
// x-z plane, as blades and limbs swing), then turns about the z axis.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/mkdata/art/art_material.h"
#include "tools/mkdata/art/art_projection.h"

enum class SHAPE : uint8_t {
    box,        ///< sx by sy footprint, sz high
    gable,      ///< roof: ridge along x at sz, two slopes and two gable ends
    hip,        ///< roof: ridge along x shortened by `extra` px at each end
    curved,     ///< roof in two tiers, flat eaves then a steep top (a curved profile)
    cylinder,   ///< upright, ellipse sx by sy, sz high, `extra` sides (0: 12)
    cone,       ///< upright, ellipse sx by sy, apex at sz; `extra` % top radius (a frustum)
    wheel,      ///< a disk facing south: diameter sx, thickness sy, centre sz / 2 up
    ellipsoid,  ///< sx by sy by sz, resting on the base point
};

struct ART_PART {
    SHAPE shape;
    ART_MATERIAL material;
    int16_t x, y, z;     ///< base point
    int16_t sx, sy, sz;  ///< size
    int16_t extra;       ///< see SHAPE
    int16_t tilt;        ///< degrees about the y axis (positive: top towards east)
    int16_t turn;        ///< degrees about the z axis (positive: east towards south)

    bool operator==(const ART_PART&) const = default;
};

struct MESH_TRIANGLE {
    POINT3 corner[3];  ///< model space, 1/16 px
    ART_MATERIAL material;
};

using MESH = std::vector<MESH_TRIANGLE>;

/// Where a whole model stands: a part is first shifted by `shift` (1/16 px,
/// in the model's own axes), tilted by `tilt` degrees about the y axis
/// through the model's origin (swaying and falling trees), turned about z
/// by `turn` degrees (0 faces east, 60 south-east, ...), scaled by
/// scale/256 and moved by `offset`.
struct PLACEMENT {
    int32_t turn = 0;
    POINT3 offset;
    int32_t scale = 256;
    POINT3 shift;
    int32_t tilt = 0;
};

/// Appends the triangles of a part placed in the model.
void AddPart(MESH& mesh, const ART_PART& part, const PLACEMENT& placement = {});
/// Appends every part of a table.
void AddParts(MESH& mesh, const ART_PART* parts, int count, const PLACEMENT& placement = {});
template <size_t N>
void AddParts(MESH& mesh, const ART_PART (&parts)[N], const PLACEMENT& placement = {})
{
    AddParts(mesh, parts, int(N), placement);
}
