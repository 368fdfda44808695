// How a free animal picks its next step: a draw that leans to gentle turns,
// open land and (by its type) trees.
#pragma once

#include "world/data_layout.h"

class FIGURE_POOL;
struct FIGURE;

/// The animal in CURRENT_FIGURE, of the given type, picks its next step and
/// walks; with nowhere to go it is removed. Kept apart from AnimalStep so
/// that the every-step path of walking and resting animals stays a small
/// function that does not save and restore the chooser's many registers.
void ChooseAnimalStep(FIGURE_POOL& pool, FIGURE& animal, const data_layout::ANIMAL_TYPE_ROW& type);
