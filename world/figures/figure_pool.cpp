// Figures: making and freeing them, the chains of figures sharing a node, the
// start of a step, and the stream check of each record.
#include "world/figures/figure_pool.h"

#include "engine/gfx/map_layers.h"
#include "world/figures/figure_fields.h"
#include "world/nature/animals.h"
#include "world/transport/node_figures.h"
#include "world/transport/road_table.h"
#include "world/world_ptrs.h"

namespace {

// Keeps the figures of a node in a chain that starts at the figure named by the map. A chained
// record holds the next index in y, and the last one holds the node's coordinates, so finding a
// position means walking to the end. PutOnCell adds at the front, RemoveFromCell closes the gap,
// and Free unlinks a figure before giving up its record. LinksSound checks that loaded records
// form chains that end.
constexpr uint8_t last_direction = 5;

uint16_t NextOnNode(const uint8_t* record)
{
    const auto* figure = reinterpret_cast<const FIGURE*>(record);
    return figure->IsChained() ? figure->y : 0xFFFF;
}

// A carrier carries no ware (255) and a door figure bringing a ware in or
// out may have put it down; every other owned figure names a job.
bool JobSound(const FIGURE& figure)
{
    if (!figure.IsOwned() || figure.job < figure_field::job_count)
        return true;
    const bool may_carry_nothing =
        figure.GetKind() == FIGURE::road_carrier || (figure.GetKind() == FIGURE::at_door && figure.IsWareDoorFigure());
    // Of the job numbers from 72 up only no_job passes, so 100 fails even for a carrier.
    return may_carry_nothing && figure.job == FIGURE::no_job;
}

bool RecordSound(const uint8_t* record)
{
    const auto* figure = reinterpret_cast<const FIGURE*>(record);
    // Unused records pass whatever they contain.
    return !figure->IsUsed() || (figure->GetDirection() <= last_direction && JobSound(*figure));
}

}  // namespace

bool FIGURE_POOL::LinksSound(const uint8_t* records, uint32_t capacity) const
{
    for (uint32_t i = 0; i < capacity; ++i) {
        if (!RecordSound(records + i * sizeof(FIGURE)))
            return false;
    }
    // A position is found by following the chain to its end, so a chain must
    // end, inside the table, at a figure in use.
    return ChainsSound(records, capacity, sizeof(FIGURE), &InUse, &NextOnNode);
}

uint8_t FIGURE::GetDoorAction() const
{
    // 0xC1 gives 1, carrier. Bit 3 stays in the result, so 0x0C gives 12 and matches no named
    // action.
    return GetByte(door_figure::action) & door_figure::action_bits;
}

bool FIGURE::IsWareDoorFigure() const
{
    // Meaningful only for a door figure, since other kinds use this byte differently; callers test
    // the kind first.
    const uint8_t action = GetDoorAction();
    return action == door_figure::carrier || action == door_figure::ware_bearer;
}

bool FIGURE::IsFightingSoldier() const
{
    const uint8_t kind = GetKind();
    // These kinds are ruled out before the word at 9 is read as a fight.
    if (!IsOwned() || kind == road_carrier || kind == road_walker || kind == homeless)
        return false;
    if (kind == at_door && IsWareDoorFigure())
        return false;
    return figure_field::IsSoldierJob(job) && GetWord(figure_field::fight) != figure_field::none;
}

void FIGURE::StartWalkAtSpeed(uint8_t direction, uint8_t speed)
{
    progress = 0;
    // Must be written before BeginStep, which reads the speed from it.
    direction_speed = static_cast<uint8_t>((direction << direction_shift) | (speed & speed_bits));
    BeginStep();
}

void FIGURE::BeginStep()
{
    // This held_bit belongs to owner_kind; a door figure's hold in its action byte is separate and
    // stays.
    owner_kind = static_cast<uint8_t>((owner_kind | walking_bit) & ~held_bit);
    // Speed 14 starts at 242; speed 0 gives 256, which wraps to 0.
    progress = static_cast<uint8_t>(256 - GetSpeed());
}

