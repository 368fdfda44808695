// Making the figures that step out of a building's door: ware bearers, store
// leavers, product bearers and defenders.
#include "world/figures/door_figures.h"

#include "world/figures/cross_country.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/military/fights.h"
#include "world/map/map_type.h"
#include "world/pools/building_pool.h"
#include "world/pools/ware_pool.h"
#include "world/pools/ware_table.h"
#include "world/transport/route_pool.h"
#include "world/transport/flag_pool.h"
#include "world/world_ptrs.h"

namespace {

// Creates figures that leave a building, each starting on the flag node with its step out of the
// door. The public methods fill a DOOR_FIGURE_SETUP; MakeDoorFigure turns it into a pool record
// and StepOut puts that on the map and opens the door. The two are separate so that a defender can
// get its fight in between. The action decides what the subject and cargo words mean when the step
// is over. A failed creation returns none and leaves no figure behind.
struct DOOR_FIGURE_SETUP {
    uint8_t owner;
    uint8_t job;
    uint8_t action;
    uint16_t fight;
    uint16_t subject;
    uint16_t cargo;
};

// The flag in front of the building; null when either is gone.
const FLAG* FlagOfBuilding(uint16_t building)
{
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    FLAG_POOL* flags = WORLD_PTRS.flags;
    if (buildings == nullptr || flags == nullptr || !buildings->IsInUse(building))
        return nullptr;
    const uint16_t flag = buildings->GetRecord(building)->flag;
    return flags->IsUsed(flag) ? flags->GetRecord(flag) : nullptr;
}

// A new door figure of the building's owner; not yet on the map.
uint16_t MakeDoorFigure(FIGURE_POOL& pool, uint16_t building, const DOOR_FIGURE_SETUP& setup)
{
    // The flag is checked before a record is taken, so a failure costs nothing, and StepOut can
    // rely on the flag being there.
    if (FlagOfBuilding(building) == nullptr)
        return FIGURE_POOL::none;
    const uint16_t index = pool.Create();
    if (index == FIGURE_POOL::none)
        return index;
    FIGURE& figure = *pool.GetRecord(index);
    // The whole record is reset first, so nothing from an earlier user of the slot remains in
    // fields that are not set below.
    figure = FIGURE{};
    figure.owner_kind = static_cast<uint8_t>((setup.owner & FIGURE::owner_bits) | (FIGURE::at_door << FIGURE::kind_shift));
    figure.job = setup.job;
    figure.SetWord(figure_field::fight, setup.fight);
    figure.SetByte(door_figure::action, setup.action);
    figure.SetWord(door_figure::subject, setup.subject);
    figure.SetWord(door_figure::cargo, setup.cargo);
    return index;
}

// The figure stands on the building's flag node and steps out of the open
// door.
void StepOut(FIGURE_POOL& pool, uint16_t index, uint16_t building)
{
    // Needs a building for which MakeDoorFigure has just succeeded: the flag pointer is used
    // without a test.
    const FLAG& flag = *FlagOfBuilding(building);
    pool.PutOnCell(index, flag.x, flag.y);
    WORLD_PTRS.buildings->GetRecord(building)->SetState(building_state::door_open);
    pool.GetRecord(index)->StartWalk(DIR_FLAG_OF_BUILDING);
}

uint16_t CreateLeaving(FIGURE_POOL& pool, uint16_t building, const DOOR_FIGURE_SETUP& setup)
{
    const uint16_t index = MakeDoorFigure(pool, building, setup);
    if (index != FIGURE_POOL::none)
        StepOut(pool, index, building);
    return index;
}

uint8_t OwnerOf(uint16_t building)
{
    return WORLD_PTRS.buildings != nullptr ? WORLD_PTRS.buildings->GetOwner(building) : FIGURE::ownerless;
}

}  // namespace

