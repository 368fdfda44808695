// The game's computer players behind the world's hooks.
#include "ai/framework/ai_context.h"
#include "ai/framework/ai_factory.h"
#include "ai/framework/ai_manager.h"
#include "ai/modules/module_factory.h"
#include "ai/sectors/ai_sector_map.h"
#include "engine/core/stream_io.h"
#include "world/hooks/ai_hooks.h"

namespace {

bool HasComputerPlayers()
{
    for (uint8_t slot = 0; slot < CONTROL_PLAYERS; ++slot) {
        if (IsPlayerActive(slot) && GAME_CONTROL.slots[slot].control_type == control_computer)
            return true;
    }
    return false;
}

// A game where every player is human has no computer players, and its
// "COMPY" file stays empty.
AI_MANAGER* CreateComputerPlayers()
{
    return HasComputerPlayers() ? new AI_MANAGER() : nullptr;
}

void DeleteComputerPlayers(AI_MANAGER* manager)
{
    delete manager;
}

void RefreshSectors()
{
    if (CURRENT_AI_MANAGER != nullptr && CURRENT_AI_MANAGER->SectorMap() != nullptr)
        CURRENT_AI_MANAGER->SectorMap()->Refresh();
}

void TickComputerPlayer(uint8_t player, uint32_t game_time)
{
    if (CURRENT_AI_MANAGER != nullptr)
        CURRENT_AI_MANAGER->TickPlayer(player, game_time);
}

void SaveComputerPlayers(AI_MANAGER* manager, engine::FILE& stream)
{
    if (manager != nullptr)
        manager->Save(stream);
}

// The control block is read before this file: a game with computer
// players saved their state, so an empty file is a damaged one.
AI_MANAGER* LoadComputerPlayers(engine::FILE& stream)
{
    if (RemainingBytes(stream) == 0) {
        if (HasComputerPlayers())
            ThrowBadData(stream);
        return nullptr;
    }
    return AI_MANAGER::LoadNew(stream);
}

}  // namespace

void InstallComputerPlayerHooks()
{
    SetAiMakers(CreateWorkerModule, CreateWorkerTask);
    WORLD_AI.create_manager = CreateComputerPlayers;
    WORLD_AI.delete_manager = DeleteComputerPlayers;
    WORLD_AI.refresh_sectors = RefreshSectors;
    WORLD_AI.player_tick = TickComputerPlayer;
    WORLD_AI.save = SaveComputerPlayers;
    WORLD_AI.load = LoadComputerPlayers;
}
