// Four-legged animals (and a swimming bird) as jointed models: a body, four
// legs swinging in diagonal pairs over 4 (or 8) steps, neck and head, and
// the features that tell the kinds apart.
#pragma once

#include <cstdint>

#include "tools/mkdata/art/art_model.h"

enum class ANIMAL_FEATURE : uint8_t { none, horns, long_ears, bushy_tail, tusks, antlers, wool, beak, packsaddle };

struct ANIMAL_LOOK {
    int16_t body_length;
    int16_t body_height;
    int16_t body_width;
    int16_t leg_length;   ///< 0: swims, no legs
    int16_t neck_length;
    int16_t neck_angle;   ///< degrees from upright, forward
    int16_t head_size;
    ART_MATERIAL body;
    ART_MATERIAL legs;
    ART_MATERIAL head;
    ANIMAL_FEATURE feature;
};

/// How an animal stands: leg swing (degrees, diagonal pairs opposite), head
/// lowered by `graze` degrees.
struct ANIMAL_POSE {
    int16_t swing;
    int16_t graze;
};

/// The pose of walk step `step` of `steps` (4 or 8); step 0 at full stride.
ANIMAL_POSE AnimalWalkPose(int step, int steps);

/// Adds the animal facing `direction` (0-5) with its feet on the ground.
void AddAnimal(MESH& mesh, const ANIMAL_LOOK& look, const ANIMAL_POSE& pose, int direction);
/// Adds the animal lying dead on its side.
void AddDeadAnimal(MESH& mesh, const ANIMAL_LOOK& look);
