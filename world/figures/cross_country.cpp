// Cross-country walkers: their routes, their steps and their arrival.
#include "world/figures/cross_country.h"

#include "world/economy/anim_program.h"
#include "world/economy/building_types.h"
#include "world/economy/production_tables.h"
#include "world/economy/work_area.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/military/duel.h"
#include "world/figures/figure_step.h"
#include "world/figures/road_figures.h"
#include "world/map/build_predicates.h"
#include "world/map/map_objects.h"
#include "world/map/map_pos.h"
#include "world/map/map_type.h"
#include "world/map/node_queries.h"
#include "world/map/road_marks.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"
#include "world/nature/animals.h"
#include "world/players/player_stats.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/building_pool.h"
#include "world/pools/fight_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/store_pool.h"
#include "world/territory/exploration.h"
#include "world/transport/flag_pool.h"
#include "world/transport/grid_search.h"
#include "world/transport/node_figures.h"
#include "world/transport/road_table.h"
#include "world/transport/route_pool.h"
#include "world/hooks/ui_hooks.h"
#include "world/world_ptrs.h"

namespace {

namespace ccf = cross_country_figure;

constexpr uint8_t reveal_rings = 4;
constexpr uint16_t chain_checked = 32;  // figures of one node a soldier looks at
constexpr uint8_t redraw_radius = 5;
constexpr uint8_t hunting_program_spots = 255;  // byte 11 once the animal is shot at
constexpr uint8_t explorer_spot_limit = 14;
constexpr uint8_t water_carrier_job = 70;
constexpr uint16_t fight_phase_bits = 0x0007;
constexpr uint16_t fight_side_bits = 0x1C00;
constexpr uint16_t fight_attacker = 0x0400;
constexpr uint16_t fight_defender = 0x0800;
// The three sides are values of one field, not separate flags. This one contains the bits of both
// others, so sides must be compared whole under fight_side_bits.
constexpr uint16_t fight_attacker_at_building = 0x0C00;

// Jobs and their work at the spot.
constexpr uint8_t woodcutter = 1;
constexpr uint8_t fisher = 2;
constexpr uint8_t forester = 3;
constexpr uint8_t stonecutter = 5;
constexpr uint8_t hunter = 6;
constexpr uint8_t farmer = 7;
constexpr uint8_t leveller = 20;
constexpr uint8_t geologist = 21;
constexpr uint8_t scout = 27;
constexpr uint8_t sower = 30;
constexpr uint8_t shore_worker = 69;
constexpr uint8_t shipwright = 28;
constexpr uint16_t fisher_programs[DIRECTION_COUNT] = {2701, 2762, 2823, 2518, 2579, 2640};

// A gatherer bringing its catch home: the ware it puts out and the job it
// takes up again.
struct CATCH {
    uint8_t carrying_job;
    uint8_t ware;
    uint8_t job;
};
// The first row reads: job 38 puts out ware 0 and becomes job 1, the woodcutter, again.
constexpr CATCH CATCHES[] = {{38, 0, 1}, {40, 2, 5}, {47, 6, 2}, {48, 4, 7}, {67, 7, 6}};

FIGURE_POOL& Pool() { return *WORLD_PTRS.figures; }

void BecomeHomeless(FIGURE& record)
{
    record.ReleaseHeld();
    record.MakeHomeless();
}

// Rules without a case of their own get the plain unblocked test.
GRID_TEST TestOf(GRID_RULE rule)
{
    switch (rule) {
    case GRID_RULE::unblocked_empty:
        return &IsCursorNodeUnblockedAndEmpty;
    case GRID_RULE::any:
        return &AcceptAnyNode;
    default:
        return &IsCursorNodeUnblocked;
    }
}

ROUTE* RouteRecord(uint16_t route)
{
    ROUTE_POOL* routes = WORLD_PTRS.routes;
    // Null stands for a missing pool, an unset index and a route no longer in use alike, so
    // callers need a single test.
    return routes != nullptr && routes->IsInUse(route) ? routes->GetRecord(route) : nullptr;
}

void FreeRoute(FIGURE& record)
{
    uint16_t route = record.GetWord(ccf::route);
    if (WORLD_PTRS.routes != nullptr)
        WORLD_PTRS.routes->FreeRecord(route);
    // The word is cleared so that a later release cannot free the same route a second time.
    record.SetWord(ccf::route, figure_field::none);
}

// Writes a new path into a route in use, keeping its target.
bool Reroute(ROUTE& route, uint16_t x, uint16_t y, GRID_RULE rule)
{
    // The search fills a local path first. When it fails, the route keeps its old runs and
    // position.
    GRID_PATH path{};
    if (!FindGridPath(x, y, route.target_x, route.target_y, TestOf(rule), nullptr, ccf::search_steps, path, true))
        return false;
    route.position = path.position;
    route.length = path.length;
    for (int i = 0; i < ROUTE::max_runs; ++i)
        route.runs[i] = path.runs[i];
    return true;
}

// The figure leaves its node for the neighbour in the direction and starts
// a step there at the standard speed.
void WalkOneNode(FIGURE_POOL& pool, uint16_t index, uint8_t direction)
{
    // The node ahead is not tested here; callers that care about blocking must ask
    // IsNextNodeBlocked before.
    uint16_t x = 0;
    uint16_t y = 0;
    pool.GetPos(*pool.GetRecord(index), x, y);
    MAPPOS next(x, y, MAP_SIZE.width, MAP_SIZE.height);
    next.Step(direction);
    MoveFigure(pool, index, static_cast<uint16_t>(next.x), static_cast<uint16_t>(next.y), direction,
               FIGURE::standard_speed);
}

void Face(FIGURE& record, uint8_t direction)
{
    // Direction and speed share a byte, so the speed bits are carried over.
    record.direction_speed =
        static_cast<uint8_t>((direction << FIGURE::direction_shift) | (record.direction_speed & FIGURE::speed_bits));
}

uint8_t Mode(const FIGURE& record) { return record.GetByte(ccf::target_mode) & ccf::mode_bits; }
uint8_t TargetKind(const FIGURE& record) { return record.GetByte(ccf::target_mode) & ccf::target_kind_bits; }
void SetMode(FIGURE& record, uint8_t mode)
{
    // Mode and target kind share a byte. The kind must survive a change of mode, or the walker
    // would forget where it belongs.
    record.SetByte(ccf::target_mode, static_cast<uint8_t>(TargetKind(record) | mode));
}

const FIGHT* FightOf(const FIGURE& record)
{
    // The same word holds the animal of a hunter, so this is meaningful only for a fighting
    // soldier; the callers check that first.
    FIGHT_POOL* fights = WORLD_PTRS.fights;
    const uint16_t fight = record.GetWord(figure_field::fight);
    return fights != nullptr && fights->IsInUse(fight) ? fights->GetRecord(fight) : nullptr;
}

// A homeless figure walking to a store goes in there when the building at
// the flag of its route's end is a store.
void EnterStoreAtEnd(FIGURE_POOL& pool, uint16_t index, uint16_t x, uint16_t y)
{
    FIGURE& record = *pool.GetRecord(index);
    MAPPOS door(x, y, MAP_SIZE.width, MAP_SIZE.height);
    door.Step(DIR_BUILDING_OF_FLAG);
    const uint16_t building = GetBuildingAt(door.x, door.y);
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    // The store may have gone while the figure was walking, or another building may stand there
    // now. Either way the figure has nowhere to enter.
    if (buildings == nullptr || !buildings->IsInUse(building) ||
        buildings->GetRecord(building)->GetCategory() != building_category::storehouse) {
        BecomeHomeless(record);
        return;
    }
    record.SetKind(FIGURE::at_door);
    record.SetByte(door_figure::action, door_figure::inside_bit | door_figure::store_leaver);
    record.SetWord(door_figure::subject, building);
    WalkOneNode(pool, index, DIR_BUILDING_OF_FLAG);
}

// The door action of a figure coming home.
uint8_t HomeAction(const FIGURE& record)
{
    // Anyone without a fight in use goes in as an ordinary worker. Attackers, whether in the field
    // or at the building, report a won fight, and defenders report a soldier come home.
    const FIGHT* fight = record.IsFightingSoldier() ? FightOf(record) : nullptr;
    if (fight == nullptr)
        return door_figure::leaving_for_work;
    const uint16_t side = fight->kind & fight_side_bits;
    if (side == fight_attacker || side == fight_attacker_at_building)
        return door_figure::won_fight;
    return side == fight_defender ? door_figure::soldier_home : door_figure::leaving_for_work;
}

// Explorers and levellers go home along the roads from their flag to the
// nearest store that takes them.
void GoHomeByRoad(FIGURE_POOL& pool, uint16_t index, uint16_t flag)
{
    FIGURE& record = *pool.GetRecord(index);
    record.SetKind(FIGURE::road_walker);
    // These fields are reset because the record was a cross-country walker's until now, and its
    // words still hold that walk's values.
    record.SetWord(road_walker_figure::road, figure_field::none);
    record.SetWord(road_walker_figure::request, figure_field::none);
    record.SetByte(road_walker_figure::position, 0);
    record.SetByte(road_walker_figure::purpose, road_walker_figure::purpose_to_store);
    // Either call may leave the figure homeless.
    if (SendToNearestTaker(pool, index, flag) && pool.GetRecord(index)->GetKind() == FIGURE::road_walker)
        RouteWalkerFromFlag(pool, index, flag);
}

// The walker is back at its building's flag: it puts out its catch and
// goes in.
void ComeHome(FIGURE_POOL& pool, uint16_t index, uint16_t flag, uint16_t building)
{
    FIGURE& record = *pool.GetRecord(index);
    // These three do not enter a building here: they take the road network from the flag, so the
    // building argument goes unused for them.
    if (record.job == leveller || record.job == geologist || record.job == scout) {
        GoHomeByRoad(pool, index, flag);
        return;
    }
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (buildings == nullptr || !buildings->IsInUse(building)) {
        BecomeHomeless(record);
        return;
    }
    for (const CATCH& caught : CATCHES) {
        if (record.job != caught.carrying_job)
            continue;
        // A result of 0 means the building did not put the ware out. It is then lost and comes off
        // the owner's count.
        if (buildings->EmitWare(building, caught.ware) == 0)
            SubPlayerWares(record.GetOwner(), caught.ware, 1);
        // A fisher with a catch, job 47, puts out ware 6 and is job 2 again before he goes in.
        record.job = caught.job;
        break;
    }
    // The action is worked out before the kind and the door fields change, because it reads the
    // record as a walker's.
    const uint8_t action = HomeAction(record);
    record.SetKind(FIGURE::at_door);
    record.SetByte(door_figure::action, static_cast<uint8_t>(door_figure::inside_bit | action));
    record.SetWord(door_figure::subject, building);
    // The cargo word overlaps the walker's target and route: a worker going
    // in carries no route.
    record.SetWord(door_figure::cargo, figure_field::none);
    WalkOneNode(pool, index, DIR_BUILDING_OF_FLAG);
}

// The hunter at the spot: at its animal it shoots, else it binds an animal
// found nearby, or walks on to the next spot while it has spots left.
void Hunt(FIGURE_POOL& pool, uint16_t index, uint16_t x, uint16_t y)
{
    FIGURE& record = *pool.GetRecord(index);
    const uint16_t animal = record.GetWord(figure_field::fight);
    // The bound index may be out of date: the slot can be free or hold another figure by now, so
    // both are tested before the shot.
    if (animal != figure_field::none && pool.IsInUse(animal) && pool.GetRecord(animal)->IsAnimal()) {
        record.SetByte(door_figure::leaving_job_6, hunting_program_spots);
        StartWork(record, 2906, x, y);
        // The animal leaves its old cell before it is put on the hunter's node, so that it is not
        // linked in two places.
        pool.RemoveFromCell(animal);
        pool.PutOnCell(animal, x, y);
        return;
    }
    MAP_CURSOR.Set(x, y);
    // Finding game is not enough, since the binding can fail too. In that case the hunter goes on
    // to the next spot.
    if (SearchWorkArea(work_area::game_here) && AssignHuntedAnimal(index, MAP_CURSOR.x, MAP_CURSOR.y) != FIGURE_POOL::none) {
        record.SetKind(FIGURE::resting);
        return;
    }
    const uint8_t spots = record.GetByte(door_figure::leaving_job_6);
    if (spots > 0) {
        // The spot is spent even if the wider search finds nothing. With 1 left the hunter tries
        // once more, and on 0 he goes back.
        record.SetByte(door_figure::leaving_job_6, static_cast<uint8_t>(spots - 1));
        // The cursor is set again because a successful search above has moved it to its hit.
        MAP_CURSOR.Set(x, y);
        if (SearchWorkArea(work_area::game)) {
            // The result is not needed: a hunter without a route has already been made homeless by
            // the call.
            RouteCrossCountry(record, static_cast<uint16_t>(MAP_CURSOR.x), static_cast<uint16_t>(MAP_CURSOR.y),
                              GRID_RULE::unblocked);
            return;
        }
    }
    GoBackToTarget(record);
}

// The work that the job does at the spot; false when it does none there.
bool WorkAtSpot(FIGURE_POOL& pool, uint16_t index, uint16_t x, uint16_t y)
{
    FIGURE& record = *pool.GetRecord(index);
    switch (record.job) {
    case woodcutter: {
        const uint16_t species = GetGrownTreeKind(x, y);
        // The search's tests are repeated here, because the tree may have been felled or another
        // figure may have come since the worker set out.
        if (!pool.IsAloneOnNode(index) || species == 0xFFFF || !MayFellTreeSpecies(species))
            return false;
        StartWork(record, 89, x, y);
        return true;
    }
    case fisher:
        // The program depends on the direction the fisher faces; the remainder keeps the index
        // within the six entries.
        StartWork(record, fisher_programs[record.GetDirection() % DIRECTION_COUNT], x, y);
        if (GetResourceAmount(x, y) > 0)
            TakeResourceUnit(x, y);
        return true;
    case forester:
        // The node must still be plantable, and another figure standing on it turns the forester
        // away.
        if (!pool.IsAloneOnNode(index) || !IsNodeFlag08Clear(x, y))
            return false;
        StartWork(record, 211, x, y);
        return true;
    case stonecutter:
        StartWork(record, 178, x, y);
        return true;
    case farmer:
        if (!pool.IsAloneOnNode(index) || GetFieldGrowth(x, y) != 3)
            return false;
        StartWork(record, 895, x, y);
        return true;
    case leveller:
        StartWork(record, 3110, x, y);
        return true;
    case sower:
        if (!pool.IsAloneOnNode(index) || !IsNodeFlag08Clear(x, y))
            return false;
        StartWork(record, 743, x, y);
        return true;
    case shore_worker:
        StartWork(record, 3476, x, y);
        // One unit of ware 1 comes off the owner's count when the shore work starts. The job then
        // changes from 69 to 28, so the worker goes on as a shipwright.
        SubPlayerWares(record.GetOwner(), 1, 1);
        record.job = shipwright;
        return true;
    default:
        // A false result makes ArriveAtSpot send the walker back to its target.
        return false;
    }
}

// The fighting soldier's own fight is at its close (phases 3 and 4).
bool FightClosing(const FIGURE& walker)
{
    const FIGHT* fight = FightOf(walker);
    // A missing fight counts as phase 0, which is not a closing one.
    const uint16_t phase = fight == nullptr ? 0 : fight->kind & fight_phase_bits;
    return phase == 3 || phase == 4;
}

}  // namespace

