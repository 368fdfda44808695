// The road and border strips of the texture page: textures with
// transparent texels (colour 0) that the painter lays over the ground.
#pragma once

#include "engine/core/random.h"
#include "tools/mkdata/texture_canvas.h"

/// Paints the strips and knots of road kinds 1-3 and of the mountain road
/// into the page.
void PaintRoadStrips(TEXTURE_CANVAS& page, RANDOM& random);

/// Paints border kinds 0-4 of the climate into the page: the neighbour's
/// ground, solid at the edge and thinning out toward the triangle's middle.
void PaintBorderStrips(TEXTURE_CANVAS& page, int climate, RANDOM& random);
