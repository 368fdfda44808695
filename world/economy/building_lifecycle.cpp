// A building from its placement to its completion: the new record with its
// footprint, the leveller or builder it asks for, the construction wares
// its builder uses one at a time, and the complete building of its
// category.
#include "engine/gfx/map_layers.h"
#include "world/economy/building_links.h"
#include "world/economy/building_types.h"
#include "world/control/game_control_block.h"
#include "world/map/build_predicates.h"
#include "world/map/map_object_type.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/map/road_marks.h"
#include "world/military/garrison_links.h"
#include "world/messages/message_system.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/figures/figure_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/store_pool.h"
#include "world/territory/territory.h"
#include "world/transport/flag_pool.h"
#include "world/transport/store_searches.h"
#include "world/world.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint8_t size_medium = 2;
constexpr uint8_t size_large = 4;
constexpr uint8_t purpose_builder = 2;
constexpr uint8_t purpose_leveller = 4;
constexpr uint8_t construction_waiting = 255;
constexpr uint8_t builder_home_limit = 250;
constexpr int8_t builder_offset = 28;
constexpr uint8_t message_store_ready = 10;
constexpr uint8_t work_spot_type = 16;
// The extra nodes of a large building, walked from its own node: west,
// then on to north-west and north-east.
constexpr int large_footprint_walk[] = {DIR_WEST, DIR_NORTH_EAST, DIR_EAST};

constexpr uint16_t hq_state = building_state::door_free | building_state::occupied | building_state::complete;

// The building stands one step from its flag in DIR_BUILDING_OF_FLAG, so its node is worked out
// from the flag's coordinates. The flag must be in use, which Create checks before it calls this.
MAPPOS BuildingNodeOfFlag(uint16_t flag)
{
    const FLAG& record = *WORLD_PTRS.flags->GetRecord(flag);
    MAPPOS node(record.x, record.y, MAP_LAYERS.width, MAP_LAYERS.height);
    node.Step(DIR_BUILDING_OF_FLAG);
    return node;
}

// A type without a row counts as no storehouse. The category decides, not the type, so a harbour
// is included.
bool IsStorehouseKind(uint8_t type)
{
    const BUILDING_TYPE* row = GetBuildingType(type);
    return row != nullptr && row->category == building_category::storehouse;
}

// The builder of a finished site walks to the nearest store that takes him,
// or, with none to go to, looks for one as a homeless figure.
void SendBuilderHome(const BUILDING& building, uint8_t owner)
{
    FIGURE_POOL* figures = WORLD_PTRS.figures;
    const uint16_t store = FindStoreTakingJob(building.flag, builder_home_limit, REQUEST_POOL::job_builder);
    // The store's record is read only after a store was found. A walker that can't be created
    // falls through to the homeless figure below, so the builder isn't lost when the road walk
    // fails.
    if (store != BUILDING_POOL::none &&
        figures->CreateRoadWalker(owner, REQUEST_POOL::job_builder, building.flag,
                                  WORLD_PTRS.buildings->GetRecord(store)->flag) != FIGURE_POOL::none)
        return;
    const FLAG& flag = *WORLD_PTRS.flags->GetRecord(building.flag);
    figures->CreateHomeless(owner, REQUEST_POOL::job_builder, flag.x, flag.y);
}

}  // namespace

// Frees the figure whose index BuilderArrived left in extra. It has to run before Complete, which
// sets extra to 0 and would lose the index.
void BUILDING::FreeBuilder()
{
    // The word is packed at an odd offset: the pool frees through a copy.
    uint16_t builder = extra;
    if (WORLD_PTRS.figures != nullptr)
        WORLD_PTRS.figures->FreeRecord(builder);
    // The pool may change the index it is handed, so the copy is written back.
    extra = builder;
}

// Counts the stores in use plus the storehouse sites still to be finished, since each such site
// will need a store when it completes. With the limit less two stores in use and two open sites,
// the sum reaches the limit and a third site is refused.
bool BUILDING_POOL::HasRoomForStore() const
{
    const STORE_POOL* stores = WORLD_PTRS.stores;
    if (stores == nullptr)
        return false;
    uint32_t taken = stores->GetCount();
    // Used records can lie anywhere in the pool, so the walk covers the capacity and not the
    // count. It stops early once the limit is reached.
    for (uint32_t i = 0; i < GetCapacity() && taken < store_limit; ++i) {
        const BUILDING& building = *GetRecord(static_cast<uint16_t>(i));
        // A complete storehouse is left out because its store is already in GetCount; counting it
        // here would count it twice.
        if (building.IsUsed() && !building.IsComplete() && IsStorehouseKind(building.type))
            ++taken;
    }
    return taken < store_limit;
}

// Marks or clears the three extra nodes of a large building; its own node is not touched. Setting
// and clearing share one walk, so a clear reaches the same nodes that were set.
void BUILDING_POOL::SetLargeFootprintAround(uint16_t x, uint16_t y, bool set)
{
    MAPPOS node(x, y, MAP_LAYERS.width, MAP_LAYERS.height);
    for (const int direction : large_footprint_walk) {
        // The steps add up, each starting from the node before: west, from there north-east to the
        // north-west node, then east to the north-east node. Reordering the walk would mark other
        // nodes.
        node.Step(direction);
        if (set)
            SetLargeFootprint(node.x, node.y);
        else
            ClearLargeFootprint(node.x, node.y);
    }
}

