// Fight records and the outcome of a blow.
#include "world/military/fights.h"

#include "engine/core/random.h"
#include "world/figures/cross_country.h"
#include "world/figures/figure_fields.h"
#include "world/control/game_control_block.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/figures/figure_pool.h"
#include "world/pools/building_pool.h"
#include "world/pools/fight_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/route_pool.h"
#include "world/world_ptrs.h"

namespace {

// Hit points of a new record: 3 for the lowest rank up to 7 for the highest.
constexpr uint8_t hit_points_below_job = 19;

// Shared maker behind CreateAttacker and CreateDefender. Besides its side the new record holds hit
// points, the soldier's figure, no opponent and no blows. The meaning of target depends on the
// side: a building for an attacker, the attacker's figure for a defender.
uint16_t CreateFight(FIGHT_POOL& pool, uint16_t side, uint8_t job, uint16_t figure, uint16_t target)
{
    // Checked before a record is taken, so a job that is no soldier uses up no room. It also keeps
    // the hit points in range: job 22 gives 22 - 19 = 3, job 26 gives 7.
    if (!figure_field::IsSoldierJob(job))
        return FIGHT_POOL::none;
    const uint16_t index = pool.CreateRecord();
    if (index != FIGHT_POOL::none)
        *pool.GetRecord(index) =
            FIGHT{side, static_cast<uint8_t>(job - hit_points_below_job), figure, FIGHT::none, 0, target, 0};
    return index;
}

// How much a job's skill counts in a blow: 70 for the lowest rank up to
// 110 for the highest.
int Skill(uint8_t job) { return 10 * job - 150; }

// A fighting soldier without a duel, of an owner that is neither the player
// nor its ally.
bool IsFreeEnemy(const FIGHT_POOL& fights, const FIGURE& soldier, uint8_t player)
{
    // The word is read before the figure is known to be a soldier; it counts only once
    // IsFightingSoldier and IsInUse have both agreed, in that order.
    const uint16_t fight = soldier.GetWord(figure_field::fight);
    // A dying soldier is nobody's enemy any more, with or without opponent.
    return soldier.IsFightingSoldier() && fights.IsInUse(fight) && !fights.GetRecord(fight)->HasOpponent() &&
           fights.GetRecord(fight)->GetSide() != 0 && soldier.GetOwner() != player &&
           !IsAllied(player, soldier.GetOwner());
}

}  // namespace

uint16_t FIGHT_POOL::CreateAttacker(uint8_t job, uint16_t figure, uint16_t target)
{
    return CreateFight(*this, FIGHT::attacker, job, figure, target);
}

uint16_t FIGHT_POOL::CreateDefender(uint8_t job, uint16_t figure, uint16_t attacker)
{
    return CreateFight(*this, FIGHT::defender, job, figure, attacker);
}

void FIGHT_POOL::ForgetAttacker(uint16_t attacker_figure)
{
    // Used and free records lie mixed, so the whole capacity is walked, not just the number in
    // use.
    for (uint32_t index = 0; index < GetCapacity(); ++index) {
        FIGHT& fight = *GetRecord(static_cast<uint16_t>(index));
        // The side must be tested too: an attacker's target is a building, whose number may equal
        // this figure's.
        if (fight.IsUsed() && fight.GetSide() == FIGHT::defender && fight.target == attacker_figure)
            fight.target = FIGHT::none;
    }
}

FIGHT* FightRecord(uint16_t fight)
{
    FIGHT_POOL* fights = WORLD_PTRS.fights;
    return fights != nullptr && fights->IsInUse(fight) ? fights->GetRecord(fight) : nullptr;
}

void DropAnimationWord(FIGURE& soldier)
{
    if (soldier.GetKind() == FIGURE::at_door)
        return;
    // Must come before the word is overwritten, since the word is what names the cursor or route
    // to release.
    soldier.ReleaseCursorOrRoute();
    soldier.SetWord(working_figure::cursor, figure_field::none);
}

uint16_t CreateAttackerFight(uint8_t job, uint16_t figure, uint16_t target)
{
    FIGHT_POOL* fights = WORLD_PTRS.fights;
    return fights == nullptr ? FIGHT::none : fights->CreateAttacker(job, figure, target);
}

