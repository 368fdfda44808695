// The road carrier: waits in the middle of its road, fetches the ware the
// ware layer gives it from either end, carries it to the other end and puts
// it down there, swaps it for a ware going back when that flag is full, or
// carries it into the building behind the flag.
#include "engine/gfx/map_layers.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/figures/figure_step.h"
#include "world/figures/road_carrier_table.h"
#include "world/figures/road_figures.h"
#include "world/map/map_pos.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/ware_pool.h"
#include "world/pools/ware_table.h"
#include "world/transport/flag_pool.h"
#include "world/transport/node_figures.h"
#include "world/transport/road_table.h"
#include "world/world.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

using road_carrier_figure::state_idle;
using road_carrier_figure::state_resting;
using road_carrier_figure::toward_start_bit;
constexpr uint16_t idle_draw_limit = 2000;
constexpr uint8_t traffic_per_idle_check = 10;
constexpr uint8_t second_carrier_variant = 2;
constexpr uint8_t door_action_carry_in = door_figure::inside_bit | door_figure::carrying_bit | door_figure::carrier;
constexpr uint8_t picture_bits = 0xFF;

// What one call of the step works on, read once from the records.
struct CARRIER {
    FIGURE* figure;
    uint16_t index;
    uint16_t road;
    ROAD* record;
    uint16_t n;
    uint8_t state;
    bool toward_start;
    uint16_t ware;

    void Store() const
    {
        figure->SetByte(road_figure::carrier_state,
                        static_cast<uint8_t>(state | (toward_start ? toward_start_bit : 0)));
        figure->SetWord(road_figure::carrier_ware, ware);
    }
    uint8_t Position() const { return figure->GetByte(road_figure::position); }
    uint8_t Variant() const { return figure->GetByte(road_figure::carrier_variant); }
};

bool LiesAt(WARE_POOL& wares, uint16_t flag, uint16_t ware)
{
    const FLAG* record = FLAG_POOL::At(flag);
    bool found = false;
    wares.ForEachInChain(record->first_ware, record->ware_count, [&](uint16_t index, WARE&) { found |= index == ware; });
    return found;
}

// The ware the carrier walks to still waits for it at one of the road's
// ends with a destination.
bool StillToFetch(WARE_POOL& wares, const ROAD& road, uint16_t ware)
{
    if (!wares.IsInUse(ware) || wares.GetRecord(ware)->HasNoDestination())
        return false;
    return LiesAt(wares, road.start_flag, ware) || LiesAt(wares, road.end_flag, ware);
}

uint8_t CarryingPicture(const CARRIER& carrier, uint16_t ware)
{
    if (carrier.Variant() == second_carrier_variant)
        return FIGURE::no_job;
    const uint8_t kind = WORLD_PTRS.wares->GetRecord(ware)->kind;
    return kind < ware_kind_count ? static_cast<uint8_t>(WARE_TABLE[kind].picture & picture_bits) : FIGURE::no_job;
}

// The draw of a resting carrier picks one of its idle animations: the
// animation starts and runs its first step. The new state of the carrier.
// Few draws start one: kept out of line, it leaves the idle check lean.
[[gnu::noinline]] uint8_t StartIdleAnimation(const FIGURE_POOL& pool, FIGURE& figure,
                                              const CARRIER_IDLE_PROGRAM (&programs)[carrier_idle_program_count],
                                              uint16_t draw)
{
    uint16_t program = ANIMCURSOR_POOL::none;
    for (const CARRIER_IDLE_PROGRAM& row : programs) {
        if (draw <= row.highest_draw) {
            program = row.program;
            break;
        }
    }
    ANIMCURSOR_POOL* cursors = WORLD_PTRS.anim_cursors;
    if (program == ANIMCURSOR_POOL::none || cursors == nullptr)
        return state_resting;
    uint16_t cursor = cursors->Create(program);
    if (cursor == ANIMCURSOR_POOL::none)
        return state_resting;
    uint16_t x = figure.x;
    uint16_t y = figure.y;
    if (figure.IsChained())
        pool.GetPos(figure, x, y);
    const bool runs = StepFigureAnimation(cursor, figure.GetOwner(), x, y);
    figure.SetWord(road_figure::carrier_animation, cursor);
    return runs ? road_figure::state_idle_animation : state_resting;
}

