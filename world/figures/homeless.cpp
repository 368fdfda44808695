// Homeless figures: becoming one, being made as one, the search for a store
// and the wander until patience runs out.
#include "world/figures/homeless.h"

#include "world/economy/job_table.h"
#include "world/figures/cross_country.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/military/fights.h"
#include "world/figures/figure_step.h"
#include "world/control/game_control_block.h"
#include "world/map/build_predicates.h"
#include "world/map/map_objects.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/nature/animals.h"
#include "world/players/player_stats.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/building_pool.h"
#include "world/pools/fight_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/store_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/grid_search.h"
#include "world/transport/node_figures.h"
#include "world/transport/route_pool.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

// Turns figures that lost their place into homeless ones and moves them until they find a store or
// die. MakeHomeless first gives back what the old kind held, then hands over to BecomeHomeless,
// which CreateHomeless uses too. From then on HomelessStep spends patience, tries for a store when
// the shared SEARCH_TOKEN is free, and otherwise wanders. The step works on CURRENT_FIGURE, which
// must describe the figure being stepped.
constexpr uint8_t second_carrier_variant = 2;
constexpr uint8_t WANDER_ORDER[DIRECTION_COUNT] = {5, 0, 1, 2, 3, 4};
// A direction next to the last one goes into the draw this many times.
constexpr int keep_heading_weight = 7;

uint16_t Patience(uint8_t job)
{
    // Soldiers get a fixed patience and return before the draw, so they do not advance
    // WORLD_RANDOM.
    if (figure_field::IsSoldierJob(job))
        return homeless_figure::soldier_patience;
    return static_cast<uint16_t>(homeless_figure::least_patience + WORLD_RANDOM.Get(homeless_figure::patience_spread));
}

// The job must be final by now, because the patience depends on it.
void BecomeHomeless(FIGURE& figure)
{
    figure.SetKind(FIGURE::homeless);
    figure.SetWord(figure_field::fight, figure_field::none);
    figure.SetByte(homeless_figure::mode, homeless_figure::looking_for_store);
    figure.SetWord(homeless_figure::patience, Patience(figure.job));
}

// A figure of a job that carries a ware is counted as its plain job again,
// and its owner no longer counts the ware.
void RemapJob(FIGURE& figure)
{
    const uint8_t owner = figure.GetOwner();
    // Both values index tables below, so an owner or job out of range leaves the figure as it is.
    if (figure.job >= job_rows || owner >= CONTROL_PLAYERS)
        return;
    const uint8_t nation = GAME_CONTROL.slots[owner].nation;
    // A nation beyond the table falls back to row set 0.
    const JOB_ROW& row = JOB_TABLE[nation < job_nations ? nation : 0][figure.job];
    if (row.counted_as == JOB_ROW::none)
        return;
    SubPlayerWares(owner, row.brings_ware, 1);
    figure.job = row.counted_as;
}

void FreeIdleAnimation(FIGURE& figure)
{
    uint16_t cursor = figure.GetWord(road_figure::carrier_animation);
    if (WORLD_PTRS.anim_cursors != nullptr)
        WORLD_PTRS.anim_cursors->FreeRecord(cursor);
    // Written back so that the record holds whatever the local contains after the call.
    figure.SetWord(road_figure::carrier_animation, cursor);
}

// Drops a dead or boxed-in figure from its owner's count and the world.
void Die(FIGURE_POOL& pool)
{
    const FIGURE& figure = *CURRENT_FIGURE.record;
    // The count needs owner and job, so it is settled before the record is freed. Callers must not
    // use the figure afterwards.
    SubPlayerFigures(figure.GetOwner(), figure.job, 1);
    pool.Free(CURRENT_FIGURE.index);
}

