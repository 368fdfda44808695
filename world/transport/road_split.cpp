// Road splitting: the old road gives way to two halves; its figures and its
// carrier request are handed over to them.
#include "world/transport/road_split.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/gfx/map_layers.h"
#include "world/map/map_pos.h"
#include "world/map/road_marks.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/figures/figure_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/node_figures.h"
#include "world/world.h"
#include "world/world_values.h"

namespace {

struct HALVES {
    std::array<uint16_t, 2> road{ROAD_TABLE::none, ROAD_TABLE::none};
    std::array<bool, 2> carrier_joined{false, false};
};

MAP_NODE DoorOf(const FLAG& flag)
{
    MAPPOS door(flag.x, flag.y, MAP_LAYERS.width, MAP_LAYERS.height);
    door.Step(DIR_BUILDING_OF_FLAG);
    return MAP_NODE{door.x, door.y};
}

// A carrier joins a half: one more carrier, and the half is manned.
void Join(WORLD& world, HALVES& halves, int half)
{
    ROAD* road = world.roads->GetRecord(halves.road[half]);
    road->AddCarrier();
    road->SetManned();
    halves.carrier_joined[half] = true;
}

// A carrier of the old road drops a ware it was walking to and stops
// idling; one that carries a ware keeps it and its traffic goes with it.
void SettleCarrier(WORLD& world, FIGURE& carrier, uint16_t half_road)
{
    const uint8_t state_byte = carrier.GetByte(road_figure::carrier_state);
    const uint8_t state = state_byte & road_figure::state_bits;
    if (state == road_figure::state_carrying) {
        world.roads->GetRecord(half_road)->AddTraffic(1);
        return;
    }
    if (state == road_figure::state_fetching) {
        const uint16_t ware = carrier.GetWord(road_figure::carrier_ware);
        if (world.wares->IsInUse(ware))
            world.wares->GetRecord(ware)->state = WARE::waiting;
        carrier.SetWord(road_figure::carrier_ware, WARE_POOL::none);
    }
    if (state == road_figure::state_idle_animation && carrier.GetByte(road_figure::carrier_variant) == 0) {
        uint16_t cursor = carrier.GetWord(road_figure::carrier_animation);
        if (world.anim_cursors != nullptr)
            world.anim_cursors->FreeRecord(cursor);
        carrier.SetWord(road_figure::carrier_animation, 0xFFFF);
    }
    carrier.SetByte(road_figure::carrier_state, static_cast<uint8_t>(state_byte & ~road_figure::state_bits));
}

// Each figure is handed over once. A flag without a building may have its
// door node on the road's first or last step, so the walk can meet a node
// twice; a half may also reuse the old road's number, so a figure already
// handed over would match the old road again.
void MoveFigures(WORLD& world, uint16_t old_road, uint16_t j, const std::vector<MAP_NODE>& nodes, HALVES& halves)
{
    std::vector<uint16_t> handed_over;
    for (size_t place = 0; place < nodes.size(); ++place) {
        for (const uint16_t index : FiguresOnNode(nodes[place].x, nodes[place].y)) {
            if (std::find(handed_over.begin(), handed_over.end(), index) != handed_over.end())
                continue;
            handed_over.push_back(index);
            FIGURE& figure = *world.figures->GetRecord(index);
            if (!figure.IsOwned())
                continue;
            const uint8_t kind = figure.GetKind();
            if ((kind == FIGURE::road_carrier || kind == FIGURE::road_walker) &&
                figure.GetWord(road_figure::road) == old_road) {
                const uint8_t position = figure.GetByte(road_figure::position);
                const int half = position <= j ? 0 : 1;
                figure.SetWord(road_figure::road, halves.road[half]);
                if (half == 1)
                    figure.SetByte(road_figure::position, static_cast<uint8_t>(position - (j + 1)));
                if (kind == FIGURE::road_carrier) {
                    SettleCarrier(world, figure, halves.road[half]);
                    Join(world, halves, half);
                }
                continue;
            }
            const bool carrier_at_door =
                kind == FIGURE::at_door &&
                (figure.GetByte(road_figure::door_action) & road_figure::action_bits) ==
                    road_figure::action_carrier_with_ware &&
                figure.GetWord(road_figure::door_road) == old_road;
            if (carrier_at_door) {
                const int half = place <= 1 ? 0 : 1;
                figure.SetWord(road_figure::door_road, halves.road[half]);
                Join(world, halves, half);
            }
        }
    }
}

// Each half ends with a carrier or one request: a half that got a carrier
// needs none; otherwise a served old request (a carrier on its way) takes
// the place of the half's new one, and an open one is dropped.
void HandOverRequests(WORLD& world, uint16_t old_request, const HALVES& halves)
{
    REQUEST_POOL& requests = *world.requests;
    uint16_t kept = requests.IsInUse(old_request) ? old_request : REQUEST_POOL::none;
    for (int half = 0; half < 2; ++half) {
        ROAD& road = *world.roads->GetRecord(halves.road[half]);
        if (halves.carrier_joined[half]) {
            requests.FreeRecord(road.request);
            continue;
        }
        if (kept == REQUEST_POOL::none)
            continue;
        REQUEST& request = *requests.GetRecord(kept);
        if (request.kind == REQUEST_POOL::kind_served) {
            request.flag = road.start_flag;
            requests.FreeRecord(road.request);
            road.request = kept;
            kept = REQUEST_POOL::none;
        } else {
            requests.FreeRecord(kept);
        }
    }
    if (kept == REQUEST_POOL::none)
        return;
    const REQUEST& request = *requests.GetRecord(kept);
    if (request.kind == REQUEST_POOL::kind_served && world.figures->IsInUse(request.assigned))
        world.figures->GetRecord(request.assigned)->MakeHomeless();
    requests.FreeRecord(kept);
}

}  // namespace

