// What a door figure does when its step through the door is over: inside,
// at the building node, it takes up its place, hands in what it carries or
// comes home; outside, at the flag node, it puts down what it carries or
// sets out as a walker of another kind.
#include "world/economy/building_types.h"
#include "world/figures/door_figures.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/military/duel.h"
#include "world/military/fights.h"
#include "world/figures/figure_step.h"
#include "world/figures/road_figures.h"
#include "world/control/game_control_block.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/map/road_marks.h"
#include "world/military/capture.h"
#include "world/military/garrison_links.h"
#include "world/messages/message_system.h"
#include "world/players/player_stats.h"
#include "world/shipping/shipping.h"
#include "world/pools/building_pool.h"
#include "world/pools/fight_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/store_pool.h"
#include "world/pools/ware_pool.h"
#include "world/territory/exploration.h"
#include "world/territory/territory.h"
#include "world/transport/flag_pool.h"
#include "world/transport/node_figures.h"
#include "world/transport/road_table.h"
#include "world/transport/route_pool.h"
#include "world/transport/store_searches.h"
#include "world/world.h"
#include "world/world_ptrs.h"

namespace {

// Carries out the step of a figure at a building's door. FigureAtDoorStep finds the building, then
// passes a figure with the inside bit to ActInside and one without it to ActOutside, unless it is
// held. An errand can take both: the outside half sets the inside bit and steps back, and a later
// step ends it inside under the same action. The handlers share CURRENT_FIGURE, which must
// describe the acting figure. The subject and cargo words change meaning with the action
// (building, road or request; ware, product or route), so they are read before the figure is
// rewritten as another kind.
constexpr uint8_t message_building_occupied = 0;
constexpr uint8_t message_lookout_ready = 21;
constexpr uint16_t store_search_limit = 250;
// A field of three bits, compared as a whole and not bit by bit: 0x0C00 contains the bit of
// 0x0400, yet the two are different values of the field.
constexpr uint16_t fight_side_bits = 0x1C00;
constexpr uint16_t fight_attacker = 0x0400;
constexpr uint16_t fight_kind_at_building = 0x0C00;
constexpr uint16_t fight_phase_bits = 0x0007;
constexpr uint8_t fight_begun = 1;

// Gives null both for a missing pool and for an index not in use, so callers can pass in the
// result of a search directly and test only the pointer.
BUILDING* BuildingRecord(uint16_t index)
{
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    return buildings != nullptr && buildings->IsInUse(index) ? buildings->GetRecord(index) : nullptr;
}

// A soldier's fight record goes; an enemy that had picked it for a duel
// goes on without it.
void FreeFight(FIGURE& figure)
{
    // The opponent is told first, while the fight index still names this soldier's record; then
    // the record goes, and the figure's word is cleared so that it no longer points at a freed
    // one.
    uint16_t fight = figure.GetWord(figure_field::fight);
    DropOpponent(fight);
    if (WORLD_PTRS.fights != nullptr)
        WORLD_PTRS.fights->FreeRecord(fight);
    figure.SetWord(figure_field::fight, figure_field::none);
}

// Works on a copy of the index: a figure's word that held the request is not reset here, so
// callers either free the figure or write that word anew.
void DropRequest(uint16_t request)
{
    if (WORLD_PTRS.requests != nullptr)
        WORLD_PTRS.requests->Free(request);
}

// Adds one figure of the job to the building's store. Without a store in use nothing is counted,
// and the caller is not told.
void AddToStore(const BUILDING& building, uint8_t job)
{
    if (WORLD_PTRS.stores != nullptr && WORLD_PTRS.stores->IsInUse(building.GetStore()))
        WORLD_PTRS.stores->AddFigure(building.GetStore(), job);
}

// The figure goes from where it stands to the node in the direction and
// starts its step there.
void StepTo(FIGURE_POOL& pool, uint8_t direction)
{
    // The figure is taken off its old cell before it is put on the new one. CURRENT_FIGURE follows
    // the move, because code later in the same step reads the position from there.
    FIGURE& figure = *CURRENT_FIGURE.record;
    MAPPOS next(CURRENT_FIGURE.x, CURRENT_FIGURE.y, MAP_SIZE.width, MAP_SIZE.height);
    next.Step(direction);
    pool.RemoveFromCell(CURRENT_FIGURE.index);
    pool.PutOnCell(CURRENT_FIGURE.index, static_cast<uint16_t>(next.x), static_cast<uint16_t>(next.y));
    figure.StartWalk(direction);
    CURRENT_FIGURE.x = static_cast<uint16_t>(next.x);
    CURRENT_FIGURE.y = static_cast<uint16_t>(next.y);
    CURRENT_FIGURE.direction = direction;
}

// Back in through the door: the action byte says inside.
void StepBackIn(FIGURE_POOL& pool)
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    // Only the inside bit is added. The action number stays, so ActInside later runs the matching
    // case, for instance the ware bearer's return after PutWareOut.
    figure.SetByte(door_figure::action, figure.GetByte(door_figure::action) | door_figure::inside_bit);
    StepTo(pool, DIR_BUILDING_OF_FLAG);
}

