// Wild animals: their making, the binding to a hunter and its end, and the
// behaviour of each world step.
#include "world/nature/animals.h"

#include "engine/core/game_values.h"
#include "engine/gfx/map_layers.h"
#include "world/data_layout.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/figures/figure_step.h"
#include "world/map/map_pos.h"
#include "world/map/map_type.h"
#include "world/nature/animal_moves.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

using data_layout::ANIMAL_TYPE_ROW;
using data_layout::ANIMAL_TYPES;

// Keeps animals as ownerless figure records and ties one to a hunter through two words that name
// each other, one in either record. CreateAnimal fills a record, AssignHuntedAnimal writes the
// pair, and AnimalStep later finds the pair on the animal's own turn and starts the shot. The
// state byte steers that turn: hit or killed holds the animal still, resting counts a word down.
// Since a slot can be freed and reused, BoundHunter and ReleaseHuntedAnimal check both sides of
// the pair before they act on it.
constexpr uint8_t left_out = 0xFF;
// The type an animal of each requested type becomes in memory-saving mode.
constexpr uint8_t LOW_MEMORY_TYPES[data_layout::animal_type_count] = {left_out, 1, 1, left_out, 9, 9, 6, 7, 8, 9};

constexpr uint16_t least_rest = 10;
constexpr uint16_t most_rest = 100;
// A mask of the three low bits: a rest begins when all are set, as in 7 or 15, which is one value
// in eight.
constexpr uint16_t rest_chance_bits = 7;

// A type byte above last_type reads row 0, so the index stays within the known types.
const ANIMAL_TYPE_ROW& TypeOf(const FIGURE& animal)
{
    const uint8_t type = animal.GetByte(animal_figure::type);
    return ANIMAL_TYPES[type <= animal_figure::last_type ? type : 0];
}

// The hunter named by the animal, when it is an owned hunter that names the
// animal back; nullptr otherwise.
FIGURE* BoundHunter(FIGURE_POOL& pool, const FIGURE& animal)
{
    const uint16_t hunter = animal.GetWord(animal_figure::hunter);
    if (!pool.IsInUse(hunter))
        return nullptr;
    FIGURE& record = *pool.GetRecord(hunter);
    // The slot may hold another figure by now, so job and back reference must both fit. The
    // reference is compared with CURRENT_FIGURE.index, so the animal passed in must be the current
    // figure.
    if (!record.IsOwned() || record.job != animal_figure::hunter_job ||
        record.GetWord(animal_figure::hunted_animal) != CURRENT_FIGURE.index)
        return nullptr;
    return &record;
}

// The bound hunter aims from its node at the animal's and shoots.
void StartShot(FIGURE_POOL& pool, FIGURE& animal, FIGURE& hunter)
{
    uint16_t hx = 0;
    uint16_t hy = 0;
    pool.GetPos(hunter, hx, hy);
    const int direction = DirectionBetween(hx, hy, CURRENT_FIGURE.x, CURRENT_FIGURE.y);
    ANIMCURSOR_POOL* cursors = WORLD_PTRS.anim_cursors;
    // Without a cursor pool the hunter still starts working, with none as its cursor.
    const uint16_t cursor = cursors != nullptr ? cursors->Create(data_layout::anim_program::hunter_shot[direction])
                                               : ANIMCURSOR_POOL::none;
    hunter.SetKind(FIGURE::working);
    hunter.SetWord(working_figure::cursor, cursor);
    HitAnimal(animal);
}

}  // namespace