void FIGURE_POOL::Free(uint16_t index)
{
    if (!IsInUse(index))
        return;
    // Unlinking comes first because it needs the record's link or coordinates, and FreeRecord
    // comes last because the steps between still read the record.
    RemoveFromCell(index);
    const FIGURE& figure = *GetRecord(index);
    ROAD_TABLE* roads = WORLD_PTRS.roads;
    const uint16_t road = figure.GetWord(road_figure::road);
    if (figure.IsOwned() && figure.GetKind() == FIGURE::road_carrier && roads != nullptr && roads->IsUsed(road)) {
        ROAD& record = *roads->GetRecord(road);
        const uint8_t state = figure.GetByte(road_figure::carrier_state) & road_figure::state_bits;
        // A carrier fetching or carrying a ware counts as traffic on its road, so that share is
        // taken back.
        if (state == road_figure::state_fetching || state == road_figure::state_carrying)
            record.SubTraffic(1);
        if (record.carriers > 0)
            record.RemoveCarrier();
    }
    ReleaseHuntedAnimal(figure);
    FreeRecord(index);
}

void FIGURE_POOL::PutOnCell(uint16_t index, uint16_t x, uint16_t y)
{
    FIGURE& figure = *GetRecord(index);
    const uint16_t first = GetNodeFigure(static_cast<int16_t>(x), static_cast<int16_t>(y));
    if (first == none) {
        figure.x = x;
        figure.y = y;
    } else {
        // With figure 7 alone on the node, adding 9 gives it x none and y 7, while 7 keeps the
        // coordinates.
        figure.x = none;
        figure.y = first;
    }
    SetNodeFigure(static_cast<int16_t>(x), static_cast<int16_t>(y), index);
}

void FIGURE_POOL::RemoveFromCell(uint16_t index)
{
    FIGURE& figure = *GetRecord(index);
    uint16_t x = 0;
    uint16_t y = 0;
    GetPos(figure, x, y);
    const auto node_x = static_cast<int16_t>(x);
    const auto node_y = static_cast<int16_t>(y);
    const uint16_t first = GetNodeFigure(node_x, node_y);
    if (first == index) {
        SetNodeFigure(node_x, node_y, figure.IsChained() ? figure.y : none);
        return;
    }
    uint16_t at = first;
    for (uint32_t guard = 0; guard < GetCapacity() && IsInUse(at); ++guard) {
        FIGURE& before = *GetRecord(at);
        if (!before.IsChained())
            return;
        if (before.y == index) {
            // The predecessor inherits both words: a link if more figures follow, or the
            // coordinates if the removed one was last.
            before.x = figure.x;
            before.y = figure.y;
            return;
        }
        at = before.y;
    }
}

void FIGURE_POOL::GetPos(const FIGURE& record, uint16_t& x, uint16_t& y) const
{
    const FIGURE* at = &record;
    // The guard ends the walk even if a chain runs in a circle.
    for (uint32_t guard = 0; guard < GetCapacity() && at->IsChained() && at->y < GetCapacity(); ++guard)
        at = GetRecord(at->y);
    x = at->x;
    y = at->y;
}

bool FIGURE_POOL::IsAloneOnNode(uint16_t index) const
{
    uint16_t x = 0;
    uint16_t y = 0;
    GetPos(*GetRecord(index), x, y);
    int owned = 0;
    ForEachOnNode(x, y, [&](uint16_t, const FIGURE& figure) {
        owned += figure.IsOwned() ? 1 : 0;
        // Counting stops at the second owned figure; ownerless ones do not count.
        return owned < 2;
    });
    return owned == 1;
}

bool FIGURE_POOL::AnyOwnedFigureAt(uint16_t x, uint16_t y) const
{
    bool found = false;
    ForEachOnNode(x, y, [&](uint16_t, const FIGURE& figure) {
        found = figure.IsOwned();
        return !found;
    });
    return found;
}