// Returns the new index, or none when the type has no row, the flag is unused, no store could be
// had or the pool is full. These tests come before the first change to the world, so a refused
// placement leaves nothing to undo.
uint16_t BUILDING_POOL::Create(uint16_t flag, uint8_t type)
{
    const BUILDING_TYPE* row = GetBuildingType(type);
    WORLD* world = WORLD_PTRS.world;
    if (row == nullptr || world == nullptr || !WORLD_PTRS.flags->IsUsed(flag))
        return none;
    if (row->category == building_category::storehouse && !HasRoomForStore())
        return none;
    const uint16_t index = CreateRecord();
    if (index == none)
        return none;
    const uint8_t owner = WORLD_PTRS.flags->GetRecord(flag)->owner;
    BUILDING& building = *GetRecord(index);
    building = BUILDING{};
    building.type = type;
    building.flag = flag;
    // Keeps the owner at the time of placement. GetOwner reads the flag instead, so the two can
    // differ once the flag changes hands.
    building.creation_owner = owner;
    // No builder figure yet; BuilderArrived puts its index here.
    building.extra = 0xFFFF;
    building.animation = 0xFFFF;
    world->SetDoorObject(flag, index);
    const MAPPOS node = BuildingNodeOfFlag(flag);
    if (row->size_class == size_large)
        SetLargeFootprintAround(node.x, node.y, true);

    // The headquarters skips the whole site stage: it gets its store, reserve and territory at
    // once, asks for no leveller or builder, and is counted as a building and not as a site.
    if (type == building_type::headquarters) {
        building.SetStore(WORLD_PTRS.stores->Create(index));
        building.SetDefaultReserve();
        building.state = hq_state;
        ClaimTerritory(index);
        building.occupation_number = next_occupation_number_++;
        RequestFullRedraw();
        AddPlayerBuilding(owner, type, 1);
        return index;
    }
    building.ResetSlots();
    building.SetState(building_state::levelling);
    // Only medium and large buildings need level ground, and a harbour is exempt. On uneven land
    // type 5 first gets a leveller, while the small type 0 and the mine 18 go straight to
    // construction.
    const bool needs_level_ground = (row->size_class == size_medium || row->size_class == size_large) &&
                                    type != building_type::harbour && IsNodeUneven(node.x, node.y);
    if (needs_level_ground)
        WORLD_PTRS.requests->CreateWorkerRequest(flag, REQUEST_POOL::job_leveller, purpose_leveller,
                                                 REQUEST_POOL::origin_ordinary);
    else
        StartConstruction(index);
    // Counted once, whether levelling or building comes first. ConstructionStep takes the site off
    // again when it finishes the building.
    AddPlayerSite(owner, type, 1);
    return index;
}

// Turns a placed building into a site that waits for its builder. Create calls it directly when
// the ground needs no levelling, otherwise it is due once the levelling is done.
void BUILDING_POOL::StartConstruction(uint16_t index)
{
    if (!IsInUse(index))
        return;
    BUILDING& building = *GetRecord(index);
    building.SetState(building_state::site);
    // The levelling bit was set by Create for every ordinary building, so it is dropped here even
    // when no leveller was asked for. The door_free bit comes back with the builder.
    building.ClearState(building_state::door_free | building_state::levelling);
    building.ResetSlots();
    // On a site the output slots count the wares used so far, so they must start at 0. Left at
    // 255, the empty mark of a finished building, they would read as all wares used and the next
    // step would finish the building.
    for (uint8_t& used : building.output_slots)
        used = 0;
    // The builder is counted in ordered_total only if his request was really made.
    if (WORLD_PTRS.requests->CreateWorkerRequest(building.flag, REQUEST_POOL::job_builder, purpose_builder,
                                                 REQUEST_POOL::origin_ordinary) != REQUEST_POOL::none)
        ++building.ordered_total;
}

// Binds a figure to the site and takes the first step at once, without waiting for the timer. With
// two wares of the first kind delivered, one is used on arrival and one remains.
void BUILDING_POOL::BuilderArrived(uint16_t index)
{
    if (!IsInUse(index))
        return;
    BUILDING& building = *GetRecord(index);
    building.SetState(building_state::door_free);
    const uint8_t owner = building.GetOwner();
    // GetOwner gives 255 when the flag is not in use, so the owner is checked before it indexes
    // the slots; nation 0 stands in.
    const uint8_t nation = owner < CONTROL_PLAYERS ? GAME_CONTROL.slots[owner].nation : 0;
    building.extra2 = FIGURE_POOL::BuilderStartPhase(nation, building.type);
    building.extra = WORLD_PTRS.figures->CreateBuildingBound(builder_offset, builder_offset, index);
    ConstructionStep(index);
}