uint16_t CreateGridRoute(uint16_t ax, uint16_t ay, uint16_t bx, uint16_t by, GRID_RULE rule, bool same_region)
{
    ROUTE_POOL* routes = WORLD_PTRS.routes;
    if (routes == nullptr)
        return ROUTE_POOL::none;
    uint16_t route = routes->Create();
    if (route == ROUTE_POOL::none)
        return route;
    GRID_PATH path{};
    if (!FindGridPath(ax, ay, bx, by, TestOf(rule), nullptr, ccf::search_steps, path, same_region)) {
        // The record was taken before the search, so it must be given back when no path is found,
        // or the pool would slowly fill up.
        routes->Free(route);
        return ROUTE_POOL::none;
    }
    ROUTE& record = *routes->GetRecord(route);
    record.position = path.position;
    record.length = path.length;
    for (int i = 0; i < ROUTE::max_runs; ++i)
        record.runs[i] = path.runs[i];
    // The target is kept beside the runs so that a walker can plan again from wherever it stands.
    record.target_x = bx;
    record.target_y = by;
    return route;
}

bool FIGURE_POOL::StartCrossCountry(uint16_t figure, uint16_t flag, uint16_t x, uint16_t y)
{
    FIGURE& record = *GetRecord(figure);
    uint16_t at_x = 0;
    uint16_t at_y = 0;
    GetPos(record, at_x, at_y);
    const uint16_t route = CreateGridRoute(at_x, at_y, x, y, GRID_RULE::unblocked, true);
    // Nothing in the figure has been changed yet, so the caller can still use it otherwise.
    if (route == ROUTE_POOL::none)
        return false;
    record.SetKind(FIGURE::cross_country);
    record.SetByte(ccf::target_mode, ccf::target_flag | ccf::walking);
    record.SetByte(ccf::blocked, 0);
    record.SetWord(ccf::target, flag);
    record.SetWord(ccf::route, route);
    // The first step is taken at once and without a blocking test. If the route gives no
    // direction, the figure stays and its next step sorts that out.
    const uint8_t direction = WORLD_PTRS.routes->GetRecord(route)->NextDirection();
    if (direction < DIRECTION_COUNT)
        WalkOneNode(*this, figure, direction);
    return true;
}

