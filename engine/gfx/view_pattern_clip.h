// The 8 x 8 pattern surface that the game makes once at start-up; the map
// views, the minimap views and the start menu take it when they are built.
#pragma once

#include "engine/gfx/clip.h"

/// Null until CreateViewPatternClip; kept until the process ends.
extern CLIP* VIEW_PATTERN_CLIP;

/// Makes VIEW_PATTERN_CLIP: 8 x 8 pixels, all of colour 0, filled through a
/// PAINTER. A pattern made before is replaced.
void CreateViewPatternClip();