uint16_t CreateAnimal(FIGURE_POOL& pool, int16_t x, int16_t y, uint8_t type)
{
    if (type > animal_figure::last_type)
        return FIGURE_POOL::none;
    if (LOW_MEMORY_MODE != 0)
        type = LOW_MEMORY_TYPES[type];
    // In memory-saving mode type 4 goes on as 9, while 3 maps to left_out and ends here, before a
    // slot has been taken.
    if (type == left_out)
        return FIGURE_POOL::none;
    const uint16_t index = pool.Create();
    if (index == FIGURE_POOL::none)
        return index;
    FIGURE& animal = *pool.GetRecord(index);
    animal = FIGURE{};
    animal.owner_kind = FIGURE::ownerless;
    animal.job = FIGURE::animal;
    animal.SetByte(animal_figure::type, type);
    // Zero would name figure 0, so an unhunted animal needs none written explicitly.
    animal.SetWord(animal_figure::hunter, figure_field::none);
    pool.PutOnCell(index, static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    return index;
}

uint16_t CreateAnimalAt(int16_t x, int16_t y, uint8_t type)
{
    if (WORLD_PTRS.figures == nullptr)
        return FIGURE_POOL::none;
    return CreateAnimal(*WORLD_PTRS.figures, x, y, type);
}

bool IsHuntableAnimal(const FIGURE& figure)
{
    // The range check must come before TypeOf, which would lend an unknown type the answer of row
    // 0.
    return figure.IsAnimal() && figure.GetByte(animal_figure::type) <= animal_figure::last_type &&
           TypeOf(figure).huntable != 0;
}

uint16_t AssignHuntedAnimal(uint16_t hunter, int16_t x, int16_t y)
{
    FIGURE_POOL* pool = WORLD_PTRS.figures;
    if (pool == nullptr || !pool->IsInUse(hunter))
        return FIGURE_POOL::none;
    uint16_t chosen = FIGURE_POOL::none;
    // Returning true walks on along the chain, false stops at the figure found. Nothing is written
    // during the walk, so a miss leaves both sides unchanged.
    pool->ForEachOnNode(static_cast<uint16_t>(x), static_cast<uint16_t>(y), [&](uint16_t index, FIGURE& figure) {
        if (!IsHuntableAnimal(figure) || figure.GetWord(animal_figure::hunter) != figure_field::none)
            return true;
        chosen = index;
        return false;
    });
    if (chosen == FIGURE_POOL::none)
        return chosen;
    pool->GetRecord(chosen)->SetWord(animal_figure::hunter, hunter);
    pool->GetRecord(hunter)->SetWord(animal_figure::hunted_animal, chosen);
    return chosen;
}

void HitAnimal(FIGURE& animal)
{
    // The whole byte is replaced, which also drops the resting bit.
    animal.SetByte(animal_figure::state, animal_figure::hit);
    animal.SetWord(animal_figure::rest, 0);
}

void MarkAnimalHunted(uint16_t animal)
{
    FIGURE_POOL* pool = WORLD_PTRS.figures;
    if (pool == nullptr || !pool->IsInUse(animal) || !pool->GetRecord(animal)->IsAnimal())
        return;
    FIGURE& record = *pool->GetRecord(animal);
    // The bit is added, not assigned: a hit animal goes from 1 to 3 and keeps its hit mark.
    record.SetByte(animal_figure::state, record.GetByte(animal_figure::state) | animal_figure::killed);
}

// Job, ownership and animal word are read from the hunter's record, so call this before any of
// them is overwritten.
void ReleaseHuntedAnimal(const FIGURE& hunter)
{
    FIGURE_POOL* pool = WORLD_PTRS.figures;
    if (pool == nullptr || !hunter.IsOwned() || hunter.job != animal_figure::hunter_job)
        return;
    const uint16_t index = hunter.GetWord(animal_figure::hunted_animal);
    if (!pool->IsInUse(index))
        return;
    FIGURE& animal = *pool->GetRecord(index);
    const uint16_t named = animal.GetWord(animal_figure::hunter);
    // The comparison is by address: the hunter passed in must be the pool's own record, since a
    // copy would match nothing.
    if (!animal.IsAnimal() || !pool->IsInUse(named) || pool->GetRecord(named) != &hunter)
        return;
    const uint8_t state = animal.GetByte(animal_figure::state);
    // Killed is tested before hit because a shot animal carries both bits and would otherwise be
    // set roaming.
    if ((state & animal_figure::killed) != 0) {
        pool->Free(index);
        return;
    }
    animal.SetWord(animal_figure::hunter, figure_field::none);
    if ((state & animal_figure::hit) != 0)
        animal.SetByte(animal_figure::state, 0);
}

void AnimalStep(uint16_t /*passes*/)
{
    FIGURE_POOL* pool = WORLD_PTRS.figures;
    FIGURE& animal = *CURRENT_FIGURE.record;
    if (pool == nullptr)
        return;
    // The figures' tick settles most steps of a walking, hit, killed or
    // resting animal without calling this (figure_tick.cpp): what the lines
    // up to the rest draw do, the tick must do alike.
    if (animal.IsWalking()) {
        WalkStep();
        return;
    }
    uint8_t state = animal.GetByte(animal_figure::state);
    if ((state & (animal_figure::hit | animal_figure::killed)) != 0)
        return;
    if ((state & animal_figure::resting) != 0) {
        // The count drops before it is tested: a rest of 10 sits out nine steps, and on the tenth
        // the animal goes on to the draw below. The word must not be 0 here, or it would wrap to
        // 65535.
        const auto rest = static_cast<uint16_t>(animal.GetWord(animal_figure::rest) - 1);
        animal.SetWord(animal_figure::rest, rest);
        if (rest != 0)
            return;
        state = 0;
        animal.SetByte(animal_figure::state, state);
    }
    // The draw precedes the hunter check, so a bound animal may rest first and delay the shot.
    // Adding, dropping or reordering draws shifts the later results of WORLD_RANDOM.
    if ((WORLD_RANDOM.Next() & rest_chance_bits) == rest_chance_bits) {
        animal.SetByte(animal_figure::state, animal_figure::resting);
        animal.SetWord(animal_figure::rest, WORLD_RANDOM.GetRange(least_rest, most_rest));
        return;
    }
    if (animal.GetWord(animal_figure::hunter) != figure_field::none) {
        FIGURE* hunter = BoundHunter(*pool, animal);
        if (hunter != nullptr) {
            StartShot(*pool, animal, *hunter);
            return;
        }
        // A hunter word that no hunter answers is stale: the animal is free.
        animal.SetWord(animal_figure::hunter, figure_field::none);
    }
    // Kept last because a boxed-in animal is removed in this call, after which the record must not
    // be used.
    ChooseAnimalStep(*pool, animal, TypeOf(animal));
}
