// The duel of two soldiers on a node, blow by blow, and what the soldiers
// do before and after it.
#include "world/military/duel.h"

#include <iterator>
#include <utility>

#include "engine/core/random.h"
#include "world/data_layout.h"
#include "world/figures/cross_country.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/figures/road_figures.h"
#include "world/control/game_control_block.h"
#include "world/map/build_predicates.h"
#include "world/map/map_objects.h"
#include "world/map/map_pos.h"
#include "world/map/map_type.h"
#include "world/map/node_queries.h"
#include "world/map/terrain_rules.h"
#include "world/military/fights.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/fight_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/territory/exploration.h"
#include "world/transport/flag_pool.h"
#include "world/hooks/ui_hooks.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

// Phases of a duel.
constexpr uint8_t no_duel = 0;
// Held by the soldier who stands still while the other walks over. It also fixes the turns:
// ResolveBlow lets the waiting soldier strike on even counts and his opponent on odd ones.
constexpr uint8_t waiting = 1;
// AttackBuilding in defenders.cpp writes this phase as a plain 2, so the two must change together.
constexpr uint8_t exchanging = 2;
constexpr uint8_t walking_over = 3;
constexpr uint8_t setting_out = 4;
// The death phases must stay the highest values, because IsDyingOrDead tests for this one or
// above.
constexpr uint8_t dead = 5;
constexpr uint8_t dying = 6;  // and 7, the second death

// In the order of phases 6 and 7, as Die indexes it.
constexpr uint16_t death_programs[2] = {data_layout::anim_program::death_phase_6,
                                        data_layout::anim_program::death_phase_7};
constexpr int near_radius = 1;
constexpr int defender_search_radius = 8;
constexpr uint8_t reveal_rings = 4;
constexpr uint8_t redraw_radius = 5;
constexpr uint8_t no_direction = 255;
constexpr uint8_t road_water_carrier = 70;
// Directions tried around the one toward the attacker, each from the last.
constexpr int detour_turns[] = {1, -2, 3, 2, -1};

FIGURE* FigureRecord(uint16_t figure)
{
    FIGURE_POOL* figures = WORLD_PTRS.figures;
    return figures != nullptr && figures->IsInUse(figure) ? figures->GetRecord(figure) : nullptr;
}

// The fight record of a soldier figure, when it has one that names it.
FIGHT* FightOfFigure(uint16_t figure)
{
    // The record must name the figure in return. A fight index left over from earlier therefore
    // gives null instead of somebody else's fight.
    const FIGURE* soldier = FigureRecord(figure);
    FIGHT* fight = soldier == nullptr ? nullptr : FightRecord(soldier->GetWord(figure_field::fight));
    return fight != nullptr && fight->figure == figure ? fight : nullptr;
}

bool IsDyingOrDead(const FIGHT& fight) { return (fight.GetKind() & FIGHT::phase_bits) >= dead; }

// Does no check of its own: the figure must be in use, which callers establish through a record
// lookup first.
MAPPOS PosOf(uint16_t figure)
{
    uint16_t x = 0;
    uint16_t y = 0;
    WORLD_PTRS.figures->GetPos(*WORLD_PTRS.figures->GetRecord(figure), x, y);
    return MAPPOS(x, y, MAP_SIZE.width, MAP_SIZE.height);
}

// The soldier takes one step in the direction at the standard speed, as a
// walker.
void StepToward(uint16_t figure, uint8_t direction)
{
    FIGURE_POOL& figures = *WORLD_PTRS.figures;
    MAPPOS next = PosOf(figure);
    next.Step(direction);
    figures.GetRecord(figure)->SetKind(FIGURE::cross_country);
    MoveFigure(figures, figure, static_cast<uint16_t>(next.x), static_cast<uint16_t>(next.y), direction,
               FIGURE::standard_speed);
}

// The direction of the opponent's node: a neighbour's straight, across the
// map's seam too; else the plain direction on the map.
uint8_t DirectionOver(const MAPPOS& from, const MAPPOS& to)
{
    const int neighbour = from.DirectionTo(to.x, to.y);
    return static_cast<uint8_t>(neighbour != NO_DIRECTION ? neighbour : DirectionBetween(from.x, from.y, to.x, to.y));
}