// The figure sets out cross-country for the store's flag at (x, y) when a
// short path there exists.
bool SetOutForStore(FIGURE& figure, uint16_t x, uint16_t y)
{
    // The route is sought before anything is changed: on failure the figure is still homeless and
    // HomelessStep can let it wander.
    const uint16_t route = CreateGridRoute(CURRENT_FIGURE.x, CURRENT_FIGURE.y, x, y, GRID_RULE::unblocked, true);
    if (route == ROUTE_POOL::none)
        return false;
    figure.SetKind(FIGURE::cross_country);
    figure.SetByte(cross_country_figure::target_mode,
                   cross_country_figure::target_none | cross_country_figure::walking);
    figure.SetByte(cross_country_figure::blocked, 0);
    figure.SetWord(cross_country_figure::target, figure_field::none);
    figure.SetWord(cross_country_figure::route, route);
    return true;
}

void Wander(FIGURE_POOL& pool)
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    const MAPPOS here(CURRENT_FIGURE.x, CURRENT_FIGURE.y, MAP_SIZE.width, MAP_SIZE.height);
    const uint8_t last = figure.GetDirection();
    // Sized for the worst case, in which each direction would be entered with the full weight.
    uint8_t draw[DIRECTION_COUNT * keep_heading_weight];
    uint16_t count = 0;
    for (const uint8_t d : WANDER_ORDER) {
        MAPPOS next = here;
        next.Step(d);
        if (HasFightMark(next.x, next.y) || !IsNodePassable(next.x, next.y))
            continue;
        // The two neighbours of the last direction are favoured, not the direction itself. With
        // last = 2 and all nodes open, 1 and 3 go in seven times each and the other four once, 18
        // entries in all.
        const bool beside_heading = d == (last + 1) % DIRECTION_COUNT || d == (last + DIRECTION_COUNT - 1) % DIRECTION_COUNT;
        for (int n = beside_heading ? keep_heading_weight : 1; n > 0; --n)
            draw[count++] = d;
    }
    // No open neighbour means death at once, however much patience is left. It also keeps count -
    // 1 below from wrapping.
    if (count == 0) {
        Die(pool);
        return;
    }
    const uint8_t d = draw[WORLD_RANDOM.Get(static_cast<uint16_t>(count - 1))];
    MAPPOS next = here;
    next.Step(d);
    const uint8_t speed = SlopeSpeed(NodeHeight(next.x, next.y) - NodeHeight(here.x, here.y));
    // The figure is taken off its old node and entered on the new one at the start of the step;
    // the walk that follows only counts down progress.
    pool.RemoveFromCell(CURRENT_FIGURE.index);
    pool.PutOnCell(CURRENT_FIGURE.index, static_cast<uint16_t>(next.x), static_cast<uint16_t>(next.y));
    figure.direction_speed = static_cast<uint8_t>((d << FIGURE::direction_shift) | speed);
    figure.BeginStep();
    // Keeps the shared state in line with the node the figure has just been moved to.
    CURRENT_FIGURE.x = static_cast<uint16_t>(next.x);
    CURRENT_FIGURE.y = static_cast<uint16_t>(next.y);
    CURRENT_FIGURE.direction = d;
}

}  // namespace

void FIGURE::MakeHomeless()
{
    // The old kind is kept for the decisions below. A figure that is already homeless returns
    // here, so calling this again does not renew its patience.
    const uint8_t kind = GetKind();
    if (!IsOwned() || kind == homeless)
        return;
    ReleaseHuntedAnimal(*this);
    // Asked now, while the record still has its door kind and fields.
    const bool ware_door = kind == at_door && IsWareDoorFigure();
    FIGHT_POOL* fights = WORLD_PTRS.fights;
    uint16_t fight = GetWord(figure_field::fight);
    // For carriers, road walkers and ware doors the fight word is not followed, so whatever they
    // hold there never frees a fight. The opponent and attacker are dealt with while the fight
    // record is still in use.
    if (figure_field::IsSoldierJob(job) && kind != road_carrier && kind != road_walker && !ware_door &&
        fights != nullptr && fights->IsInUse(fight)) {
        DropOpponent(fight);
        ForgetAttacker(fight);
        fights->FreeRecord(fight);
    }
    uint16_t at_x = 0;
    uint16_t at_y = 0;
    if (WORLD_PTRS.figures != nullptr)
        WORLD_PTRS.figures->GetPos(*this, at_x, at_y);
    // Must come while the figure still has its old position and direction, from which the marked
    // node behind it is found.
    EndWait(at_x, at_y);
    // A walker gives back its route, a worker at work its animation cursor.
    ReleaseCursorOrRoute();
    if (ware_door) {
        job = 0;
    } else if (kind == road_carrier) {
        const uint8_t variant = GetByte(road_figure::carrier_variant);
        const uint8_t state = GetByte(road_figure::carrier_state) & road_figure::state_bits;
        if (state == road_figure::state_idle_animation && variant == 0)
            FreeIdleAnimation(*this);
        // A carrier on its road has no_job in its job field, so the job is rebuilt from the
        // variant: 2 gives the second carrier's job, any other 0.
        job = variant == second_carrier_variant ? REQUEST_POOL::job_second_carrier : 0;
    }
    // Follows the job changes above and precedes BecomeHomeless, which draws the patience for the
    // resulting job.
    RemapJob(*this);
    BecomeHomeless(*this);
}

