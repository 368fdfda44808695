// Building, publishing and tearing down the resource set.
#include "session/resources/resource_set.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/dos_utils.h"
#include "engine/core/game_values.h"
#include "engine/core/storable.h"
#include "engine/core/storable_array.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/gfx_region.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/remap_table.h"
#include "engine/gfx/walker.h"
#include "engine/gui/gui_hooks.h"
#include "session/resources/texture_store.h"
#include "session/resources/typed_file.h"
#include "world/data_layout.h"
#include "world/economy/anim_program.h"
#include "world/control/game_control_block.h"
#include "world/pools/projectile_pool.h"
#include "world/pools/ware_table.h"
#include "world/world_ptrs.h"

// Names the set from the start of its constructor, before anything is loaded, until its destructor
// or a failed construction clears it.
RESOURCE_SET* CURRENT_RESOURCES = nullptr;

namespace {

/// The landscape geometry of the game: slope limit, node spacing, height
/// scale and row margin, and the geometry's number.
constexpr uint16_t region_number = 7;
constexpr uint16_t region_values[4] = {5, 56, 5, 3};

// The factors count in 256ths: 256 would keep a channel, 192 takes a grey of 200 to 150, and 512
// doubles 100 to 200.
struct REMAP_RECIPE {
    uint16_t flags;
    int16_t red, green, blue;
};
/// Remap tables 1-6: shadow, two lighter and darker greys for the toolkit,
/// a warm tint, the bright overlay and the second shadow.
constexpr REMAP_RECIPE remap_recipes[resource_remap_count] = {
    {1, 192, 192, 192}, {3, 320, 320, 320}, {1, 320, 320, 320},
    {3, 384, 304, 224}, {3, 512, 512, 512}, {3, 192, 192, 192},
};
// These numbers start at 1, as Remap expects; direct access to the remaps array subtracts 1, so
// the shadow table is remaps[0].
constexpr int shadow_remap = 1;
constexpr int bright_remap = 5;
constexpr int second_shadow_remap = 6;

/// Deletes a loaded sprite list with its sprites.
void DeleteList(STORABLEARRAY*& list)
{
    if (list == nullptr) return;
    // The sprites go first, since they are reached through the list.
    list->DeleteAll();
    list->Delete();
    list = nullptr;
}

// Takes the pointer by reference and nulls it, so a repeated call, or one for a member never
// built, does nothing.
template <class T>
void DeleteObject(T*& object)
{
    if (object == nullptr) return;
    object->Delete();
    object = nullptr;
}

// Bounds the climate before it goes into a file name or to the texture store: a value above
// CONTROL_MAX_CLIMATE counts as that maximum.
uint8_t ClampedClimate()
{
    return std::min<uint8_t>(CURRENT_CLIMATE, CONTROL_MAX_CLIMATE);
}

// The toolkit's seams while a resource set exists; the previous hooks come
// back when it goes.
GUI_HOOKS saved_gui_hooks;

// The hook functions carry no object, so they look up CURRENT_RESOURCES at each call and answer
// null when there is no set.
REMAP_TABLE* ResourceRemap(int number)
{
    return CURRENT_RESOURCES != nullptr ? CURRENT_RESOURCES->Remap(number) : nullptr;
}

REMAP_TABLE* ShadingRemap()
{
    return ResourceRemap(shadow_remap);
}

/// List d of the picture names is player d's icon list: the building
/// choice pictures by the building type's picture number.
BOB* ListSprite(int list, int entry)
{
    // The range is tested before the casts: list 256 would become player 0 as a uint8_t, and entry
    // -1 a huge index. An entry past the end of the list is left to SpriteAt.
    if (CURRENT_RESOURCES == nullptr || list < 0 || list >= resource_players || entry < 0) return nullptr;
    return CURRENT_RESOURCES->IconSprite(uint8_t(list), uint32_t(entry));
}

BOB* WareSprite(int ware)
{
    // The ware number indexes WARE_TABLE directly and so must be bounded here.
    if (CURRENT_RESOURCES == nullptr || ware < 0 || ware >= ware_kind_count) return nullptr;
    return CURRENT_RESOURCES->ClimateSprite(data_layout::ware_lying_first + WARE_TABLE[ware].picture);
}

}  // namespace

