// The world's road operations: building a road between two flags (checked
// in full before anything changes), removing one with what hangs on it, the
// transport count that makes a road busy, and the small queries.
#include "world/world.h"

#include "engine/gfx/map_layers.h"
#include "world/map/map_objects.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/map/road_marks.h"
#include "world/figures/figure_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/node_figures.h"

// Changes a road as one unit over several tables: its record, the links in the flags at its ends,
// its worker request and the figures and wares that refer to it. CreateRoad puts all its refusals
// before the first write, so a refused call changes ROAD_RESULT and nothing else. RemoveRoad takes
// the ties apart first and frees the record last, because the steps before still read it. An open
// road is linked at its start flag only and asks for no carrier. CountRoadTransport reuses the
// record's request field for the second carrier once the first request is gone.
uint16_t ROAD_RESULT = road_built;

namespace {

// Reads the current map size on each call, so the map must be set up first. The result is a
// separate cursor that callers may step.
MAPPOS PosOf(uint16_t x, uint16_t y)
{
    return MAPPOS(x, y, MAP_LAYERS.width, MAP_LAYERS.height);
}

// The direction from one node to the next of a road, -1 for no neighbour.
int DirectionBetweenNodes(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2)
{
    return PosOf(x1, y1).DirectionTo(x2, y2);
}

// The nodes of a road must lie on the map and follow one another as
// neighbours from the start flag to the end flag (an open road ends at its
// last inner node, so it needs one).
bool StepsFit(const FLAG_POOL& flags, uint16_t s, uint16_t e, uint16_t count, const ROAD_STEP* steps)
{
    const bool open = e == ROAD::open_end;
    // open_end is a marker and no flag number, so it must not reach IsUsed. Null steps are fine
    // with count 0, which means two flags side by side.
    if (!flags.IsUsed(s) || (!open && !flags.IsUsed(e)) || (open && count == 0) || (count != 0 && steps == nullptr))
        return false;
    uint16_t x = 0;
    uint16_t y = 0;
    flags.GetPos(s, x, y);
    for (uint16_t i = 0; i < count; ++i) {
        // The bounds are tested before the direction, so no direction is taken to a node off the
        // map. Here x and y hold the previous node: from a flag at (2,5) the steps (3,5), (4,5),
        // (5,5) are each compared with the one before.
        if (steps[i].x >= MAP_LAYERS.width || steps[i].y >= MAP_LAYERS.height ||
            DirectionBetweenNodes(x, y, steps[i].x, steps[i].y) == NO_DIRECTION)
            return false;
        x = steps[i].x;
        y = steps[i].y;
    }
    if (open)
        return true;
    uint16_t ex = 0;
    uint16_t ey = 0;
    flags.GetPos(e, ex, ey);
    // With count 0, x and y are still the start flag's, so this asks whether the two flags are
    // neighbours.
    return DirectionBetweenNodes(x, y, ex, ey) != NO_DIRECTION;
}

// The direction in which a road leaves flag `from` towards `next`.
int LeavingDirection(const FLAG_POOL& flags, uint16_t from, uint16_t next_x, uint16_t next_y)
{
    // Callers use the result as an array index, so StepsFit must have accepted the road first.
    uint16_t x = 0;
    uint16_t y = 0;
    flags.GetPos(from, x, y);
    return DirectionBetweenNodes(x, y, next_x, next_y);
}

}  // namespace

uint16_t WORLD::BuildRoad(uint8_t type, uint16_t s, uint16_t e, uint16_t count, const ROAD_STEP* steps)
{
    return CreateRoad(type, s, e, count, steps);
}

