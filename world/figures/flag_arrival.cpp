// A road walker at its goal flag turns into what it was sent for: a figure
// going into the building behind the flag, the builder at work on a site,
// the carrier of a road, a leveller, or an explorer leaving the road.
#include "world/economy/work_area.h"
#include "world/figures/cross_country.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/figures/road_figures.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/pools/request_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/node_figures.h"
#include "world/transport/road_table.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint8_t purpose_bits = road_walker_figure::purpose_bits;
constexpr uint8_t purpose_builder = 2;
constexpr uint8_t purpose_leveller = 4;
constexpr uint8_t door_action_take_place = door_figure::inside_bit | door_figure::take_place;
constexpr uint8_t door_action_enter_store = door_figure::inside_bit | door_figure::store_leaver;
constexpr uint8_t job_geologist = 21;
constexpr uint8_t job_scout = 27;
constexpr int explorer_spots = 9;
constexpr uint8_t ordinary_variant = 0;
constexpr uint8_t water_road_variant = 1;
constexpr uint8_t second_carrier_variant = 2;
constexpr uint8_t levelling_mode = cross_country_figure::walking | 1;  // target kind 1: a flag
constexpr int levelling_route_direction = 3;

void DropRequest(uint16_t& request) { WORLD_PTRS.requests->Free(request); }

// The building behind the request's flag; 0xFFFF none.
uint16_t BuildingAtRequest(uint16_t request)
{
    const uint16_t flag = WORLD_PTRS.requests->GetFlag(request);
    return flag == FLAG::none ? BUILDING_POOL::none : FLAG_POOL::At(flag)->GetBuilding();
}

// The walker steps from its flag into the building behind it as a door
// figure of the action.
void GoIn(FIGURE_POOL& pool, uint16_t index, uint8_t action, uint16_t subject)
{
    FIGURE& figure = *pool.GetRecord(index);
    uint16_t x = 0;
    uint16_t y = 0;
    pool.GetPos(figure, x, y);
    figure.SetKind(FIGURE::at_door);
    figure.SetWord(figure_field::fight, figure_field::none);
    figure.SetByte(door_figure::action, action);
    figure.SetWord(door_figure::subject, subject);
    figure.SetWord(door_figure::cargo, figure_field::none);
    MAPPOS building(x, y, MAP_SIZE.width, MAP_SIZE.height);
    building.Step(DIR_BUILDING_OF_FLAG);
    MoveFigure(pool, index, static_cast<uint16_t>(building.x), static_cast<uint16_t>(building.y),
               DIR_BUILDING_OF_FLAG, FIGURE::standard_speed);
}

// The road of the flag that asked for this carrier takes it up.
void BecomeCarrier(FIGURE_POOL& pool, uint16_t index, uint16_t flag, uint16_t request)
{
    FIGURE& figure = *pool.GetRecord(index);
    ROAD_TABLE& roads = *WORLD_PTRS.roads;
    uint16_t road = ROAD_TABLE::none;
    for (const uint16_t candidate : FLAG_POOL::At(flag)->road) {
        if (candidate != FLAG::none && candidate != FLAG::open_road && roads.IsUsed(candidate) &&
            roads.GetRecord(candidate)->request == request) {
            road = candidate;
            break;
        }
    }
    if (road == ROAD_TABLE::none) {
        // The road that asked is gone or asks elsewhere: its request, if it
        // is still there, waits for another figure.
        figure.ReleaseHeld();
        pool.Free(index);
        return;
    }
    ROAD& record = *roads.GetRecord(road);
    DropRequest(request);
    record.request = REQUEST_POOL::none;
    uint8_t variant = record.GetType() == ROAD::water ? water_road_variant : ordinary_variant;
    if (figure.job == REQUEST_POOL::job_second_carrier)
        variant = second_carrier_variant;
    figure.owner_kind = static_cast<uint8_t>(figure.owner_kind & ~FIGURE::walking_bit);
    figure.SetKind(FIGURE::road_carrier);
    figure.job = FIGURE::no_job;
    figure.SetByte(road_figure::carrier_variant, variant);
    figure.SetWord(road_figure::carrier_animation, figure_field::none);
    figure.SetWord(road_figure::road, road);
    figure.SetWord(road_figure::carrier_ware, figure_field::none);
    figure.SetByte(road_figure::position, static_cast<uint8_t>(flag == record.start_flag ? 0 : record.inner_count + 1));
    figure.SetByte(road_figure::carrier_state, 0);
    record.SetManned();
    record.AddCarrier();
}

