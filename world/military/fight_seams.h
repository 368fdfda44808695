// What the garrisons and the stones ask of the fights, which are not built
// yet. Each does the least safe thing until the fights fill it in.
#pragma once

#include <cstdint>

/// An attacker's fight record for the soldier figure of the job against the
/// target building; 0xFFFF when none is made. (Fights: until then none is
/// made and the soldier walks to the target without one.)
uint16_t CreateAttackerFight(uint8_t job, uint16_t figure, uint16_t target);
