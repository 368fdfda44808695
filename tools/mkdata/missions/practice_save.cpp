// The practice game's save: a new free game on the default world, run for a
// minute of game time and saved with the game's save writers.
#include "tools/mkdata/missions/practice_save.h"

#include "engine/core/storable.h"
#include "session/game_loop_values.h"
#include "session/save_files.h"
#include "session/world_container.h"
#include "tools/mkdata/mkdata_error.h"
#include "tools/mkdata/worlds/world_plan.h"
#include "ui/windows/save_directory.h"
#include "world/control/game_control_block.h"
#include "world/data_layout.h"
#include "world/economy/anim_program.h"
#include "world/economy/building_types.h"
#include "world/map/landscape.h"
#include "world/map/region_table.h"
#include "world/world.h"
#include "world/world_values.h"

namespace {

/// The default free-game world, the first of the plans.
const char* PracticeWorld() { return WORLD_PLANS[0].path; }

/// The control block of a free game for the human alone, with no victory
/// to reach: the block the start menu prepares for such a game.
void PreparePracticeGame()
{
    GAME_CONTROL = InitialGameControlBlock();
    ResetGameControlBlock();
    if (!ReadMapHeader(PracticeWorld())) throw MKDATA_ERROR("the practice game's world is no world file", PracticeWorld());
    GAME_CONTROL.game_mode = game_mode_free;
    GAME_CONTROL.victory_rule = victory_none;
    GAME_CONTROL.mission_sprite_list = -1;
    GAME_CONTROL.mission_text_number = -1;
    for (PLAYER_SLOT& slot : GAME_CONTROL.slots) slot.active = 0;
    GAME_CONTROL.slots[0] = PLAYER_SLOT{1, 0, control_human_mouse_1, 0, 0, {}};
    GAME_CONTROL.autosave_interval = 0;
    GAME_CONTROL.autosave_counter = 0;
    GAME_CONTROL.autosave_slot = AUTOSAVE_SLOT;
    ApplyPlayerCharacters();
    SetupAlliances();
    GAME_CONTROL.game_decided = 0;
}

/// The animation programs of the tree for every player while it lives.
class TREE_ANIM_PROGRAMS {
public:
    TREE_ANIM_PROGRAMS()
    {
        STORABLE* loaded = LoadObjectFile(data_layout::anim_program_file);
        programs_ = dynamic_cast<ANIMPROGRAM*>(loaded);
        if (programs_ == nullptr) {
            if (loaded != nullptr) loaded->Delete();
            throw MKDATA_ERROR("no animation programs for the practice game", data_layout::anim_program_file);
        }
        for (uint8_t p = 0; p < CONTROL_PLAYERS; ++p) SetPlayerAnimProgram(p, programs_);
    }
    ~TREE_ANIM_PROGRAMS()
    {
        for (uint8_t p = 0; p < CONTROL_PLAYERS; ++p) SetPlayerAnimProgram(p, nullptr);
        programs_->Delete();
    }
    TREE_ANIM_PROGRAMS(const TREE_ANIM_PROGRAMS&) = delete;
    TREE_ANIM_PROGRAMS& operator=(const TREE_ANIM_PROGRAMS&) = delete;

private:
    ANIMPROGRAM* programs_ = nullptr;
};

}  // namespace

void MakePracticeSave()
{
    RegisterLandscapeClasses();
    RegisterWorldClasses();
    const TREE_ANIM_PROGRAMS programs;
    PreparePracticeGame();
    // The world's generator and clocks as at the program's start, so that
    // every run saves the same game.
    WORLD_RANDOM = RANDOM(WORLD_RANDOM_SEED);
    WORLD_PHASE = 0;
    SEARCH_TOKEN = 0;
    GAME_SPEED = 1;
    LOAD_SAVE_NUMBER = NO_SAVE_NUMBER;
    {
        WORLD_CONTAINER container;
        const HQ_POSITION& home = GAME_CONTROL.hq_positions[0];
        if (home.x == CONTROL_NO_POSITION ||
            container.world->PlaceBuilding(home.x, home.y, building_type::headquarters, 0) == 0xFFFF)
            throw MKDATA_ERROR("the practice game's headquarters has no place", PracticeWorld());
        for (uint32_t step = 0; step < PRACTICE_GAME_STEPS; ++step) container.RunSteps(1);
        SAVE_SET set = CaptureWorldFiles(container);
        set.number = PRACTICE_SAVE_NUMBER;
        WriteSaveSet(set, PRACTICE_SAVE_NUMBER);
    }
    ClearRegionTable();
    GAME_CONTROL = InitialGameControlBlock();
    GAME_TIME = 0;
}
