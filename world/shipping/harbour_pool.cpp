// Harbour records: the water at each side of a harbour, where ships lie
// there, and the links that go when a harbour goes.
#include "world/pools/harbour_pool.h"

#include "engine/gfx/map_layers.h"
#include "world/economy/building_links.h"
#include "world/map/map_node.h"
#include "world/map/node_queries.h"
#include "world/map/region_table.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/ship_pool.h"
#include "world/pools/store_pool.h"
#include "world/shipping/shipping.h"
#include "world/world_ptrs.h"

namespace {

// Harbour records are created, searched, checked and detached here, and the goods of a preparing
// expedition are counted into them. Create works out the water region at each of the six sides
// once and stores it; the searches for harbours and ship berths then rely on those stored regions.
// ForgetHarbour clears the references of ships and requests while the building still leads to its
// harbour record. The give and gather functions share PreparingHarbour as their gate and differ in
// whether the goods come out of the store.
constexpr uint16_t none = 0xFFFF;
constexpr uint8_t max_player = 7;
constexpr uint8_t ware_1 = 1;
constexpr uint8_t ware_2 = 2;
constexpr uint8_t HARBOUR_TYPE = 23;

// Side i of a harbour lies in direction (i + 4) mod 6 of its node.
int SideDirection(int side)
{
    return (side + DIR_NORTH_WEST) % DIRECTION_COUNT;
}

bool IsWaterRegion(uint8_t region)
{
    // The range is tested before the table is read, so numbers outside it, such as the mark for no
    // region, count as not water.
    return region < REGION_COUNT && REGION_TABLE[region].kind == static_cast<uint8_t>(RegionKind::Water);
}

// The water region a side node touches: the last of its neighbours, from the
// north-west round, on water; 255 none.
uint8_t WaterTouching(MAP_NODE side)
{
    uint8_t found = HARBOUR::no_region;
    for (int step = 0; step < DIRECTION_COUNT; ++step) {
        const MAP_NODE n = NeighbourNode(side, (step + 5) % DIRECTION_COUNT);
        const uint8_t region = GetNodeRegion(n.x, n.y);
        // The loop does not stop at the first hit: if steps 1 and 4 touch different waters, the
        // region from step 4 is kept.
        if (IsWaterRegion(region))
            found = region;
    }
    return found;
}

// The lookup moves the shared map cursor, so the position is copied out at once. On failure the
// node is left unchanged.
bool BuildingNode(uint16_t building, MAP_NODE& node)
{
    if (!SetCursorToBuilding(building))
        return false;
    node = MAP_NODE{MAP_CURSOR.x, MAP_CURSOR.y};
    return true;
}

}  // namespace

// The store is looked up through the building on each call and not kept in the record, so the
// result may be null and callers must test it.
STORE* HARBOUR::GetStore() const
{
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (buildings == nullptr || !buildings->IsInUse(building))
        return nullptr;
    return buildings->GetRecord(building)->GetStoreRecord();
}

// Pass a real region: the mark for no region would match any dry side.
bool HARBOUR::BordersWater(uint8_t region) const
{
    for (const uint8_t side : water_regions) {
        if (side == region)
            return true;
    }
    return false;
}

bool HARBOUR::IsExpeditionReady() const
{
    // More than needed still counts as ready; TakeExpedition returns the excess to the store.
    return expedition == 1 && expedition_ware1 >= expedition_ware1_needed &&
           expedition_ware2 >= expedition_ware2_needed && expedition_builders >= 1;
}

uint16_t HARBOUR_POOL::Create(uint16_t building, uint8_t owner)
{
    MAP_NODE node{};
    // The position is found before a record is taken, so a failed lookup uses up no record.
    if (!BuildingNode(building, node))
        return none;
    const uint16_t index = CreateRecord();
    if (index == none)
        return none;
    HARBOUR& harbour = *GetRecord(index);
    // Resets the whole record, so it has to come before the fields below are set.
    harbour = HARBOUR{};
    harbour.building = building;
    harbour.owner = owner;
    for (int side = 0; side < DIRECTION_COUNT; ++side)
        harbour.water_regions[side] = WaterTouching(NeighbourNode(node, SideDirection(side)));
    return index;
}

// Finds where a ship should lie on the given water. If the harbour or its building cannot be
// found, x and y keep the caller's values.
void HARBOUR_POOL::HarbourWaterNode(uint16_t harbour, uint8_t region, uint16_t& x, uint16_t& y) const
{
    MAP_NODE node{};
    if (!IsInUse(harbour) || !BuildingNode(GetRecord(harbour)->building, node))
        return;
    // Without a side on that water the ship heads for the harbour itself.
    MAP_NODE found = node;
    for (int side = 0; side < DIRECTION_COUNT; ++side) {
        if (GetRecord(harbour)->water_regions[side] != region)
            continue;
        found = NeighbourNode(node, SideDirection(side));
        // The first matching side without a flag wins. If sides 1 and 3 both match and both hold
        // flags, side 3 remains as the choice.
        if (GetFlagAt(found.x, found.y) == none)
            break;
    }
    x = static_cast<uint16_t>(found.x);
    y = static_cast<uint16_t>(found.y);
}

uint16_t HARBOUR_POOL::FindHarbourOnWater(uint8_t owner, uint8_t region) const
{
    for (uint32_t i = 0; i < GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (IsInUse(index) && GetRecord(index)->owner == owner && GetRecord(index)->BordersWater(region))
            return index;
    }
    return none;
}

