// The computer players of a game: made with the game, driven by the world
// step, and written to and read from the "COMPY" file of a save.
#include "ai/framework/ai_manager.h"

#include <memory>

#include "ai/framework/ai_context.h"
#include "ai/framework/ai_factory.h"
#include "ai/framework/ai_module.h"
#include "ai/framework/ai_player.h"
#include "ai/sectors/ai_sector_map.h"
#include "engine/core/stream_io.h"

namespace {

// Spreads the players over the world steps: player 3 is due at game times 3, 13, 23 and so on, so
// no two players are scheduled in the same step.
constexpr uint32_t AI_PLAYER_CYCLE = 10;

}  // namespace

// Leaves the map and the player slots null and publishes nothing; LoadNew fills the object through
// Load.
AI_MANAGER::AI_MANAGER(EMPTY) {}

AI_MANAGER::AI_MANAGER()
{
    sector_map_ = new AI_SECTOR_MAP();
    for (uint8_t slot = 0; slot < CONTROL_PLAYERS; ++slot) {
        if (!IsPlayerActive(slot))
            continue;
        players_[slot] = new AI_PLAYER();
        // Init empties the player and makes it current, so it has to come before the modules,
        // whose Start runs ahead of AddModule.
        players_[slot]->Init(slot);
        for (const uint16_t type : AI_MODULE_CREATION_ORDER) {
            AI_MODULE* module = CreateAiModule(type);
            if (module != nullptr)
                module->Start();
            // AddModule takes ownership and ignores null, so a type without a maker needs no
            // branch of its own.
            players_[slot]->AddModule(module);
        }
    }
    CURRENT_AI_MANAGER = this;
}

AI_MANAGER::~AI_MANAGER()
{
    DeleteContent();
    if (CURRENT_AI_MANAGER == this)
        CURRENT_AI_MANAGER = nullptr;
}

void AI_MANAGER::DeleteContent()
{
    for (AI_PLAYER*& player : players_) {
        delete player;
        player = nullptr;
    }
    delete sector_map_;
    sector_map_ = nullptr;
}

void AI_MANAGER::Save(engine::FILE& stream)
{
    // No slot numbers are written here between the players, so Load depends on GAME_CONTROL
    // showing the same active slots as at saving.
    sector_map_->Save(stream);
    for (uint8_t slot = 0; slot < CONTROL_PLAYERS; ++slot) {
        if (IsPlayerActive(slot) && players_[slot] != nullptr)
            players_[slot]->Save(stream);
    }
}

void AI_MANAGER::Load(engine::FILE& stream)
{
    DeleteContent();
    try {
        sector_map_ = new AI_SECTOR_MAP();
        sector_map_->Load(stream);
        for (uint8_t slot = 0; slot < CONTROL_PLAYERS; ++slot) {
            if (!IsPlayerActive(slot))
                continue;
            players_[slot] = new AI_PLAYER();
            players_[slot]->Init(slot);
            players_[slot]->Load(stream);
        }
    } catch (...) {
        // Players read before the failure are dropped with the map, so a failed Load leaves an
        // empty manager, not a partial one.
        DeleteContent();
        throw;
    }
}

AI_MANAGER* AI_MANAGER::LoadNew(engine::FILE& stream)
{
    // A refused file leaves the game's computer players as they were,
    // including the published sector map and manager.
    AI_SECTOR_MAP* const previous_map = CURRENT_SECTOR_MAP;
    AI_MANAGER* const previous_manager = CURRENT_AI_MANAGER;
    auto manager = std::unique_ptr<AI_MANAGER>(new AI_MANAGER(EMPTY{}));
    try {
        manager->Load(stream);
        if (!stream.Eof())
            ThrowBadData(stream);
    } catch (...) {
        // The rejected manager is destroyed before the globals are put back, because its
        // destruction changes them as well.
        manager.reset();
        CURRENT_SECTOR_MAP = previous_map;
        CURRENT_AI_MANAGER = previous_manager;
        throw;
    }
    CURRENT_AI_MANAGER = manager.get();
    return manager.release();
}

void AI_MANAGER::TickPlayer(uint8_t player, uint32_t game_time)
{
    // The range test comes first because the number indexes both arrays below. Human slots own
    // players too; the control type keeps them from ticking.
    if (player >= CONTROL_PLAYERS || game_time % AI_PLAYER_CYCLE != player || players_[player] == nullptr ||
        GAME_CONTROL.slots[player].control_type != control_computer)
        return;
    players_[player]->Tick(game_time);
}