void SplitRoadAtFlag(WORLD& world, uint16_t road, uint16_t flag, uint16_t x, uint16_t y)
{
    const uint16_t suspended = REDRAW_SUSPENDED;
    REDRAW_SUSPENDED = 1;
    const ROAD old = *world.roads->GetRecord(road);
    const uint16_t n = old.inner_count;
    const ROAD_STEP* old_steps = world.roads->GetSteps(road);
    std::vector<ROAD_STEP> inner(old_steps, old_steps + n);
    uint16_t j = 0;
    while (j < n && !(inner[j].x == x && inner[j].y == y))
        ++j;
    if (j == n) {
        REDRAW_SUSPENDED = suspended;
        return;
    }
    const FLAG& start = *world.flags->GetRecord(old.start_flag);
    const FLAG& end = *world.flags->GetRecord(old.end_flag);
    std::vector<MAP_NODE> nodes;
    nodes.reserve(n + 4u);
    nodes.push_back(DoorOf(start));
    nodes.push_back(MAP_NODE{static_cast<int16_t>(start.x), static_cast<int16_t>(start.y)});
    for (const ROAD_STEP& step : inner)
        nodes.push_back(MAP_NODE{static_cast<int16_t>(step.x), static_cast<int16_t>(step.y)});
    nodes.push_back(MAP_NODE{static_cast<int16_t>(end.x), static_cast<int16_t>(end.y)});
    nodes.push_back(DoorOf(end));

    world.flags->RedirectWares(old.start_flag, old.end_flag, flag);
    world.flags->RedirectWares(old.end_flag, old.start_flag, flag);
    world.flags->GetRecord(old.start_flag)->ClearLinkOfRoad(road);
    world.flags->GetRecord(old.end_flag)->ClearLinkOfRoad(road);
    world.roads->Remove(road);

    HALVES halves;
    const uint8_t type = old.GetType();
    halves.road[0] = world.BuildRoad(type, old.start_flag, flag, j, inner.data());
    halves.road[1] = world.BuildRoad(type, flag, old.end_flag, static_cast<uint16_t>(n - j - 1), inner.data() + j + 1);
    for (const uint16_t half : halves.road)
        world.roads->GetRecord(half)->transports = old.transports & 0xFF;

    MoveFigures(world, road, j, nodes, halves);
    HandOverRequests(world, old.request, halves);

    REDRAW_SUSPENDED = suspended;
    for (const uint16_t half : halves.road)
        MarkRoadInLandscape(half);
}