BOB* SpriteAt(const STORABLEARRAY* list, uint32_t n)
{
    if (list == nullptr || n >= list->Count()) return nullptr;
    STORABLE* const* slot = const_cast<STORABLEARRAY*>(list)->GetPtrPtr(n);
    // dynamic_cast gives null for an empty slot as well as for an entry of another class, so
    // neither needs its own test.
    return dynamic_cast<BOB*>(*slot);
}

RESOURCE_SET::RESOURCE_SET(const PALETTE& palette)
{
    CURRENT_RESOURCES = this;
    try {
        region_desc = new REGION_DESC(region_values[0], region_values[1], region_values[2], region_values[3]);
        region = new GFX_REGION(region_number, *region_desc);
        textures = new TEXTURE_STORE(ClampedClimate());
        BuildRemapTables(palette);
        LoadClimateLists();
        LoadBoatSprites();
        LoadNationLists();
        LoadMissionBobs();
        carrier_sprites[0] = LoadFileAs<STORABLEARRAY>(data_layout::anim_sprite_list);
        anim_data[0] = LoadFileAs<ANIMPROGRAM>(data_layout::anim_program_file);
        // Slots 1 to 7 borrow what slot 0 loaded, so each file is read once for all eight players.
        for (int p = 1; p < resource_players; ++p) {
            carrier_sprites[p] = carrier_sprites[0];
            anim_data[p] = anim_data[0];
        }
        carrier_walker = LoadFileAs<WALKER>(data_layout::walker_file_names[data_layout::carrier_walker]);
        jobs_walker = LoadFileAs<WALKER>(data_layout::walker_file_names[data_layout::jobs_walker]);
        boat_walkers = LoadFileAs<STORABLEARRAY>(data_layout::boat_walker_list_name);
        projectiles = new PROJECTILE_POOL(resource_projectile_count);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so what was built so
        // far is deleted here. Members not yet reached are still null and are skipped.
        DeleteAll();
        CURRENT_RESOURCES = nullptr;
        throw;
    }
    // Reached only after every load has succeeded, so a failed construction never touches the
    // hooks, the player programs or the projectile pointer.
    Publish();
}

RESOURCE_SET::~RESOURCE_SET()
{
    // Unpublish must come first: it compares the published pointers with members that DeleteAll
    // sets to null.
    Unpublish();
    DeleteAll();
    if (CURRENT_RESOURCES == this) CURRENT_RESOURCES = nullptr;
}

void RESOURCE_SET::DeleteAll()
{
    DeleteObject(projectiles);
    DeleteList(boat_walkers);
    DeleteObject(jobs_walker);
    DeleteObject(carrier_walker);
    ReleaseMissionSprites();
    ReleaseBoatSprites();
    ReleaseClimateLists();
    ReleaseNationLists();
    // Every slot may name the same list or program set: each once.
    for (int p = resource_players - 1; p >= 0; --p) {
        // The search covers the slots below p. Slots 7 to 1 find the same pointer further down and
        // are merely nulled; slot 0 searches an empty range and so deletes the object. Going
        // downwards matters, because the lower slots must still hold their pointers when they are
        // compared.
        if (std::find(carrier_sprites, carrier_sprites + p, carrier_sprites[p]) == carrier_sprites + p)
            DeleteList(carrier_sprites[p]);
        carrier_sprites[p] = nullptr;
        if (std::find(anim_data, anim_data + p, anim_data[p]) == anim_data + p) DeleteObject(anim_data[p]);
        anim_data[p] = nullptr;
    }
    delete textures;
    textures = nullptr;
    for (int i : {3, 2, 1, 0, 4, 5}) DeleteObject(remaps[i]);
    // The region goes before the description it was built from.
    DeleteObject(region);
    delete region_desc;
    region_desc = nullptr;
}

void RESOURCE_SET::Publish()
{
    // The whole hook table is saved, but Unpublish puts back just the four entries replaced here,
    // so changes made meanwhile to other hooks survive.
    saved_gui_hooks = GUI_UI;
    GUI_UI.resource_remap = ResourceRemap;
    GUI_UI.shading_table = ShadingRemap;
    GUI_UI.list_sprite = ListSprite;
    GUI_UI.ware_sprite = WareSprite;
    for (uint8_t p = 0; p < resource_players; ++p) SetPlayerAnimProgram(p, anim_data[p]);
    previous_projectiles_ = CURRENT_PROJECTILES;
    CURRENT_PROJECTILES = projectiles;
    published_ = true;
}