bool RouteCrossCountry(FIGURE& record, uint16_t x, uint16_t y, GRID_RULE rule)
{
    // Only a cross-country figure has a route in this word. For other kinds it may hold something
    // else, which must not be freed as a route.
    if (record.GetKind() == FIGURE::cross_country)
        FreeRoute(record);
    uint16_t at_x = 0;
    uint16_t at_y = 0;
    Pool().GetPos(record, at_x, at_y);
    const uint16_t route = CreateGridRoute(at_x, at_y, x, y, rule, false);
    record.SetKind(FIGURE::cross_country);
    // The word is written even when no route was found, so that BecomeHomeless does not meet an
    // old value in it.
    record.SetWord(ccf::route, route);
    if (route == ROUTE_POOL::none) {
        BecomeHomeless(record);
        return false;
    }
    SetMode(record, ccf::walking);
    record.SetByte(ccf::blocked, 0);
    return true;
}

void GoBackToTarget(FIGURE& record)
{
    // The flag is read before the kind and route are changed.
    const uint16_t flag = GetWalkerTargetFlag(record);
    record.SetKind(FIGURE::cross_country);
    // RouteCrossCountry frees the route of a cross-country figure, which this one has just become.
    // Clearing the word stops it from freeing a leftover value. A caller whose figure still owns a
    // route must therefore call FreeRoute first.
    record.SetWord(ccf::route, figure_field::none);
    if (flag == FLAG::none) {
        BecomeHomeless(record);
        return;
    }
    const FLAG& target = *WORLD_PTRS.flags->GetRecord(flag);
    RouteCrossCountry(record, target.x, target.y, GRID_RULE::unblocked);
}