// The blow programs of the soldier for its side of the exchange.
const data_layout::BLOW_PROGRAMS& ProgramsOf(const FIGURE& soldier, int side)
{
    // An owner, nation or rank outside the tables falls back to entry 0, so the lookup stays
    // within its bounds.
    const uint8_t owner = soldier.GetOwner();
    const uint8_t nation = owner < CONTROL_PLAYERS ? GAME_CONTROL.slots[owner].nation : 0;
    const int rank = soldier.job - figure_field::first_soldier_job;
    return data_layout::BlowPrograms(nation < data_layout::blow_nations ? nation : 0,
                                     rank >= 0 && rank < data_layout::blow_ranks ? rank : 0, side);
}

// Enemy road carriers on the node of the soldier are chased off their roads.
void ChaseEnemyCarriers(uint16_t soldier)
{
    FIGURE_POOL& figures = *WORLD_PTRS.figures;
    const uint8_t owner = figures.GetRecord(soldier)->GetOwner();
    const MAPPOS node = PosOf(soldier);
    constexpr int most = 32;
    // The carriers are collected first and chased after the walk, so the figures on the node do
    // not change while they are being walked.
    uint16_t carriers[most];
    int count = 0;
    figures.ForEachOnNode(static_cast<uint16_t>(node.x), static_cast<uint16_t>(node.y),
                          [&](uint16_t index, const FIGURE& figure) {
                              if (figure.IsOwned() && figure.GetKind() == FIGURE::road_carrier &&
                                  figure.GetOwner() != owner && figure.job != road_water_carrier)
                                  carriers[count++] = index;
                              // Ends the walk once the 32nd carrier is stored, before the array
                              // could overflow.
                              return count < most;
                          });
    for (int i = 0; i < count; ++i)
        ChaseCarrierOffRoad(figures, carriers[i]);
}

// The direction from (x, y) toward the target node: straight on when that
// way is open and empty, else the nearest open way around it, preferring
// one without owned figures; a random one when none is open.
uint8_t ChooseStepToward(const MAPPOS& from, const MAPPOS& to)
{
    const FIGURE_POOL& figures = *WORLD_PTRS.figures;
    int direction = DirectionBetween(from.x, from.y, to.x, to.y);
    int crowded = -1;
    for (int turn = 0; turn <= static_cast<int>(std::size(detour_turns)); ++turn) {
        // The turns add up to offsets +1, -1, +2, -2 and +3 from the straight way: starting at
        // direction 2, the tries are 3, 1, 4, 0 and 5. Adding DIRECTION_COUNT keeps the remainder
        // from going negative.
        if (turn > 0)
            direction = (direction + detour_turns[turn - 1] + DIRECTION_COUNT) % DIRECTION_COUNT;
        MAPPOS next = from;
        next.Step(direction);
        // The edge and the node behind it are separate conditions, and both must be open.
        if (!IsEdgeWalkable(from.x, from.y, direction) || !IsNodePassable(next.x, next.y))
            continue;
        if (!figures.AnyOwnedFigureAt(static_cast<uint16_t>(next.x), static_cast<uint16_t>(next.y)))
            return static_cast<uint8_t>(direction);
        crowded = direction;
    }
    if (crowded >= 0)
        return static_cast<uint8_t>(crowded);
    return static_cast<uint8_t>(WORLD_RANDOM.Get(DIRECTION_COUNT - 1));
}

// The dying soldier's next step: the death program, then its removal.
void Die(uint16_t figure, FIGHT& fight, const MAPPOS& at)
{
    FIGURE& soldier = *WORLD_PTRS.figures->GetRecord(figure);
    // Dying takes two visits. The first starts the death program and sets the phase to dead; the
    // next one, once the phase is dead, removes the soldier.
    if (!fight.IsPhase(dead)) {
        // Read before SetPhase(dead) below, which overwrites the difference between the two
        // deaths.
        const uint16_t program = death_programs[fight.IsPhase(dying) ? 0 : 1];
        DropAnimationWord(soldier);
        fight.SetPhase(dead);
        StartWork(soldier, program, static_cast<uint16_t>(at.x), static_cast<uint16_t>(at.y));
        return;
    }
    DropAnimationWord(soldier);
    // Frees both the figure and its fight record, so neither reference may be used after this. The
    // grave uses the position the caller took beforehand.
    RemoveDeadSoldier(figure);
    SetGrave(at.x, at.y);
}

