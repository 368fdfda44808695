// Calls from the world step to the computer players, through a table of
// function pointers that the game fills when it creates its computer
// players. The defaults do nothing, so a world without them runs as is.
#pragma once

#include <cstdint>

// The computer players of one game, owned by the world container.
class AI_MANAGER;

namespace engine {
class FILE;
}

struct WORLD_AI_HOOKS {
    /** The computer players of a game that is starting; null (the default)
     *  when the game has none. */
    AI_MANAGER* (*create_manager)();
    /** Deletes what create_manager made (never called with null). */
    void (*delete_manager)(AI_MANAGER* manager);
    /** Once per world step: the sector map recomputes its next sectors
     *  (reads the world only). */
    void (*refresh_sectors)();
    /** One scheduling step of computer player `player` at `game_time`;
     *  does nothing when that player has no computer-player object. */
    void (*player_tick)(uint8_t player, uint32_t game_time);
    /** Writes the computer players (the "COMPY" stream; null: none). */
    void (*save)(AI_MANAGER* manager, engine::FILE& stream);
    /** New computer players read from what save wrote (null: none); a
     *  damaged stream throws the file error and makes nothing. */
    AI_MANAGER* (*load)(engine::FILE& stream);
};

extern WORLD_AI_HOOKS WORLD_AI;

/** Puts the do-nothing defaults back into WORLD_AI. */
void ResetWorldAiHooks();