uint16_t GetWalkerTargetFlag(const FIGURE& record)
{
    const FLAG_POOL* flags = WORLD_PTRS.flags;
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    const uint16_t target = record.GetWord(ccf::target);
    uint16_t flag = FLAG::none;
    if (TargetKind(record) == ccf::target_flag)
        flag = target;
    else if (TargetKind(record) == ccf::target_building && buildings != nullptr && buildings->IsInUse(target))
        flag = buildings->GetRecord(target)->flag;
    // The flag may have been removed during the walk, so a stale index comes back as none.
    return flags != nullptr && flags->IsUsed(flag) ? flag : FLAG::none;
}

void StartWork(FIGURE& record, uint16_t program, uint16_t x, uint16_t y)
{
    ANIMCURSOR_POOL* cursors = WORLD_PTRS.anim_cursors;
    uint16_t cursor = cursors != nullptr ? cursors->Create(program) : ANIMCURSOR_POOL::none;
    const ANIMPROGRAM* programs = GetPlayerAnimProgram(record.GetOwner());
    // The first step is taken at once at the work node. Without a cursor or programs the figure
    // still becomes a worker, with nothing stepped here.
    if (cursor != ANIMCURSOR_POOL::none && programs != nullptr)
        programs->Step(cursor, static_cast<int16_t>(x), static_cast<int16_t>(y));
    // The walker's route must be freed before this point, because the new kind no longer treats
    // its words as a route.
    record.SetKind(FIGURE::working);
    record.SetWord(working_figure::cursor, cursor);
}