// The soldier of a duel with an opponent takes its step; false when the
// record is in no phase of a duel.
bool DuelStep(uint16_t figure, uint16_t fight_index, const MAPPOS& at)
{
    FIGHT& fight = *WORLD_PTRS.fights->GetRecord(fight_index);
    const uint16_t opponent = fight.opponent;
    const FIGHT* other = FightOfFigure(opponent);
    const uint16_t x = static_cast<uint16_t>(at.x);
    const uint16_t y = static_cast<uint16_t>(at.y);
    switch (fight.GetKind() & FIGHT::phase_bits) {
    case setting_out:
    case walking_over: {
        // The opponent vanished before a blow was struck. The soldier goes on without
        // AfterDuelWon, so no won duel is counted.
        if (other == nullptr) {
            fight.opponent = FIGHT::none;
            GoOnAfterFight(fight_index);
            return true;
        }
        const MAPPOS there = PosOf(opponent);
        if (there.x != at.x || there.y != at.y) {
            fight.SetPhase(walking_over);
            StepToward(figure, DirectionOver(at, there));
            return true;
        }
        // A soldier who finds his opponent on his own node at once spends this step on changing
        // phase; the exchange begins with his next one.
        if (fight.IsPhase(setting_out)) {
            fight.SetPhase(walking_over);
            return true;
        }
        // Set before ResolveBlow, which reads this soldier's phase to decide who strikes first.
        fight.SetPhase(exchanging);
        DropAnimationWord(*WORLD_PTRS.figures->GetRecord(figure));
        SetFightMark(x, y);
        ResolveBlow(figure, opponent, x, y);
        return true;
    }
    // Either soldier may arrive here, and one call to ResolveBlow gives both of them their next
    // program.
    case waiting:
    case exchanging:
        // An opponent that is gone, dying or fighting someone else has lost.
        if (other != nullptr && !IsDyingOrDead(*other) && other->opponent == figure)
            ResolveBlow(figure, opponent, x, y);
        else
            AfterDuelWon(fight_index, x, y);
        return true;
    // An opponent is named but no duel phase is set. The phase is cleared, and false tells the
    // caller that the step was not used up.
    default:
        fight.SetPhase(no_duel);
        return false;
    }
}

}  // namespace

bool FightStep(FIGURE_POOL& pool, uint16_t figure)
{
    const uint16_t fight_index = pool.GetRecord(figure)->GetWord(figure_field::fight);
    FIGHT* fight = FightRecord(fight_index);
    if (fight == nullptr)
        return false;
    const MAPPOS at = PosOf(figure);
    // Tested before the opponent, so a dying soldier finishes his death even when his record no
    // longer names one.
    if (IsDyingOrDead(*fight)) {
        Die(figure, *fight, at);
        return true;
    }
    if (!fight->HasOpponent()) {
        fight->SetPhase(no_duel);
        return false;
    }
    return DuelStep(figure, fight_index, at);
}

// Returns true when the step is used up. A defender's step counts as used up in each case, since
// DefenderSeek starts a duel, moves him or sends him on, while an attacker stops only for a duel.
bool FightSeek(FIGURE_POOL& pool, uint16_t figure)
{
    const uint16_t fight_index = pool.GetRecord(figure)->GetWord(figure_field::fight);
    const FIGHT* fight = FightRecord(fight_index);
    if (fight == nullptr || fight->HasOpponent() || fight->figure != figure)
        return false;
    const MAPPOS at = PosOf(figure);
    const auto x = static_cast<uint16_t>(at.x);
    const auto y = static_cast<uint16_t>(at.y);
    if (fight->IsSeeking())
        return AttackerSeek(fight_index, x, y);
    DefenderSeek(fight_index, x, y);
    return true;
}

