// The behaviours and outside operations the figure layer hands work to that
// later parts of the world bring. Each does the least safe thing until then.
#pragma once

#include <cstdint>

class FIGURE_POOL;
struct FIGURE;

/// The first exchange of blows of a fight that begins. (Fights: until then
/// nothing happens.)
void ResolveBlow(uint16_t fight);
/// The direction in which a defender steps toward its attacker; 255 when
/// it does not step. (Fights: until then it does not step.)
uint8_t DirectionTowardAttacker(uint16_t fight, uint16_t x, uint16_t y);

/// The fighting soldier's fight takes its step (walking or after a blow);
/// true when it acted and the soldier does nothing else. (Fights: until
/// then it never acts.)
bool FightStep(FIGURE_POOL& pool, uint16_t figure);
/// The fighting soldier has reached the end of its route away from home.
/// (Fights: until then it stands there.)
void FightArrival(FIGURE_POOL& pool, uint16_t figure);
