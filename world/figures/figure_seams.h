// The behaviours and outside operations the figure layer hands work to that
// later parts of the world bring. Each does the least safe thing until then.
#pragma once

#include <cstdint>

class FIGURE_POOL;

/// The road carrier in CURRENT_FIGURE takes its step. (Road carriers: until
/// then it stands.)
void RoadCarrierStep();
/// The road walker in CURRENT_FIGURE takes its step. (Road walkers: until
/// then it stands.)
void RoadWalkerStep();
/// The cross-country walker in CURRENT_FIGURE takes its step. (Cross-country
/// walkers: until then it stands.)
void CrossCountryStep();
/// The working figure's animation has ended: its effect at the spot.
/// (Work at the spot: until then it stays where it is.)
void WorkAnimationEnd(FIGURE_POOL& pool, uint16_t index);
/// The road walker in CURRENT_FIGURE has reached its request's flag.
/// (Road walkers: until then it stands at the flag.)
void ArriveAtFlag();
/// The road walker in CURRENT_FIGURE sets out along the roads toward its
/// request's flag; false when no way is found. (Road walkers: until then
/// no way is found.)
bool RouteWalkerFromFlag();
/// The ship in CURRENT_FIGURE takes its step.
void ShipStep();
/// The wild animal in CURRENT_FIGURE takes its steps. (Animals: until then
/// it stands.)
void AnimalStep(uint16_t passes);

/// The garrison of the military building counts one more soldier of the
/// job. (Garrisons: until then nothing is counted.)
void GarrisonAddSoldier(uint16_t building, uint8_t job);
/// The building goes over to the new owner after a won fight. (Capture:
/// until then it stays its owner's.)
void CaptureBuilding(uint16_t building, uint8_t new_owner);
/// The garrison of the building runs its upkeep at once. (Garrisons: until
/// then nothing runs.)
void RunGarrisonUpkeep(uint16_t building);
/// A defender's fight record against the attacker's; 0xFFFF when none is
/// made. (Fights: until then none is made.)
uint16_t CreateDefenderFight(uint16_t attacker_fight, uint16_t figure);
/// The first exchange of blows of a fight that begins. (Fights: until then
/// nothing happens.)
void ResolveBlow(uint16_t fight);
/// The defender records naming the soldier's fight forget it. (Fights:
/// until then nothing is forgotten.)
void ForgetAttacker(uint16_t fight);
/// The direction in which a defender steps toward its attacker; 255 when
/// it does not step. (Fights: until then it does not step.)
uint8_t DirectionTowardAttacker(uint16_t fight, uint16_t x, uint16_t y);
/// The harbour's count of builders gathered for an expedition goes up by
/// one.
void GatherExpeditionBuilder(uint16_t harbour);
