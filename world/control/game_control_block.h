// The game control block: everything chosen before and during a game (what
// is played, on which map, by whom, alliances, goals, music and autosave),
// one process-wide record that a save keeps verbatim as its "CNTRL" file.
// It sits in the world library because the world's step and the end tests
// read it, and libraries only depend downwards.
#pragma once

#include <cstdint>

#include "engine/core/file.h"
#include "world/map/map_header.h"

inline constexpr int CONTROL_PLAYERS = 8;
inline constexpr int CONTROL_BARRIERS = 10;
inline constexpr int CONTROL_MISSION_CHARACTERS = 7;
inline constexpr int CONTROL_MAP_NAME_BYTES = 200;
inline constexpr int CONTROL_MAP_TITLE_BYTES = 20;
inline constexpr uint16_t CONTROL_NO_POSITION = 0xFFFF;
inline constexpr uint8_t CONTROL_MAX_CLIMATE = 3;
inline constexpr int CONTROL_BLOCK_BYTES = 578;

/// Game modes of the control block.
enum GAME_MODE : uint16_t { game_mode_free = 0, game_mode_mission = 1, game_mode_campaign = 2 };

/// Victory rules of a free game.
enum VICTORY_RULE : uint16_t { victory_none = 0, victory_land = 1, victory_conquest = 2 };

/// Control types of a player slot.
enum CONTROL_TYPE : uint8_t {
    control_human_mouse_1 = 0,
    control_human_mouse_2 = 1,
    control_computer = 2,
    control_out_of_game = 3,
};

#pragma pack(push, 1)
/// One of the eight players of a game.
struct PLAYER_SLOT {
    uint16_t active;         // the player takes part
    uint8_t nation;          // 0 .. 3
    uint8_t control_type;    // CONTROL_TYPE
    uint8_t character;       // row of CHARACTER_TABLE, 0 .. 11
    uint8_t personality;     // behaviour set of a computer player, 0 .. 3
    uint8_t reserved[2];
};

/// A circle that the computer players treat as forbidden; radius 0 is free.
struct COMPUTER_BARRIER {
    uint16_t radius;
    uint16_t x;
    uint16_t y;
};

/// A headquarters position; CONTROL_NO_POSITION in x (and y) for none.
struct HQ_POSITION {
    uint16_t x;
    uint16_t y;
};

struct GAME_CONTROL_BLOCK {
    uint32_t saved_game_time;                            // 0x000
    int16_t map_setting;                                 // 0x004
    uint16_t victory_rule;                               // 0x006 VICTORY_RULE
    uint16_t game_decided;                               // 0x008 the end tests showed a result
    uint16_t game_mode;                                  // 0x00A GAME_MODE
    int16_t mission_sprite_list;                         // 0x00C -1 none
    uint16_t mission_number;                             // 0x00E
    uint16_t placement_off;                              // 0x010
    uint16_t hq_sprites_set;                             // 0x012
    uint32_t hq_sprite[3];                               // 0x014
    uint8_t climate;                                     // 0x020 0 .. 3
    int16_t mission_text_number;                         // 0x021 -1 none
    uint16_t result_pending;                             // 0x023 a region or mission was won
    uint16_t view_option;                                // 0x025
    uint16_t fixed_positions;                            // 0x027
    uint16_t music_mode;                                 // 0x029 0 off, 1 song, 2 CD track
    int16_t music_number;                                // 0x02B -1 none
    uint16_t contacted[CONTROL_PLAYERS];                 // 0x02D
    uint32_t autosave_interval;                          // 0x03D index into the desktops' table
    uint32_t autosave_counter;                           // 0x041 steps since the last autosave
    uint32_t autosave_slot;                              // 0x045
    uint32_t cd_playlist_mode;                           // 0x049
    uint32_t first_playlist_track;                       // 0x04D
    uint32_t last_playlist_track;                        // 0x051
    uint8_t reserved_1[24];                              // 0x055
    PLAYER_SLOT slots[CONTROL_PLAYERS];                  // 0x06D
    COMPUTER_BARRIER computer_barriers[CONTROL_BARRIERS];  // 0x0AD
    uint16_t map_player_count;                           // 0x0E9
    HQ_POSITION hq_positions[CONTROL_PLAYERS];           // 0x0EB
    uint8_t alliances[CONTROL_PLAYERS][CONTROL_PLAYERS];  // 0x10B [a][b]: a counts b as ally
    uint16_t human_limit;                                // 0x14B
    uint16_t mission_characters[CONTROL_MISSION_CHARACTERS];  // 0x14D
    uint8_t starting_stock_level;                        // 0x15B 0 .. 2
    uint8_t team_mode;                                   // 0x15C 0 .. 2
    uint8_t reserved_2[4];                               // 0x15D
    char map_file_name[CONTROL_MAP_NAME_BYTES];          // 0x161 zero-terminated
    uint16_t map_width;                                  // 0x229
    uint16_t map_height;                                 // 0x22B
    char map_title[CONTROL_MAP_TITLE_BYTES];             // 0x22D zero-terminated
    uint8_t campaign_region;                             // 0x241 0 .. 8
};
#pragma pack(pop)
static_assert(sizeof(PLAYER_SLOT) == 8);
static_assert(sizeof(GAME_CONTROL_BLOCK) == CONTROL_BLOCK_BYTES);

