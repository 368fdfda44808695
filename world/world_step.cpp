// The schedule of the world step. The expensive passes sit on different
// offsets of their periods so that few of them fall on the same step.
#include "world/world_step.h"

#include "world/control/game_control_block.h"
#include "world/nature/animals.h"
#include "world/pools/garrison_pool.h"
#include "world/world_step_passes.h"
#include "world/world_values.h"

namespace {

// Periods of the passes, in world steps.
constexpr uint32_t PRODUCTION_ORDER_PERIOD = 240;
constexpr uint32_t REQUEST_PERIOD = 16;
constexpr uint32_t HARBOUR_PERIOD = 100;
constexpr uint32_t BUILDING_PERIOD = 48;
constexpr uint32_t BUILDING_PRODUCTIVITY_PERIOD = 960;
constexpr uint32_t SEARCH_TOKEN_PERIOD = 24;
constexpr uint32_t END_TEST_PERIOD = 160;
constexpr uint32_t TRIGGER_PERIOD = 20;
constexpr uint32_t PRODUCTIVITY_PERIOD = 400;
constexpr uint32_t WARE_PERIOD = 80;
// Does not divide the 11520 phases of a full round, so the wrap stretches one gap: after phase
// 11499 the next run is at phase 499, 520 steps later.
constexpr uint32_t ROAD_PERIOD = 500;
constexpr uint32_t STATISTICS_PERIOD[3] = {180, 720, 2880};  // scale 3: once per schedule period
constexpr uint32_t PLAYER_PASS_PERIOD = 240;
constexpr uint32_t TOOL_SHARE_PERIOD = 480;
// Slots take turns by the remainder of the game time, so each computer slot gets one step in ten
// and remainders past the last slot stay idle.
constexpr uint32_t AI_PLAYER_CYCLE = 10;

// True when (t + offset) is a multiple of the period.
bool Due(uint32_t t, uint32_t offset, uint32_t period)
{
    // The offset places the hit that many phases before the multiple: offset 2 with period 48
    // gives phases 46, 94 and so on.
    return (t + offset) % period == 0;
}

void RunEndTestOrTriggers(uint32_t t)
{
    // A mode that is neither free nor campaign falls through to the mission triggers.
    switch (GAME_CONTROL.game_mode) {
    case game_mode_free:
        if (Due(t, 1, END_TEST_PERIOD))
            WORLD_STEP.end_free_game();
        break;
    case game_mode_campaign:
        if (Due(t, 1, END_TEST_PERIOD))
            WORLD_STEP.end_prepared();
        break;
    default:
        if (Due(t, 6, TRIGGER_PERIOD))
            WORLD_STEP.triggers();
        break;
    }
}

void ShiftStatisticsOfActivePlayers(uint8_t scale)
{
    for (uint8_t p = 0; p < CONTROL_PLAYERS; ++p) {
        if (GAME_CONTROL.slots[p].active != 0)
            WORLD_STEP.shift_statistics(p, scale);
    }
}

bool IsActiveComputer(uint8_t player)
{
    const PLAYER_SLOT& slot = GAME_CONTROL.slots[player];
    return slot.active != 0 && slot.control_type == control_computer;
}

}  // namespace

void RunWorldStep()
{
    ++GAME_TIME;
    // The sum is computed as int, so the comparison with the period happens before the value is
    // narrowed to 16 bits. Both clocks move before the first pass, so a world at phase 1 runs its
    // first passes at phase 2.
    WORLD_PHASE = static_cast<uint16_t>(WORLD_PHASE + 1 == WORLD_PHASE_PERIOD ? 0 : WORLD_PHASE + 1);
    const uint32_t t = WORLD_PHASE;

    WORLD_STEP.figures();
    if (t % 2 == 1)
        WORLD_STEP.building_animations();
    if (Due(t, 0, PRODUCTION_ORDER_PERIOD))
        WORLD_STEP.production_orders();
    if (Due(t, 0, REQUEST_PERIOD))
        WORLD_STEP.requests();
    if (Due(t, 1, HARBOUR_PERIOD))
        WORLD_STEP.harbours();
    // The flag shares the offset of the pass, and 960 is 20 times 48, so each phase that sets it,
    // such as 958, is also a building phase. With another offset the two might never meet.
    if (Due(t, 2, BUILDING_PERIOD))
        WORLD_STEP.buildings(Due(t, 2, BUILDING_PRODUCTIVITY_PERIOD));
    if (Due(t, 0, SEARCH_TOKEN_PERIOD))
        WORLD_STEP.clear_search_token();
    RunEndTestOrTriggers(t);
    if (Due(t, 1, PRODUCTIVITY_PERIOD))
        WORLD_STEP.productivity();
    if (Due(t, 4, GARRISON_PASS_PERIOD))
        WORLD_STEP.garrisons();
    if (Due(t, 3, WARE_PERIOD))
        WORLD_STEP.wares();
    if (Due(t, 1, ROAD_PERIOD))
        WORLD_STEP.roads();
    // Lower scales go first: at phase 720 scale 0 shifts for the active players before scale 1
    // does.
    for (uint8_t scale = 0; scale < 3; ++scale) {
        if (Due(t, 0, STATISTICS_PERIOD[scale]))
            ShiftStatisticsOfActivePlayers(scale);
    }
    if (t == 0)
        ShiftStatisticsOfActivePlayers(3);
    if (Due(t, 1, PLAYER_PASS_PERIOD))
        WORLD_STEP.player_pass();
    WORLD_STEP.age_map_objects();
    WORLD_STEP.projectiles();
    if (Due(t, 7, TOOL_SHARE_PERIOD)) {
        for (uint8_t p = 0; p < CONTROL_PLAYERS; ++p) {
            if (IsActiveComputer(p))
                WORLD_STEP.adjust_tool_shares(p);
        }
    }
    WORLD_STEP.ai_sectors();
    // Taken from the game time, not the phase. The remainder can reach 9, so the bound must be
    // tested before it indexes the slots.
    const uint32_t ai_player = GAME_TIME % AI_PLAYER_CYCLE;
    if (ai_player < CONTROL_PLAYERS && GAME_CONTROL.slots[ai_player].control_type == control_computer)
        WORLD_STEP.ai_player(static_cast<uint8_t>(ai_player), GAME_TIME);
    WORLD_STEP.autosave();
    if (Due(t, 7, WILDLIFE_PERIOD))
        WORLD_STEP.wildlife();
}