void RESOURCE_SET::Unpublish()
{
    if (!published_) return;
    GUI_UI.resource_remap = saved_gui_hooks.resource_remap;
    GUI_UI.shading_table = saved_gui_hooks.shading_table;
    GUI_UI.list_sprite = saved_gui_hooks.list_sprite;
    GUI_UI.ware_sprite = saved_gui_hooks.ware_sprite;
    // A player's program and the projectile pointer are taken back only where they still hold this
    // set's values; whatever was put there later stays. A program slot becomes null, not its
    // earlier value.
    for (uint8_t p = 0; p < resource_players; ++p)
        if (GetPlayerAnimProgram(p) == anim_data[p]) SetPlayerAnimProgram(p, nullptr);
    if (CURRENT_PROJECTILES == projectiles) CURRENT_PROJECTILES = previous_projectiles_;
    published_ = false;
}

void RESOURCE_SET::LoadClimateLists()
{
    // Releasing first lets this be called again during play. If the load then throws,
    // climate_sprites stays null and ClimateSprite answers null.
    ReleaseClimateLists();
    char name[40];
    // snprintf cuts the name at 39 characters, so a longer pattern needs a larger buffer.
    std::snprintf(name, sizeof name, data_layout::landscape_list_pattern, ClampedClimate(),
                  LOW_MEMORY_MODE != 0 ? data_layout::low_memory_suffix : data_layout::normal_suffix);
    climate_sprites = LoadFileAs<STORABLEARRAY>(name);
}

void RESOURCE_SET::ReleaseClimateLists()
{
    DeleteList(climate_sprites);
}

void RESOURCE_SET::LoadMissionBobs()
{
    ReleaseMissionSprites();
    // Any negative number means no list, and the previous one has already been released by now.
    if (GAME_CONTROL.mission_sprite_list < 0) return;
    char name[40];
    std::snprintf(name, sizeof name, data_layout::mission_list_pattern, GAME_CONTROL.mission_sprite_list);
    // Every new control block names list 0, which the data set need not
    // have: without its file the game has no mission pictures, which are
    // then skipped like any missing picture.
    if (!FileExists(name)) return;
    mission_sprites = LoadFileAs<STORABLEARRAY>(name);
}

void RESOURCE_SET::ReleaseMissionSprites()
{
    DeleteList(mission_sprites);
}

void RESOURCE_SET::LoadBoatSprites()
{
    ReleaseBoatSprites();
    // Any nonzero mode is turned into index 1, so the mode's own value never serves as an index.
    boat_sprites = LoadFileAs<STORABLEARRAY>(data_layout::boat_list_names[LOW_MEMORY_MODE != 0 ? 1 : 0]);
}

void RESOURCE_SET::ReleaseBoatSprites()
{
    DeleteList(boat_sprites);
}

// Works in three passes: mark the nations in use, load each marked nation once, then point the
// players at the lists. If players 0 and 3 both have nation 2, one sprite file is read and
// nation_sprites[0] and nation_sprites[3] are the same pointer.
void RESOURCE_SET::LoadNationLists()
{
    ReleaseNationLists();
    for (uint8_t p = 0; p < resource_players; ++p) {
        const PLAYER_SLOT& slot = GAME_CONTROL.slots[p];
        // The cache is filled before the skip below, so inactive slots are recorded too.
        active_players[p] = slot.active;
        if (slot.active == 0 || slot.nation >= resource_nations) continue;
        NATION_LISTS& nation = nations[slot.nation];
        nation.used = 1;
        // The mark is only ever set in this loop, so one human is enough, whatever the other
        // players of the nation are.
        if (slot.control_type == control_human_mouse_1 || slot.control_type == control_human_mouse_2) nation.human = 1;
    }
    const uint8_t climate = ClampedClimate();
    for (uint8_t n = 0; n < resource_nations; ++n) {
        NATION_LISTS& nation = nations[n];
        if (nation.used == 0) continue;
        nation.sprites = LoadFileAs<STORABLEARRAY>(NationListName(n, climate, LOW_MEMORY_MODE != 0));
        if (nation.human != 0) nation.icons = LoadFileAs<STORABLEARRAY>(NATION_FILES[n].icons);
    }
    for (uint8_t p = 0; p < resource_players; ++p) {
        const PLAYER_SLOT& slot = GAME_CONTROL.slots[p];
        if (slot.active == 0 || slot.nation >= resource_nations) continue;
        nation_sprites[p] = nations[slot.nation].sprites;
        // The icons belong to the nation: a computer player who shares it with a human gets the
        // list as well, and otherwise null.
        nation_icons[p] = nations[slot.nation].icons;
    }
}

