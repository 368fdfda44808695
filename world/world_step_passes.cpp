// The default passes of the world step: the ones the world has call their
// subsystem, the others do nothing until their subsystem fills them in.
#include "world/world_step_passes.h"

#include "world/hooks/ai_hooks.h"
#include "world/figures/figure_pool.h"
#include "world/map/map_object_ageing.h"
#include "world/missions/trigger_pool.h"
#include "world/nature/animals.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/player_settings.h"
#include "world/pools/projectile_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/road_table.h"
#include "world/hooks/ui_hooks.h"
#include "world/world.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

// Gives the passes of the world step their default functions and gathers them in the table that
// WORLD_STEP starts with. The functions that work on a record table look up its global pointer at
// the moment of the call and do nothing while it is null, so a step can run without published
// tables. The computer player and autosave passes go through the WORLD_AI and WORLD_UI hooks
// instead, and some entries name a function of another subsystem directly.
void ClearSearchToken() { SEARCH_TOKEN = 0; }
void StepFigures()
{
    if (WORLD_PTRS.figures != nullptr)
        WORLD_PTRS.figures->Tick(1);
}
void RefreshAiSectors() { WORLD_AI.refresh_sectors(); }
// The hook is read at each call, so one installed after the pass table was filled still takes
// effect.
void TickAiPlayer(uint8_t player, uint32_t game_time) { WORLD_AI.player_tick(player, game_time); }
void TickAutosave() { WORLD_UI.autosave_tick(); }
void DecayRoadTransports()
{
    if (WORLD_PTRS.roads != nullptr)
        WORLD_PTRS.roads->Tick();
}

void TickWares()
{
    if (WORLD_PTRS.wares != nullptr)
        WORLD_PTRS.wares->Tick();
}
void ServeRequests()
{
    if (WORLD_PTRS.requests != nullptr)
        WORLD_PTRS.requests->Tick16();
}
void RunPlayerPass()
{
    if (WORLD_PTRS.world != nullptr)
        WORLD_PTRS.world->PlayerPass();
}
void BalanceToolShares(uint8_t player)
{
    if (WORLD_PTRS.settings != nullptr)
        WORLD_PTRS.settings->AdjustToolShares(player);
}
void TickTriggers()
{
    if (WORLD_PTRS.triggers != nullptr)
        WORLD_PTRS.triggers->Tick();
}
void AnimateBuildings()
{
    if (WORLD_PTRS.buildings != nullptr)
        WORLD_PTRS.buildings->Tick2();
}
void RunBuildings(bool productivity)
{
    // The schedule decides when productivity is sampled; the flag is only handed on, and is true
    // in one run out of twenty.
    if (WORLD_PTRS.buildings != nullptr)
        WORLD_PTRS.buildings->Tick48(productivity);
}
void SampleProductivity()
{
    if (WORLD_PTRS.buildings != nullptr)
        WORLD_PTRS.buildings->Tick400();
}
void KeepGarrisons()
{
    if (WORLD_PTRS.garrisons != nullptr)
        WORLD_PTRS.garrisons->Tick32();
}
void FlyStones()
{
    // Depends on a pointer outside WORLD_PTRS, so the world's tables can be set while there are no
    // projectiles to move.
    if (CURRENT_PROJECTILES != nullptr)
        CURRENT_PROJECTILES->Tick();
}
void TickHarbours()
{
    if (WORLD_PTRS.harbours != nullptr)
        WORLD_PTRS.harbours->Tick100();
}
void OrderInputs()
{
    if (WORLD_PTRS.requests != nullptr)
        WORLD_PTRS.requests->Tick240();
}

// Designated initialisers must keep the field order of the struct. An entry left out would be a
// null pointer, which RunWorldStep calls without a test.
constexpr WORLD_STEP_PASSES DEFAULT_PASSES = {
    .figures = StepFigures,
    .building_animations = AnimateBuildings,
    .production_orders = OrderInputs,
    .requests = ServeRequests,
    .harbours = TickHarbours,
    .buildings = RunBuildings,
    .clear_search_token = ClearSearchToken,
    .end_free_game = CheckEndFreeGame,
    .end_prepared = CheckEndPrepared,
    .triggers = TickTriggers,
    .productivity = SampleProductivity,
    .garrisons = KeepGarrisons,
    .wares = TickWares,
    .roads = DecayRoadTransports,
    .shift_statistics = ShiftStatistics,
    .player_pass = RunPlayerPass,
    .age_map_objects = AgeMapObjects,
    .projectiles = FlyStones,
    .adjust_tool_shares = BalanceToolShares,
    .ai_sectors = RefreshAiSectors,
    .ai_player = TickAiPlayer,
    .autosave = TickAutosave,
    .wildlife = SpawnWildlife,
};

}  // namespace

// Initialised from a constant, so the table is filled before any dynamic initialiser runs.
WORLD_STEP_PASSES WORLD_STEP = DEFAULT_PASSES;

void ResetWorldStepPasses()
{
    // Copies the whole table, so every replaced entry is undone at once, recorders of the tests
    // included.
    WORLD_STEP = DEFAULT_PASSES;
}