// Uses one ware per call, or finishes the building when none is needed any more. A site needing 3
// and 3 wares takes six steps that use a ware and a seventh that completes it.
void BUILDING_POOL::ConstructionStep(uint16_t index)
{
    if (!IsInUse(index))
        return;
    BUILDING& building = *GetRecord(index);
    const BUILDING_TYPE* row = GetBuildingType(building.type);
    if (row == nullptr)
        return;
    building.SetState(building_state::site);
    // The first kind must be used up before the second is looked at. A site short of the first
    // kind waits even if the second already lies there.
    for (uint8_t ware = 0; ware < 2; ++ware) {
        if (building.output_slots[ware] >= row->construction_wares[ware])
            continue;
        if (building.GetInputCount(ware) == 0) {
            // The waiting value stays until a later step finds the ware; such a site is tried
            // again on the next pass.
            building.timer = construction_waiting;
            building.StopAnimation();
            return;
        }
        building.TakeInput(ware);
        ++building.output_slots[ware];
        // Restarts the count to the next step, which follows nine passes later.
        building.timer = 1;
        return;
    }
    // A storehouse that would find no store waits with its builder until
    // a store is given up.
    const bool storehouse = row->category == building_category::storehouse;
    // Tested before the builder is freed, because the stores may have filled up since the site was
    // placed. The counts and the builder stay as they are, and a later step tries again.
    if (storehouse && WORLD_PTRS.stores->GetCount() >= store_limit) {
        building.timer = construction_waiting;
        return;
    }
    const uint8_t owner = building.GetOwner();
    building.FreeBuilder();
    building.StopAnimation();
    // A storehouse keeps its builder: Complete adds him to the new store, so sending him home as
    // well would make two of him.
    if (!storehouse)
        SendBuilderHome(building, owner);
    // The building moves from the site count to the building count. Complete can't refuse after
    // this, as its tests were already passed above.
    SubPlayerSite(owner, building.type, 1);
    AddPlayerBuilding(owner, building.type, 1);
    // The building stays, so its windows stay open: a building window
    // follows its record and takes the finished building's layout.
    Complete(index);
}

// Turns the record into the finished building of its category. It returns false before any change
// if the index, the type or the room for a store fails. The builder figure and the player's counts
// are left to ConstructionStep.
bool BUILDING_POOL::Complete(uint16_t index)
{
    if (!IsInUse(index))
        return false;
    BUILDING& building = *GetRecord(index);
    const BUILDING_TYPE* row = GetBuildingType(building.type);
    if (row == nullptr)
        return false;
    if (row->category == building_category::storehouse && WORLD_PTRS.stores->GetCount() >= store_limit)
        return false;
    // Until now extra held the builder's figure index and extra2 his phase; the finished building
    // uses both words for other things.
    building.extra = 0;
    building.extra2 = 0;
    building.mode = 0;
    building.ResetSlots();
    building.ClearState(building_state::site | building_state::door_free);
    building.SetState(building_state::door_open | building_state::complete);
    if (building.type == building_type::harbour) {
        const uint16_t harbour = CreateHarbourFor(index);
        // The harbour index is split over two slot bytes, low byte first: 0x0123 gives 0x23 and
        // 0x01. This has to follow ResetSlots, which would overwrite it.
        building.input_slots[2] = static_cast<uint8_t>(harbour);
        building.input_slots[3] = static_cast<uint8_t>(harbour >> 8);
    }
    // This type starts with its own values in place of the zeros set above, so the block must stay
    // below them.
    if (building.type == work_spot_type) {
        building.mode = 1;
        building.extra = 0xFFFF;
        building.extra2 = 0xFFFF;
    }
    switch (row->category) {
    case building_category::production:
        // With a job in its row the building keeps its door open and asks for a worker. Without
        // one there is nobody to wait for, so it counts as occupied at once.
        if (row->job != BUILDING_TYPE::none) {
            WORLD_PTRS.requests->CreateWorkerRequest(building.flag, row->job, REQUEST_POOL::purpose_worker,
                                                     REQUEST_POOL::origin_ordinary);
        } else {
            building.SetState(building_state::door_free | building_state::occupied);
            building.ClearState(building_state::door_open);
        }
        break;
    case building_category::storehouse: {
        const uint16_t store = WORLD_PTRS.stores->Create(index);
        building.SetStore(store);
        // The builder who put it up becomes the store's first figure.
        WORLD_PTRS.stores->AddFigure(store, REQUEST_POOL::job_builder);
        building.SetState(building_state::door_free | building_state::occupied);
        building.ClearState(building_state::door_open);
        PostPlayerMessage(message_store_ready, building.GetOwner(), index, 0, 0);
        break;
    }
    case building_category::military: {
        const uint16_t garrison = CreateGarrisonFor(index);
        // The garrison index is kept in two output slots, low byte first, so for this category
        // those bytes are not wares.
        building.output_slots[0] = static_cast<uint8_t>(garrison);
        building.output_slots[1] = static_cast<uint8_t>(garrison >> 8);
        break;
    }
    default:
        break;
    }
    return true;
}
