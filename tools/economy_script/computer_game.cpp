// The game of seven computer players.
#include "tools/economy_script/computer_game.h"

#include <cstring>
#include <string_view>

#include "ai/framework/ai_manager.h"
#include "session/world_container.h"
#include "tools/economy_script/acceptance_economy.h"
#include "tools/economy_script/busy_world.h"
#include "tools/mkdata/worlds/world_generator.h"
#include "world/economy/building_types.h"
#include "world/map/world_file.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/world.h"

namespace {

// Sets up a free game in which computer players hold every slot, and steps it. WriteMap writes the
// chosen map under one file name and reports the headquarters sites; the constructor then installs
// the hooks, starts the game on that file and places the headquarters. The destructor ends the
// game.
constexpr const char* MAP_NAME = "COMPUTER.WLD";
// A string_view, so the comparison with a plan's path goes by its characters and not by pointer.
constexpr std::string_view SEVEN_REALMS = "DATA\\MAPS3\\OMAP03.WLD";

struct HQ {
    uint16_t x;
    uint16_t y;
};

// Writes the map and returns where each player's headquarters goes.
void WriteMap(COMPUTER_MAP map, HQ (&sites)[COMPUTER_GAME::players], int& site_count)
{
    // Stays 0 if no world plan has the wanted path; the constructor then leaves ok false.
    site_count = 0;
    if (map == COMPUTER_MAP::busy) {
        WriteBusyMap(MAP_NAME);
        // Player 0's second headquarters of the busy game is left out: a
        // computer player starts from one.
        bool placed[COMPUTER_GAME::players] = {};
        // The first site listed for a player wins, and site_count rises once per player, so it can
        // be compared with the number of players.
        for (const busy_map::SITE& site : busy_map::headquarters) {
            if (!placed[site.player]) {
                placed[site.player] = true;
                sites[site.player] = HQ{site.x, site.y};
                ++site_count;
            }
        }
        return;
    }
    for (size_t i = 0; i < WORLD_PLAN_COUNT; ++i) {
        if (SEVEN_REALMS != WORLD_PLANS[i].path)
            continue;
        WORLD_FILE content;
        GenerateWorld(WORLD_PLANS[i], content);
        for (uint8_t player = 0; player < COMPUTER_GAME::players; ++player) {
            sites[player] = HQ{content.header.hq_x[player], content.header.hq_y[player]};
            // A player without a headquarters position in the header is not counted, which makes
            // the constructor's count test fail.
            site_count += content.header.hq_x[player] != MAP_NO_POSITION ? 1 : 0;
        }
        WriteWorldFile(MAP_NAME, content);
    }
}

}  // namespace

COMPUTER_GAME::COMPUTER_GAME(COMPUTER_MAP map)
{
    HQ sites[players] = {};
    int site_count = 0;
    WriteMap(map, sites, site_count);
    InstallComputerPlayerHooks();
    container = StartFreeGame(MAP_NAME, players, programs, true);
    // The count is tested first, and the loop below stops at the first headquarters that cannot be
    // placed, so ok is true only when all seven stand.
    ok = site_count == players && container->computer_players != nullptr;
    for (uint8_t player = 0; ok && player < players; ++player) {
        ok = container->world->PlaceBuilding(sites[player].x, sites[player].y, building_type::headquarters, player) !=
             BUILDING_POOL::none;
    }
}

COMPUTER_GAME::~COMPUTER_GAME()
{
    EndFreeGame(container, programs);
}

void COMPUTER_GAME::Run(uint32_t steps)
{
    RunWorldSteps(*container->world, steps);
}
