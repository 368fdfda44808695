// The two end tests of a game: the last player with a headquarters in a
// campaign region, and the victory rule of a free game.
#include <cstdint>

#include "world/hooks/campaign_hooks.h"
#include "world/control/game_control_block.h"
#include "world/players/player_stats.h"
#include "world/hooks/ui_hooks.h"

namespace {

constexpr uint16_t end_of_game_window = 27;
constexpr uint16_t window_won = 1;
// A land share above this percentage (with the allies') wins.
constexpr uint64_t land_share_percent = 74;

void DeclareWinner(uint8_t player)
{
    WORLD_UI.open_window(end_of_game_window, player, window_won);
    GAME_CONTROL.game_decided = 1;
}

bool OtherActiveHasHeadquarters(uint8_t player)
{
    for (uint8_t other = 0; other < CONTROL_PLAYERS; ++other) {
        if (other != player && IsPlayerActive(other) && GetPlayerHeadquartersCount(other) > 0)
            return true;
    }
    return false;
}

// The player's land plus that of the active players it counts as allies.
uint64_t LandWithAllies(uint8_t player)
{
    uint64_t land = GetPlayerLandArea(player);
    for (uint8_t other = 0; other < CONTROL_PLAYERS; ++other) {
        if (other != player && IsPlayerActive(other) && IsAllied(player, other))
            land += GetPlayerLandArea(other);
    }
    return land;
}

bool EnemyHasBuilding(uint8_t player)
{
    for (uint8_t other = 0; other < CONTROL_PLAYERS; ++other) {
        if (other != player && IsPlayerActive(other) && !IsAllied(player, other) &&
            GetPlayerBuildingTotal(other) > 0)
            return true;
    }
    return false;
}

}  // namespace

void CheckEndPrepared()
{
    if (GAME_CONTROL.game_decided != 0)
        return;
    for (uint8_t player = 0; player < CONTROL_PLAYERS; ++player) {
        if (!IsPlayerActive(player) || OtherActiveHasHeadquarters(player))
            continue;
        DeclareWinner(player);
        GAME_CONTROL.result_pending = 1;
        WORLD_CAMPAIGN.region_won();
        return;
    }
}

void CheckEndFreeGame()
{
    if (GAME_CONTROL.game_decided != 0)
        return;
    if (GAME_CONTROL.victory_rule == victory_land) {
        uint64_t total_land = 0;
        for (uint8_t player = 0; player < CONTROL_PLAYERS; ++player) {
            if (IsPlayerActive(player))
                total_land += GetPlayerLandArea(player);
        }
        // Nobody holds land yet: no share to compare, so no winner.
        if (total_land == 0)
            return;
        for (uint8_t player = 0; player < CONTROL_PLAYERS; ++player) {
            if (IsPlayerActive(player) && LandWithAllies(player) * 100 / total_land > land_share_percent) {
                DeclareWinner(player);
                return;
            }
        }
    } else if (GAME_CONTROL.victory_rule == victory_conquest) {
        for (uint8_t player = 0; player < CONTROL_PLAYERS; ++player) {
            if (IsPlayerActive(player) && !EnemyHasBuilding(player)) {
                DeclareWinner(player);
                return;
            }
        }
    }
}
