// Wild animals: their making, the binding to a hunter and its end, and the
// behaviour of each world step.
#include "world/nature/animals.h"

#include "engine/core/game_values.h"
#include "engine/gfx/map_layers.h"
#include "world/data_layout.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/figures/figure_step.h"
#include "world/map/map_objects.h"
#include "world/map/map_pos.h"
#include "world/map/map_type.h"
#include "world/map/node_queries.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

using data_layout::ANIMAL_TYPE_ROW;
using data_layout::ANIMAL_TYPES;

constexpr uint8_t left_out = 0xFF;
// The type an animal of each requested type becomes in memory-saving mode.
constexpr uint8_t LOW_MEMORY_TYPES[data_layout::animal_type_count] = {left_out, 1, 1, left_out, 9, 9, 6, 7, 8, 9};

constexpr uint8_t NEIGHBOUR_ORDER[DIRECTION_COUNT] = {DIR_NORTH_EAST, DIR_EAST,  DIR_SOUTH_EAST,
                                                      DIR_SOUTH_WEST, DIR_WEST, DIR_NORTH_WEST};
// A direction next to the last one goes into the draw this many more times.
constexpr int keep_heading_extra = 6;
constexpr uint16_t least_rest = 10;
constexpr uint16_t most_rest = 100;
constexpr uint16_t rest_chance_bits = 7;
constexpr int LargestTurnWeight()
{
    int largest = 0;
    for (const ANIMAL_TYPE_ROW& row : ANIMAL_TYPES)
        largest = row.turn_weight > largest ? row.turn_weight : largest;
    return largest;
}
// The most draws one neighbour takes: itself, the heading extra and the
// largest turn weight.
constexpr int most_draws_per_neighbour = 1 + keep_heading_extra + LargestTurnWeight();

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
    const uint16_t cursor = cursors != nullptr ? cursors->Create(data_layout::anim_program::hunter_shot[direction])
                                               : ANIMCURSOR_POOL::none;
    hunter.SetKind(FIGURE::working);
    hunter.SetWord(working_figure::cursor, cursor);
    HitAnimal(animal);
}

// A neighbour the animal may step to: 0 none, 1 plain, 2 preferred.
int CandidateRank(const ANIMAL_TYPE_ROW& type, const MAPPOS& here, const MAPPOS& next, uint8_t d)
{
    if (type.class4_land != 0)
        return (GetNodeTerrainProps(next.x, next.y) & terrain_props::SOME_CLASS_4) != 0 ? 2 : 0;
    const bool flag = GetFlagAt(next.x, next.y) != 0xFFFF;
    if (type.water_animal != 0)
        return !flag && IsEdgeNavigable(here.x, here.y, d) ? 2 : 0;
    const auto nx = static_cast<int16_t>(next.x);
    const auto ny = static_cast<int16_t>(next.y);
    if ((GetBuildQuality(nx, ny) & build_quality::NOT_PASSABLE) != 0 || flag || !IsEdgeWalkable(here.x, here.y, d))
        return 0;
    const bool open_land = (GetNodeTerrainProps(next.x, next.y) & terrain_props::ALL_BUILDING_LAND) != 0 &&
                           GetNodeRoadMarks(nx, ny) == 0 && GetNodeFigure(nx, ny) == 0xFFFF;
    return open_land ? 2 : 1;
}