// A carrier resting in the middle turns step by step until it faces one of
// the two directions it idles in; facing one, it may start an idle
// animation. Its node is read from its record: the tick may settle this
// without making it the current figure. Returns the carrier's new state.
inline uint8_t Rest(const FIGURE_POOL& pool, FIGURE& figure, uint16_t index, uint8_t state)
{
    static constexpr uint8_t turned[DIRECTION_COUNT] = {1, 1, 2, 2, 3, 0};
    const uint8_t direction = figure.GetDirection();
    if (direction != 1 && direction != 2) {
        figure.direction_speed = static_cast<uint8_t>(turned[direction] << FIGURE::direction_shift);
        return state;
    }
    const uint16_t draw = WORLD_RANDOM.Get(idle_draw_limit);
    const auto& programs = CARRIER_IDLE_PROGRAMS[(index & 3) == 3 ? 0 : 1];
    // The rows rise by their highest draw, and most draws lie beyond the
    // last: those start nothing without a look at the rows.
    if (draw > programs[carrier_idle_program_count - 1].highest_draw) [[likely]]
        return state_resting;
    return StartIdleAnimation(pool, figure, programs, draw);
}

// One step of the carrier's idle animation at its node; when the
// animation ends the carrier rests. Returns the carrier's new state.
uint8_t StepIdleAnimation(FIGURE& figure, uint16_t x, uint16_t y)
{
    uint16_t cursor = figure.GetWord(road_figure::carrier_animation);
    const bool runs = StepFigureAnimation(cursor, figure.GetOwner(), x, y);
    figure.SetWord(road_figure::carrier_animation, cursor);
    return runs ? road_figure::state_idle_animation : state_resting;
}

// No ware waits for the carrier at either flag of its road.
bool NoWareWaits(const ROAD& road)
{
    const FLAG_POOL& flags = *WORLD_PTRS.flags;
    return flags.GetRecord(road.start_flag)->ware_count == 0 && flags.GetRecord(road.end_flag)->ware_count == 0;
}

uint8_t Middle(const ROAD& road)
{
    return static_cast<uint8_t>((road.inner_count + 1) / 2);
}

// The idle check found no ware for the carrier at `position` of its road:
// the road's traffic wears down, and in the middle the carrier rests.
// Returns the middle, where it goes.
uint8_t CheckWithoutWare(const FIGURE_POOL& pool, FIGURE& figure, uint16_t index, ROAD& road, uint8_t position,
                         uint8_t& state)
{
    road.SubTraffic(traffic_per_idle_check);
    if (position == Middle(road) && figure.GetByte(road_figure::carrier_variant) == 0)
        state = Rest(pool, figure, index, state);
    return Middle(road);
}

// The idle carrier at `position` of its road asks the ware layer for a ware
// to fetch; at_start tells whether it lies at the road's start flag. The
// road's traffic rises by one when it is given one; 0xFFFF none.
uint16_t TakeWareToFetch(ROAD& road, uint8_t position, bool& at_start)
{
    // Most idle carriers ask while both flags of their road are empty: no
    // ware can be given then, and the ware layer need not look.
    if (NoWareWaits(road))
        return WARE_POOL::none;
    const uint16_t ware = WORLD_PTRS.wares->TakeForCarrier(road.start_flag, road.end_flag, at_start,
                                                           static_cast<uint8_t>(position * 100 / (road.inner_count + 1)));
    if (ware != WARE_POOL::none)
        road.AddTraffic(1);
    return ware;
}

// Every third step, staggered by the figure index: the ware layer gives the
// carrier a ware to fetch, or it goes to the middle of its road and rests.
// Returns the position to walk toward; the position itself when it stays.
uint8_t IdleCheck(const FIGURE_POOL& pool, CARRIER& carrier)
{
    const uint8_t position = carrier.Position();
    if (!IsCarrierCheckStep(carrier.index))
        return position;
    ROAD& road = *carrier.record;
    bool at_start = false;
    const uint16_t ware = TakeWareToFetch(road, position, at_start);
    if (ware == WARE_POOL::none)
        return CheckWithoutWare(pool, *carrier.figure, carrier.index, road, position, carrier.state);
    carrier.ware = ware;
    carrier.toward_start = at_start;
    carrier.state = road_figure::state_fetching;
    return position;
}

// The swap ware is taken off the flag: carriers of the road on their way to
// it (each the first figure of its inner node or of the other end's node)
// go back to idle.
void CallOffFetchers(const CARRIER& carrier, uint16_t other_flag, uint16_t swap)
{
    FIGURE_POOL& pool = *WORLD_PTRS.figures;
    const auto call_off_at = [&](uint16_t x, uint16_t y) {
        const uint16_t first = GetNodeFigure(static_cast<int16_t>(x), static_cast<int16_t>(y));
        if (!pool.IsInUse(first))
            return;
        FIGURE& figure = *pool.GetRecord(first);
        const uint8_t bits = figure.GetByte(road_figure::carrier_state);
        if (figure.GetKind() == FIGURE::road_carrier && figure.GetWord(road_figure::road) == carrier.road &&
            (bits & road_figure::state_bits) == road_figure::state_fetching &&
            figure.GetWord(road_figure::carrier_ware) == swap) {
            figure.SetByte(road_figure::carrier_state, static_cast<uint8_t>(bits & ~road_figure::state_bits));
            figure.SetWord(road_figure::carrier_ware, figure_field::none);
        }
    };
    uint16_t x = 0;
    uint16_t y = 0;
    for (uint16_t position = 1; position <= carrier.n; ++position) {
        WORLD_PTRS.roads->GetStep(carrier.road, static_cast<uint16_t>(position - 1), x, y);
        call_off_at(x, y);
    }
    FLAG_POOL::At(other_flag)->GetPos(x, y);
    call_off_at(x, y);
}

