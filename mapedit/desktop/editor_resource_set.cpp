/*
 * Loads and frees the lists that depend on CURRENT_CLIMATE, on top of a RESOURCE_SET it owns.
 * Landscape and mission lists are stored in that set, while the editor's sprites are kept here and
 * published through EDITOR_SPRITE_LIST. The climate must be set before construction or Reload.
 */
#include "mapedit/desktop/editor_resource_set.h"

#include <cstdio>

#include "world/control/game_control_block.h"
#include "engine/core/storable_array.h"
#include "mapedit/view/editor_object_painter.h"
#include "session/resources/resource_set.h"
#include "session/resources/typed_file.h"
#include "world/data_layout.h"

namespace {

constexpr const char* kEditorSpriteList = "DATA\\editbob.LST";
constexpr const char* kMapListPattern = "DATA\\MAP%2.2d.LST";
constexpr uint8_t kSteppeClimate = 1;

void DeleteList(STORABLEARRAY*& list)
{
    if (list == nullptr) return;
    list->DeleteAll();
    list->Delete();
    list = nullptr;
}

}  // namespace

EDITOR_RESOURCE_SET::EDITOR_RESOURCE_SET(const PALETTE& palette) : game_(std::make_unique<RESOURCE_SET>(palette))
{
    try {
        LoadMapLists();
    } catch (...) {
        // A throwing constructor runs no destructor, so lists loaded before the failure are
        // released here.
        ReleaseMapLists();
        throw;
    }
}

EDITOR_RESOURCE_SET::~EDITOR_RESOURCE_SET() { ReleaseMapLists(); }

void EDITOR_RESOURCE_SET::LoadMapLists()
{
    ReleaseMapLists();
    char name[32];
    // Climate 1 gives "DATA\MAP01.LST".
    std::snprintf(name, sizeof name, kMapListPattern, int(CURRENT_CLIMATE));
    game_->ReleaseClimateLists();
    game_->climate_sprites = LoadFileAs<STORABLEARRAY>(name);
    editor_sprites_ = LoadFileAs<STORABLEARRAY>(kEditorSpriteList);
    EDITOR_SPRITE_LIST = editor_sprites_;
    LoadMissionBobs();
}

void EDITOR_RESOURCE_SET::LoadMissionBobs()
{
    // The editor has no mission: the steppe climate's own decorations are
    // what it needs of the mission list.
    game_->ReleaseMissionSprites();
    if (CURRENT_CLIMATE == kSteppeClimate)
        game_->mission_sprites = LoadFileAs<STORABLEARRAY>(data_layout::mission_list_name);
}

void EDITOR_RESOURCE_SET::Reload(const PALETTE& palette)
{
    // Comes first, because LoadMapLists then replaces the set's landscape list with the editor's
    // own.
    game_->ReloadMapLists();
    game_->BuildRemapTables(palette);
    LoadMapLists();
}

void EDITOR_RESOURCE_SET::ReleaseMapLists()
{
    // Unpublished before it is deleted, and only if the published list is this object's.
    if (EDITOR_SPRITE_LIST == editor_sprites_) EDITOR_SPRITE_LIST = nullptr;
    DeleteList(editor_sprites_);
    game_->ReleaseClimateLists();
    game_->ReleaseMissionSprites();
}