bool AttackerSeek(uint16_t fight_index, uint16_t x, uint16_t y)
{
    const FIGHT* fight = FightRecord(fight_index);
    const FIGURE* soldier = fight == nullptr ? nullptr : FigureRecord(fight->figure);
    if (soldier == nullptr)
        return false;
    const uint16_t figure = fight->figure;
    const uint8_t owner = soldier->GetOwner();
    // The land around is revealed only where the node is not yet fully visible to the owner, which
    // spares the reveal and redraw on known ground.
    if (GetTriangleVisibility(x, y, owner) != visibility::all) {
        RevealAround(x, y, owner, reveal_rings);
        WORLD_UI.redraw_node(static_cast<int16_t>(x), static_cast<int16_t>(y), redraw_radius);
    }
    const uint16_t enemy = FindEnemySoldierNear(x, y, owner, near_radius);
    if (enemy != FIGURE_POOL::none) {
        // The seeker is passed first, so he waits where he stands and the enemy does the walking.
        StartDuel(figure, enemy);
        return true;
    }
    // Asked at each free step until CallDefenders sets called_out. The attacker keeps walking
    // meanwhile, so the result is still false.
    if (fight->GetSide() == FIGHT::attacker && fight->called_out == 0)
        CallDefenders(fight_index);
    return false;
}

void DefenderSeek(uint16_t fight_index, uint16_t x, uint16_t y)
{
    FIGHT* record = FightRecord(fight_index);
    if (record == nullptr || FigureRecord(record->figure) == nullptr)
        return;
    FIGHT& fight = *record;
    const uint16_t figure = fight.figure;
    const MAPPOS at(x, y, MAP_SIZE.width, MAP_SIZE.height);
    // For a defender, target is the index of an enemy figure; for an attacker the same field holds
    // the building he is after.
    const FIGHT* target = FightOfFigure(fight.target);
    // The old target is dropped when it is gone or busy with someone else. An enemy within one
    // node is then fought at once; otherwise a new one is looked for within eight, and failing
    // that the defender goes on his way.
    if (target == nullptr || (target->HasOpponent() && target->opponent != figure)) {
        const uint8_t owner = WORLD_PTRS.figures->GetRecord(figure)->GetOwner();
        const uint16_t close = FindEnemySoldierNear(x, y, owner, near_radius);
        if (close != FIGURE_POOL::none) {
            StartDuel(figure, close);
            return;
        }
        fight.target = FindEnemySoldierNear(x, y, owner, defender_search_radius);
        if (fight.target == FIGURE_POOL::none) {
            GoOnAfterFight(fight_index);
            return;
        }
    }
    const MAPPOS there = PosOf(fight.target);
    // Distance 0 or 1 is near enough: the defender waits here and StartDuel makes the enemy come
    // over. From 2 upward he takes one step and looks again next time.
    if (at.Distance(there.x, there.y) < 2)
        StartDuel(figure, fight.target);
    else
        StepToward(figure, ChooseStepToward(at, there));
}


void FightArrival(FIGURE_POOL& pool, uint16_t figure)
{
    const uint16_t fight_index = pool.GetRecord(figure)->GetWord(figure_field::fight);
    const FIGHT* fight = FightRecord(fight_index);
    if (fight == nullptr)
        return;
    const MAPPOS at = PosOf(figure);
    if (fight->GetSide() == FIGHT::attacker &&
        AttackBuilding(figure, static_cast<uint16_t>(at.x), static_cast<uint16_t>(at.y)))
        return;
    // Reached by soldiers who are not attackers and by attackers whose building could not be
    // attacked. It goes by index, because AttackBuilding may have moved the fight record.
    GoOnAfterFight(fight_index);
}

