// The editor's random generator, seeded once at program start.
#include "mapedit/world/editor_random.h"

RANDOM EDITOR_RANDOM(EDITOR_RANDOM_SEED);