void ChaseCarrierOffRoad(FIGURE_POOL& pool, uint16_t carrier)
{
    FIGURE& record = *pool.GetRecord(carrier);
    ROAD_TABLE* roads = WORLD_PTRS.roads;
    REQUEST_POOL* requests = WORLD_PTRS.requests;
    // The road must be read first, since the carrier loses its hold on it in the next two calls.
    const uint16_t road_index = record.GetWord(road_figure::road);
    record.ReleaseHeld();
    record.MakeHomeless();
    if (roads == nullptr || requests == nullptr || !roads->IsUsed(road_index))
        return;
    ROAD& road = *roads->GetRecord(road_index);
    // A request that has not been served is dropped, while a served one is kept and prevents the
    // new request below.
    if (requests->IsInUse(road.request) && requests->GetKind(road.request) != REQUEST_POOL::kind_served) {
        uint16_t request = road.request;
        requests->Free(request);
        // The index goes through a local and is written back, so the road holds whatever value
        // Free leaves in it.
        road.request = request;
    }
    if (!requests->IsInUse(road.request))
        road.request = requests->CreateWorkerRequest(road.start_flag, REQUEST_POOL::job_carrier,
                                                     REQUEST_POOL::purpose_road, REQUEST_POOL::origin_ordinary);
    // The road falls back to an ordinary one. Its other bits stay, and the landscape marks are
    // renewed to match.
    road.type = static_cast<uint8_t>((road.type & ~ROAD::type_bits) | ROAD::ordinary);
    MarkRoadInLandscape(road_index);
    // The test keeps the carrier count from dropping below zero.
    if (road.carriers > 0)
        road.RemoveCarrier();
}