// Checks raw records against the ranges the code works with: owners 0 to 7, and sides that name a
// region in the table or none. Unused records are skipped, and the capacity counts records, not
// bytes.
bool HARBOUR_POOL::LinksSound(const uint8_t* records, uint32_t capacity) const
{
    const auto* harbours = reinterpret_cast<const HARBOUR*>(records);
    for (uint32_t i = 0; i < capacity; ++i) {
        if (!harbours[i].IsUsed())
            continue;
        if (harbours[i].owner > max_player)
            return false;
        for (const uint8_t side : harbours[i].water_regions) {
            if (side >= REGION_COUNT && side != HARBOUR::no_region)
                return false;
        }
    }
    return true;
}

void ForgetHarbourInRequests(uint16_t harbour)
{
    REQUEST_POOL* requests = WORLD_PTRS.requests;
    if (requests == nullptr)
        return;
    for (uint32_t i = 0; i < requests->GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        if (!requests->IsInUse(index))
            continue;
        REQUEST& request = *requests->GetRecord(index);
        // Served requests are passed over even if their field holds the same number.
        if (request.kind != REQUEST_POOL::kind_served && request.harbour == harbour)
            request.harbour = none;
    }
}

// The owner is taken from the building. The new index is only returned; it is not written into the
// building here.
uint16_t CreateHarbourFor(uint16_t building)
{
    HARBOUR_POOL* harbours = WORLD_PTRS.harbours;
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (harbours == nullptr || buildings == nullptr || !buildings->IsInUse(building))
        return none;
    return harbours->Create(building, buildings->GetOwner(building));
}

// Call this while the building is still in use, because the harbour index is read from it. The
// harbour record itself is not released here.
void ForgetHarbour(uint16_t building)
{
    HARBOUR_POOL* harbours = WORLD_PTRS.harbours;
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (harbours == nullptr || buildings == nullptr || !buildings->IsInUse(building))
        return;
    const uint16_t index = buildings->GetRecord(building)->GetHarbour();
    if (!harbours->IsInUse(index))
        return;
    if (WORLD_PTRS.ships != nullptr)
        WORLD_PTRS.ships->ForgetHarbour(index);
    ForgetHarbourInRequests(index);
    const HARBOUR& harbour = *harbours->GetRecord(index);
    // Goods set aside for an expedition lie in this record and not in the store, so they are taken
    // off the player's totals separately.
    if (harbour.expedition == 1) {
        SubPlayerWares(harbour.owner, ware_1, harbour.expedition_ware1);
        SubPlayerWares(harbour.owner, ware_2, harbour.expedition_ware2);
        SubPlayerFigures(harbour.owner, HARBOUR::expedition_job, harbour.expedition_builders);
    }
}

namespace {

// The harbour record of a complete harbour building preparing an
// expedition, with its store; null when there is none.
HARBOUR* PreparingHarbour(const BUILDING& building, STORE*& store)
{
    HARBOUR_POOL* harbours = WORLD_PTRS.harbours;
    if (harbours == nullptr || building.type != HARBOUR_TYPE || !building.IsComplete() ||
        !harbours->IsInUse(building.GetHarbour()))
        return nullptr;
    HARBOUR* harbour = harbours->GetRecord(building.GetHarbour());
    store = building.GetStoreRecord();
    // A result other than null also promises a store, which is why the callers use it without a
    // test of their own.
    return harbour->expedition == 1 && store != nullptr ? harbour : nullptr;
}

void CountGathered(HARBOUR& harbour, uint8_t ware)
{
    // Anything but the first ware counts as the second, so callers must turn other wares away
    // first. The count stops at 255 instead of wrapping to 0, which would make a ready expedition
    // look empty.
    uint8_t& gathered = ware == ware_1 ? harbour.expedition_ware1 : harbour.expedition_ware2;
    if (gathered < 255)
        ++gathered;
}

}  // namespace

bool GiveExpeditionWare(const BUILDING& building, uint8_t ware)
{
    STORE* store = nullptr;
    HARBOUR* harbour = PreparingHarbour(building, store);
    // TakeWare comes last because it changes the store: a refused ware or a harbour not preparing
    // must cost nothing.
    if (harbour == nullptr || (ware != ware_1 && ware != ware_2) || !store->TakeWare(ware))
        return false;
    CountGathered(*harbour, ware);
    return true;
}

// Counts a ware straight into the expedition without taking it from the store, for a unit the
// store's count does not include.
bool GatherExpeditionWare(const BUILDING& building, uint8_t ware)
{
    STORE* store = nullptr;
    HARBOUR* harbour = PreparingHarbour(building, store);
    if (harbour == nullptr || (ware != ware_1 && ware != ware_2))
        return false;
    CountGathered(*harbour, ware);
    return true;
}

bool GiveExpeditionBuilder(const BUILDING& building)
{
    STORE* store = nullptr;
    HARBOUR* harbour = PreparingHarbour(building, store);
    uint8_t job = HARBOUR::expedition_job;
    // The job is passed as a variable and compared afterwards, so an offer of a different job is
    // refused before anything is converted or taken.
    if (harbour == nullptr || !store->CanSupply(job) || job != HARBOUR::expedition_job)
        return false;
    // A carrier is converted only when no builder is present, and this must precede TakeFigure,
    // which then takes the new builder.
    if (store->job_counts[job] == 0)
        store->ConvertCarrier(job);
    if (!store->TakeFigure(job))
        return false;
    if (harbour->expedition_builders < 255)
        ++harbour->expedition_builders;
    return true;
}

// Takes a harbour index instead of a building and leaves the store alone. It does not ask whether
// an expedition is being prepared, so the caller has to know that.
void GatherExpeditionBuilder(uint16_t harbour)
{
    HARBOUR_POOL* harbours = WORLD_PTRS.harbours;
    if (harbours != nullptr && harbours->IsInUse(harbour) && harbours->GetRecord(harbour)->expedition_builders < 255)
        ++harbours->GetRecord(harbour)->expedition_builders;
}
