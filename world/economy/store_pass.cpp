// What stores do on their own: every 48 steps a store sends out one figure
// or one ware flagged for sending out, and every 240 steps each player's
// stores recruit soldiers and get new carriers.
#include <algorithm>

#include "world/economy/building_types.h"
#include "world/control/game_control_block.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/figures/figure_pool.h"
#include "world/pools/player_settings.h"
#include "world/pools/player_settings_table.h"
#include "world/pools/store_pool.h"
#include "world/pools/ware_pool.h"
#include "world/pools/ware_table.h"
#include "world/transport/flag_pool.h"
#include "world/world.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint8_t carrier = 0;
constexpr uint8_t recruit = 22;
constexpr uint8_t recruit_wares[] = {10, 28, 29};
constexpr int land_per_carrier = 200;
constexpr int max_carriers = 100;
constexpr uint8_t recruiting_parameter = 0;

// One figure flagged for sending out leaves; its count falls only once the
// figure exists, so that a full figure table loses nobody.
void SendOutFigure(STORE& store, uint16_t building)
{
    for (uint8_t job = 0; job < STORE::second_carrier + 1; ++job) {
        if (!store.IsJobSentOut(job) || store.job_counts[job] == 0)
            continue;
        if (WORLD_PTRS.figures != nullptr &&
            WORLD_PTRS.figures->CreateStoreLeaver(building, job, FIGURE_POOL::none) != FIGURE_POOL::none)
            --store.job_counts[job];
        return;
    }
}

// The first ware flagged for sending out, in the owner's transport order,
// leaves without destination.
void SendOutWare(const STORE& store, uint16_t building, uint8_t owner)
{
    for (uint8_t rank = 0; rank < transport_group_count; ++rank) {
        const uint8_t group = WORLD_PTRS.settings->FindTransportPosition(owner, rank);
        for (uint8_t ware = 0; ware < ware_kind_count; ++ware) {
            if (WARE_TABLE[ware].transport_group != group || !store.IsWareSentOut(ware) || store.ware_counts[ware] == 0)
                continue;
            bool busy = false;
            const uint16_t sent = WORLD_PTRS.buildings->SendWare(WARE_POOL::none, building, ware, busy);
            if (sent != WARE_POOL::none)
                WORLD_PTRS.wares->GetRecord(sent)->state = WARE::carried_out_no_destination;
            return;
        }
    }
}

void RecruitAndAddCarriers(STORE& store, uint8_t player, int new_carriers)
{
    const int carriers = store.job_counts[carrier];
    const int spears = store.ware_counts[recruit_wares[0]];
    const int least = std::min<int>(store.ware_counts[recruit_wares[1]], store.ware_counts[recruit_wares[2]]);
    if (spears > 0 && carriers > 0 && least > 0) {
        const int percent = PLAYER_STATISTICS[player].parameters[recruiting_parameter];
        const auto recruits = static_cast<uint16_t>(std::min({spears, least, carriers}) * percent / 100);
        for (const uint8_t ware : recruit_wares) {
            store.ware_counts[ware] = static_cast<uint16_t>(store.ware_counts[ware] - recruits);
            SubPlayerWares(player, ware, recruits);
        }
        store.job_counts[carrier] = static_cast<uint16_t>(store.job_counts[carrier] - recruits);
        store.job_counts[recruit] = static_cast<uint16_t>(store.job_counts[recruit] + recruits);
        SubPlayerFigures(player, carrier, recruits);
        AddPlayerFigures(player, recruit, recruits);
    }
    // Carriers grow up to 100, counted from before the recruiting; a store
    // above 100 comes down to it.
    const int change = carriers + new_carriers > max_carriers ? max_carriers - carriers : new_carriers;
    const int now = std::max(store.job_counts[carrier] + change, 0);
    const int applied = now - store.job_counts[carrier];
    store.job_counts[carrier] = static_cast<uint16_t>(now);
    if (applied > 0)
        AddPlayerFigures(player, carrier, static_cast<uint16_t>(applied));
    else
        SubPlayerFigures(player, carrier, static_cast<uint16_t>(-applied));
}

}  // namespace

void STORE_POOL::Pass(uint16_t store_index)
{
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (!IsInUse(store_index) || buildings == nullptr || WORLD_PTRS.settings == nullptr)
        return;
    STORE& store = *GetRecord(store_index);
    if (!buildings->IsInUse(store.building))
        return;
    BUILDING& building = *buildings->GetRecord(store.building);
    const uint8_t owner = store.GetOwner();
    if ((building.state & building_state::door_free) == 0 || owner >= PLAYER_SETTINGS::player_count ||
        FLAG_POOL::At(building.flag)->ware_count >= FLAG_POOL::max_wares)
        return;
    building.state ^= building_state::alternate;
    if ((building.state & building_state::alternate) == 0)
        SendOutFigure(store, store.building);
    else
        SendOutWare(store, store.building, owner);
}

void WORLD::PlayerPass()
{
    if (stores == nullptr)
        return;
    for (uint8_t player = 0; player < STATS_PLAYERS; ++player) {
        const uint16_t storehouses = GetPlayerStorehouseCount(player);
        if (GAME_CONTROL.slots[player].active == 0 || storehouses == 0)
            continue;
        const int new_carriers =
            std::max<int>(static_cast<int>(GetPlayerLandArea(player) / land_per_carrier) / storehouses, 1);
        for (uint32_t i = 0; i < stores->GetCapacity(); ++i) {
            const auto index = static_cast<uint16_t>(i);
            if (stores->IsInUse(index) && stores->GetRecord(index)->GetOwner() == player)
                RecruitAndAddCarriers(*stores->GetRecord(index), player, new_carriers);
        }
    }
}