// A door figure that gives up its passage loses the ware it carries.
void DropCarriedWare(FIGURE& figure)
{
    WARE_POOL* wares = WORLD_PTRS.wares;
    uint16_t ware = figure.GetWord(door_figure::cargo);
    // The ware is touched only when the cargo word really holds one: the same word carries a route
    // or a product for other actions, and such a number could match a ware in use by chance.
    if (figure.GetKind() != FIGURE::at_door || !figure.IsWareDoorFigure() || wares == nullptr || !wares->IsInUse(ware))
        return;
    // The ware's kind is read for the player's count and its destination given up while the record
    // is still in use; freeing comes last.
    SubPlayerWares(figure.GetOwner(), wares->GetRecord(ware)->kind, 1);
    wares->GiveUpDestination(ware);
    wares->Free(ware);
    figure.SetWord(door_figure::cargo, ware);
}

// The way out for a figure that has lost its building, flag, road or goal. The ware goes first,
// because DropCarriedWare looks at the kind and at the cargo word, which mean this only while the
// figure is still a door figure.
void BecomeHomeless()
{
    DropCarriedWare(*CURRENT_FIGURE.record);
    CURRENT_FIGURE.record->ReleaseHeld();
    CURRENT_FIGURE.record->MakeHomeless();
}

// Frees the acting figure. Its record must not be read afterwards, so callers copy the owner or
// job beforehand if they still need them.
void FreeFigure(FIGURE_POOL& pool)
{
    pool.Free(CURRENT_FIGURE.index);
}

// ---------------------------------------------------------------------------
// Inside.

// A worker or soldier takes up its place in the building of its request.
void TakeUpPlace(FIGURE_POOL& pool, uint16_t index, BUILDING& building)
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    const uint8_t owner = figure.GetOwner();
    const uint8_t job = figure.job;
    const uint16_t request = figure.GetWord(door_figure::subject);
    if (building.IsMilitary()) {
        // Only the first soldier claims the land and sends the message. The test has to come
        // before the occupied state is set further down, or no building would count as newly
        // taken.
        if (!building.TestState(building_state::occupied)) {
            ClaimTerritory(index);
            BUILDING_POOL& buildings = *WORLD_PTRS.buildings;
            // The building takes the current number and the pool moves on by one: with 7 next, the
            // building gets 7 and the pool keeps 8. The cast to 16 bits makes 65535 go on to 0.
            building.occupation_number = buildings.GetNextOccupationNumber();
            buildings.SetNextOccupationNumber(static_cast<uint16_t>(building.occupation_number + 1));
            RequestFullRedraw();
            PostPlayerMessage(message_building_occupied, owner, index, 0, 0);
        }
        GarrisonAddSoldier(index, job);
    }
    if (building.GetCategory() == building_category::storehouse) {
        // The request is looked at before it is dropped, since its origin decides where the figure
        // is counted: an ordinary arrival joins the store, while one for an expedition does not,
        // and a builder is added to the harbour's expedition instead.
        const REQUEST* answered =
            WORLD_PTRS.requests != nullptr && WORLD_PTRS.requests->IsInUse(request) ? WORLD_PTRS.requests->GetRecord(request)
                                                                                   : nullptr;
        if (answered != nullptr && answered->origin == REQUEST_POOL::origin_expedition) {
            if (job == REQUEST_POOL::job_builder)
                GatherExpeditionBuilder(building.GetHarbour());
        } else {
            AddToStore(building, job);
        }
        DropRequest(request);
        FreeFigure(pool);
        return;
    }
    // SetCursorToBuilding is more than a test: it moves MAP_CURSOR to the building, and the area
    // revealed is centred there. If it fails, neither the view nor the message follows.
    if (building.type == building_type::lookout && SetCursorToBuilding(index)) {
        RevealAround(MAP_CURSOR.x, MAP_CURSOR.y, owner, BUILDING_TYPES[building.type].reveal_radius);
        RequestFullRedraw();
        PostPlayerMessage(message_lookout_ready, owner, index, 0, 0);
    }
    building.ClearState(building_state::door_open);
    building.SetState(building_state::occupied | building_state::door_free);
    // Both the building type and the owner are checked against their limits before they index the
    // tables. A building that keeps statistics starts with its owner's current productivity for
    // that type.
    if (building.type < building_type::count && BUILDING_TYPES[building.type].keeps_statistics != 0 &&
        owner < STATS_PLAYERS)
        building.level = PLAYER_STATISTICS[owner].productivity[building.type];
    DropRequest(request);
    FreeFigure(pool);
}