// The carrier stands on the flag it carries its ware to. Returns the
// position to walk toward (the node before the flag when the flag is full
// and it cannot swap), the position itself when it stays, or 0xFFFF when it
// became a door figure.
uint16_t ArriveWithWare(FIGURE_POOL& pool, CARRIER& carrier, uint8_t before)
{
    WARE_POOL& wares = *WORLD_PTRS.wares;
    const ROAD& road = *carrier.record;
    const uint16_t flag = carrier.toward_start ? road.start_flag : road.end_flag;
    const uint16_t other = carrier.toward_start ? road.end_flag : road.start_flag;
    const uint16_t target = wares.GetTarget(carrier.ware);
    uint16_t swap = WARE_POOL::none;
    if (FLAG_POOL::At(flag)->ware_count >= FLAG_POOL::max_wares && target != flag) {
        bool chosen = false;
        const bool may_swap = carrier.Variant() != second_carrier_variant ||
                              carrier.figure->GetWord(road_figure::carrier_animation) == figure_field::none;
        if (may_swap)
            swap = wares.PeekForCarrier(flag, other, chosen);
        if (swap == WARE_POOL::none)
            return before;
        wares.Unlink(flag, swap);
        if (chosen)
            CallOffFetchers(carrier, other, swap);
    }
    if (!wares.GetRecord(carrier.ware)->HasNoDestination() && target == flag) {
        FIGURE& figure = *carrier.figure;
        figure.SetKind(FIGURE::at_door);
        figure.SetByte(door_figure::action, door_action_carry_in);
        figure.SetWord(door_figure::subject, carrier.road);
        figure.SetWord(door_figure::cargo, carrier.ware);
        MAPPOS building(CURRENT_FIGURE.x, CURRENT_FIGURE.y, MAP_SIZE.width, MAP_SIZE.height);
        building.Step(DIR_BUILDING_OF_FLAG);
        MoveFigure(pool, carrier.index, static_cast<uint16_t>(building.x), static_cast<uint16_t>(building.y),
                   DIR_BUILDING_OF_FLAG, FIGURE::standard_speed);
        return figure_field::none;
    }
    const uint16_t carried = carrier.ware;
    if (!wares.PutWareOnFlag(flag, carried))
        return carrier.Position();
    // Putting the ware down may have delivered it into a building, which
    // may have made new figures: the record is read afresh.
    carrier.figure = pool.GetRecord(carrier.index);
    CURRENT_FIGURE.record = carrier.figure;
    carrier.ware = figure_field::none;
    carrier.figure->job = FIGURE::no_job;
    carrier.state = state_idle;
    if (swap != WARE_POOL::none) {
        wares.GetRecord(swap)->state = WARE::carried_out;
        carrier.ware = swap;
        carrier.toward_start = !carrier.toward_start;
        carrier.figure->job = CarryingPicture(carrier, swap);
        carrier.state = road_figure::state_carrying;
    }
    return carrier.Position();
}

// The carrier stands on the flag its ware lies at and takes it up.
void PickUp(CARRIER& carrier)
{
    WARE_POOL& wares = *WORLD_PTRS.wares;
    const uint16_t flag = carrier.toward_start ? carrier.record->start_flag : carrier.record->end_flag;
    if (!wares.Unlink(flag, carrier.ware)) {
        carrier.state = state_idle;
        carrier.ware = figure_field::none;
        return;
    }
    wares.GetRecord(carrier.ware)->state = WARE::carried_out;
    carrier.toward_start = !carrier.toward_start;
    carrier.figure->job = CarryingPicture(carrier, carrier.ware);
    carrier.state = road_figure::state_carrying;
    WORLD_PTRS.world->CountRoadTransport(carrier.road);
}

// The carrier's road; nullptr when a table its step needs is missing or the
// road is gone: the carrier then does nothing.
inline ROAD* RoadOf(const FIGURE& figure)
{
    ROAD_TABLE* roads = WORLD_PTRS.roads;
    const uint16_t road = figure.GetWord(road_figure::road);
    if (roads == nullptr || WORLD_PTRS.flags == nullptr || WORLD_PTRS.wares == nullptr || WORLD_PTRS.world == nullptr ||
        !roads->IsUsed(road))
        return nullptr;
    return roads->GetRecord(road);
}

}  // namespace

