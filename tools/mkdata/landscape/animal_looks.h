// The ten wild animal types, the donkey, and the farm animals of the pig
// and donkey yards.
#pragma once

#include "tools/mkdata/art/quadruped_model.h"

/// Types 0-9: goat, hare, fox, boar, deer, stag, duck, sheep, bear, roe.
extern const ANIMAL_LOOK WILD_ANIMAL_LOOKS[10];
extern const ANIMAL_LOOK DONKEY_LOOK;
extern const ANIMAL_LOOK FOAL_LOOK;
extern const ANIMAL_LOOK PIG_LOOK;
