// The button faces and bevel sources of the GUI picture archive: for each
// of the four picture styles a 32 x 32 face, a lighter highlighted face,
// and an 8 x 8 tile that the light bevel edge is drawn from.
#pragma once

#include "tools/mkdata/pixel_art.h"

constexpr int kButtonFaceSide = 32;
constexpr int kBevelSourceSide = 8;
/// Styles 0-3 have pictures of their own.
constexpr int kPictureStyleCount = 4;

/// "back_0N": N even is the highlighted face of style N / 2, N odd the
/// face of style N / 2 (N from 0 to 7).
PIXEL_ART DrawButtonFace(int index);
/// "rahm_0N": the bevel source of style N (0 to 3).
PIXEL_ART DrawBevelSource(int style);
