// The graphics of one running game that depend on the map and the players:
// the landscape sprites of the climate, each taking nation's sprites and
// icons, the carrier and job walkers, the boats, the animation programs,
// the remap tables made from the game's palette, the landscape geometry,
// the texture store and the stones in the air. While it exists it stands in
// CURRENT_RESOURCES, and the GUI toolkit's remap and sprite seams, the
// world's per-player animation programs and its projectile array point
// into it.
#pragma once

#include <cstdint>

class ANIMPROGRAM;
class BOB;
class GFX_REGION;
class PALETTE;
class PROJECTILE_POOL;
class REGION_DESC;
class REMAP_TABLE;
class STORABLEARRAY;
class TEXTURE_STORE;
class WALKER;

inline constexpr int resource_players = 8;
inline constexpr int resource_nations = 4;
inline constexpr int resource_remap_count = 6;
inline constexpr uint16_t resource_projectile_count = 50;

/// Entry n of a sprite list, or null: no list, an index past its end, an
/// empty slot or an entry that is no sprite. Never throws, so that a
/// picture missing from a list is skipped by whoever draws it.
BOB* SpriteAt(const STORABLEARRAY* list, uint32_t n);

/// What the resource set knows of one nation: whether a taking player has
/// it, whether a human does, and its lists (the icons only for a nation
/// with a human player).
struct NATION_LISTS {
    uint16_t used = 0;
    uint16_t human = 0;
    STORABLEARRAY* sprites = nullptr;  // owned
    STORABLEARRAY* icons = nullptr;    // owned
};

/// The five list files of a nation: normal, memory-saving, icons, and the
/// winter climate's normal and memory-saving lists.
struct NATION_FILE_NAMES {
    char normal[20];
    char low_memory[20];
    char icons[30];
    char winter_normal[30];
    char winter_low_memory[30];
};
static_assert(sizeof(NATION_FILE_NAMES) == 130);

extern const NATION_FILE_NAMES NATION_FILES[resource_nations];

/// The sprite list of a nation for a climate (2 is winter) and the memory
/// mode.
const char* NationListName(uint8_t nation, uint8_t climate, bool low_memory);

class RESOURCE_SET {
public:
    /// Builds everything from the data set and the game's palette, reading
    /// the players, climate and mission from the control block, and
    /// publishes itself. A missing or foreign file throws the file error
    /// and leaves nothing behind (nothing published either).
    explicit RESOURCE_SET(const PALETTE& palette);
    /// Deletes everything and puts back what it published.
    ~RESOURCE_SET();
    RESOURCE_SET(const RESOURCE_SET&) = delete;
    RESOURCE_SET& operator=(const RESOURCE_SET&) = delete;

    /// The landscape list of CURRENT_CLIMATE ("Y" lists with LOW_MEMORY_MODE).
    void LoadClimateLists();
    void ReleaseClimateLists();
    /// The control block's mission sprite list; none for -1 or when the
    /// data set lacks the list.
    void LoadMissionBobs();
    void ReleaseMissionSprites();
    /// The lists of every nation that a taking player has (icons only for
    /// nations with a human player); refreshes the active-player cache.
    void LoadNationLists();
    void ReleaseNationLists();
    /// The boat list, in every game mode: ships and hulls are drawn in all.
    void LoadBoatSprites();
    void ReleaseBoatSprites();
    /// The six remap tables made anew from a palette, as after a change of
    /// climate brought other colours.
    void BuildRemapTables(const PALETTE& palette);
    /// After a load during play: the lists that depend on the map and the
    /// players again, and the textures and shading tables of the climate.
    void ReloadMapLists();
    /// The control block's active word of the slot (0 for a slot outside
    /// 0-7), kept in the cache.
    uint16_t IsPlayerActive(uint8_t player);

    // Pictures; null for whatever is missing.

    BOB* ClimateSprite(uint32_t n) const;
    /// Of the player's nation list (the player's look); null for a player
    /// that takes no part.
    BOB* NationSprite(uint8_t player, uint32_t n) const;
    BOB* IconSprite(uint8_t player, uint32_t n) const;
    BOB* MissionSprite(uint32_t n) const;
    BOB* BoatSprite(uint32_t n) const;
    /// Of "DATA\CBOB\ROM_BOBS.LST", the animation programs' pictures.
    BOB* AnimationSprite(uint8_t player, uint32_t n) const;
    /// Of the boat walkers "DATA\BOBS\BOAT.LST".
    BOB* BoatWalkerSprite(uint32_t n) const;
    const WALKER* CarrierWalker() const { return carrier_walker; }
    const WALKER* JobsWalker() const { return jobs_walker; }
    /// The animation programs of a player (0-7); null outside.
    const ANIMPROGRAM* AnimPrograms(uint8_t player) const;

    /// Remap table 1-6; null for another number.
    REMAP_TABLE* Remap(int number) const;
    /// The 256-byte tables the sprite shadows and overlays are drawn with.
    const uint8_t* ShadowTable() const;
    const uint8_t* SecondShadowTable() const;
    const uint8_t* BrightTable() const;

    REGION_DESC* region_desc = nullptr;
    GFX_REGION* region = nullptr;
    TEXTURE_STORE* textures = nullptr;
    REMAP_TABLE* remaps[resource_remap_count] = {};
    STORABLEARRAY* climate_sprites = nullptr;
    STORABLEARRAY* mission_sprites = nullptr;
    /// Per player: its nation's lists (owned by `nations`).
    STORABLEARRAY* nation_sprites[resource_players] = {};
    STORABLEARRAY* nation_icons[resource_players] = {};
    /// Per player; every slot names the one list.
    STORABLEARRAY* carrier_sprites[resource_players] = {};
    /// Per player; every slot names the one program set.
    ANIMPROGRAM* anim_data[resource_players] = {};
    WALKER* carrier_walker = nullptr;
    WALKER* jobs_walker = nullptr;
    STORABLEARRAY* boat_walkers = nullptr;
    uint16_t active_players[resource_players] = {};
    NATION_LISTS nations[resource_nations];
    PROJECTILE_POOL* projectiles = nullptr;
    STORABLEARRAY* boat_sprites = nullptr;

private:
    void DeleteAll();
    void Publish();
    void Unpublish();

    PROJECTILE_POOL* previous_projectiles_ = nullptr;
    bool published_ = false;
};

/// The resource set of the running game; null between games.
extern RESOURCE_SET* CURRENT_RESOURCES;