bool IsNextNodeBlocked(FIGURE_POOL& pool, const FIGURE& walker, uint16_t x, uint16_t y)
{
    // Everyone but fighting soldiers looks only at the fight mark and walks past other figures.
    if (!walker.IsFightingSoldier())
        return HasFightMark(x, y);
    const FIGURE* self = &walker;
    bool found = false;
    uint16_t chain[chain_checked];
    uint16_t count = 0;
    // The figures are gathered first and dealt with afterwards, because chasing a carrier changes
    // records while the node's chain is being walked.
    pool.ForEachOnNode(x, y, [&](uint16_t index, const FIGURE& figure) {
        if (&figure == self)
            return true;
        // Animals are skipped until the first other figure. Later ones are gathered too, but
        // neither branch below acts on them.
        if (!found && figure.IsAnimal())
            return true;
        found = true;
        chain[count++] = index;
        return count < chain_checked;
    });
    bool occupied = false;
    for (uint16_t i = 0; i < count; ++i) {
        const FIGURE& figure = *pool.GetRecord(chain[i]);
        // A carrier of another player is driven off its road and does not block the soldier. Water
        // carriers, job 70, are left alone.
        if (figure.IsOwned() && figure.GetKind() == FIGURE::road_carrier && figure.GetOwner() != walker.GetOwner() &&
            figure.job != water_carrier_job)
            ChaseCarrierOffRoad(pool, chain[i]);
        else if (figure.IsFightingSoldier())
            occupied = true;
    }
    // A soldier whose own fight is in phase 3 or 4 may enter even an occupied node.
    return occupied && !FightClosing(walker);
}

