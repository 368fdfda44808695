// The census of a long game of computer players.
#include "tools/economy_script/computer_census.h"

#include <algorithm>
#include <cstdio>

#include "ai/framework/ai_context.h"
#include "ai/framework/ai_manager.h"
#include "ai/framework/ai_player.h"
#include "ai/modules/construction_tasks.h"
#include "ai/modules/expansion.h"
#include "tools/economy_script/acceptance_economy.h"
#include "world/hooks/ai_hooks.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/territory/node_territory.h"
#include "world/world.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

// Counts what each computer player holds, makes and sends to attack while a long game runs.
// Constructing a CENSUS puts WatchedTick in place of the world's player tick and notes the
// starting production counters. Run then steps the world and adds up coal and iron, while
// WatchedTick adds up attacks in a shared file-level record. Take joins those running totals with
// figures read from the world at that moment, and FormatCensus turns the row into text. The
// destructor puts the earlier tick back.
constexpr uint8_t FIRST_SOLDIER_JOB = 22;
// A mountain node's resource byte: ground bits 0x40, the kind in bits 3-4.
constexpr uint8_t MINING_GROUND = 0x40;
// Coal is kind 0, so a resource byte of 0 would also read as coal; FindDeposits therefore tests
// the ground bits and the amount before the kind.
constexpr uint8_t COAL_KIND = 0;
// The kind bits are compared in place, not shifted down: bit 3 set gives 8.
constexpr uint8_t IRON_KIND = 8;
// The order fixes the layout of the production totals: coal at offset 0 and iron at offset 1 of
// each player's pair. Take relies on it.
constexpr uint8_t MADE_WARES[] = {census_wares::coal, census_wares::iron};

// The attacks seen while a census lives: per player, attacks and soldiers.
struct ATTACK_COUNTS {
    uint32_t attacks[STATS_PLAYERS] = {};
    uint32_t attackers[STATS_PLAYERS] = {};
};
// Kept at file level because the tick hook is a plain function pointer and cannot carry a CENSUS
// with it.
ATTACK_COUNTS* WATCHED_ATTACKS = nullptr;
void (*UNWATCHED_TICK)(uint8_t, uint32_t) = nullptr;

// Soldiers away from the player's garrisons: an attack sends some away
// during the player's think, and nothing else of the think does.
uint32_t SoldiersAway(uint8_t player)
{
    // The world may have no garrison pool yet; the loop condition then ends at once and the answer
    // is 0.
    const GARRISON_POOL* garrisons = WORLD_PTRS.garrisons;
    uint32_t away = 0;
    for (uint32_t i = 0; garrisons != nullptr && i < garrisons->GetCapacity(); ++i) {
        const GARRISON& garrison = *garrisons->GetRecord(static_cast<uint16_t>(i));
        if (garrison.IsUsed() && garrison.owner == player)
            away += garrison.away;
    }
    return away;
}

void WatchedTick(uint8_t player, uint32_t game_time)
{
    // Only a think (every 40 steps) may launch an attack.
    const bool thinks = (game_time & 7) == player && WATCHED_ATTACKS != nullptr && player < STATS_PLAYERS;
    // Scanning all garrisons is spared on ticks that are not watched.
    const uint32_t before = thinks ? SoldiersAway(player) : 0;
    UNWATCHED_TICK(player, game_time);
    if (!thinks)
        return;
    const uint32_t after = SoldiersAway(player);
    // Only a rise counts, and one think adds at most one attack however many soldiers leave: from
    // 4 away to 9 away is one attack of 5 soldiers.
    if (after > before) {
        ++WATCHED_ATTACKS->attacks[player];
        WATCHED_ATTACKS->attackers[player] += after - before;
    }
}

// A push that waits for the building it placed while that is still a
// site.
bool WaitsForConstruction(const AI_TASK& task, const BUILDING_POOL& buildings)
{
    // The kind has to be checked before the cast below, since only a push task has the site and
    // building fields.
    if (task.kind != task_kind::push)
        return false;
    const auto& push = static_cast<const AI_PUSH_TASK&>(task);
    // The map must still show this building at the push's site, and the pool must still hold it,
    // before its record is read; a building that is gone or finished no longer excuses the task's
    // age.
    return push.state == AI_PUSH_TASK::placed && GetBuildingAt(push.site_x, push.site_y) == push.building &&
           buildings.IsInUse(push.building) &&
           buildings.GetRecord(push.building)->TestState(building_state::complete) == 0;
}