// A carrier puts the ware it brought down at the building's flag, which
// delivers it, and goes back to its road.
void HandInWare(FIGURE_POOL& pool)
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    // The carrier stands on the building node here, so the flag is looked up one step away, in the
    // direction of the door.
    MAPPOS flag_node(CURRENT_FIGURE.x, CURRENT_FIGURE.y, MAP_SIZE.width, MAP_SIZE.height);
    flag_node.Step(DIR_FLAG_OF_BUILDING);
    const uint16_t flag = FlagInUseAt(flag_node.x, flag_node.y);
    const uint16_t ware = figure.GetWord(door_figure::cargo);
    if (WORLD_PTRS.wares != nullptr && WORLD_PTRS.wares->IsInUse(ware) && flag != FLAG::none)
        WORLD_PTRS.wares->PutWareOnFlag(flag, ware);
    figure.SetWord(door_figure::cargo, figure_field::none);
    figure.job = FIGURE::no_job;
    // With the inside bit cleared, the carrier's next action is ReturnToRoad. The subject word is
    // left alone because it still names the road to return to.
    figure.SetByte(door_figure::action, figure.GetByte(door_figure::action) & ~door_figure::inside_bit);
    StepTo(pool, DIR_FLAG_OF_BUILDING);
}

// A soldier that won a fight at an enemy building, standing in its door.
void EnterAfterWonFight(FIGURE_POOL& pool)
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    // The building is found by the soldier's position, not by the index FigureAtDoorStep worked
    // out from the fight.
    const uint16_t index = GetBuildingAt(CURRENT_FIGURE.x, CURRENT_FIGURE.y);
    BUILDING* building = BuildingRecord(index);
    if (building == nullptr) {
        BecomeHomeless();
        return;
    }
    // Freeing the figure fills its record: what is needed after is kept.
    const uint8_t owner = figure.GetOwner();
    const uint8_t job = figure.job;
    if (building->IsMilitary()) {
        GarrisonAddSoldier(index, job);
        FreeFight(figure);
        FreeFigure(pool);
        // The owner is the copy taken before the figure was freed. A soldier that won at a
        // building of its own player just joins the garrison; at a foreign one the building
        // changes hands and its garrison upkeep runs at once.
        if (owner != building->GetOwner()) {
            CaptureBuilding(index, owner);
            GarrisonAddSoldier(index, job);
            RunGarrisonUpkeep(index);
        }
        building->ClearState(building_state::door_open);
        return;
    }
    // A foreign building without a garrison is not captured but demolished. The cursor has to
    // reach it first, because the demolition takes its position from MAP_CURSOR.
    if (owner != building->GetOwner()) {
        if (WORLD_PTRS.world != nullptr && SetCursorToBuilding(index))
            WORLD_PTRS.world->DemolishBuildingAt(static_cast<uint16_t>(MAP_CURSOR.x), static_cast<uint16_t>(MAP_CURSOR.y));
        return;
    }
    FreeFight(figure);
    // Only a finished storehouse can take the soldier in. In any other building of its own player
    // it leaves the game, so it also comes off the player's count of figures.
    if (building->GetCategory() == building_category::storehouse && building->TestState(building_state::complete))
        AddToStore(*building, job);
    else
        SubPlayerFigures(owner, job, 1);
    FreeFigure(pool);
}

