// The builder at work on a construction site: it walks, one pixel a step,
// to the work spot of the site's phase, works there, and moves on to a
// neighbouring phase.
#include "world/figures/building_bound.h"

#include "world/data_layout.h"
#include "world/economy/building_types.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/figures/figure_step.h"
#include "world/economy/work_animation.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/control/game_control_block.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

constexpr uint8_t phase_count = data_layout::builder_phases;
// A value of the building's timer. While it stands there, the builder walks his round but starts
// no program.
constexpr uint8_t waiting_for_ware = 255;
// The builder's work programs by phase: below 2, below 4, the others.
constexpr uint16_t BUILDER_PROGRAMS[3] = {data_layout::anim_program::builder_front,
                                         data_layout::anim_program::builder_left,
                                         data_layout::anim_program::builder_right};

// Codes 0-5 of a pixel step: right, right-down, left-down, left, left-up,
// right-up.
constexpr int8_t MOVE_DX[6] = {1, 1, -1, -1, -1, 1};
// Read together with MOVE_DX by the same code: code 4 gives (-1, -1), up and left.
constexpr int8_t MOVE_DY[6] = {0, 1, 1, 0, -1, -1};

// There is no code for standing still: equal positions give 3, a step left, so the caller must
// deal with arrival first. An x already on target counts as being to the right of it. From (13,
// 13) to (13, 10) the codes are thus 4, 5, 4, 0, by way of (12, 12), (13, 11) and (12, 10).
uint8_t MovementCode(int8_t x, int8_t y, int8_t tx, int8_t ty)
{
    if (x < tx)
        return y < ty ? 1 : (y > ty ? 5 : 0);
    return y < ty ? 2 : (y > ty ? 4 : 3);
}

uint16_t BuilderProgram(uint8_t phase)
{
    return BUILDER_PROGRAMS[phase < 2 ? 0 : (phase < 4 ? 1 : 2)];
}

// Phases form a line, not a circle. The first and last have one neighbour and draw no random
// number; the inner ones draw one bit, so phase 2 leads to 1 or 3.
uint8_t NextPhase(uint8_t phase)
{
    if (phase == 0)
        return 1;
    if (phase == phase_count - 1)
        return static_cast<uint8_t>(phase - 1);
    return static_cast<uint8_t>(WORLD_RANDOM.Get(1) == 1 ? phase - 1 : phase + 1);
}

uint8_t NationOf(uint8_t owner)
{
    // An owner outside the player slots is treated as nation 0, which keeps the index inside the
    // control block.
    return owner < CONTROL_PLAYERS ? GAME_CONTROL.slots[owner].nation : 0;
}

}  // namespace

bool BuilderPathTarget(uint8_t nation, uint8_t type, uint8_t phase, int8_t& tx, int8_t& ty)
{
    // The outputs are set before the check, so a refused call still leaves them defined as (0, 0).
    tx = 0;
    ty = 0;
    if (nation >= data_layout::nation_count || type >= building_type::count || phase >= phase_count)
        return false;
    const data_layout::BUILDER_PATH& path = data_layout::BUILDER_PATHS[nation][type];
    tx = path.x[phase];
    ty = path.y[phase];
    return true;
}

uint8_t FIGURE_POOL::BuilderStartPhase(uint8_t nation, uint8_t type)
{
    if (nation >= data_layout::nation_count || type >= building_type::count)
        return 0;
    return data_layout::BUILDER_PATHS[nation][type].start_phase;
}

uint16_t FIGURE_POOL::CreateBuildingBound(int8_t dx, int8_t dy, uint16_t building)
{
    const uint16_t index = Create();
    if (index == none)
        return none;
    FIGURE& figure = *GetRecord(index);
    // A pool record may carry fields of its former user, so it is cleared before the new ones go
    // in.
    figure = FIGURE{};
    figure.owner_kind = FIGURE::ownerless;
    figure.job = FIGURE::building_bound;
    // Not on the figure layer: the site draws its builder. The position is
    // the building's node, where its work runs.
    if (SetCursorToBuilding(building)) {
        figure.x = static_cast<uint16_t>(MAP_CURSOR.x);
        figure.y = static_cast<uint16_t>(MAP_CURSOR.y);
    }
    figure.SetWord(building_bound_figure::building, building);
    figure.SetByte(building_bound_figure::movement, building_bound_figure::first_movement);
    // This matches no real phase, so the first walking step records its movement code.
    figure.SetByte(building_bound_figure::phase_seen, building_bound_figure::no_phase);
    figure.SetByte(building_bound_figure::dx, static_cast<uint8_t>(dx));
    figure.SetByte(building_bound_figure::dy, static_cast<uint8_t>(dy));
    return index;
}

void BuildingBoundStep(FIGURE_POOL& /*pool*/)
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    const uint16_t index = figure.GetWord(building_bound_figure::building);
    if (buildings == nullptr || !buildings->IsInUse(index))
        return;
    BUILDING& building = *buildings->GetRecord(index);
    // A program is still running at the site. The builder stands until the animation is 0xFFFF
    // again.
    if (building.animation != 0xFFFF)
        return;
    const auto phase = static_cast<uint8_t>(building.extra2 & 0xFF);
    int8_t tx = 0;
    int8_t ty = 0;
    if (phase >= phase_count || !BuilderPathTarget(NationOf(building.GetOwner()), building.type, phase, tx, ty))
        return;
    const auto x = static_cast<int8_t>(figure.GetByte(building_bound_figure::dx));
    const auto y = static_cast<int8_t>(figure.GetByte(building_bound_figure::dy));
    if (x == tx && y == ty) {
        // Without a ware or a cursor pool the work is skipped, but the phase below still advances.
        if (building.timer != waiting_for_ware && WORLD_PTRS.anim_cursors != nullptr) {
            building.animation = WORLD_PTRS.anim_cursors->Create(BuilderProgram(phase));
            // The program takes its first step at once. With no free cursor there is nothing to
            // step.
            if (building.animation != ANIMCURSOR_POOL::none)
                StepWorkAnimation(index);
        }
        // The phase advances as soon as the program starts, not when it ends; the running
        // animation is what holds the builder here meanwhile. The high byte of the word is kept.
        building.extra2 = static_cast<uint16_t>((building.extra2 & 0xFF00) | NextPhase(phase));
        return;
    }
    const uint8_t code = MovementCode(x, y, tx, ty);
    // The code is recorded once for each phase, at its first pixel. Near the target the codes
    // alternate, as from 4 to 5, and the recorded one stays as it was.
    if (phase != figure.GetByte(building_bound_figure::phase_seen)) {
        figure.SetByte(building_bound_figure::movement, code);
        figure.SetByte(building_bound_figure::phase_seen, phase);
    }
    // The offsets are signed but stored as bytes, hence the casts both ways.
    figure.SetByte(building_bound_figure::dx, static_cast<uint8_t>(x + MOVE_DX[code]));
    figure.SetByte(building_bound_figure::dy, static_cast<uint8_t>(y + MOVE_DY[code]));
}