void CrossCountryStep(FIGURE_POOL& pool)
{
    const uint16_t index = CURRENT_FIGURE.index;
    // Fighting comes before walking: if either call has dealt with the soldier, he does not also
    // walk in this step.
    if (CURRENT_FIGURE.record->IsFightingSoldier() && (FightStep(pool, index) || FightSeek(pool, index)))
        return;
    // Calling defenders out may have moved the figure records.
    FIGURE& record = *pool.GetRecord(index);
    CURRENT_FIGURE.record = &record;
    ROUTE* route = RouteRecord(record.GetWord(ccf::route));
    if (route == nullptr) {
        BecomeHomeless(record);
        return;
    }
    const MAPPOS here(CURRENT_FIGURE.x, CURRENT_FIGURE.y, MAP_SIZE.width, MAP_SIZE.height);
    uint8_t direction = 0;
    if (Mode(record) == ccf::blocked_mode) {
        // The direction was already taken from the route when the walker was stopped, so it is
        // read back from the way it faces. Asking the route again would skip a node.
        direction = record.GetDirection() % DIRECTION_COUNT;
        MAPPOS next = here;
        next.Step(direction);
        if (IsNextNodeBlocked(pool, record, static_cast<uint16_t>(next.x), static_cast<uint16_t>(next.y))) {
            const auto waited = static_cast<uint8_t>(record.GetByte(ccf::blocked) + 1);
            // Until the limit is reached, the walker just waits and counts.
            if (waited < ccf::blocked_limit) {
                record.SetByte(ccf::blocked, waited);
                return;
            }
            record.SetByte(ccf::blocked, 0);
            // The new path also avoids occupied nodes. If there is none, the walker stays blocked
            // and starts counting from 0 again. Either way this step is used up.
            if (Reroute(*route, CURRENT_FIGURE.x, CURRENT_FIGURE.y, GRID_RULE::unblocked_empty))
                SetMode(record, ccf::walking);
            return;
        }
        SetMode(record, ccf::walking);
    } else {
        // Arrival is tested before the next direction is taken, so a route planned to the walker's
        // own node ends here as well.
        if (CURRENT_FIGURE.x == route->target_x && CURRENT_FIGURE.y == route->target_y) {
            ArriveAtSpot(pool, index);
            return;
        }
        direction = route->NextDirection();
        // The runs are used up but the target is not reached, so the rest of the way is planned
        // from here and walked from the next step on.
        if (direction >= DIRECTION_COUNT) {
            if (TargetKind(record) == ccf::target_none) {
                BecomeHomeless(record);
                return;
            }
            if (!Reroute(*route, CURRENT_FIGURE.x, CURRENT_FIGURE.y, GRID_RULE::unblocked)) {
                // The route must be freed first, because GoBackToTarget overwrites its word
                // without freeing it.
                FreeRoute(record);
                GoBackToTarget(record);
            }
            return;
        }
        MAPPOS next = here;
        next.Step(direction);
        // Walkers without a target, the homeless on their way to a store, are not held up by
        // anything on the next node.
        if (TargetKind(record) != ccf::target_none &&
            IsNextNodeBlocked(pool, record, static_cast<uint16_t>(next.x), static_cast<uint16_t>(next.y))) {
            SetMode(record, ccf::blocked_mode);
            record.SetByte(ccf::blocked, 0);
            // Facing the blocked node also stores the direction already taken from the route,
            // which the blocked branch reads later.
            Face(record, direction);
            return;
        }
    }
    MAPPOS next = here;
    next.Step(direction);
    // The fisher's target lies in the water, so he stops at the last node before it and works from
    // there. The unit comes out of the target node.
    if (record.job == fisher && (GetNodeTerrainProps(next.x, next.y) & terrain_props::ALL_WATER) != 0) {
        if (GetResourceAmount(route->target_x, route->target_y) > 0)
            TakeResourceUnit(route->target_x, route->target_y);
        ArriveAtSpot(pool, index);
        return;
    }
    // The scout uncovers the land around the node he is about to enter. Where that node is fully
    // visible already, the work and the redraw are saved.
    if (record.job == scout && GetTriangleVisibility(next.x, next.y, record.GetOwner()) != visibility::all) {
        RevealAround(next.x, next.y, record.GetOwner(), reveal_rings);
        WORLD_UI.redraw_node(static_cast<int16_t>(next.x), static_cast<int16_t>(next.y), redraw_radius);
    }
    WalkOneNode(pool, index, direction);
}