// A geologist or scout the player sent to a flag looks for a spot around it
// and leaves the road for it; without one (or, for a scout, without a way
// there) it goes to the nearest store that takes it.
void Explore(FIGURE_POOL& pool, uint16_t index, uint16_t flag, uint16_t request)
{
    FIGURE& figure = *pool.GetRecord(index);
    DropRequest(request);
    figure.SetWord(road_walker_figure::request, REQUEST_POOL::none);
    const FLAG& at = *FLAG_POOL::At(flag);
    const auto x = static_cast<int16_t>(at.x);
    const auto y = static_cast<int16_t>(at.y);
    const bool found = figure.job == job_geologist ? SearchWorkAreaAt(x, y) : SearchUnseenArea(x, y, figure.GetOwner());
    if (found) {
        const MAPPOS spot = MAP_CURSOR;
        figure.SetByte(explorer_spots, 0);
        if (pool.StartCrossCountry(index, flag, static_cast<uint16_t>(spot.x), static_cast<uint16_t>(spot.y)))
            return;
        // No way to the spot: the figure stays on the flag's node.
        pool.RemoveFromCell(index);
        pool.PutOnCell(index, at.x, at.y);
        if (figure.job == job_geologist) {
            figure.MakeHomeless();
            return;
        }
    }
    if (SendToNearestTaker(pool, index, flag) && pool.GetRecord(index)->GetKind() == FIGURE::road_walker)
        RouteWalkerFromFlag(pool, index, flag);
}

// The leveller starts on the site behind the flag: it leaves the road across
// country for the node beside it.
void StartLevelling(FIGURE_POOL& pool, uint16_t index, uint16_t flag, uint16_t request)
{
    const uint16_t site = BuildingAtRequest(request);
    if (WORLD_PTRS.buildings->IsInUse(site))
        WORLD_PTRS.buildings->StartLevelling(site, index);
    DropRequest(request);
    FIGURE& figure = *pool.GetRecord(index);
    figure.SetWord(cross_country_figure::target, flag);
    figure.SetKind(FIGURE::cross_country);
    figure.SetWord(cross_country_figure::route, figure_field::none);
    figure.SetByte(cross_country_figure::target_mode, levelling_mode);
    uint16_t x = 0;
    uint16_t y = 0;
    pool.GetPos(figure, x, y);
    MAPPOS beside(x, y, MAP_SIZE.width, MAP_SIZE.height);
    beside.Step(levelling_route_direction);
    RouteCrossCountry(figure, static_cast<uint16_t>(beside.x), static_cast<uint16_t>(beside.y), GRID_RULE::any);
}

}  // namespace

void ArriveAtFlag(FIGURE_POOL& pool, uint16_t index)
{
    FIGURE& figure = *pool.GetRecord(index);
    uint16_t x = 0;
    uint16_t y = 0;
    pool.GetPos(figure, x, y);
    const uint16_t flag = FlagInUseAt(x, y);
    const uint8_t purpose = figure.GetByte(road_walker_figure::purpose) & purpose_bits;
    const uint16_t request = figure.GetWord(road_walker_figure::request);
    REQUEST_POOL* requests = WORLD_PTRS.requests;
    // A walker answering a request that is gone, or standing on no flag, has
    // nothing to arrive at.
    const bool lost = flag == FLAG::none ||
                      (purpose != road_walker_figure::purpose_to_store && purpose <= purpose_leveller &&
                       (requests == nullptr || !requests->IsInUse(request)));
    if (lost) {
        figure.DropFromRoad();
        return;
    }
    switch (purpose) {
    case REQUEST_POOL::purpose_worker: {
        const REQUEST& record = *requests->GetRecord(request);
        if (record.origin == REQUEST_POOL::origin_player && (figure.job == job_geologist || figure.job == job_scout))
            Explore(pool, index, flag, request);
        else
            GoIn(pool, index, door_action_take_place, request);
        return;
    }
    case road_walker_figure::purpose_to_store:
        GoIn(pool, index, door_action_enter_store, figure_field::none);
        return;
    case purpose_builder: {
        const uint16_t site = BuildingAtRequest(request);
        if (WORLD_PTRS.buildings->IsInUse(site))
            WORLD_PTRS.buildings->BuilderArrived(site);
        uint16_t dropped = request;
        DropRequest(dropped);
        pool.Free(index);
        return;
    }
    case REQUEST_POOL::purpose_road:
        BecomeCarrier(pool, index, flag, request);
        return;
    case purpose_leveller:
        StartLevelling(pool, index, flag, request);
        return;
    default:
        pool.Free(index);
        return;
    }
}
