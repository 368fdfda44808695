// Fight records and the outcome of a blow.
#include "world/military/fights.h"

#include "engine/core/random.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/pools/fight_pool.h"
#include "world/world_ptrs.h"

namespace {

// Hit points of a new record: 3 for the lowest rank up to 7 for the highest.
constexpr uint8_t hit_points_below_job = 19;

uint16_t CreateFight(FIGHT_POOL& pool, uint16_t side, uint8_t job, uint16_t figure, uint16_t target)
{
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
    for (uint32_t index = 0; index < GetCapacity(); ++index) {
        FIGHT& fight = *GetRecord(static_cast<uint16_t>(index));
        if (fight.IsUsed() && fight.GetSide() == FIGHT::defender && fight.target == attacker_figure)
            fight.target = FIGHT::none;
    }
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
    return fights->CreateDefender(figures->GetRecord(figure)->job, figure, fights->GetRecord(attacker_fight)->figure);
}

void ForgetAttacker(uint16_t fight)
{
    FIGHT_POOL* fights = WORLD_PTRS.fights;
    if (fights != nullptr && fights->IsInUse(fight))
        fights->ForgetAttacker(fights->GetRecord(fight)->figure);
}

BLOW_OUTCOME BlowOutcomeOf(uint16_t r, uint16_t r2, uint8_t striker_job, uint8_t target_job)
{
    if (r >= Skill(striker_job))
        return BLOW_OUTCOME::dodge;
    return r2 < Skill(target_job) ? BLOW_OUTCOME::parry : BLOW_OUTCOME::hit;
}

BLOW_OUTCOME ChooseBlowOutcome(RANDOM& random, uint8_t striker_job, uint8_t target_job)
{
    const uint16_t r = random.Get(130);
    if (r >= Skill(striker_job))
        return BLOW_OUTCOME::dodge;
    return BlowOutcomeOf(r, random.Get(160), striker_job, target_job);
}