uint16_t WORLD::CreateRoad(uint8_t type, uint16_t s, uint16_t e, uint16_t count, const ROAD_STEP* steps)
{
    ROAD_RESULT = road_built;
    // Tested before the steps, so a loop back to its own flag gets this reason even when its nodes
    // would fit.
    if (s == e) {
        ROAD_RESULT = road_same_flags;
        return ROAD_TABLE::none;
    }
    if (!StepsFit(*flags, s, e, count, steps)) {
        ROAD_RESULT = road_steps_unfit;
        return ROAD_TABLE::none;
    }
    if (roads->IsFull()) {
        ROAD_RESULT = road_table_full;
        return ROAD_TABLE::none;
    }
    const bool open = e == ROAD::open_end;
    uint16_t first_x = 0;
    uint16_t first_y = 0;
    if (count != 0) {
        first_x = steps[0].x;
        first_y = steps[0].y;
    } else {
        // Reached only with a real end flag, since StepsFit refuses an open road without nodes.
        flags->GetPos(e, first_x, first_y);
    }
    const int d1 = LeavingDirection(*flags, s, first_x, first_y);
    // A direction that holds an open road counts as taken too, because only FLAG::none is free.
    if (flags->GetRecord(s)->neighbour[d1] != FLAG::none) {
        ROAD_RESULT = road_start_taken;
        return ROAD_TABLE::none;
    }
    int d2 = NO_DIRECTION;
    if (!open) {
        uint16_t last_x = 0;
        uint16_t last_y = 0;
        if (count != 0) {
            last_x = steps[count - 1].x;
            last_y = steps[count - 1].y;
        } else {
            flags->GetPos(s, last_x, last_y);
        }
        // Seen backwards from the end flag: a road reaching (6,5) from (5,5) occupies the flag's
        // west direction.
        d2 = LeavingDirection(*flags, e, last_x, last_y);
        if (flags->GetRecord(e)->neighbour[d2] != FLAG::none) {
            ROAD_RESULT = road_end_taken;
            return ROAD_TABLE::none;
        }
    }
    // Nothing is refused from here on; the full table was ruled out above.
    const uint16_t road = roads->Add(type, s, e, count, steps);
    if (open) {
        // The start flag gets the open_road marker as its neighbour. Returning here skips the
        // carrier request and the decor removal.
        flags->GetRecord(s)->SetLink(d1, FLAG::open_road, road);
        return road;
    }
    // Both ends store the same road number, so GetRoadTowards finds it from either flag.
    flags->GetRecord(s)->SetLink(d1, e, road);
    flags->GetRecord(e)->SetLink(d2, s, road);
    const uint8_t job = (type & ROAD::type_bits) == ROAD::water ? REQUEST_POOL::job_water_carrier
                                                                : REQUEST_POOL::job_carrier;
    // Kept in the record so that RemoveRoad can find the request and free it.
    roads->GetRecord(road)->request = requests->CreateWorkerRequest(s, job, REQUEST_POOL::purpose_road, 0);
    RemoveDecorUnderRoad(road);
    return road;
}

void WORLD::RemoveRoad(uint16_t road)
{
    if (roads == nullptr || !roads->IsUsed(road))
        return;
    // A copy, so the ends and the request stay readable whatever the calls below do to the record.
    const ROAD record = *roads->GetRecord(road);
    const bool open = record.IsOpen();
    if (!open) {
        for (uint16_t i = 0; i < record.inner_count; ++i) {
            uint16_t x = 0;
            uint16_t y = 0;
            roads->GetStep(road, i, x, y);
            for (const uint16_t figure : FiguresOnNode(x, y))
                figures->GetRecord(figure)->DropFromRoad();
        }
        // A flag's node is shared with other roads, so figures here are dropped only when their
        // own word names this road. On the inner nodes above no such test is made.
        for (const uint16_t end : {record.start_flag, record.end_flag}) {
            MAPPOS node = PosOf(flags->GetRecord(end)->x, flags->GetRecord(end)->y);
            // Two nodes per end: first the flag's own, then the one a step towards its building.
            for (int place = 0; place < 2; ++place) {
                for (const uint16_t index : FiguresOnNode(node.x, node.y)) {
                    FIGURE& figure = *figures->GetRecord(index);
                    const uint8_t kind = figure.GetKind();
                    if ((kind == FIGURE::road_carrier || kind == FIGURE::road_walker) &&
                        figure.GetWord(road_figure::road) == road)
                        figure.DropFromRoad();
                    // A carrier at the door keeps its road in a different word. It stays where it
                    // is and only forgets the road, so it does not hold the number of a freed
                    // record.
                    const bool carrier_at_door =
                        kind == FIGURE::at_door && (figure.GetByte(road_figure::door_action) & road_figure::action_bits) ==
                                                       road_figure::action_carrier_with_ware;
                    if (carrier_at_door && figure.GetWord(road_figure::door_road) == road)
                        figure.SetWord(road_figure::door_road, ROAD_TABLE::none);
                }
                node.Step(DIR_BUILDING_OF_FLAG);
            }
        }
    }
    uint16_t request = record.request;
    if (requests->IsInUse(request)) {
        const REQUEST& served = *requests->GetRecord(request);
        // A served request already has a figure assigned. That figure is released before
        // FreeRecord, while `served` still refers to a live record.
        if (served.kind == REQUEST_POOL::kind_served && figures->IsInUse(served.assigned))
            figures->GetRecord(served.assigned)->MakeHomeless();
        requests->FreeRecord(request);
    }
    if (!open) {
        wares->RedirectFrom(record.start_flag, record.end_flag);
        wares->RedirectFrom(record.end_flag, record.start_flag);
        flags->GetRecord(record.end_flag)->ClearLinkOfRoad(road);
    }
    flags->GetRecord(record.start_flag)->ClearLinkOfRoad(road);
    roads->Remove(road);
}