void ActInside(FIGURE_POOL& pool, uint8_t action, uint16_t index)
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    // A carrier and a winner of a fight are handled before the building is looked up: the first
    // needs only the flag, and the second finds its building by itself.
    if (action == door_figure::carrier) {
        HandInWare(pool);
        return;
    }
    if (action == door_figure::won_fight) {
        EnterAfterWonFight(pool);
        return;
    }
    if (action > door_figure::won_fight)
        return;
    BUILDING* building = BuildingRecord(index);
    if (building == nullptr) {
        BecomeHomeless();
        return;
    }
    switch (action) {
    case door_figure::take_place:
        TakeUpPlace(pool, index, *building);
        return;
    case door_figure::ware_bearer: {
        building->ClearState(building_state::door_open);
        const uint16_t ware = figure.GetWord(door_figure::cargo);
        // A ware still in the cargo word goes to the building. After a successful trip PutWareOut
        // has cleared the word, so nothing is delivered and the figure is simply freed.
        if (WORLD_PTRS.wares != nullptr && WORLD_PTRS.wares->IsInUse(ware))
            WORLD_PTRS.buildings->DeliverWare(index, ware, false);
        break;
    }
    case door_figure::store_leaver:
        // The job can only be counted back into a storehouse; if the building is of another
        // category, the figure becomes homeless and must not reach the freeing at the end.
        if (building->GetCategory() != building_category::storehouse) {
            BecomeHomeless();
            return;
        }
        AddToStore(*building, figure.job);
        break;
    case door_figure::leaving_for_work:
        building->ClearState(building_state::door_open);
        building->SetState(building_state::door_free);
        break;
    case door_figure::soldier_home:
        // A soldier returns to the garrison of a military building, or to the stock of a store.
        // Its fight goes before the figure does, as the index is kept in the figure's record.
        if (building->IsMilitary())
            GarrisonAddSoldier(index, figure.job);
        else
            AddToStore(*building, figure.job);
        FreeFight(figure);
        building->ClearState(building_state::door_open);
        break;
    case door_figure::product_bearer: {
        building->ClearState(building_state::door_open);
        building->SetState(building_state::door_free);
        const auto product = static_cast<uint8_t>(figure.GetWord(door_figure::cargo) & 0xFF);
        // The product is returned only if the flag did not take it: BringOutProduct writes
        // no_product into the word once the ware is out.
        if (product != door_figure::no_product)
            building->ReturnOutput(product);
        break;
    }
    default:
        return;
    }
    FreeFigure(pool);
}

// ---------------------------------------------------------------------------
// Outside.

// A carrier that handed in its ware becomes its road's carrier again.
void ReturnToRoad()
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    ROAD_TABLE* roads = WORLD_PTRS.roads;
    const uint16_t road = figure.GetWord(door_figure::subject);
    const uint16_t flag = FlagInUseAt(CURRENT_FIGURE.x, CURRENT_FIGURE.y);
    // The flag has to exist because it tells which end of the road the carrier stands at; the road
    // may have been removed while the carrier was inside.
    if (roads == nullptr || !roads->IsUsed(road) || flag == FLAG::none) {
        BecomeHomeless();
        return;
    }
    const ROAD& record = *roads->GetRecord(road);
    figure.SetKind(FIGURE::road_carrier);
    figure.job = FIGURE::no_job;
    figure.SetWord(road_figure::carrier_animation, figure_field::none);
    figure.SetWord(road_figure::road, road);
    figure.SetWord(road_figure::carrier_ware, figure_field::none);
    // Positions count from the road's start flag. On a road with 4 inner nodes the carrier resumes
    // at 0 when this is the start flag, and at 5 when it is the other end.
    figure.SetByte(road_figure::position,
                   static_cast<uint8_t>(flag == record.start_flag ? 0 : record.inner_count + 1));
    figure.SetByte(road_figure::carrier_state, 0);
}