uint16_t CreateDefenderFight(uint16_t attacker_fight, uint16_t figure)
{
    FIGHT_POOL* fights = WORLD_PTRS.fights;
    FIGURE_POOL* figures = WORLD_PTRS.figures;
    if (fights == nullptr || figures == nullptr || !fights->IsInUse(attacker_fight) || !figures->IsInUse(figure))
        return FIGHT::none;
    // The defender's job comes from its own figure, while its target is the attacker's figure and
    // not the fight record. ForgetAttacker and DropOpponent compare figures in the same way.
    return fights->CreateDefender(figures->GetRecord(figure)->job, figure, fights->GetRecord(attacker_fight)->figure);
}

void ForgetAttacker(uint16_t fight)
{
    FIGHT_POOL* fights = WORLD_PTRS.fights;
    if (fights != nullptr && fights->IsInUse(fight))
        fights->ForgetAttacker(fights->GetRecord(fight)->figure);
}

void DropOpponent(uint16_t fight)
{
    FIGHT_POOL* fights = WORLD_PTRS.fights;
    FIGURE_POOL* figures = WORLD_PTRS.figures;
    if (fights == nullptr || !fights->IsInUse(fight))
        return;
    FIGHT& record = *fights->GetRecord(fight);
    const uint16_t opponent = record.opponent;
    // Cleared before the other side is touched. GoOnAfterFight may call DropOpponent again for the
    // opponent, and both records having let go by then is what ends that chain.
    record.opponent = FIGHT::none;
    if (figures == nullptr)
        return;
    // Blows were being exchanged on the soldier's node: nobody fights there
    // any more, so figures waiting in front of it may pass.
    if (opponent != FIGHT::none && (record.IsPhase(1) || record.IsPhase(2)) && figures->IsInUse(record.figure)) {
        uint16_t x = 0;
        uint16_t y = 0;
        figures->GetPos(*figures->GetRecord(record.figure), x, y);
        ClearFightMark(x, y);
    }
    if (!figures->IsInUse(opponent))
        return;
    const uint16_t opponent_fight = figures->GetRecord(opponent)->GetWord(figure_field::fight);
    // The link must hold both ways. An opponent that by now names another figure is in a different
    // duel and keeps it.
    if (!fights->IsInUse(opponent_fight) || fights->GetRecord(opponent_fight)->opponent != record.figure)
        return;
    FIGHT& opponent_record = *fights->GetRecord(opponent_fight);
    opponent_record.opponent = FIGHT::none;
    // A dying opponent dies all the same.
    if (opponent_record.GetSide() != 0)
        GoOnAfterFight(opponent_fight);
}

