// The figures' world step: each figure in use is handed to the behaviour of
// its owner, subtype or kind.
#include <algorithm>

#include "world/economy/anim_program.h"
#include "world/figures/cross_country.h"
#include "world/figures/door_figures.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/figures/figure_step.h"
#include "world/figures/homeless.h"
#include "world/figures/work_effects.h"
#include "world/figures/road_figures.h"
#include "world/figures/building_bound.h"
#include "world/map/node_queries.h"
#include "world/nature/animals.h"
#include "world/shipping/shipping.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/world_ptrs.h"

bool StepFigureAnimation(uint16_t& cursor, uint8_t owner, uint16_t x, uint16_t y)
{
    const ANIMPROGRAM* program = GetPlayerAnimProgram(owner);
    if (program != nullptr)
        return program->Step(cursor, static_cast<int16_t>(x), static_cast<int16_t>(y));
    if (WORLD_PTRS.anim_cursors != nullptr)
        WORLD_PTRS.anim_cursors->Free(cursor);
    cursor = ANIMCURSOR_POOL::none;
    return false;
}

namespace {

// An owned carrier standing on its road, neither held in a building nor
// waiting in front of a fight: a third of the figures of a game, most of
// them idle, so the tick looks for them first.
bool IsStandingCarrier(const FIGURE& figure)
{
    constexpr uint8_t class_bits = FIGURE::kind_bits | FIGURE::walking_bit | FIGURE::held_bit;
    constexpr uint8_t standing_carrier = FIGURE::road_carrier << FIGURE::kind_shift;
    return (figure.owner_kind & class_bits) == standing_carrier && figure.IsOwned() &&
           (figure.wait_flags & FIGURE::waiting_at_fight) == 0;
}

// An idle standing carrier's step does nothing between the steps on which
// it asks for a ware; the tick also settles its check step in the middle
// of its road, and a step of an idle animation. True when the carrier's
// step is done.
bool SettleStandingCarrier(FIGURE_POOL& pool, FIGURE& carrier, uint16_t index)
{
    if (!IsCarrierIdle(carrier))
        return SettleIdleAnimation(pool, carrier);
    return !IsCarrierCheckStep(index) || SettleIdleCheckInTheMiddle(pool, carrier, index);
}

// Other owned figures that stand still with nothing to do in a given step:
// a resting figure, one held in its building. Their step would change
// nothing, so the tick passes over them without setting up the current
// figure. A figure waiting in front of a fight always takes its step. True
// when the figure's step is done.
bool SettleStandingFigure(const FIGURE& figure)
{
    if (!figure.IsOwned() || (figure.wait_flags & FIGURE::waiting_at_fight) != 0)
        return false;
    const uint8_t kind = figure.GetKind();
    if (kind == FIGURE::resting)
        return true;
    return kind != FIGURE::working && (figure.owner_kind & FIGURE::held_bit) != 0;
}

// What the tick may settle itself in this step. It hangs on the game time
// alone, which stays put while the figures step.
struct SETTLE_RULES {
    uint8_t kinds_looking_for_fights;  // a bit per kind whose walk step looks for a fight mark
    uint8_t kinds_swinging_doors;      // a bit per kind whose walk step may swing a door
    bool animals_step;                 // only while the world publishes its figure table
};

SETTLE_RULES RulesOfThisStep()
{
    SETTLE_RULES rules{0, 0, WORLD_PTRS.figures != nullptr};
    for (uint8_t kind = 0; kind <= FIGURE::kind_bits >> FIGURE::kind_shift; ++kind) {
        const auto bit = static_cast<uint8_t>(1 << kind);
        if (LooksForFightThisStep(kind))
            rules.kinds_looking_for_fights = static_cast<uint8_t>(rules.kinds_looking_for_fights | bit);
        if (MaySwingDoorThisStep(kind))
            rules.kinds_swinging_doors = static_cast<uint8_t>(rules.kinds_swinging_doors | bit);
    }
    return rules;
}

// A figure that looks for a fight stops only where its node has a fight
// mark; a chained figure finds its node at the end of its chain.
bool NoFightMarkUnder(const FIGURE_POOL& pool, const FIGURE& figure)
{
    uint16_t x = figure.x;
    uint16_t y = figure.y;
    if (figure.IsChained())
        pool.GetPos(figure, x, y);
    return !HasFightMark(x, y);
}

// A walking figure whose step would only count its progress down: an owned
// figure that does not rest or wait in front of a fight, or an animal, on a
// step on which its kind swings no door and looks for no fight, or looks
// but finds no fight mark on its node.
bool OnlyCountsDown(const FIGURE_POOL& pool, const FIGURE& figure, const SETTLE_RULES& rules)
{
    const uint8_t kind = figure.GetKind();
    if (((rules.kinds_swinging_doors >> kind) & 1) != 0)
        return false;
    const bool looks = ((rules.kinds_looking_for_fights >> kind) & 1) != 0;
    if (!figure.IsOwned())
        return !looks && figure.job == FIGURE::animal && rules.animals_step;
    if ((figure.wait_flags & FIGURE::waiting_at_fight) != 0 || kind == FIGURE::resting)
        return false;
    return !looks || NoFightMarkUnder(pool, figure);
}

// An animal standing still that was hit or killed waits for its hunter,
// and one that rests counts its rest down: on every step but the one that
// ends its rest, that is all the animal's step does, and the tick does it
// here. True when the animal's step is done.
bool SettleStillAnimal(FIGURE& animal)
{
    const uint8_t state = animal.GetByte(animal_figure::state);
    if ((state & (animal_figure::hit | animal_figure::killed)) != 0)
        return true;
    if ((state & animal_figure::resting) == 0)
        return false;
    const uint16_t rest = animal.GetWord(animal_figure::rest);
    if (rest == 1)
        return false;
    animal.SetWord(animal_figure::rest, static_cast<uint16_t>(rest - 1));
    return true;
}

// Whether the tick settles the figure's step itself (or knows it does
// nothing); false when the figure needs its full step.
bool SettledByTheTick(FIGURE_POOL& pool, FIGURE& figure, uint16_t index, const SETTLE_RULES& rules)
{
    if (IsStandingCarrier(figure))
        return SettleStandingCarrier(pool, figure, index);
    if (figure.IsWalking()) {
        if (!OnlyCountsDown(pool, figure, rules))
            return false;
        CountDownStep(figure);
        return true;
    }
    if (figure.IsAnimal())
        return rules.animals_step && SettleStillAnimal(figure);
    return SettleStandingFigure(figure);
}

// Runs through the records from `index` to `end`, settling what the tick
// can; returns the first figure that needs its full step, or `end`. What
// the tick settles makes and frees no figure, so the array stays put.
uint32_t SettleUntilFullStep(FIGURE_POOL& pool, uint32_t index, uint32_t end, const SETTLE_RULES& rules)
{
    FIGURE* records = pool.GetRecord(0);
    for (; index < end; ++index) {
        FIGURE& figure = records[index];
        if (figure.IsUsed() && !SettledByTheTick(pool, figure, static_cast<uint16_t>(index), rules))
            return index;
    }
    return end;
}

}  // namespace

