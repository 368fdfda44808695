// The least safe stand-ins for the behaviours later parts of the world bring.
#include "world/figures/figure_seams.h"

void ResolveBlow(uint16_t /*fight*/) {}
uint8_t DirectionTowardAttacker(uint16_t /*fight*/, uint16_t /*x*/, uint16_t /*y*/) { return 255; }
bool FightStep(FIGURE_POOL& /*pool*/, uint16_t /*figure*/) { return false; }
void FightArrival(FIGURE_POOL& /*pool*/, uint16_t /*figure*/) {}
