// The figures' world step: each figure in use is handed to the behaviour of
// its owner, subtype or kind.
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

// Most owned figures stand still in a given step with nothing to do: a
// resting figure, one held in its building, an idle carrier between the
// steps on which it asks for a ware. Their step would change nothing, so
// the tick passes over them without setting up the current figure. A
// figure waiting in front of a fight or walking always takes its step.
bool HasNothingToDo(const FIGURE& figure, uint16_t index)
{
    if (!figure.IsOwned() || figure.IsWalking() || (figure.wait_flags & FIGURE::waiting_at_fight) != 0)
        return false;
    const uint8_t kind = figure.GetKind();
    if (kind == FIGURE::resting)
        return true;
    if (kind == FIGURE::working)
        return false;
    if ((figure.owner_kind & FIGURE::held_bit) != 0)
        return true;
    return kind == FIGURE::road_carrier && IsCarrierWaitingForItsCheck(figure, index);
}

// A walking figure whose step goes straight to the walk step: an owned
// figure that does not rest or wait in front of a fight, or an animal.
bool StepsStraightToWalk(const FIGURE& figure, bool animals_step)
{
    if (!figure.IsOwned())
        return figure.job == FIGURE::animal && animals_step;
    return (figure.wait_flags & FIGURE::waiting_at_fight) == 0 && figure.GetKind() != FIGURE::resting;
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

}  // namespace

void FIGURE_POOL::Tick(uint16_t passes)
{
    // An animal steps only while the world publishes its figure table.
    const bool animals_step = WORLD_PTRS.figures != nullptr;
    for (uint16_t pass = 0; pass < passes; ++pass) {
        for (uint32_t i = 0; i <= GetHighest() && i < GetCapacity(); ++i) {
            const auto index = static_cast<uint16_t>(i);
            FIGURE& figure = *GetRecord(index);
            if (!figure.IsUsed())
                continue;
            if (figure.IsWalking()) {
                if (StepsStraightToWalk(figure, animals_step) && WalkStepOnlyCountsDown(figure))
                    CountDownStep(figure);
                else
                    StepFigure(index, passes);
            } else if (figure.IsAnimal() && animals_step) {
                if (!SettleStillAnimal(figure))
                    StepFigure(index, passes);
            } else if (!HasNothingToDo(figure, index)) {
                StepFigure(index, passes);
            }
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