// The figure becomes a road walker toward the request's flag.
void WalkTowardRequest(uint16_t request)
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    // The caller must have made sure that the request is in use; neither the pool nor the record
    // is tested here.
    const REQUEST& record = *WORLD_PTRS.requests->GetRecord(request);
    figure.SetKind(FIGURE::road_walker);
    figure.job = record.what;
    figure.SetWord(road_walker_figure::road, figure_field::none);
    figure.SetByte(road_walker_figure::position, 0);
    figure.SetByte(road_walker_figure::purpose, record.purpose);
    // The goal is copied out of the record because the request may be dropped before the goal is
    // compared with the flag below.
    const uint16_t goal = record.flag;
    if (record.purpose == road_walker_figure::purpose_to_store) {
        // A walker to a store keeps the store's flag as its goal; the
        // request it made for itself has no one else to serve.
        figure.SetWord(road_walker_figure::request, goal);
        DropRequest(request);
    } else {
        figure.SetWord(road_walker_figure::request, request);
    }
    FIGURE_POOL& pool = *WORLD_PTRS.figures;
    const uint16_t flag = FlagInUseAt(CURRENT_FIGURE.x, CURRENT_FIGURE.y);
    // A request at the very flag the figure came out to needs no road, so the arrival is handled
    // at once instead of looking for a route.
    if (goal == flag) {
        ArriveAtFlag(pool, CURRENT_FIGURE.index);
        return;
    }
    // Without a road toward the next flag it is homeless already.
    if (!RouteWalkerFromFlag(pool, CURRENT_FIGURE.index, flag) && figure.GetKind() == FIGURE::road_walker)
        BecomeHomeless();
}

// A figure out of a store goes for its request, or, without one, to the
// nearest store that takes its job.
void LeaveStore()
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    REQUEST_POOL* requests = WORLD_PTRS.requests;
    const uint16_t flag = FlagInUseAt(CURRENT_FIGURE.x, CURRENT_FIGURE.y);
    uint16_t request = figure.GetWord(door_figure::subject);
    if (requests == nullptr || flag == FLAG::none) {
        BecomeHomeless();
        return;
    }
    // A figure without a live request makes one for itself. For example, a leaver whose request
    // was cancelled gets one to the flag of a store that takes its job; WalkTowardRequest then
    // copies that flag and drops the request again.
    if (!requests->IsInUse(request)) {
        const BUILDING* store = BuildingRecord(FindStoreTakingJob(flag, store_search_limit, figure.job));
        request = store == nullptr ? REQUEST_POOL::none
                                   : requests->CreateWorkerRequest(store->flag, figure.job,
                                                                   road_walker_figure::purpose_to_store,
                                                                   REQUEST_POOL::origin_ordinary);
        if (request == REQUEST_POOL::none) {
            BecomeHomeless();
            return;
        }
        // The request is marked as served and assigned to this figure, as it was made for this
        // walk alone.
        requests->GetRecord(request)->kind = REQUEST_POOL::kind_served;
        requests->GetRecord(request)->assigned = CURRENT_FIGURE.index;
    }
    // The door is given free before the walk begins, while the flag still leads to the building
    // the figure came from.
    if (BUILDING* left = BuildingRecord(FLAG_POOL::At(flag)->GetBuilding()))
        left->SetState(building_state::door_free);
    WalkTowardRequest(request);
}

