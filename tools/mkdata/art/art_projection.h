// The map's projection for the art: orthographic, looking north and about
// 35 degrees down, so that pictures stand on the landscape as the painter
// lays it out. Model space: x east, y south (towards the viewer), z up, all
// in 1/16 pixel of the ground's east-west scale.
//
// - x goes to the screen 1:1 (nodes 56 px apart);
// - ground depth y by 28/48.5 (rows of nodes, 48.5 apart on the ground, are
//   28 px apart on the screen);
// - height z by 0.82 (one height unit of the map, 5 px, is about 6.1 px of z).
#pragma once

#include <cstdint>

/// Sub-pixel units per pixel, in the model and on the screen.
constexpr int32_t kSub = 16;
/// Node spacing along a row and the ground distance of two rows.
constexpr int32_t kNodeSpacing = 56 * kSub;
constexpr int32_t kRowDepth = 776;  // 48.5 px
/// One height unit of the map in model z (5 px on the screen).
constexpr int32_t kHeightUnitZ = 98;

/// The fractions of the projection.
constexpr int32_t kDepthNumerator = 56, kDepthDenominator = 97;     // 28 / 48.5
constexpr int32_t kRiseNumerator = 41, kRiseDenominator = 50;       // 0.82

/// The direction towards the one light: from the west, a little from the
/// north, and from above. Shadows fall right and a little down.
constexpr int32_t kLightX = -12, kLightY = -1, kLightZ = 16;
/// The same light as the faces feel it: a share of sky light from the
/// viewer's side keeps the fronts of buildings from going dark.
constexpr int32_t kShadeX = -12, kShadeY = 6, kShadeZ = 16;

struct POINT3 {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};

/// A projected point: screen x and y in 1/16 px, and nearness (larger is
/// closer to the viewer), for the depth buffer.
struct SCREEN_POINT {
    int32_t x = 0;
    int32_t y = 0;
    int32_t near = 0;
};

SCREEN_POINT Project(const POINT3& p);

/// Where the light throws a point onto the ground plane z = 0.
POINT3 ShadowOnGround(const POINT3& p);

/// Whole pixels of a sub-pixel coordinate, rounded down.
constexpr int32_t FloorPixel(int32_t sub) { return sub >= 0 ? sub / kSub : -((-sub + kSub - 1) / kSub); }