uint16_t WORLD::FindRoadAt(uint16_t x, uint16_t y) const
{
    const auto nx = static_cast<int16_t>(x);
    const auto ny = static_cast<int16_t>(y);
    // The map lookups come first and spare the scan of the table for nodes without a road.
    if (roads == nullptr || GetNodeRoadMarks(nx, ny) == 0 || GetFlagAt(nx, ny) != FLAG::none)
        return ROAD_TABLE::none;
    // The 32-bit counter cannot wrap at 65535, and the capacity bound keeps it inside the table
    // whatever GetHighest returns.
    for (uint32_t i = 0; i <= roads->GetHighest() && i < roads->GetCapacity(); ++i) {
        const auto road = static_cast<uint16_t>(i);
        if (!roads->IsUsed(road))
            continue;
        const ROAD_STEP* steps = roads->GetSteps(road);
        for (uint16_t step = 0; step < roads->GetRecord(road)->inner_count; ++step) {
            if (steps[step].x == x && steps[step].y == y)
                return road;
        }
    }
    return ROAD_TABLE::none;
}

uint16_t WORLD::GetRoadTowards(uint16_t flag, uint16_t neighbour) const
{
    const FLAG& record = *flags->GetRecord(flag);
    // When two roads lead to the same neighbour, the one in the lowest direction is returned.
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
        if (record.neighbour[direction] == neighbour)
            return record.road[direction];
    }
    return ROAD_TABLE::none;
}

uint8_t WORLD::GetRoadOwner(uint16_t road) const
{
    // The road stores no owner. The start flag is used because an open road has one too.
    return flags->GetRecord(roads->GetRecord(road)->start_flag)->owner;
}

bool WORLD::IsRoadTableFull() const
{
    return roads->IsFull();
}

bool WORLD::GetRoadStep(uint16_t road, uint16_t position, uint16_t& x, uint16_t& y) const
{
    return roads->GetPosition(road, position, x, y);
}

uint16_t WORLD::CountRoadTransport(uint16_t road)
{
    constexpr uint8_t ORDINARY_FLAG = 1;
    constexpr uint8_t FLAG_AT_BUSY_ROAD = 2;
    ROAD& record = *roads->GetRecord(road);
    // While a request is open, for the first or the second carrier, transports are not counted.
    if (requests->IsInUse(record.request))
        return record.request;
    if (!record.CountTransport())
        return 0;
    MarkRoad(road, ROAD::busy);
    for (const uint16_t end : {record.start_flag, record.end_flag}) {
        FLAG& flag = *flags->GetRecord(end);
        // Flags of other kinds keep their kind. Both ends are read, so a road that turns busy must
        // have a real end flag.
        if (flag.kind == ORDINARY_FLAG)
            flag.kind = FLAG_AT_BUSY_ROAD;
    }
    record.request = requests->CreateWorkerRequest(record.start_flag, REQUEST_POOL::job_second_carrier,
                                                   REQUEST_POOL::purpose_road, 0);
    return record.request;
}
