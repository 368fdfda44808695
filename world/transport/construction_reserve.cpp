// The construction-ware reserve of a player, kept in the statistics block
// so that it is saved with the game.
#include "world/transport/construction_reserve.h"

#include "world/economy/building_types.h"
#include "world/messages/message_system.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/store_pool.h"
#include "world/transport/flag_pool.h"
#include "world/world_ptrs.h"

namespace {

// Decides whether a store must hold back ware 1 or 2 for a player who lacks a finished building of
// type 0 or 5. The reserve starts when the stock falls to what the missing types cost and ends
// once both types are finished. Its flag and one reserved site per type live in the player's
// statistics and carry the decision from call to call.
constexpr uint16_t none = 0xFFFF;
constexpr uint8_t woodcutter_type = 0;
constexpr uint8_t sawmill_type = 5;
constexpr uint8_t reserve_started = 8;
constexpr uint8_t reserve_ended = 9;

// A reserved site that is gone, finished or of another type reserves
// nothing any more.
uint16_t LiveReservation(uint16_t site, uint8_t type)
{
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (buildings == nullptr || !buildings->IsInUse(site))
        return none;
    const BUILDING& building = *buildings->GetRecord(site);
    return building.type == type && building.IsConstructionSite() ? site : none;
}

// The destination may take the ware when it is the reserved site of its
// type, or becomes it while the owner has none of that type.
bool TakesReserved(uint16_t& reserved, uint8_t type, uint16_t destination, uint16_t finished)
{
    // A dead reservation is dropped first, so that another site can take its place in the same
    // call.
    reserved = LiveReservation(reserved, type);
    if (reserved == destination)
        return true;
    // Only a player with no finished building of the type adopts a new site; one reserved earlier
    // is still served above.
    if (reserved == none && finished == 0) {
        reserved = destination;
        return true;
    }
    return false;
}

}  // namespace

bool ConstructionWareReserve(uint8_t ware, uint16_t destination, uint16_t source_store_building)
{
    if (ware != 1 && ware != 2)
        return false;
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    STORE_POOL* stores = WORLD_PTRS.stores;
    if (buildings == nullptr || stores == nullptr || !buildings->IsInUse(source_store_building))
        return false;
    const BUILDING& source = *buildings->GetRecord(source_store_building);
    if (!stores->IsInUse(source.GetStore()) || !WORLD_PTRS.flags->IsUsed(source.flag))
        return false;
    const uint8_t owner = WORLD_PTRS.flags->GetRecord(source.flag)->owner;
    // The owner indexes PLAYER_STATISTICS next, so values beyond its players stop here.
    if (owner >= STATS_PLAYERS)
        return false;
    PLAYER_STATS& stats = PLAYER_STATISTICS[owner];
    const uint16_t n0 = GetPlayerBuildingCount(owner, woodcutter_type);
    const uint16_t n5 = GetPlayerBuildingCount(owner, sawmill_type);
    if (n0 != 0 && n5 != 0) {
        // Clearing the flag along with the message makes sure the end is announced once, not on
        // each later call.
        if (stats.reserve_flag != 0) {
            stats.reserve_flag = 0;
            PostPlayerMessage(reserve_ended, owner, 0, 0, 0);
        }
        return false;
    }
    if (stats.reserve_flag == 0) {
        // Adds up what the missing types cost in this ware; type 0 counts for ware 1 only. With
        // costs of 2 and 3, the reserve would start at a stock of 5 or less.
        int limit = 0;
        if (n5 == 0)
            limit += BUILDING_TYPES[sawmill_type].construction_wares[ware - 1];
        if (ware == 1 && n0 == 0)
            limit += BUILDING_TYPES[woodcutter_type].construction_wares[0];
        if (limit > 0 && stores->GetRecord(source.GetStore())->GetWareCount(ware) <= limit) {
            stats.reserve_flag = 1;
            // Sites from an earlier reserve are forgotten. The call that starts the reserve holds
            // the ware back whatever the destination; sites are adopted from the next call on.
            stats.reserved_site_type_0 = none;
            stats.reserved_site_type_5 = none;
            PostPlayerMessage(reserve_started, owner, 0, 0, 0);
            return true;
        }
        return false;
    }
    // While the reserve runs, a ware without a building in use as its destination stays in the
    // store.
    if (!buildings->IsInUse(destination))
        return true;
    const uint8_t type = buildings->GetRecord(destination)->type;
    uint16_t reserved = 0;
    bool takes = false;
    if (type == sawmill_type) {
        reserved = stats.reserved_site_type_5;
        takes = TakesReserved(reserved, sawmill_type, destination, n5);
        stats.reserved_site_type_5 = reserved;
    } else if (type == woodcutter_type) {
        reserved = stats.reserved_site_type_0;
        takes = TakesReserved(reserved, woodcutter_type, destination, n0);
        stats.reserved_site_type_0 = reserved;
    }
    // Destinations of other types leave takes false, so the ware is held back from them.
    return !takes;
}
