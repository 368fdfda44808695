// The balancing of a computer player's tool shares: the tools its
// buildings and sites lack most get the largest shares.
#include <algorithm>

#include "world/economy/building_types.h"
#include "world/economy/job_table.h"
#include "world/players/player_stats.h"
#include "world/pools/player_settings.h"

namespace {

constexpr uint8_t last_tool_job = 28;

// Buildings and sites of the player whose worker has the job (storehouse
// kinds and military buildings aside).
int WorkplacesOfJob(uint8_t player, uint8_t job)
{
    int count = 0;
    for (uint8_t type = 0; type < building_type::count; ++type) {
        const BUILDING_TYPE& row = BUILDING_TYPES[type];
        if (row.job == job && row.category != building_category::storehouse &&
            row.category != building_category::military)
            count += GetPlayerBuildingAndSiteCount(player, type);
    }
    return count;
}

}  // namespace

bool PLAYER_SETTINGS::AdjustToolShares(uint8_t player)
{
    constexpr int tools = PLAYER_SETTINGS_BLOCK::tool_count;
    int need[tools] = {};
    for (int tool = 0; tool < tools; ++tool) {
        const auto ware = static_cast<uint8_t>(PLAYER_SETTINGS_BLOCK::first_tool + tool);
        const int stock = GetPlayerWareCount(player, ware);
        int places = 0;
        int figures = 0;
        for (uint8_t job = 0; job <= last_tool_job; ++job) {
            if (GetJobRow(job)->tool != ware)
                continue;
            places += WorkplacesOfJob(player, job);
            figures += GetPlayerFigureCount(player, job);
        }
        need[tool] = stock + figures < places ? places - stock - figures : 0;
    }
    const int most = *std::max_element(std::begin(need), std::end(need));
    if (most == 0)
        return false;
    for (int tool = 0; tool < tools; ++tool)
        GetBlock(player)->tool_shares[tool] = static_cast<uint8_t>(need[tool] * 1000 / (most * 10));
    return true;
}