uint16_t FIGURE_POOL::CreateWareBearer(uint16_t building, uint16_t ware)
{
    WARE_POOL* wares = WORLD_PTRS.wares;
    // The kind is checked as well, because it indexes WARE_TABLE below.
    if (wares == nullptr || !wares->IsInUse(ware) || wares->GetRecord(ware)->kind >= ware_kind_count)
        return none;
    WARE& record = *wares->GetRecord(ware);
    // A ware bearer has the low byte of the ware's picture in place of a job.
    const auto picture = static_cast<uint8_t>(WARE_TABLE[record.kind].picture & 0xFF);
    const uint8_t action = door_figure::carrying_bit | door_figure::ware_bearer;
    const uint16_t index = CreateLeaving(*this, building, {OwnerOf(building), picture, action, 0, building, ware});
    // The ware changes state only when its bearer exists; after a failure it is left as it was.
    if (index != none)
        record.state = WARE::carried_out;
    return index;
}

// The subject is the request, not the building. It need not be in use: LeaveStore then looks for
// another store.
uint16_t FIGURE_POOL::CreateStoreLeaver(uint16_t building, uint8_t job, uint16_t request)
{
    return CreateLeaving(*this, building,
                         {OwnerOf(building), job, door_figure::store_leaver, figure_field::none, request, none});
}

uint16_t FIGURE_POOL::CreateProductBearer(uint8_t owner, uint8_t job, uint8_t product, uint16_t building)
{
    const uint16_t index = CreateLeaving(
        *this, building, {owner, job, door_figure::product_bearer, figure_field::none, building, product});
    // The door counts as taken while the bearer is out; ActInside marks it free again on its
    // return.
    if (index != none)
        WORLD_PTRS.buildings->GetRecord(building)->ClearState(building_state::door_free);
    return index;
}

uint16_t FIGURE_POOL::CreateCrossCountryFromBuilding(uint8_t owner, uint8_t job, uint16_t building, uint16_t x,
                                                     uint16_t y)
{
    const FLAG* flag = FlagOfBuilding(building);
    if (flag == nullptr)
        return none;
    // Fishers walk to the shore, which may lie in another region than their
    // building.
    constexpr uint8_t fisher = 2;
    // The route is made before the figure, so an unreachable spot leaves no figure to undo. If the
    // figure fails instead, the route must be freed, as nobody else holds it yet.
    uint16_t route = CreateGridRoute(flag->x, flag->y, x, y, GRID_RULE::unblocked, job != fisher);
    if (route == none)
        return none;
    const uint16_t index = MakeDoorFigure(
        *this, building, {owner, job, door_figure::leaving_for_work, figure_field::none, building, route});
    if (index == none) {
        WORLD_PTRS.routes->Free(route);
        return none;
    }
    StepOut(*this, index, building);
    // Soldiers leave one at a time. If another door figure is on the flag node, this one stands
    // still at speed 0 with the held bit until ReleaseHeldDoorFigure starts its walk.
    if (figure_field::IsSoldierJob(job) && AnotherDoorFigureOnNode(*this, index)) {
        FIGURE& figure = *GetRecord(index);
        figure.SetByte(door_figure::action, figure.GetByte(door_figure::action) | door_figure::held_bit);
        figure.StartWalkAtSpeed(DIR_FLAG_OF_BUILDING, 0);
    }
    return index;
}

// The figure comes first because the fight needs its index. If no fight can be made, only the
// record is given back, since the figure is not on the map yet. StepOut comes last, so that the
// door opens only for a defender with a fight.
uint16_t FIGURE_POOL::CreateDefenderLeaving(uint16_t building, uint8_t job, uint16_t attacker_fight)
{
    uint16_t index =
        MakeDoorFigure(*this, building,
                       {OwnerOf(building), job, door_figure::soldier_home, figure_field::none, building, none});
    if (index == none)
        return none;
    const uint16_t fight = CreateDefenderFight(attacker_fight, index);
    if (fight == figure_field::none) {
        FreeRecord(index);
        return none;
    }
    GetRecord(index)->SetWord(figure_field::fight, fight);
    StepOut(*this, index, building);
    return index;
}
