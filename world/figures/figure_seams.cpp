// The least safe stand-ins for the behaviours later parts of the world bring.
#include "world/figures/figure_seams.h"

void RoadCarrierStep() {}
void RoadWalkerStep() {}
void CrossCountryStep() {}
void WorkAnimationEnd(FIGURE_POOL& /*pool*/, uint16_t /*index*/) {}
void ArriveAtFlag() {}
bool RouteWalkerFromFlag() { return false; }
void AnimalStep(uint16_t /*passes*/) {}
void GarrisonAddSoldier(uint16_t /*building*/, uint8_t /*job*/) {}
void CaptureBuilding(uint16_t /*building*/, uint8_t /*new_owner*/) {}
void RunGarrisonUpkeep(uint16_t /*building*/) {}
uint16_t CreateDefenderFight(uint16_t /*attacker_fight*/, uint16_t /*figure*/) { return 0xFFFF; }
void ResolveBlow(uint16_t /*fight*/) {}
void ForgetAttacker(uint16_t /*fight*/) {}
uint8_t DirectionTowardAttacker(uint16_t /*fight*/, uint16_t /*x*/, uint16_t /*y*/) { return 255; }