/// The constant nation, personality and portrait of each of the 12 characters.
struct CHARACTER_RECORD {
    uint8_t nation;
    uint8_t personality;
    char portrait[10];
};
inline constexpr int CHARACTER_COUNT = 12;
extern const CHARACTER_RECORD CHARACTER_TABLE[CHARACTER_COUNT];

/// The block as it stands at program start.
GAME_CONTROL_BLOCK InitialGameControlBlock();

/// The process-wide control block.
extern GAME_CONTROL_BLOCK GAME_CONTROL;

/// Working copy of the block's climate (palettes, textures, sprite lists).
extern uint8_t CURRENT_CLIMATE;

/// Clears the block but keeps the mission number and the music settings;
/// sets the defaults (map setting 100, view option 1, fixed positions 1,
/// every headquarters position "none"); the game time, the save reminders
/// and the pause start from 0.
void ResetGameControlBlock();

/// Nation and personality of every slot from its character.
void ApplyPlayerCharacters();

/// Players that left the game (control type 3) become computers again.
void NormalisePlayerSlots();

/// Fills the alliance table by the team mode (0 alone, 1 humans against
/// computers, 2 by nation); inactive players' rows are cleared.
void SetupAlliances();

/// Player a leaves b and every ally of b, both ways.
void BreakAlliance(uint8_t a, uint8_t b);

/// True in a mission or campaign game whose result is pending.
bool GamePrepared();

/// The slot of a player 0 .. 7 takes part.
bool IsPlayerActive(uint8_t player);

/// Player a counts b as ally.
bool IsAllied(uint8_t a, uint8_t b);

/// Takes size, climate, players, title and headquarters positions of a map
/// header into the block (the world file `path` becomes its map file name):
/// slots 0 .. 6 become computers, active below the map's player count,
/// slot 0 human on the first mouse; slot 7 stays as it is.
void ApplyMapHeader(const MAP_HEADER& header, const char* path);

/// The header of the world file last chosen with ReadMapHeader.
extern MAP_HEADER MAP_HEADER_BUFFER;

/// Reads the header of a world file into MAP_HEADER_BUFFER and the block
/// (ApplyMapHeader); a file of another format changes nothing and gives
/// false. The layer accessors keep their map size: they get one only
/// together with the layers of that size.
bool ReadMapHeader(const char* path);

/// The block's 578 bytes, field by field, little-endian.
void EncodeGameControlBlock(const GAME_CONTROL_BLOCK& block, uint8_t (&bytes)[CONTROL_BLOCK_BYTES]);

/// Decodes 578 bytes into `block`; null when they make a sound block,
/// otherwise what is wrong (and `block` is then partly written). Texts must
/// end within their fields, indexes must fit their tables; a climate above
/// the last one is taken as the last one.
const char* DecodeGameControlBlock(const uint8_t (&bytes)[CONTROL_BLOCK_BYTES], GAME_CONTROL_BLOCK& block);

/// Writes the "CNTRL" stream: the block with the saved game time set to
/// GAME_TIME and its climate to CURRENT_CLIMATE.
void WriteGameControl(engine::FILE& stream);

/// Reads the "CNTRL" stream; a short or damaged stream throws the file error
/// and leaves the block unchanged. Then CURRENT_CLIMATE, GAME_TIME and
/// LAST_SAVE_TIME follow the block, the save reminders are cleared and the
/// game is unpaused; returns the saved game time.
uint32_t ReadGameControl(engine::FILE& stream);