void ArriveAtSpot(FIGURE_POOL& pool, uint16_t index)
{
    FIGURE& record = *pool.GetRecord(index);
    uint16_t x = 0;
    uint16_t y = 0;
    pool.GetPos(record, x, y);
    // The route is finished. It is freed before the branches below give the figure another kind
    // and use its words differently.
    FreeRoute(record);
    const uint16_t flag = GetWalkerTargetFlag(record);
    // Only walkers sent without a target look for a store. One whose flag has vanished goes on to
    // its work below and is handled there.
    if (flag == FLAG::none && TargetKind(record) == ccf::target_none) {
        EnterStoreAtEnd(pool, index, x, y);
        return;
    }
    if (flag != FLAG::none) {
        const FLAG& target = *WORLD_PTRS.flags->GetRecord(flag);
        // Standing on its own flag means the way home is over, whatever the job, so this comes
        // before the work.
        if (target.x == x && target.y == y) {
            MAPPOS door(x, y, MAP_SIZE.width, MAP_SIZE.height);
            door.Step(DIR_BUILDING_OF_FLAG);
            ComeHome(pool, index, flag, GetBuildingAt(door.x, door.y));
            return;
        }
    }
    if (record.IsFightingSoldier()) {
        FightArrival(pool, index);
        return;
    }
    switch (record.job) {
    case hunter:
        Hunt(pool, index, x, y);
        return;
    case geologist:
        // The node is tested again on arrival. If it is taken by now, the geologist moves on to
        // another spot instead of giving up.
        if (IsNodeFreeForSign(x, y) && pool.IsAloneOnNode(index))
            StartWork(record, 3507, x, y);
        else
            ExplorerNextSpot(pool, index);
        return;
    case scout:
        ExplorerNextSpot(pool, index);
        return;
    default:
        // A spot that has become useless sends the worker home with nothing done.
        if (!WorkAtSpot(pool, index, x, y))
            GoBackToTarget(record);
        return;
    }
}

void ExplorerNextSpot(FIGURE_POOL& pool, uint16_t index)
{
    FIGURE& record = *pool.GetRecord(index);
    const auto spots = static_cast<uint8_t>(record.GetByte(ccf::spots_visited) + 1);
    record.SetByte(ccf::spots_visited, spots);
    const uint16_t flag = GetWalkerTargetFlag(record);
    // The count includes the spot now asked for, so a geologist still gets his 14th and turns back
    // on the 15th. A scout has no such limit and stops when nothing unseen is left in reach.
    if (flag == FLAG::none || (record.job == geologist && spots > explorer_spot_limit)) {
        GoBackToTarget(record);
        return;
    }
    const FLAG& target = *WORLD_PTRS.flags->GetRecord(flag);
    // Both searches are centred on the flag and not on the explorer, so he does not drift further
    // away from spot to spot.
    const bool found = record.job == geologist
                           ? SearchWorkAreaAt(static_cast<int16_t>(target.x), static_cast<int16_t>(target.y))
                           : SearchUnseenArea(static_cast<int16_t>(target.x), static_cast<int16_t>(target.y),
                                              record.GetOwner());
    if (!found) {
        GoBackToTarget(record);
        return;
    }
    RouteCrossCountry(record, static_cast<uint16_t>(MAP_CURSOR.x), static_cast<uint16_t>(MAP_CURSOR.y),
                      GRID_RULE::unblocked);
}
