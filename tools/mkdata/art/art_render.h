// A model's picture and shadow: the mesh is projected, filled with a depth
// buffer, lit by the one light, quantised into its materials' ramps and
// outlined; the shadow is the mesh thrown along the light onto the ground.
// Both keep the model's origin as their hot spot.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/mkdata/art/art_model.h"

/// Palette pixels with a hot spot; 0 is transparent.
struct ART_PICTURE {
    int32_t width = 0;
    int32_t height = 0;
    int32_t hot_x = 0;
    int32_t hot_y = 0;
    std::vector<uint8_t> pixels;

    uint8_t At(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    bool Empty() const { return width == 0 || height == 0; }
};

struct RENDER_OPTIONS {
    bool winter = false;   ///< snow on the faces that look up
    bool outline = true;   ///< a 1-px dark line around the silhouette
    bool dry = false;      ///< leaves in the steppe's colours
};

struct ART_RENDER {
    ART_PICTURE picture;
    ART_PICTURE shadow;  ///< 1 where the shadow falls
};

ART_RENDER RenderMesh(const MESH& mesh, const RENDER_OPTIONS& options = {});

/// The light level of a triangle's face turned towards the viewer: an
/// ambient part plus the light falling on it, 0-255.
uint8_t FaceLevel(const MESH_TRIANGLE& triangle);
/// True when the face looks up steeply enough to hold snow.
bool FaceHoldsSnow(const MESH_TRIANGLE& triangle);

/// The picture cut to its opaque pixels (hot spot kept in place); an
/// empty picture stays empty.
ART_PICTURE CropPicture(const ART_PICTURE& picture);