void FIGURE_POOL::Tick(uint16_t passes)
{
    const SETTLE_RULES rules = RulesOfThisStep();
    for (uint16_t pass = 0; pass < passes; ++pass) {
        // A full step may make or free figures and so move the table:
        // its end and its array are read afresh after each.
        uint32_t index = 0;
        for (;;) {
            const uint32_t end = std::min(GetHighest() + 1, GetCapacity());
            index = SettleUntilFullStep(*this, index, end, rules);
            if (index >= end)
                break;
            StepFigure(static_cast<uint16_t>(index), passes);
            ++index;
        }
    }
    CURRENT_FIGURE = CURRENT_FIGURE_STATE{};
}

void FIGURE_POOL::StepFigure(uint16_t index, uint16_t passes)
{
    FIGURE& figure = *GetRecord(index);
    CURRENT_FIGURE.index = index;
    CURRENT_FIGURE.record = &figure;
    CURRENT_FIGURE.direction = figure.GetDirection();
    // Most figures stand first on their node and hold its position
    // themselves; only the others follow their node's chain.
    if (figure.IsChained()) {
        GetPos(figure, CURRENT_FIGURE.x, CURRENT_FIGURE.y);
    } else {
        CURRENT_FIGURE.x = figure.x;
        CURRENT_FIGURE.y = figure.y;
    }
    if (!figure.IsOwned()) {
        switch (figure.job) {
        case FIGURE::ship:
            ShipStep();
            break;
        case FIGURE::animal:
            AnimalStep(passes);
            break;
        case FIGURE::building_bound:
            BuildingBoundStep(*this);
            break;
        default:
            break;
        }
        return;
    }
    if ((figure.wait_flags & FIGURE::waiting_at_fight) != 0 && CheckWaiting())
        return;
    const uint8_t kind = figure.GetKind();
    if (kind == FIGURE::resting)
        return;
    if (figure.IsWalking()) {
        WalkStep();
        return;
    }
    if (kind == FIGURE::working) {
        uint16_t cursor = figure.GetWord(working_figure::cursor);
        const bool runs = StepFigureAnimation(cursor, figure.GetOwner(), CURRENT_FIGURE.x, CURRENT_FIGURE.y);
        figure.SetWord(working_figure::cursor, cursor);
        if (!runs)
            WorkAnimationEnd(*this, index);
        return;
    }
    if ((figure.owner_kind & FIGURE::held_bit) != 0)
        return;
    switch (kind) {
    case FIGURE::road_carrier:
        RoadCarrierStep(*this);
        break;
    case FIGURE::road_walker:
        RoadWalkerStep(*this);
        break;
    case FIGURE::homeless:
        HomelessStep(*this);
        break;
    case FIGURE::cross_country:
        CrossCountryStep(*this);
        break;
    case FIGURE::at_door:
        FigureAtDoorStep(*this);
        break;
    default:
        break;
    }
}
