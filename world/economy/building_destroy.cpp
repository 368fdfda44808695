// A building goes away with all it held: its figures leave, its requests
// go, its store, garrison, harbour and land are given up, its wares leave
// its owner's counts, and a complete one leaves a fire behind.
#include "engine/gfx/map_layers.h"
#include "world/economy/building_links.h"
#include "world/economy/building_types.h"
#include "world/map/build_quality.h"
#include "world/map/map_objects.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/map/road_marks.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/store_pool.h"
#include "world/pools/ware_pool.h"
#include "world/territory/territory.h"
#include "world/transport/flag_pool.h"
#include "world/transport/node_figures.h"
#include "world/transport/road_table.h"
#include "world/transport/route_pool.h"
#include "world/world_ptrs.h"

namespace {

// Written into index fields to mean that they point at no record: a figure's door word, a
// request's assigned figure and a ware's request.
constexpr uint16_t none = 0xFFFF;
constexpr int belongs_to_word = 14;  // cross-country, working and resting figures
constexpr int door_action_byte = door_figure::action;
// One word with two meanings: the index of a road when a carrier with a ware is at the door, the
// index of a request when the figure leaves a store. Check the door action before using it.
constexpr int door_object_word = door_figure::subject;
// Shared in the same way: it holds a ware for a ware door figure and a route for a figure leaving
// for work.
constexpr int door_ware_word = door_figure::cargo;
constexpr uint8_t door_inside = door_figure::inside_bit;
constexpr uint8_t action_carrier_with_ware = door_figure::carrier;
constexpr uint8_t action_leaving_for_request = door_figure::store_leaver;
constexpr uint8_t action_leaving_for_work = door_figure::leaving_for_work;
constexpr uint8_t job_carrier = 0;
constexpr uint8_t job_explorer = 21;
constexpr uint8_t job_scout = 27;
constexpr uint8_t size_small = 1;
constexpr uint8_t size_medium = 2;
constexpr uint8_t size_large = 4;
constexpr int fire_small = 0;
constexpr int fire_big = 1;

uint8_t DoorAction(const FIGURE& figure)
{
    return figure.GetDoorAction();
}

// Makes count separate homeless figures on one node. A count of 0 makes none, so the callers pass
// store and garrison counts as they stand.
void MakeHomelessAt(uint8_t owner, uint8_t job, const MAPPOS& node, uint16_t count)
{
    for (uint16_t i = 0; i < count; ++i)
        WORLD_PTRS.figures->CreateHomeless(owner, job, static_cast<uint16_t>(node.x), static_cast<uint16_t>(node.y));
}

// The figures the building holds inside come out homeless.
void ReleaseFiguresInside(BUILDING& building, uint8_t owner, const MAPPOS& node)
{
    const BUILDING_TYPE& row = *GetBuildingType(building.type);
    if (building.IsConstructionSite()) {
        // On a site the door_free bit tells that the builder is there. He comes out as a new
        // homeless figure; Destroy tests the same bit later and frees the figure that was at work.
        if (building.TestState(building_state::door_free) != 0)
            MakeHomelessAt(owner, REQUEST_POOL::job_builder, node, 1);
        return;
    }
    if (!building.IsComplete() || building.TestState(building_state::occupied) == 0)
        return;
    switch (row.category) {
    case building_category::production:
        // A production building has at most one worker to give back, and none if its type names no
        // job or the bit is clear. In the second case the worker is looked for outside, by
        // ReleaseFiguresOutside.
        if (building.TestState(building_state::door_free) != 0 && row.job != BUILDING_TYPE::none)
            MakeHomelessAt(owner, row.job, node, 1);
        break;
    case building_category::storehouse:
        // The head counts are read from the store record, so this has to run before Destroy frees
        // that record.
        if (const STORE* store = building.GetStoreRecord()) {
            for (uint8_t job = 0; job < STATS_JOBS; ++job)
                MakeHomelessAt(owner, job, node, store->job_counts[job]);
        }
        break;
    case building_category::military: {
        GARRISON_POOL* garrisons = WORLD_PTRS.garrisons;
        if (garrisons == nullptr || !garrisons->IsInUse(building.GetGarrison()))
            break;
        GARRISON& garrison = *garrisons->GetRecord(building.GetGarrison());
        for (uint8_t rank = 0; rank < 5; ++rank) {
            // The rank is added to the first soldier job: ranks {1, 0, 1, 0, 0} give one figure of
            // first_rank_job and one of first_rank_job + 2.
            MakeHomelessAt(owner, static_cast<uint8_t>(GARRISON::first_rank_job + rank), node, garrison.ranks[rank]);
            // The rank is emptied once its soldiers stand outside, so that the record does not
            // hold the same men a second time.
            garrison.ranks[rank] = 0;
        }
        break;
    }
    default:
        break;
    }
}

// A figure leaving a store for a request elsewhere gives the request back
// open, so that another figure answers it.
void ReopenLeaverRequest(const FIGURE& figure, uint16_t figure_index)
{
    REQUEST_POOL& requests = *WORLD_PTRS.requests;
    const uint16_t request = figure.GetWord(door_object_word);
    if (!requests.IsInUse(request))
        return;
    REQUEST& record = *requests.GetRecord(request);
    // Three things must hold before the request is reopened: it is being served, it asks for a
    // figure and not a ware, and this very figure is the one assigned. A request that has since
    // passed to another figure is left alone.
    if (record.kind == REQUEST_POOL::kind_served && record.purpose != REQUEST_POOL::purpose_ware &&
        record.assigned == figure_index) {
        record.kind = REQUEST_POOL::kind_figure;
        record.assigned = none;
    }
}

// A figure at a door going in or out gives up what it carries or holds for
// its road, its way and the request it leaves for.
void ReleaseDoorFigure(FIGURE& figure, uint16_t figure_index, uint8_t owner)
{
    WARE_POOL& wares = *WORLD_PTRS.wares;
    const uint8_t action = DoorAction(figure);
    if (figure.IsWareDoorFigure()) {
        uint16_t ware = figure.GetWord(door_ware_word);
        if (wares.IsInUse(ware)) {
            // The count, the target and the record go in this order because the ware's kind is
            // read from its record, which must still be in use.
            SubPlayerWares(owner, wares.GetRecord(ware)->kind, 1);
            wares.LoseTarget(ware);
            wares.Free(ware);
        }
    }
    ROAD_TABLE* roads = WORLD_PTRS.roads;
    const uint16_t road_index = figure.GetWord(door_object_word);
    if (action == action_carrier_with_ware && roads != nullptr && roads->IsUsed(road_index)) {
        REQUEST_POOL& requests = *WORLD_PTRS.requests;
        ROAD& road = *roads->GetRecord(road_index);
        // The carrier leaves its road for good: the road no longer counts
        // it, so that its count keeps telling the carriers it has.
        if (road.carriers > 0)
            road.RemoveCarrier();
        // The road has lost a carrier and must be able to get another. Without a live request it
        // makes a new one at its start flag.
        if (!requests.IsInUse(road.request)) {
            road.request = requests.CreateWorkerRequest(road.start_flag, REQUEST_POOL::job_carrier,
                                                        REQUEST_POOL::purpose_road, REQUEST_POOL::origin_ordinary);
        } else {
            // If the road was already waiting for a second carrier, that open request is turned
            // into one for the ordinary carrier, so no further request is made. A request of
            // another kind or for another job stays as it is.
            REQUEST& request = *requests.GetRecord(road.request);
            if (request.kind == REQUEST_POOL::kind_figure && request.what == REQUEST_POOL::job_second_carrier)
                request.what = REQUEST_POOL::job_carrier;
        }
    }
    if (action == action_leaving_for_request)
        ReopenLeaverRequest(figure, figure_index);
    // The route is given back only while the inside bit is clear in the action byte. The word is
    // read as a route under this action alone; under others it may be a ware.
    if (action == action_leaving_for_work && (figure.GetByte(door_action_byte) & door_inside) == 0 &&
        WORLD_PTRS.routes != nullptr) {
        uint16_t route = figure.GetWord(door_ware_word);
        WORLD_PTRS.routes->Free(route);
    }
    // This comes last because the steps above read the figure's door words, which belong to its
    // old kind.
    figure.MakeHomeless();
}

// A request at the building's flag that the player or a road made outlives
// the building.
bool RequestOutlivesBuilding(const REQUEST& request)
{
    return request.purpose == REQUEST_POOL::purpose_road || request.origin == REQUEST_POOL::origin_player;
}

// The figures outside that work for the building, or walk to it, give it up.
void ReleaseFiguresOutside(const BUILDING& building, uint16_t index, uint8_t owner, const MAPPOS& node)
{
    FIGURE_POOL& figures = *WORLD_PTRS.figures;
    const REQUEST_POOL& requests = *WORLD_PTRS.requests;
    // The whole pool is searched, since workers and figures bound for the building may be anywhere
    // on the map. The counter is 32 bits wide so that it can pass the largest 16-bit index.
    for (uint32_t i = 0; i < figures.GetCapacity(); ++i) {
        FIGURE& figure = *figures.GetRecord(static_cast<uint16_t>(i));
        if (!figure.IsUsed() || !figure.IsOwned() || figure.job == job_explorer || figure.job == job_scout)
            continue;
        const uint8_t kind = figure.GetKind();
        if (kind == FIGURE::cross_country || kind == FIGURE::working || kind == FIGURE::resting) {
            // A leveller is bound to the building's flag, other workers to the building's index.
            // Comparing a leveller's word with the index would miss him or hit one of another
            // place.
            const uint16_t home = figure.job == REQUEST_POOL::job_leveller ? building.flag : index;
            if (figure.job != job_carrier && figure.GetWord(belongs_to_word) == home && !figure.IsFightingSoldier())
                figure.MakeHomeless();
        } else if (kind == FIGURE::at_door && DoorAction(figure) == action_leaving_for_request) {
            // A leaver of some store may be heading for a request at this flag that DropRequests
            // is about to free. Its word is cleared now, so that it does not point at a freed
            // record; the figure itself keeps going through its door.
            const uint16_t request = figure.GetWord(door_object_word);
            if (requests.IsInUse(request) && requests.GetRecord(request)->flag == building.flag &&
                !RequestOutlivesBuilding(*requests.GetRecord(request)))
                figure.SetWord(door_object_word, none);
        }
    }
    // Door figures can stand on the building's node or on its flag's, so both are searched. This
    // follows the pool loop, which has already unhooked leavers bound for this flag; the others
    // get their requests reopened.
    MAPPOS flag_node = node;
    flag_node.Step(DIR_FLAG_OF_BUILDING);
    for (const MAPPOS& door : {node, flag_node}) {
        for (const uint16_t figure_index : FiguresOnNode(static_cast<uint16_t>(door.x), static_cast<uint16_t>(door.y))) {
            FIGURE& figure = *figures.GetRecord(figure_index);
            if (figure.IsOwned() && figure.GetKind() == FIGURE::at_door)
                ReleaseDoorFigure(figure, figure_index, owner);
        }
    }
}

// What was on its way for a dropped request stops or turns elsewhere.
void LetGoOfRequest(REQUEST& request)
{
    WARE_POOL& wares = *WORLD_PTRS.wares;
    FIGURE_POOL& figures = *WORLD_PTRS.figures;
    // Nothing is on its way for an unserved request, so there is only the harbour to release. The
    // caller frees the request itself in all cases.
    if (request.kind != REQUEST_POOL::kind_served) {
        REQUEST_POOL::ReleaseHarbour(request, request.kind == REQUEST_POOL::kind_figure);
        return;
    }
    if (request.purpose != REQUEST_POOL::purpose_ware) {
        // Only a figure already walking the roads is sent on to another taker. One still in a door
        // is dealt with by ReleaseFigures, which Destroy calls first.
        if (figures.IsInUse(request.assigned) && figures.GetRecord(request.assigned)->GetKind() == FIGURE::road_walker)
            figures.SendToNearestTaker(request.assigned);
        return;
    }
    if (!wares.IsInUse(request.assigned))
        return;
    WARE& ware = *wares.GetRecord(request.assigned);
    if (ware.state == WARE::waiting || ware.state == WARE::chosen_by_carrier) {
        const bool next_in_use = WORLD_PTRS.flags->IsUsed(ware.next_flag);
        // The next flag may already name the flag the ware was to go to. It is set back to the
        // flag that really holds the ware: one lying at b and bound for c ends with b. If no
        // holder is found the field stays.
        const uint16_t holder = next_in_use ? wares.FindFlagHolding(ware.next_flag, request.assigned) : none;
        if (holder != none)
            ware.next_flag = holder;
        ware.state = WARE::no_destination;
    } else if (ware.state == WARE::carried_out) {
        // A ware still being carried out of a door keeps a state of its own, so that its carrier
        // can finish the step before the ware lies without a destination.
        ware.state = WARE::carried_out_no_destination;
    }
    ware.request = none;
}

// The counts of the wares a building held leave its owner's.
void SubtractHeldWares(BUILDING& building, uint8_t owner, bool outputs)
{
    const BUILDING_TYPE& row = *GetBuildingType(building.type);
    // An input slot without a ware kind is skipped; the others take off the number in stock, so a
    // slot with 3 grain lowers the owner's grain by 3.
    for (uint8_t slot = 0; slot < 4; ++slot) {
        if (row.inputs[slot] != BUILDING_TYPE::none)
            SubPlayerWares(owner, row.inputs[slot], building.GetInputCount(slot));
    }
    if (!outputs)
        return;
    // Each output slot stands for one ware. The loop variable is a reference, so writing none
    // empties the building's own slot.
    for (uint8_t& slot : building.output_slots) {
        SubPlayerWares(owner, slot, 1);
        slot = BUILDING_TYPE::none;
    }
}

}  // namespace