bool SettleIdleCheckInTheMiddle(FIGURE_POOL& pool, FIGURE& figure, uint16_t index)
{
    ROAD* road = RoadOf(figure);
    if (road == nullptr)
        return false;
    const uint8_t position = figure.GetByte(road_figure::position);
    if (position != Middle(*road))
        return false;
    // In the middle the carrier stays where it is whatever the check finds:
    // given a ware, it sets off for it on its next step, and the full step
    // would store its state, heading and ware as here.
    bool at_start = false;
    const uint16_t ware = TakeWareToFetch(*road, position, at_start);
    if (ware != WARE_POOL::none) {
        figure.SetByte(road_figure::carrier_state,
                       static_cast<uint8_t>(road_figure::state_fetching | (at_start ? toward_start_bit : 0)));
        figure.SetWord(road_figure::carrier_ware, ware);
        return true;
    }
    // What CheckWithoutWare does, with what is known here taken for
    // granted: this runs for most idle checks of the game.
    road->SubTraffic(traffic_per_idle_check);
    if (figure.GetByte(road_figure::carrier_variant) != 0)
        return true;
    // The full step would store the state with the heading and the ware
    // word as they were; of an idle carrier only the state may change.
    const uint8_t bits = figure.GetByte(road_figure::carrier_state);
    const uint8_t state = Rest(pool, figure, index, bits & road_figure::state_bits);
    figure.SetByte(road_figure::carrier_state, static_cast<uint8_t>((bits & ~road_figure::state_bits) | state));
    return true;
}

bool SettleIdleAnimation(const FIGURE_POOL& pool, FIGURE& figure)
{
    const uint8_t bits = figure.GetByte(road_figure::carrier_state);
    if ((bits & road_figure::state_bits) != road_figure::state_idle_animation || RoadOf(figure) == nullptr)
        return false;
    uint16_t x = figure.x;
    uint16_t y = figure.y;
    if (figure.IsChained())
        pool.GetPos(figure, x, y);
    // The byte is stored as the full step stores it: state and heading.
    const uint8_t state = StepIdleAnimation(figure, x, y);
    figure.SetByte(road_figure::carrier_state, static_cast<uint8_t>(state | (bits & toward_start_bit)));
    return true;
}

void RoadCarrierStep(FIGURE_POOL& pool)
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    ROAD* record = RoadOf(figure);
    if (record == nullptr)
        return;
    const uint8_t bits = figure.GetByte(road_figure::carrier_state);
    CARRIER carrier{&figure,
                    CURRENT_FIGURE.index,
                    figure.GetWord(road_figure::road),
                    record,
                    record->inner_count,
                    static_cast<uint8_t>(bits & road_figure::state_bits),
                    (bits & toward_start_bit) != 0,
                    figure.GetWord(road_figure::carrier_ware)};
    if (carrier.state == road_figure::state_fetching && !StillToFetch(*WORLD_PTRS.wares, *carrier.record, carrier.ware)) {
        // The ware is no longer its to fetch: it forgets it, so that no
        // idle carrier names a ware another figure holds.
        carrier.state = state_idle;
        carrier.ware = figure_field::none;
    }
    if (carrier.state == road_figure::state_idle_animation) {
        carrier.state = StepIdleAnimation(figure, CURRENT_FIGURE.x, CURRENT_FIGURE.y);
        carrier.Store();
        return;
    }
    const uint8_t position = carrier.Position();
    uint16_t walk_to = position;
    if (carrier.state == state_idle || carrier.state == state_resting) {
        walk_to = IdleCheck(pool, carrier);
    } else {
        const auto end = static_cast<uint8_t>(carrier.toward_start ? 0 : carrier.n + 1);
        const auto before = static_cast<uint8_t>(end == 0 ? 1 : end - 1);
        walk_to = end;
        if (carrier.state == road_figure::state_carrying && position == before) {
            const uint16_t flag = carrier.toward_start ? carrier.record->start_flag : carrier.record->end_flag;
            const uint16_t other = carrier.toward_start ? carrier.record->end_flag : carrier.record->start_flag;
            bool chosen = false;
            if (FLAG_POOL::At(flag)->ware_count >= FLAG_POOL::max_wares &&
                WORLD_PTRS.wares->GetTarget(carrier.ware) != flag &&
                WORLD_PTRS.wares->PeekForCarrier(flag, other, chosen) == WARE_POOL::none)
                walk_to = position;
        } else if (carrier.state == road_figure::state_fetching && position == end) {
            PickUp(carrier);
        } else if (carrier.state == road_figure::state_carrying && position == end) {
            walk_to = ArriveWithWare(pool, carrier, before);
            if (walk_to == figure_field::none)
                return;
        }
    }
    carrier.Store();
    if (walk_to != carrier.Position())
        StepAlongRoad(pool, carrier.road, walk_to);
}
