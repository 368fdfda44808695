// The passes of the world step, one entry each, so that the subsystems that
// bring a pass's behaviour plug it in here and the schedule itself stays in
// one place (world_step.cpp). Passes whose behaviour is not part of the
// world yet default to doing nothing.
#pragma once

#include <cstdint>

struct WORLD_STEP_PASSES {
    /** 1: every figure takes its step. */
    void (*figures)();
    /** 2: animations of buildings. */
    void (*building_animations)();
    /** 3: production buildings order their inputs. */
    void (*production_orders)();
    /** 4: requests age; the best open ones are served. */
    void (*requests)();
    /** 5: harbours. */
    void (*harbours)();
    /** 6: buildings work; `productivity` marks the pass that also samples
     *  their productivity. */
    void (*buildings)(bool productivity);
    /** 7: lets the next homeless figure start an expensive store search. */
    void (*clear_search_token)();
    /** 8, free game: the end test by the victory rule. */
    void (*end_free_game)();
    /** 8, campaign region: the end test of a prepared game. */
    void (*end_prepared)();
    /** 8, mission: the mission triggers. */
    void (*triggers)();
    /** 9: productivity statistics of buildings. */
    void (*productivity)();
    /** 10: garrisons. */
    void (*garrisons)();
    /** 11: wares without a destination look for one. */
    void (*wares)();
    /** 12: traffic counters of roads decay. */
    void (*roads)();
    /** 13 to 16: statistics history of an active player at scale 0 .. 3. */
    void (*shift_statistics)(uint8_t player, uint8_t scale);
    /** 17: recruits and new carriers in stores. */
    void (*player_pass)();
    /** 18: map objects age. */
    void (*age_map_objects)();
    /** 19: projectiles fly. */
    void (*projectiles)();
    /** 20: tool shares of an active computer player. */
    void (*adjust_tool_shares)(uint8_t player);
    /** 21: the computer players' sector map. */
    void (*ai_sectors)();
    /** 22: one computer player's scheduling step. */
    void (*ai_player)(uint8_t player, uint32_t game_time);
    /** 23: the automatic save. */
    void (*autosave)();
    /** 24: wild animals appear. */
    void (*wildlife)();
};

extern WORLD_STEP_PASSES WORLD_STEP;

/** Puts the default passes back into WORLD_STEP. */
void ResetWorldStepPasses();