void GoOnAfterFight(uint16_t fight)
{
    FIGHT_POOL* fights = WORLD_PTRS.fights;
    FIGURE_POOL* figures = WORLD_PTRS.figures;
    if (fights == nullptr || figures == nullptr || !fights->IsInUse(fight) ||
        !figures->IsInUse(fights->GetRecord(fight)->figure))
        return;
    FIGHT& record = *fights->GetRecord(fight);
    const uint16_t index = record.figure;
    FIGURE& soldier = *figures->GetRecord(index);
    if (soldier.GetKind() == FIGURE::at_door) {
        // The soldier stays at its door, so neither its kind nor its word changes. A defender in
        // the door keeps its target as well.
        if (record.GetSide() == FIGHT::attacker)
            record.target = FIGHT::none;
        return;
    }
    // Replaces side and phase together, so a phase left over from the duel ends here too.
    record.SetKind(FIGHT::going_home);
    // Defenders on their way to this soldier would otherwise go on seeking one that is leaving.
    fights->ForgetAttacker(index);
    const uint16_t home = soldier.GetWord(cross_country_figure::target);
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    const FLAG_POOL* flags = WORLD_PTRS.flags;
    // A home that is no longer in use yields no flag, which leads to the homeless branch below.
    const uint16_t flag =
        buildings != nullptr && buildings->IsInUse(home) ? uint16_t{buildings->GetRecord(home)->flag} : FLAG::none;
    // Lets go of the duel's animation while the soldier still has its old kind, before a route
    // takes the same word.
    DropAnimationWord(soldier);
    soldier.SetKind(FIGURE::cross_country);
    soldier.SetByte(cross_country_figure::target_mode,
                    cross_country_figure::target_building | cross_country_figure::walking);
    soldier.SetByte(cross_country_figure::blocked, 0);
    if (flags == nullptr || !flags->IsUsed(flag)) {
        // FreeRecord overwrites the index it is given with none, so it gets a copy.
        uint16_t freed = fight;
        fights->FreeRecord(freed);
        // Cleared before MakeHomeless, which deals with the fight a soldier still names; this one
        // is already freed.
        soldier.SetWord(figure_field::fight, figure_field::none);
        soldier.MakeHomeless();
        return;
    }
    const FLAG& home_flag = *flags->GetRecord(flag);
    uint16_t x = 0;
    uint16_t y = 0;
    figures->GetPos(soldier, x, y);
    // Only a soldier away from the flag needs a way found. One already standing on it is given a
    // route that ends where it stands and arrives at once.
    if (x != home_flag.x || y != home_flag.y) {
        RouteCrossCountry(soldier, home_flag.x, home_flag.y, GRID_RULE::unblocked);
        return;
    }
    ROUTE_POOL* routes = WORLD_PTRS.routes;
    const uint16_t route = routes == nullptr ? ROUTE_POOL::none : routes->Create();
    if (route != ROUTE_POOL::none) {
        routes->GetRecord(route)->target_x = x;
        routes->GetRecord(route)->target_y = y;
    }
    // Written even when no route could be made; the word then holds none.
    soldier.SetWord(cross_country_figure::route, route);
    DropOpponent(fight);
    ArriveAtSpot(*figures, index);
}

uint16_t FindEnemySoldierNear(uint16_t x, uint16_t y, uint8_t player, int radius)
{
    const FIGHT_POOL* fights = WORLD_PTRS.fights;
    const FIGURE_POOL* figures = WORLD_PTRS.figures;
    uint16_t found = FIGURE_POOL::none;
    if (fights == nullptr || figures == nullptr)
        return found;
    // Looks at one node and returns true while nothing is found, which is also the sign for both
    // walks to go on. The first match therefore stops everything.
    const auto look_at = [&](uint16_t px, uint16_t py, bool doors_count) {
        figures->ForEachOnNode(px, py, [&](uint16_t index, const FIGURE& figure) {
            if ((doors_count || figure.GetKind() != FIGURE::at_door) && IsFreeEnemy(*fights, figure, player))
                found = index;
            return found == FIGURE_POOL::none;
        });
        return found == FIGURE_POOL::none;
    };
    // Door figures are skipped on the centre node but count on the rings.
    if (!look_at(x, y, false))
        return found;
    const MAPPOS centre(x, y, MAP_SIZE.width, MAP_SIZE.height);
    // Rings are walked from the inside out, so a nearer soldier wins over a farther one. With a
    // radius of 0 only the node itself is looked at.
    for (int ring = 1; ring <= radius; ++ring)
        if (!WalkRing(centre, ring, [&](const MAPPOS& pos) {
                return look_at(static_cast<uint16_t>(pos.x), static_cast<uint16_t>(pos.y), true);
            }))
            break;
    return found;
}

BLOW_OUTCOME BlowOutcomeOf(uint16_t r, uint16_t r2, uint8_t striker_job, uint8_t target_job)
{
    // Job 22 striking job 24 has skill 70 against 90: r = 70 is dodged whatever r2 is, while r =
    // 69 leaves it to r2, where 89 parries and 90 hits.
    if (r >= Skill(striker_job))
        return BLOW_OUTCOME::dodge;
    return r2 < Skill(target_job) ? BLOW_OUTCOME::parry : BLOW_OUTCOME::hit;
}

BLOW_OUTCOME ChooseBlowOutcome(RANDOM& random, uint8_t striker_job, uint8_t target_job)
{
    const uint16_t r = random.Get(130);
    // The same test as in BlowOutcomeOf, made early so that a dodged blow takes one value from the
    // generator and not two. Drawing both at once would shift each later draw.
    if (r >= Skill(striker_job))
        return BLOW_OUTCOME::dodge;
    return BlowOutcomeOf(r, random.Get(160), striker_job, target_job);
}