void BUILDING_POOL::DropRequests(uint16_t index)
{
    REQUEST_POOL* requests = WORLD_PTRS.requests;
    if (!IsInUse(index) || requests == nullptr)
        return;
    // Requests hang on the flag and not on the building, so the flag is what they are matched by.
    const uint16_t flag = GetRecord(index)->flag;
    for (uint32_t i = 0; i < requests->GetCapacity(); ++i) {
        auto request = static_cast<uint16_t>(i);
        if (!requests->IsInUse(request))
            continue;
        REQUEST& record = *requests->GetRecord(request);
        if (record.flag != flag || RequestOutlivesBuilding(record))
            continue;
        // The request must be let go before it is freed, because the ware or figure serving it is
        // found through the record.
        LetGoOfRequest(record);
        requests->Free(request);
    }
}

void BUILDING_POOL::ReleaseFigures(uint16_t index)
{
    if (!IsInUse(index) || !SetCursorToBuilding(index))
        return;
    // SetCursorToBuilding reports through the shared MAP_CURSOR. The position is copied at once,
    // so later cursor moves do not matter.
    const MAPPOS node = MAP_CURSOR;
    BUILDING& building = *GetRecord(index);
    const uint8_t owner = building.GetOwner();
    ReleaseFiguresInside(building, owner, node);
    ReleaseFiguresOutside(building, index, owner, node);
}

