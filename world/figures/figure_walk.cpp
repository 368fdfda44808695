// Walking from node to node: the progress of a step, the stop in front of a
// fight with the queue it builds, the door a figure swings on its way, and
// the slope speeds.
#include "world/figures/figure_step.h"

#include "engine/gfx/map_layers.h"
#include "world/economy/building_types.h"
#include "world/figures/figure_pool.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

// Carries a figure through the step between two nodes and holds it back in front of a fight.
// WalkStep either puts the figure into a wait or counts its progress down, and CheckWaiting is the
// way out of that wait. Both take the figure and its node from CURRENT_FIGURE, which must be
// filled in beforehand.
CURRENT_FIGURE_STATE CURRENT_FIGURE;

namespace {

constexpr uint32_t wait_look_period = 7;
constexpr uint8_t door_swing_low = 14;
constexpr uint8_t door_swing_high = 240;
constexpr uint8_t height_bits = 0x7F;

constexpr uint8_t UP_SPEEDS[4] = {6, 7, 9, 10};
constexpr uint8_t DOWN_SPEEDS[4] = {21, 22, 23, 24};
constexpr uint8_t LEVEL_SPEEDS[4] = {13, 14, 15, 16};

// Half a turn from the heading: with six directions, 2 gives 5 and 5 gives 2.
MAPPOS NodeBehind(uint16_t x, uint16_t y, uint8_t direction)
{
    MAPPOS behind(x, y, MAP_LAYERS.width, MAP_LAYERS.height);
    behind.Step((direction + DIRECTION_COUNT / 2) % DIRECTION_COUNT);
    return behind;
}

// The door of the building the figure passes opens while it goes in and
// closes behind it otherwise.
void SwingDoor(const FIGURE& figure)
{
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (buildings == nullptr)
        return;
    MAPPOS node(CURRENT_FIGURE.x, CURRENT_FIGURE.y, MAP_LAYERS.width, MAP_LAYERS.height);
    const uint8_t direction = figure.GetDirection();
    // A figure is entered on the node it walks to as its step begins, so one coming out already
    // stands at the flag and its building lies one step back.
    if (direction == DIR_FLAG_OF_BUILDING)
        node.Step(DIR_BUILDING_OF_FLAG);
    const uint16_t index = GetBuildingAt(node.x, node.y);
    if (!buildings->IsInUse(index))
        return;
    BUILDING& building = *buildings->GetRecord(index);
    if (!building.TestState(building_state::complete))
        return;
    if (direction == DIR_BUILDING_OF_FLAG) {
        building.SetState(building_state::door_open);
        if (building.GetCategory() == building_category::storehouse)
            building.SetState(building_state::door_free);
    } else {
        building.ClearState(building_state::door_open);
    }
}

}  // namespace

// d is the new height minus the old one. The rotor is shared by all callers and moves on before it
// is used: at 3 it wraps to 0, and d = 2 then gives 6.
uint8_t SlopeSpeed(int d)
{
    FIGURE_SPEED_ROTOR = static_cast<uint16_t>((FIGURE_SPEED_ROTOR + 1) % 4);
    const uint8_t* speeds = d > 1 ? UP_SPEEDS : (d < -1 ? DOWN_SPEEDS : LEVEL_SPEEDS);
    return speeds[FIGURE_SPEED_ROTOR];
}

void FIGURE::WaitForFight(uint16_t at_x, uint16_t at_y)
{
    wait_flags |= waiting_at_fight;
    const MAPPOS behind = NodeBehind(at_x, at_y, GetDirection());
    if (!HasFightMark(behind.x, behind.y)) {
        SetFightMark(behind.x, behind.y);
        // Remembers that the mark is this figure's own, so that EndWait leaves alone a mark that
        // was there before.
        wait_flags |= marked_behind;
    }
}

void FIGURE::EndWait(uint16_t at_x, uint16_t at_y)
{
    if ((wait_flags & marked_behind) != 0) {
        // The node is worked out afresh, so position and direction must still be those of
        // WaitForFight.
        const MAPPOS behind = NodeBehind(at_x, at_y, GetDirection());
        ClearFightMark(behind.x, behind.y);
    }
    wait_flags = 0;
}

bool CheckWaiting()
{
    // True means the wait goes on. At time 15 the mark is not even looked at; at 14 it decides.
    if (GAME_TIME % wait_look_period != 0 || HasFightMark(CURRENT_FIGURE.x, CURRENT_FIGURE.y))
        return true;
    CURRENT_FIGURE.record->EndWait(CURRENT_FIGURE.x, CURRENT_FIGURE.y);
    return false;
}

void WalkStep()
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    const uint8_t kind = figure.GetKind();
    // Comes before the countdown, so a stopped figure keeps its progress and later resumes the
    // step where it left off.
    if (LooksForFightThisStep(kind) && HasFightMark(CURRENT_FIGURE.x, CURRENT_FIGURE.y) &&
        !figure.IsFightingSoldier()) {
        figure.WaitForFight(CURRENT_FIGURE.x, CURRENT_FIGURE.y);
        return;
    }
    CountDownStep(figure);
    // Both bounds are exclusive and apply to the progress after the countdown: 15 to 239 swings
    // the door.
    if (MaySwingDoorThisStep(kind) && figure.progress > door_swing_low && figure.progress < door_swing_high)
        SwingDoor(figure);
}

uint8_t NodeHeight(uint16_t x, uint16_t y)
{
    return GetNodeHeight(static_cast<int16_t>(x), static_cast<int16_t>(y)) & height_bits;
}