void ResolveBlow(uint16_t a, uint16_t b, uint16_t x, uint16_t y)
{
    FIGHT* fight_a = FightOfFigure(a);
    FIGHT* fight_b = FightOfFigure(b);
    if (fight_a == nullptr || fight_b == nullptr)
        return;
    // Both counts start at 0 and rise together, so the parity is the same whichever soldier is
    // passed as a.
    const int c = fight_a->blows & 1;
    uint16_t striker = b;
    uint16_t target = a;
    // The two swaps together make the result independent of the caller. At an even count the
    // waiting soldier strikes: passed as a, he is swapped in once by the second test; passed as b,
    // the two swaps cancel out. At an odd count his opponent strikes.
    if (!fight_a->IsPhase(waiting))
        std::swap(striker, target);
    if (c == 0)
        std::swap(striker, target);
    FIGURE& striker_figure = *WORLD_PTRS.figures->GetRecord(striker);
    FIGURE& target_figure = *WORLD_PTRS.figures->GetRecord(target);
    FIGHT& striker_fight = striker == a ? *fight_a : *fight_b;
    FIGHT& target_fight = striker == a ? *fight_b : *fight_a;
    DropAnimationWord(striker_figure);
    DropAnimationWord(target_figure);
    // The waiting soldier gets side 1 and the other side 0 at either parity, so neither changes
    // sides between blows: at count 2 the waiting striker gets 1 - 0, at count 3 as the target he
    // gets c = 1.
    const data_layout::BLOW_PROGRAMS& strikes = ProgramsOf(striker_figure, 1 - c);
    const data_layout::BLOW_PROGRAMS& takes = ProgramsOf(target_figure, c);
    const bool first = striker_fight.blows == 0;
    ++striker_fight.blows;
    ++target_fight.blows;
    // At count 0 both just take their stance. The first real blow falls at count 1, and it belongs
    // to the soldier who walked over.
    if (first) {
        StartWork(striker_figure, strikes.stance, x, y);
        StartWork(target_figure, takes.stance, x, y);
        return;
    }
    const BLOW_OUTCOME outcome = ChooseBlowOutcome(WORLD_RANDOM, striker_figure.job, target_figure.job);
    StartWork(striker_figure, strikes.strike, x, y);
    switch (outcome) {
    case BLOW_OUTCOME::hit:
        // The target's program depends on both soldiers: his own base for being hit plus the
        // offset of the strike that hits him.
        StartWork(target_figure, static_cast<uint16_t>(takes.hit + strikes.hit_offset), x, y);
        // Tested before the subtraction, so a soldier with 1 point left dies from this hit. On an
        // odd count the waiting soldier falls in phase 6, on an even one the other in phase 7.
        if (target_fight.hit_points < 2) {
            target_fight.SetKind(static_cast<uint16_t>(dying + (c == 0 ? 1 : 0)));
            ClearFightMark(x, y);
        }
        --target_fight.hit_points;
        break;
    case BLOW_OUTCOME::dodge:
        StartWork(target_figure, WORLD_RANDOM.Get(1) == 0 ? takes.dodge : takes.dodge_back, x, y);
        break;
    case BLOW_OUTCOME::parry:
        StartWork(target_figure, takes.parry, x, y);
        break;
    }
}

// The order of the arguments matters: a stays and waits, b sets out toward him.
void StartDuel(uint16_t a, uint16_t b)
{
    FIGHT* fight_a = FightOfFigure(a);
    FIGHT* fight_b = FightOfFigure(b);
    if (fight_a == nullptr || fight_b == nullptr)
        return;
    FIGURE& first = *WORLD_PTRS.figures->GetRecord(a);
    DropAnimationWord(first);
    DropAnimationWord(*WORLD_PTRS.figures->GetRecord(b));
    // Overwrites any earlier pairing. A former opponent notices in DuelStep that he is no longer
    // named and counts the duel as won.
    fight_a->opponent = b;
    fight_a->blows = 0;
    fight_a->SetPhase(waiting);
    first.SetKind(FIGURE::resting);
    fight_b->opponent = a;
    fight_b->blows = 0;
    fight_b->SetPhase(setting_out);
    ChaseEnemyCarriers(a);
    ChaseEnemyCarriers(b);
}