// A worker or soldier leaves for work or an attack along its stored route.
void LeaveForWork(FIGURE_POOL& pool, uint16_t building)
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    if (figure.job == 6) {
        figure.SetWord(figure_field::fight, figure_field::none);
        figure.SetByte(door_figure::leaving_job_6, 6);
    }
    const FIGHT* fight = FightRecord(figure.GetWord(figure_field::fight));
    // An attacker whose fight has lost its target does not set out. The field is compared as a
    // whole: a kind of 0x0402 masks to 0x0400 and matches, while 0x0C02 masks to 0x0C00 and does
    // not.
    if (figure_field::IsSoldierJob(figure.job) && fight != nullptr && (fight->kind & fight_side_bits) == fight_attacker &&
        fight->target == figure_field::none) {
        // Turning back in, it walks no route: the one made for the walk
        // goes with the fight.
        FreeFight(figure);
        uint16_t route = figure.GetWord(door_figure::cargo);
        if (WORLD_PTRS.routes != nullptr)
            WORLD_PTRS.routes->Free(route);
        figure.SetWord(door_figure::cargo, figure_field::none);
        figure.SetByte(door_figure::action, door_figure::inside_bit | door_figure::leaving_for_work);
        StepTo(pool, DIR_BUILDING_OF_FLAG);
        return;
    }
    // For this action the cargo word holds the route made in CreateCrossCountryFromBuilding. It is
    // read before the kind changes and then handed over, so the route now belongs to the walker
    // and is not freed here.
    const uint16_t route = figure.GetWord(door_figure::cargo);
    figure.SetKind(FIGURE::cross_country);
    figure.SetByte(cross_country_figure::target_mode,
                   cross_country_figure::target_building | cross_country_figure::walking);
    figure.SetByte(cross_country_figure::blocked, 0);
    figure.SetWord(cross_country_figure::target, building);
    figure.SetWord(cross_country_figure::route, route);
}

// A defender meets its attacker, or goes back in when there is none.
void Defend(FIGURE_POOL& pool, uint16_t building)
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    const uint16_t fight_index = figure.GetWord(figure_field::fight);
    FIGHT* fight = FightRecord(fight_index);
    // With nobody to meet, the defender keeps its action number and gets the inside bit, so
    // ActInside puts it back in the garrison and frees its fight.
    if (fight == nullptr || fight->target == figure_field::none) {
        figure.SetByte(door_figure::action, figure.GetByte(door_figure::action) | door_figure::inside_bit);
        StepTo(pool, DIR_BUILDING_OF_FLAG);
        figure.StartWalk(DIR_FLAG_OF_BUILDING);
        return;
    }
    figure.SetKind(FIGURE::cross_country);
    figure.SetByte(cross_country_figure::target_mode,
                   cross_country_figure::target_building | cross_country_figure::walking);
    figure.SetByte(cross_country_figure::blocked, 0);
    figure.SetWord(cross_country_figure::target, building);
    // A defender follows no stored route; its first step comes from DirectionTowardAttacker at the
    // end.
    figure.SetWord(cross_country_figure::route, figure_field::none);
    const uint16_t attacker = fight->target;
    bool attacker_here = false;
    pool.ForEachOnNode(CURRENT_FIGURE.x, CURRENT_FIGURE.y, [&](uint16_t on_node, const FIGURE&) {
        // Each figure visited overwrites the flag, which works only because the search stops at
        // the first match; going on would replace a hit with the next figure's result.
        attacker_here = on_node == attacker;
        return !attacker_here;
    });
    // The duel begins at the door only against the attacker waiting there
    // for this defender; any other is sought on the walk.
    const FIGHT* attackers_fight = attacker_here ? FightRecord(pool.GetRecord(attacker)->GetWord(figure_field::fight)) : nullptr;
    if (attackers_fight != nullptr && attackers_fight->opponent == CURRENT_FIGURE.index) {
        fight->opponent = attacker;
        // Only the lowest three bits, the phase, are replaced, and the side of the fight is kept:
        // 0x0402 becomes 0x0401.
        fight->kind = static_cast<uint16_t>((fight->kind & ~fight_phase_bits) | fight_begun);
        // Both fighters have to leave their walking kinds before the first blow is resolved, so
        // that neither goes on as a walker during the duel.
        for (const uint16_t fighter : {CURRENT_FIGURE.index, attacker}) {
            pool.GetRecord(fighter)->SetKind(FIGURE::working);
            pool.GetRecord(fighter)->SetWord(working_figure::cursor, figure_field::none);
        }
        ResolveBlow(CURRENT_FIGURE.index, attacker, CURRENT_FIGURE.x, CURRENT_FIGURE.y);
        return;
    }
    const uint8_t direction = DirectionTowardAttacker(fight_index, CURRENT_FIGURE.x, CURRENT_FIGURE.y);
    // A value outside the directions means there is no step to take: the defender stays on the
    // flag node, already a cross-country figure.
    if (direction < DIRECTION_COUNT)
        StepTo(pool, direction);
}

