// For the world tests: every pass of the world step replaced by a recorder
// that notes the phase, the pass's number in the schedule and its arguments.
#pragma once

#include <cstdint>
#include <vector>

#include "world/control/game_control_block.h"
#include "world/map/map_object_ageing.h"
#include "world/world_step_passes.h"
#include "world/world_values.h"

namespace step_recorder {

inline constexpr uint8_t NO_PLAYER = 0xFF;

struct EVENT {
    uint16_t t;
    uint8_t pass;        // number of the pass in the schedule, 1 .. 24
    uint8_t player = NO_PLAYER;
    uint32_t detail = 0;  // scale, productivity flag or game time

    friend bool operator==(const EVENT&, const EVENT&) = default;
};

inline std::vector<EVENT> TRACE;

inline void Record(uint8_t pass, uint8_t player = NO_PLAYER, uint32_t detail = 0)
{
    TRACE.push_back(EVENT{WORLD_PHASE, pass, player, detail});
}

inline void InstallRecorders()
{
    WORLD_STEP = WORLD_STEP_PASSES{
        .figures = [] { Record(1); },
        .building_animations = [] { Record(2); },
        .production_orders = [] { Record(3); },
        .requests = [] { Record(4); },
        .harbours = [] { Record(5); },
        .buildings = [](bool productivity) { Record(6, NO_PLAYER, productivity ? 1 : 0); },
        .clear_search_token = [] { Record(7); },
        .end_free_game = [] { Record(8, NO_PLAYER, game_mode_free); },
        .end_prepared = [] { Record(8, NO_PLAYER, game_mode_campaign); },
        .triggers = [] { Record(8, NO_PLAYER, game_mode_mission); },
        .productivity = [] { Record(9); },
        .garrisons = [] { Record(10); },
        .wares = [] { Record(11); },
        .roads = [] { Record(12); },
        .shift_statistics = [](uint8_t player, uint8_t scale) {
            Record(static_cast<uint8_t>(13 + scale), player, scale);
        },
        .player_pass = [] { Record(17); },
        .age_map_objects = [] {
            Record(18);
            AgeMapObjects();
        },
        .projectiles = [] { Record(19); },
        .adjust_tool_shares = [](uint8_t player) { Record(20, player); },
        .ai_sectors = [] { Record(21); },
        .ai_player = [](uint8_t player, uint32_t game_time) { Record(22, player, game_time); },
        .autosave = [] { Record(23); },
        .wildlife = [] { Record(24); },
    };
}

}  // namespace step_recorder
