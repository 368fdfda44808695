// Fight records of soldiers: making them for attackers and defenders,
// forgetting an attacker, and the outcome of one blow of a duel.
#pragma once

#include <cstdint>

class RANDOM;
struct FIGHT;
struct FIGURE;

/// What a blow does to its target.
enum class BLOW_OUTCOME : uint8_t { hit = 0, dodge = 1, parry = 2 };

/// An attacker's fight record for the soldier figure of the job against the
/// target building; 0xFFFF when none is made.
uint16_t CreateAttackerFight(uint8_t job, uint16_t figure, uint16_t target);
/// A defender's fight record for the soldier figure going out against the
/// soldier of the attacker's fight record; 0xFFFF when none is made.
uint16_t CreateDefenderFight(uint16_t attacker_fight, uint16_t figure);
/// The defenders going out against the soldier of the fight record forget
/// it.
void ForgetAttacker(uint16_t fight);

/// The fight record in use at the index; null for none.
FIGHT* FightRecord(uint16_t fight);

/// The soldier lets go of what runs in its last word (the animation of a
/// blow or the route of a walk) and the word becomes 0xFFFF. A door
/// figure keeps its word: it holds what it carries through the door.
void DropAnimationWord(FIGURE& soldier);

/// Ends the duel from the side of the fight record: an opponent whose record
/// names this soldier loses it and goes on after the fight; the record
/// loses its opponent.
void DropOpponent(uint16_t fight);
/// The soldier of the fight record goes on after its duel: a door figure
/// only loses the target it attacks; any other goes home (homeless without
/// a home), walking in at once when it stands on its home's flag.
void GoOnAfterFight(uint16_t fight);

/// The first free enemy soldier of the player (one without a duel, of
/// another owner who is no ally) on the node, door figures left out, or
/// else on the rings 1 to radius around it; 0xFFFF for none.
uint16_t FindEnemySoldierNear(uint16_t x, uint16_t y, uint8_t player, int radius);

/// The outcome of a blow of the striker's job at the target's job for the
/// draws r (0-130) and r2 (0-160): r at or above the striker's skill is
/// dodged; else r2 below the target's skill is parried; else it hits.
BLOW_OUTCOME BlowOutcomeOf(uint16_t r, uint16_t r2, uint8_t striker_job, uint8_t target_job);
/// The outcome of a blow drawn from the generator: r first, r2 only when
/// the blow is not dodged.
BLOW_OUTCOME ChooseBlowOutcome(RANDOM& random, uint8_t striker_job, uint8_t target_job);