// A product bearer offers its product to the flag; a soldier goes on to a
// store instead.
void BringOutProduct(FIGURE_POOL& pool, BUILDING& building)
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    building.ClearState(building_state::door_open);
    if (figure_field::IsSoldierJob(figure.job)) {
        const BUILDING* store = BuildingRecord(FindStoreTakingJob(building.flag, store_search_limit, figure.job));
        if (store == nullptr) {
            BecomeHomeless();
            return;
        }
        // No request is made for this walk. With the purpose of going to a store, the request word
        // holds the store's flag itself, as in WalkTowardRequest.
        figure.SetKind(FIGURE::road_walker);
        figure.SetWord(road_walker_figure::road, figure_field::none);
        figure.SetWord(road_walker_figure::request, store->flag);
        figure.SetByte(road_walker_figure::position, 0);
        figure.SetByte(road_walker_figure::purpose, road_walker_figure::purpose_to_store);
        if (!RouteWalkerFromFlag(pool, CURRENT_FIGURE.index, building.flag) &&
            figure.GetKind() == FIGURE::road_walker)
            BecomeHomeless();
        return;
    }
    const auto product = static_cast<uint8_t>(figure.GetWord(door_figure::cargo) & 0xFF);
    const uint16_t index = GetDoorFigureBuilding(pool, CURRENT_FIGURE.index);
    // Once the flag has the ware, the cargo is marked empty and the figure goes back with the job
    // of the building's type. If the ware cannot be put out, the product stays in the word and
    // ActInside returns it to the building.
    if (product != door_figure::no_product && WORLD_PTRS.buildings->EmitWare(index, product) != 0) {
        figure.SetWord(door_figure::cargo, door_figure::no_product);
        if (building.type < building_type::count)
            figure.job = BUILDING_TYPES[building.type].job;
    }
    StepBackIn(pool);
}

void PutWareOut(FIGURE_POOL& pool, BUILDING& building)
{
    FIGURE& figure = *CURRENT_FIGURE.record;
    building.ClearState(building_state::door_open);
    const uint16_t ware = figure.GetWord(door_figure::cargo);
    // The cargo is cleared only after the flag has accepted the ware. Otherwise the bearer takes
    // it back in, and ActInside delivers it to the building.
    if (WORLD_PTRS.wares != nullptr && WORLD_PTRS.wares->IsInUse(ware) &&
        WORLD_PTRS.wares->PutWareOnFlag(building.flag, ware)) {
        figure.SetWord(door_figure::cargo, figure_field::none);
        figure.job = FIGURE::no_job;
    }
    StepBackIn(pool);
}

void ActOutside(FIGURE_POOL& pool, uint8_t action, uint16_t index)
{
    switch (action) {
    case door_figure::carrier:
        ReturnToRoad();
        return;
    case door_figure::store_leaver:
        LeaveStore();
        return;
    case door_figure::leaving_for_work:
        LeaveForWork(pool, index);
        return;
    case door_figure::soldier_home:
        Defend(pool, index);
        return;
    default:
        break;
    }
    // A figure taking its place or coming from a won fight has nothing to do outside, so it is
    // left as it is, and no building is required for it.
    if (action != door_figure::ware_bearer && action != door_figure::product_bearer)
        return;
    BUILDING* building = BuildingRecord(index);
    if (building == nullptr) {
        BecomeHomeless();
        return;
    }
    if (action == door_figure::ware_bearer)
        PutWareOut(pool, *building);
    else
        BringOutProduct(pool, *building);
}

}  // namespace