uint16_t FIGURE_POOL::CreateHomeless(uint8_t owner, uint8_t job, uint16_t x, uint16_t y)
{
    const uint16_t index = Create();
    if (index == none)
        return none;
    FIGURE& figure = *GetRecord(index);
    // Clears whatever an earlier user left in the record before the new owner and job go in.
    figure = FIGURE{};
    figure.owner_kind = static_cast<uint8_t>(owner & FIGURE::owner_bits);
    figure.job = job;
    BecomeHomeless(figure);
    PutOnCell(index, x, y);
    return index;
}

// x and y are both input and output: the position to measure from, then the flag of the nearest
// store. They stay unchanged when the result is false.
bool FindNearestStore(const FIGURE& figure, uint16_t& x, uint16_t& y)
{
    STORE_POOL* stores = WORLD_PTRS.stores;
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    FLAG_POOL* flags = WORLD_PTRS.flags;
    if (stores == nullptr || buildings == nullptr || flags == nullptr)
        return false;
    const MAPPOS from(x, y, MAP_SIZE.width, MAP_SIZE.height);
    int best = -1;
    for (uint32_t i = 0; i < stores->GetCapacity(); ++i) {
        const STORE& store = *stores->GetRecord(static_cast<uint16_t>(i));
        // Stores that have stopped taking this job are passed over, so a near one can lose to a
        // farther one that still accepts it.
        if (!store.IsUsed() || !buildings->IsInUse(store.building) || store.IsJobStopped(figure.job))
            continue;
        const BUILDING& building = *buildings->GetRecord(store.building);
        if (building.GetOwner() != figure.GetOwner() || !flags->IsUsed(building.flag))
            continue;
        const FLAG& flag = *flags->GetRecord(building.flag);
        const int distance = from.StepDistance(flag.x, flag.y);
        // Strictly nearer, so a tie keeps the store with the lower index: distances 9, 6, 6 pick
        // the second.
        if (best < 0 || distance < best) {
            best = distance;
            x = flag.x;
            y = flag.y;
        }
    }
    return best >= 0;
}

void HomelessStep(FIGURE_POOL& pool)
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    // Counted down before the test: a patience of 1 ends in this very step, without a last search.
    const auto patience = static_cast<uint16_t>(figure.GetWord(homeless_figure::patience) - 1);
    figure.SetWord(homeless_figure::patience, patience);
    if (patience == 0) {
        SetGrave(CURRENT_FIGURE.x, CURRENT_FIGURE.y);
        Die(pool);
        return;
    }
    // Only a figure that finds the token at 0 searches. It takes the token even if the search
    // fails, so figures stepped later just wander until it is 0 again.
    if (SEARCH_TOKEN == 0) {
        SEARCH_TOKEN = 1;
        uint16_t x = CURRENT_FIGURE.x;
        uint16_t y = CURRENT_FIGURE.y;
        // Setting out uses up this step: the figure has a new kind and route but has not moved
        // yet.
        if (FindNearestStore(figure, x, y) && SetOutForStore(figure, x, y))
            return;
    }
    Wander(pool);
}