void AfterDuelWon(uint16_t fight_index, uint16_t x, uint16_t y)
{
    FIGHT* fight = FightRecord(fight_index);
    FIGURE* soldier = fight == nullptr ? nullptr : FigureRecord(fight->figure);
    if (soldier == nullptr)
        return;
    const uint16_t figure = fight->figure;
    // The record is cleared before the next move is chosen, since StartDuel and AttackBuilding
    // below may fill it again.
    fight->opponent = FIGHT::none;
    fight->blows = 0;
    fight->SetPhase(no_duel);
    DropAnimationWord(*soldier);
    soldier->SetKind(FIGURE::cross_country);
    AddPlayerDuelWon(soldier->GetOwner());
    const uint16_t side = fight->GetSide();
    if (side != FIGHT::attacker && side != FIGHT::defender) {
        // A soldier on its way home walks on home.
        GoOnAfterFight(fight_index);
        return;
    }
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    const bool target_gone = side == FIGHT::attacker && (buildings == nullptr || !buildings->IsInUse(fight->target));
    // Another enemy close by is fought before the march goes on. An attacker whose building is
    // gone skips this search and leaves.
    const uint16_t enemy = target_gone ? FIGURE_POOL::none : FindEnemySoldierNear(x, y, soldier->GetOwner(), near_radius);
    if (enemy != FIGURE_POOL::none) {
        StartDuel(figure, enemy);
        return;
    }
    if (side == FIGHT::defender || target_gone) {
        GoOnAfterFight(fight_index);
        return;
    }
    // Past this point the soldier is an attacker and his target building is in use, so the lookup
    // by index holds.
    const FLAG* flag = FLAG_POOL::At(buildings->GetRecord(fight->target)->flag);
    if (flag == nullptr) {
        GoOnAfterFight(fight_index);
        return;
    }
    // The duel may have drawn him away from the flag. He first walks back there, and his arrival
    // leads to AttackBuilding.
    if (flag->x != x || flag->y != y) {
        RouteCrossCountry(*soldier, flag->x, flag->y, GRID_RULE::unblocked);
        return;
    }
    // Won at the flag, the duel leads straight to the next defender. This repeats until nobody is
    // left and AttackBuilding lets the soldier walk in.
    if (!AttackBuilding(figure, x, y))
        GoOnAfterFight(fight_index);
}

void RemoveDeadSoldier(uint16_t figure)
{
    FIGURE* soldier = FigureRecord(figure);
    if (soldier == nullptr)
        return;
    // This word of the figure names the soldier's home building, not the one he attacks, which is
    // kept in the fight record. It has to be read before the figure is freed.
    const uint16_t home = soldier->GetWord(cross_country_figure::target);
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    GARRISON_POOL* garrisons = WORLD_PTRS.garrisons;
    if (buildings != nullptr && garrisons != nullptr && buildings->IsInUse(home) &&
        buildings->GetRecord(home)->IsMilitary()) {
        const uint16_t garrison = buildings->GetRecord(home)->GetGarrison();
        // The test against 0 keeps the count from dropping below nothing.
        if (garrisons->IsInUse(garrison) && garrisons->GetRecord(garrison)->away > 0)
            --garrisons->GetRecord(garrison)->away;
    }
    // The order matters: other fights forget the soldier and the statistics read his owner and job
    // while his records still exist. The fight record goes next, the figure's link to it is
    // cleared, and the figure itself is freed last.
    WORLD_PTRS.fights->ForgetAttacker(figure);
    SubPlayerFigures(soldier->GetOwner(), soldier->job, 1);
    uint16_t fight = soldier->GetWord(figure_field::fight);
    WORLD_PTRS.fights->FreeRecord(fight);
    soldier->SetWord(figure_field::fight, figure_field::none);
    WORLD_PTRS.figures->Free(figure);
}

// Gives 255 when the target figure is gone or stands on the same node, where no direction leads to
// it. Callers must test for that before using the result as a direction.
uint8_t DirectionTowardAttacker(uint16_t fight_index, uint16_t x, uint16_t y)
{
    const FIGHT* fight = FightRecord(fight_index);
    if (fight == nullptr || FigureRecord(fight->target) == nullptr)
        return no_direction;
    const MAPPOS at(x, y, MAP_SIZE.width, MAP_SIZE.height);
    const MAPPOS there = PosOf(fight->target);
    if (there.x == at.x && there.y == at.y)
        return no_direction;
    return ChooseStepToward(at, there);
}
