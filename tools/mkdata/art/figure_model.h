// Jointed figures: a person of boxes and an ellipsoid head, posed by joint
// angles. The walk cycle has 8 steps; step 6 is the standing pose, which
// walkers also show. Directions are 6, by 60 degrees: 0 east, 1 south-east,
// 2 south-west, 3 west, 4 north-west, 5 north-east.
#pragma once

#include <cstdint>

#include "tools/mkdata/art/art_model.h"

constexpr int kWalkSteps = 8;
constexpr int kStandingStep = 6;
constexpr int kDirections = 6;

/// Joint angles in degrees from the vertical, positive forward.
struct FIGURE_POSE {
    int16_t hip[2];    ///< thighs: left, right
    int16_t knee[2];   ///< bend of the shins behind the thighs
    int16_t arm[2];    ///< arms: left, right
};

enum class HAT : uint8_t { none, cap, cone, brim };

struct FIGURE_LOOK {
    ART_MATERIAL legs;
    ART_MATERIAL body;
    ART_MATERIAL skin;
    ART_MATERIAL hat_material;
    HAT hat;
    uint8_t build = 0;  ///< 0 slender, 1 stout
    /// The arms in a colour of their own (the player's, under a job's
    /// shirt); otherwise they are the body's.
    bool own_sleeves = false;
    ART_MATERIAL sleeves = ART_MATERIAL::player;
};

/// Where the arms of a posed figure end, in the figure's own axes (1/16 px,
/// before it is turned to its direction), and the arms' angles.
struct FIGURE_HANDS {
    POINT3 hand[2];   ///< left, right
    int16_t angle[2];
    int32_t head_top;  ///< height of the top of the head
};

/// The pose of walk step `step` (0-7); step 6 stands.
FIGURE_POSE WalkPose(int step);

/// Adds a person in the pose, facing direction `direction` (0-5), with the
/// lower foot on the ground at the origin; `hands`, when given, learns
/// where the hands and the head's top are.
void AddFigure(MESH& mesh, const FIGURE_LOOK& look, const FIGURE_POSE& pose, int direction,
               FIGURE_HANDS* hands = nullptr);

/// Adds a limb hanging from `upper` (1/16 px, model axes) at `angle`
/// degrees from straight down (positive forward, towards +x), `length` px
/// long; returns its lower end.
POINT3 AddLimb(MESH& mesh, const POINT3& upper, int angle, int length, int thickness, ART_MATERIAL material,
               const PLACEMENT& placement);