uint16_t GetDoorFigureBuilding(const FIGURE_POOL& pool, uint16_t index)
{
    const FIGURE& figure = *pool.GetRecord(index);
    const uint8_t action_byte = figure.GetByte(door_figure::action);
    const uint16_t subject = figure.GetWord(door_figure::subject);
    uint16_t building = FIGURE_POOL::none;
    // The subject word names a building only for some actions. A worker taking its place holds a
    // request, whose flag leads to the building; a carrier holds a road and a store leaver a
    // request, so both fall through to the lookup by position.
    if ((action_byte & door_figure::no_building_bit) == 0) {
        switch (action_byte & door_figure::action_bits) {
        case door_figure::take_place: {
            REQUEST_POOL* requests = WORLD_PTRS.requests;
            const uint16_t flag = requests != nullptr ? requests->GetFlag(subject) : FLAG::none;
            if (WORLD_PTRS.flags != nullptr && WORLD_PTRS.flags->IsUsed(flag))
                building = FLAG_POOL::At(flag)->GetBuilding();
            break;
        }
        case door_figure::carrier:
        case door_figure::store_leaver:
            break;
        case door_figure::won_fight:
            // For a fight of the at-building kind the building is the subject; for other kinds it
            // is the fight's target. Without a fight record the position decides.
            if (const FIGHT* fight = FightRecord(figure.GetWord(figure_field::fight)))
                building = (fight->kind & fight_side_bits) == fight_kind_at_building ? subject : fight->target;
            break;
        default:
            building = subject;
            break;
        }
    }
    // The index is checked once for all actions. A building that has gone, or none found above, is
    // replaced by whatever building stands at the figure's own node.
    if (BuildingRecord(building) != nullptr)
        return building;
    uint16_t x = 0;
    uint16_t y = 0;
    pool.GetPos(figure, x, y);
    return GetBuildingAt(x, y);
}

// Looks for an owned door figure on the same node other than the given one.
// CreateCrossCountryFromBuilding uses it to decide whether a soldier must wait.
bool AnotherDoorFigureOnNode(const FIGURE_POOL& pool, uint16_t index)
{
    uint16_t x = 0;
    uint16_t y = 0;
    pool.GetPos(*pool.GetRecord(index), x, y);
    bool found = false;
    pool.ForEachOnNode(x, y, [&](uint16_t other, const FIGURE& figure) {
        found = other != index && figure.IsOwned() && figure.GetKind() == FIGURE::at_door;
        return !found;
    });
    return found;
}

// Lets one waiting figure go and then stops the search. Several soldiers leaving together thus
// come out one by one: each that finishes its step releases the next.
void ReleaseHeldDoorFigure(FIGURE_POOL& pool, uint16_t index)
{
    uint16_t x = 0;
    uint16_t y = 0;
    pool.GetPos(*pool.GetRecord(index), x, y);
    pool.ForEachOnNode(x, y, [&](uint16_t other, FIGURE& figure) {
        const uint8_t action = figure.GetByte(door_figure::action);
        if (other == index || !figure.IsOwned() || figure.GetKind() != FIGURE::at_door ||
            (action & door_figure::held_bit) == 0)
            return true;
        figure.SetByte(door_figure::action, action & ~door_figure::held_bit);
        figure.StartWalk(DIR_FLAG_OF_BUILDING);
        return false;
    });
}

void FigureAtDoorStep(FIGURE_POOL& pool)
{
    const FIGURE& figure = *CURRENT_FIGURE.record;
    const uint8_t action_byte = figure.GetByte(door_figure::action);
    const uint8_t action = action_byte & door_figure::action_bits;
    // The building is worked out before any handler runs, because the handlers rewrite the action,
    // subject and cargo it is derived from.
    const uint16_t building = GetDoorFigureBuilding(pool, CURRENT_FIGURE.index);
    if ((action_byte & door_figure::inside_bit) != 0) {
        ActInside(pool, action, building);
        return;
    }
    if ((action_byte & door_figure::held_bit) != 0)
        return;
    // The next figure is released before this one acts: the search uses this figure's node, and
    // the action may move it away.
    ReleaseHeldDoorFigure(pool, CURRENT_FIGURE.index);
    ActOutside(pool, action, building);
}