// The task, or the task it was made for, waits for its building's
// construction: the chain that placed a push's building stays with the push.
bool BuildingUnderConstruction(const AI_PLAYER& ai, const AI_TASK* task, const BUILDING_POOL& buildings)
{
    // Climbs from the task through its parents until AI_NONE, so a subtask is excused by any push
    // above it.
    for (; task != nullptr; task = task->parent != AI_NONE ? ai.GetTask(task->parent) : nullptr) {
        if (WaitsForConstruction(*task, buildings))
            return true;
    }
    return false;
}

void CountTasks(uint8_t player, const BUILDING_POOL& buildings, PLAYER_CENSUS& census)
{
    // Without an AI manager or a player object the loop does not run, and the task figures stay 0.
    const AI_PLAYER* ai = CURRENT_AI_MANAGER != nullptr ? CURRENT_AI_MANAGER->Player(player) : nullptr;
    for (uint16_t slot = 0; ai != nullptr && slot < AI_TASK_SLOTS; ++slot) {
        const AI_TASK* task = ai->GetTask(slot);
        if (task == nullptr)
            continue;
        const uint32_t age = GAME_TIME - task->created;
        census.oldest_task = std::max(census.oldest_task, age);
        // The two limits overlap: a task aged 60000 steps counts as old and also as stale, unless
        // a building in its chain is still a site.
        census.old_tasks += age > OLD_TASK_STEPS ? 1 : 0;
        census.stale_tasks += age > STALE_TASK_STEPS && !BuildingUnderConstruction(*ai, task, buildings) ? 1 : 0;
    }
}

void FindDeposits(uint8_t players, std::vector<PLAYER_CENSUS>& census)
{
    for (int y = 0; y < MAP_SIZE.height; ++y) {
        for (int x = 0; x < MAP_SIZE.width; ++x) {
            const uint8_t owner = GetNodeOwner(x, y);
            // Skipping owners at or above the player count also keeps the index into the census
            // vector in range. Worked-out nodes with amount 0 are no deposit.
            if (owner >= players || GetResourceUpperBits(x, y) != MINING_GROUND || GetResourceAmount(x, y) == 0)
                continue;
            const uint8_t kind = GetResourceKind(x, y);
            census[owner].coal_deposit = census[owner].coal_deposit || kind == COAL_KIND;
            census[owner].iron_deposit = census[owner].iron_deposit || kind == IRON_KIND;
        }
    }
}

}  // namespace

uint32_t PLAYER_CENSUS::Soldiers() const
{
    // Summed in 32 bits, as five 16-bit counts can exceed what one of them holds.
    uint32_t total = 0;
    for (const uint16_t count : soldiers)
        total += count;
    return total;
}

// Needs the world's player tick to be filled already, because WatchedTick calls the saved pointer
// without a test. A second census alive at the same time would save WatchedTick itself as the
// earlier tick, which would then call itself without end. The size of made_ is taken from
// last_made_, so their declaration order in the class matters.
CENSUS::CENSUS(uint8_t players)
    : players_(players), last_made_(size_t{players} * std::size(MADE_WARES)), made_(last_made_.size())
{
    // What the counters hold already (a headquarters' first stock counts
    // as made) was not made while the census watched.
    for (uint8_t p = 0; p < players_; ++p) {
        for (size_t w = 0; w < std::size(MADE_WARES); ++w)
            last_made_[p * std::size(MADE_WARES) + w] = PLAYER_STATISTICS[p].produced_since_sample[MADE_WARES[w]];
    }
    WATCHED_ATTACKS = new ATTACK_COUNTS;
    UNWATCHED_TICK = WORLD_AI.player_tick;
    WORLD_AI.player_tick = WatchedTick;
}

CENSUS::~CENSUS()
{
    // The hook goes back first, so no tick runs through WatchedTick once the counters are freed.
    WORLD_AI.player_tick = UNWATCHED_TICK;
    delete WATCHED_ATTACKS;
    WATCHED_ATTACKS = nullptr;
}