void RESOURCE_SET::ReleaseNationLists()
{
    for (NATION_LISTS& nation : nations) {
        DeleteList(nation.sprites);
        DeleteList(nation.icons);
        // Without clearing these marks, a reload would also load the nations of the previous
        // players.
        nation.used = 0;
        nation.human = 0;
    }
    for (int p = 0; p < resource_players; ++p) {
        // These pointers are borrowed from the nations, whose lists are now gone, so they are
        // cleared and not deleted.
        nation_sprites[p] = nullptr;
        nation_icons[p] = nullptr;
    }
}

void RESOURCE_SET::BuildRemapTables(const PALETTE& palette)
{
    for (int i = 0; i < resource_remap_count; ++i) {
        // The old table is deleted before its successor is made, so pointers obtained from Remap
        // or ShadowTable must be fetched again after a rebuild.
        DeleteObject(remaps[i]);
        const REMAP_RECIPE& r = remap_recipes[i];
        remaps[i] = new REMAP_TABLE(palette, r.flags, r.red, r.green, r.blue);
    }
}

// Each loader releases its own old list first, and the texture store object is kept and given the
// new climate. The remap tables are not rebuilt here, as that needs a palette; new colours call
// for BuildRemapTables.
void RESOURCE_SET::ReloadMapLists()
{
    LoadClimateLists();
    LoadBoatSprites();
    LoadNationLists();
    LoadMissionBobs();
    textures->LoadClimate(ClampedClimate());
}

// Reads the control block afresh at each call, so the cache follows changes made since
// LoadNationLists. It loads nothing: a player who has just become active has no sprites until the
// nation lists are loaded again.
uint16_t RESOURCE_SET::IsPlayerActive(uint8_t player)
{
    if (player >= resource_players) return 0;
    active_players[player] = GAME_CONTROL.slots[player].active;
    return active_players[player];
}

BOB* RESOURCE_SET::ClimateSprite(uint32_t n) const
{
    return SpriteAt(climate_sprites, n);
}

BOB* RESOURCE_SET::NationSprite(uint8_t player, uint32_t n) const
{
    // The player number is checked here because it indexes an array; SpriteAt deals with a null
    // list and with n.
    return player < resource_players ? SpriteAt(nation_sprites[player], n) : nullptr;
}

BOB* RESOURCE_SET::IconSprite(uint8_t player, uint32_t n) const
{
    return player < resource_players ? SpriteAt(nation_icons[player], n) : nullptr;
}

BOB* RESOURCE_SET::MissionSprite(uint32_t n) const
{
    return SpriteAt(mission_sprites, n);
}

BOB* RESOURCE_SET::BoatSprite(uint32_t n) const
{
    return SpriteAt(boat_sprites, n);
}

BOB* RESOURCE_SET::AnimationSprite(uint8_t player, uint32_t n) const
{
    return player < resource_players ? SpriteAt(carrier_sprites[player], n) : nullptr;
}

BOB* RESOURCE_SET::BoatWalkerSprite(uint32_t n) const
{
    return SpriteAt(boat_walkers, n);
}

const ANIMPROGRAM* RESOURCE_SET::AnimPrograms(uint8_t player) const
{
    return player < resource_players ? anim_data[player] : nullptr;
}

REMAP_TABLE* RESOURCE_SET::Remap(int number) const
{
    // Remap(1) is remaps[0] and Remap(6) is remaps[5]; 0 and 7 give null.
    return number >= 1 && number <= resource_remap_count ? remaps[number - 1] : nullptr;
}

const uint8_t* RESOURCE_SET::ShadowTable() const
{
    // The table is null until BuildRemapTables has run, which the callers see as a null result.
    return remaps[shadow_remap - 1] != nullptr ? remaps[shadow_remap - 1]->Entries() : nullptr;
}

const uint8_t* RESOURCE_SET::SecondShadowTable() const
{
    return remaps[second_shadow_remap - 1] != nullptr ? remaps[second_shadow_remap - 1]->Entries() : nullptr;
}

const uint8_t* RESOURCE_SET::BrightTable() const
{
    return remaps[bright_remap - 1] != nullptr ? remaps[bright_remap - 1]->Entries() : nullptr;
}
