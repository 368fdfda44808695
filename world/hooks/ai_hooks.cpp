// Do-nothing defaults of the world's calls to the computer players.
#include "world/hooks/ai_hooks.h"

namespace {

AI_MANAGER* NoComputerPlayers()
{
    return nullptr;
}
void NoManagerToDelete(AI_MANAGER*) {}
void NoSectorRefresh() {}
void NoPlayerTick(uint8_t, uint32_t) {}
// Without computer players the stream is empty and reads back as none.
void SaveNoComputerPlayers(AI_MANAGER*, engine::FILE&) {}
AI_MANAGER* LoadNoComputerPlayers(engine::FILE&)
{
    return nullptr;
}

constexpr WORLD_AI_HOOKS DEFAULT_AI_HOOKS = {
    .create_manager = NoComputerPlayers,
    .delete_manager = NoManagerToDelete,
    .refresh_sectors = NoSectorRefresh,
    .player_tick = NoPlayerTick,
    .save = SaveNoComputerPlayers,
    .load = LoadNoComputerPlayers,
};

}  // namespace

WORLD_AI_HOOKS WORLD_AI = DEFAULT_AI_HOOKS;

void ResetWorldAiHooks()
{
    WORLD_AI = DEFAULT_AI_HOOKS;
}