void CENSUS::Run(WORLD& world, uint32_t steps)
{
    // The made-since-sample counters start again at 0 when a statistics
    // sample is taken: a counter below its last value was reset.
    for (uint32_t i = 0; i < steps; ++i) {
        // One step at a time, so that a counter's reset is noticed before new production can climb
        // past the last value and hide it.
        RunWorldSteps(world, 1);
        for (uint8_t p = 0; p < players_; ++p) {
            for (size_t w = 0; w < std::size(MADE_WARES); ++w) {
                const size_t at = p * std::size(MADE_WARES) + w;
                const uint16_t now = PLAYER_STATISTICS[p].produced_since_sample[MADE_WARES[w]];
                // With a last value of 40, a reading of 45 adds 5, while a reading of 3 means a
                // reset and adds 3.
                made_[at] += now >= last_made_[at] ? now - last_made_[at] : now;
                last_made_[at] = now;
            }
        }
    }
}

CENSUS_ROW CENSUS::Take(const WORLD& world, uint32_t step) const
{
    CENSUS_ROW row{step, std::vector<PLAYER_CENSUS>(players_)};
    for (uint8_t p = 0; p < players_; ++p) {
        PLAYER_CENSUS& census = row.players[p];
        census.headquarters = GetPlayerHeadquartersCount(p) != 0;
        census.land = GetPlayerLandArea(p);
        for (uint8_t type = 0; type < CENSUS_TYPES; ++type)
            census.buildings[type] = GetPlayerBuildingCount(p, type);
        // Ranks 0 to 4 are the consecutive jobs 22 to 26.
        for (uint8_t rank = 0; rank < CENSUS_RANKS; ++rank)
            census.soldiers[rank] = GetPlayerFigureCount(p, static_cast<uint8_t>(FIRST_SOLDIER_JOB + rank));
        census.stone = GetPlayerWareCount(p, census_wares::stone);
        census.coal = GetPlayerWareCount(p, census_wares::coal);
        census.iron = GetPlayerWareCount(p, census_wares::iron);
        census.gold = GetPlayerWareCount(p, census_wares::gold);
        census.sites = GetPlayerSiteTotal(p);
        // Reads the shared record, so these totals run from the construction of the census, not
        // from the previous row.
        census.attacks = WATCHED_ATTACKS->attacks[p];
        census.attackers = WATCHED_ATTACKS->attackers[p];
        census.coal_made = made_[p * std::size(MADE_WARES)];
        census.iron_made = made_[p * std::size(MADE_WARES) + 1];
        CountTasks(p, *world.buildings, census);
    }
    // One pass over the map serves all players, so it stands outside the loop above.
    FindDeposits(players_, row.players);
    return row;
}

std::string FormatCensus(const CENSUS_ROW& row)
{
    std::string text = "step " + std::to_string(row.step) +
                       "\n  p hq   land sites  soldiers(r0/r1/r2/r3/r4) stone coal iron gold  made(coal/iron) "
                       "attacks(n/soldiers) old stale oldest  deposits(coal,iron)  buildings(type:count)\n";
    char line[512];
    for (size_t p = 0; p < row.players.size(); ++p) {
        const PLAYER_CENSUS& c = row.players[p];
        std::snprintf(line, sizeof line,
                      "  %zu %2s %6u %5u  %4u %3u/%3u/%3u/%3u/%3u %5u %4u %4u %4u  %6u/%-6u   %5u/%-6u    %3u %5u %6u  "
                      "%c,%c  ",
                      p, c.headquarters ? "hq" : "--", c.land, c.sites, c.Soldiers(), c.soldiers[0], c.soldiers[1],
                      c.soldiers[2], c.soldiers[3], c.soldiers[4], c.stone, c.coal, c.iron, c.gold, c.coal_made,
                      c.iron_made, c.attacks, c.attackers, c.old_tasks, c.stale_tasks, c.oldest_task,
                      c.coal_deposit ? 'y' : 'n', c.iron_deposit ? 'y' : 'n');
        text += line;
        // The list varies in length, so it is appended to the string rather than to the fixed
        // buffer. Types with none are left out; " 5:3" means three buildings of type 5.
        for (int type = 0; type < CENSUS_TYPES; ++type) {
            if (c.buildings[type] != 0)
                text += " " + std::to_string(type) + ":" + std::to_string(c.buildings[type]);
        }
        text += "\n";
    }
    return text;
}