// The animal picks its next step with a liking for gentle turns, open land
// and (by its type) trees, and walks; with nowhere to go it is removed.
void ChooseStep(FIGURE_POOL& pool, FIGURE& animal)
{
    const ANIMAL_TYPE_ROW& type = TypeOf(animal);
    const MAPPOS here(CURRENT_FIGURE.x, CURRENT_FIGURE.y, MAP_SIZE.width, MAP_SIZE.height);
    const uint8_t last = animal.GetDirection();
    uint8_t preferred[DIRECTION_COUNT * most_draws_per_neighbour];
    uint8_t plain[DIRECTION_COUNT];
    uint16_t preferred_count = 0;
    uint16_t plain_count = 0;
    for (const uint8_t d : NEIGHBOUR_ORDER) {
        MAPPOS next = here;
        next.Step(d);
        const int rank = CandidateRank(type, here, next, d);
        if (rank == 1)
            plain[plain_count++] = d;
        if (rank != 2)
            continue;
        int draws = 1;
        if (d == (last + 1) % DIRECTION_COUNT || d == (last + DIRECTION_COUNT - 1) % DIRECTION_COUNT)
            draws += keep_heading_extra;
        if (type.turn_weight > 0 && GetGrownTreeKind(next.x, next.y) != 0xFFFF)
            draws += type.turn_weight;
        for (; draws > 0; --draws)
            preferred[preferred_count++] = d;
    }
    uint8_t d = 0;
    if (preferred_count > 0) {
        d = preferred[WORLD_RANDOM.GetRange(0, static_cast<uint16_t>(preferred_count - 1))];
    } else if (plain_count > 0) {
        d = plain[WORLD_RANDOM.GetRange(0, static_cast<uint16_t>(plain_count - 1))];
    } else {
        pool.Free(CURRENT_FIGURE.index);
        return;
    }
    MAPPOS next = here;
    next.Step(d);
    const uint8_t speed = static_cast<uint8_t>(SlopeSpeed(NodeHeight(next.x, next.y) - NodeHeight(here.x, here.y)) /
                                               type.speed_divisor);
    animal.direction_speed = static_cast<uint8_t>((d << FIGURE::direction_shift) | speed);
    animal.progress = 0;
    pool.RemoveFromCell(CURRENT_FIGURE.index);
    pool.PutOnCell(CURRENT_FIGURE.index, static_cast<uint16_t>(next.x), static_cast<uint16_t>(next.y));
    animal.BeginStep();
    CURRENT_FIGURE.x = static_cast<uint16_t>(next.x);
    CURRENT_FIGURE.y = static_cast<uint16_t>(next.y);
    CURRENT_FIGURE.direction = d;
}

}  // namespace

uint16_t CreateAnimal(FIGURE_POOL& pool, int16_t x, int16_t y, uint8_t type)
{
    if (type > animal_figure::last_type)
        return FIGURE_POOL::none;
    if (LOW_MEMORY_MODE != 0)
        type = LOW_MEMORY_TYPES[type];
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
    return figure.IsAnimal() && figure.GetByte(animal_figure::type) <= animal_figure::last_type &&
           TypeOf(figure).huntable != 0;
}

uint16_t AssignHuntedAnimal(uint16_t hunter, int16_t x, int16_t y)
{
    FIGURE_POOL* pool = WORLD_PTRS.figures;
    if (pool == nullptr || !pool->IsInUse(hunter))
        return FIGURE_POOL::none;
    uint16_t chosen = FIGURE_POOL::none;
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
    animal.SetByte(animal_figure::state, animal_figure::hit);
    animal.SetWord(animal_figure::rest, 0);
}

void MarkAnimalHunted(uint16_t animal)
{
    FIGURE_POOL* pool = WORLD_PTRS.figures;
    if (pool == nullptr || !pool->IsInUse(animal) || !pool->GetRecord(animal)->IsAnimal())
        return;
    FIGURE& record = *pool->GetRecord(animal);
    record.SetByte(animal_figure::state, record.GetByte(animal_figure::state) | animal_figure::killed);
}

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
    if (!animal.IsAnimal() || !pool->IsInUse(named) || pool->GetRecord(named) != &hunter)
        return;
    const uint8_t state = animal.GetByte(animal_figure::state);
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
    if (animal.IsWalking()) {
        WalkStep();
        return;
    }
    uint8_t state = animal.GetByte(animal_figure::state);
    if ((state & (animal_figure::hit | animal_figure::killed)) != 0)
        return;
    if ((state & animal_figure::resting) != 0) {
        const auto rest = static_cast<uint16_t>(animal.GetWord(animal_figure::rest) - 1);
        animal.SetWord(animal_figure::rest, rest);
        if (rest != 0)
            return;
        state = 0;
        animal.SetByte(animal_figure::state, state);
    }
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
    ChooseStep(*pool, animal);
}