// Runs in a fixed order: figures, requests and holdings are released while the building's record
// is still in use, then the record is freed, then the map node is cleared and set on fire.
// ReleaseFigures and DropRequests do nothing for an index not in use, so they cannot be moved
// after Free.
void BUILDING_POOL::Destroy(uint16_t index)
{
    if (!IsInUse(index) || !SetCursorToBuilding(index) || GetBuildingType(GetRecord(index)->type) == nullptr)
        return;
    const MAPPOS node = MAP_CURSOR;
    BUILDING& building = *GetRecord(index);
    const BUILDING_TYPE& row = *GetBuildingType(building.type);
    const uint8_t owner = building.GetOwner();
    const bool complete = building.IsComplete();
    // Read before the figures are released, so that the land decision below rests on the building
    // as it was found.
    const bool occupied = building.TestState(building_state::occupied) != 0;

    ReleaseFighters(index, owner, false);
    ReleaseFigures(index);
    DropRequests(index);
    if (row.size_class == size_large)
        SetLargeFootprintAround(static_cast<uint16_t>(node.x), static_cast<uint16_t>(node.y), false);
    building.StopAnimation();

    // Land goes after the node is emptied, so that the loss cannot find the
    // building on its node and destroy it a second time.
    bool loses_land = false;
    // A complete building and a site are counted apart: one leaves the building count with its
    // stock, the other the site count.
    if (complete) {
        switch (row.category) {
        case building_category::storehouse: {
            if (const STORE* store = building.GetStoreRecord()) {
                for (uint8_t ware = 0; ware < STATS_WARE_KINDS; ++ware)
                    SubPlayerWares(owner, ware, store->ware_counts[ware]);
            }
            uint16_t store_index = building.GetStore();
            WORLD_PTRS.stores->Free(store_index);
            loses_land = building.type == building_type::headquarters || building.type == building_type::harbour;
            break;
        }
        case building_category::military: {
            uint16_t garrison = building.GetGarrison();
            if (WORLD_PTRS.garrisons != nullptr)
                WORLD_PTRS.garrisons->FreeRecord(garrison);
            // A military building gives up land only if it was occupied; headquarters and harbour
            // do so in any case once complete.
            loses_land = occupied;
            SubtractHeldWares(building, owner, false);
            break;
        }
        default:
            SubtractHeldWares(building, owner, true);
            break;
        }
        SubPlayerBuilding(owner, building.type, 1);
    } else {
        SubPlayerSite(owner, building.type, 1);
        // The same test as in ReleaseFiguresInside. With the bit clear, the extra word may hold
        // anything and must not be freed as a builder.
        if (building.IsConstructionSite() && building.TestState(building_state::door_free) != 0)
            building.FreeBuilder();
    }
    if (complete && building.type == building_type::harbour) {
        ForgetHarbour(index);
        uint16_t harbour = building.GetHarbour();
        if (WORLD_PTRS.harbours != nullptr)
            WORLD_PTRS.harbours->FreeRecord(harbour);
    }
    if (loses_land) {
        SetNodeObject(node.x, node.y, 0);
        TerritoryLoss(index);
    }

    uint16_t freed = index;
    Free(freed);
    // For a building without land this is the first clearing of its node. It has to come before
    // the fire, which is itself the node's object.
    SetNodeObject(node.x, node.y, 0);
    ClearBuildingDoorStep(node.x, node.y);
    // Size 1 leaves a small fire, sizes 2 and 4 a big one; a type outside 1 to 4, or an unfinished
    // site, leaves none.
    if (complete && row.size_class >= size_small && row.size_class <= size_large)
        SetFire(node.x, node.y,
                row.size_class == size_medium || row.size_class == size_large ? fire_big : fire_small);
    // Build quality is worked out after the node has its final object, since the fire counts in
    // it.
    UpdateBuildQualityRings(node.x, node.y);
    UpdateBuildQualityRings(node.x, node.y);
}
