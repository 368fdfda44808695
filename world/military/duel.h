// Duels: two soldiers meet on a node and exchange blows until one dies;
// attackers seek enemies and call defenders out of the buildings they
// attack, defenders go out to meet them, and an attacker that finds nobody
// left walks into the building.
#pragma once

#include <cstdint>

class FIGURE_POOL;

/// The duel's next step for the fighting soldier (a walk toward its
/// opponent, the next exchange of blows, dying, or what follows a won
/// duel); true when it acted and the soldier does nothing else this step.
/// Without an opponent it is out of any duel and nothing happens.
bool FightStep(FIGURE_POOL& pool, uint16_t figure);
/// What a fighting soldier without a duel does on its walk: an attacker
/// or a soldier going home looks for an enemy next to it (and an attacker
/// near its target calls the defenders out); a defender walks toward its
/// attacker. True when it acted and does not walk on.
bool FightSeek(FIGURE_POOL& pool, uint16_t figure);
/// An attacker or soldier going home on (x, y) without a duel: ground its
/// owner has not seen is revealed, an enemy next to it is taken into a
/// duel (true: it stops walking), else an attacker near its target calls
/// the defenders out once and walks on.
bool AttackerSeek(uint16_t fight, uint16_t x, uint16_t y);
/// A defender on (x, y) without a duel goes for its attacker while that one
/// is free or fights it; else it takes on an enemy next to it at once, or
/// goes for one within eight rings; with none it goes on after its fight.
/// Next to its attacker the duel begins, else it steps toward it.
void DefenderSeek(uint16_t fight, uint16_t x, uint16_t y);
/// The fighting soldier has reached the end of its route away from home:
/// an attacker attacks the building behind the flag there; when it cannot,
/// or for any other soldier, it goes on after its fight.
void FightArrival(FIGURE_POOL& pool, uint16_t figure);

/// One exchange of blows between the soldiers a and b on (x, y): the roles
/// alternate, the first exchange is only the stance, and a hit that leaves
/// the target without hit points starts its dying.
void ResolveBlow(uint16_t a, uint16_t b, uint16_t x, uint16_t y);
/// The soldiers a and b begin a duel: a waits where it stands, b walks over
/// to it; enemy road carriers on both nodes are chased off their roads.
void StartDuel(uint16_t a, uint16_t b);
/// The soldier of the fight record has won its duel on (x, y) and goes on:
/// an attacker to the next enemy near it or on to its target, a defender
/// to the next enemy near it or home.
void AfterDuelWon(uint16_t fight, uint16_t x, uint16_t y);
/// A dead soldier leaves the world: its garrison, the defenders going out
/// against it and its owner's count let it go; its records are freed.
void RemoveDeadSoldier(uint16_t figure);
/// The direction in which the defender of the fight record, on (x, y),
/// steps toward its attacker; 255 when it has none.
uint8_t DirectionTowardAttacker(uint16_t fight, uint16_t x, uint16_t y);

/// The attacker of the fight record calls defenders out once it is close
/// to its target: from the target, or else from the first building of the
/// target's owner around it that sends one.
void CallDefenders(uint16_t fight);
/// The building sends a defender out against the attacker of the fight
/// record, when it defends itself and can spare a soldier; whether it did.
bool SendDefender(uint16_t building, uint16_t attacker_fight);
/// The soldier job the building gives up to defend it (a garrison keeps
/// one soldier away; a headquarters without one in its store gives a
/// reserve soldier only when asked without chance); 255 for none. With
/// chance, the owner's defence chance must come up first.
uint8_t TakeDefender(uint16_t building, bool with_chance);
/// The attacker figure on the flag at (x, y) attacks the building behind
/// it: a defender comes out to duel it, or with nobody left it walks in.
/// False when there is no enemy building there that defends itself.
bool AttackBuilding(uint16_t figure, uint16_t x, uint16_t y);
