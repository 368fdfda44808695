// The process-wide control block and the operations on its player slots
// and alliances.
#include "world/control/game_control_block.h"

#include <cstring>

#include "world/map/world_file.h"
#include "world/world_values.h"

namespace {

// Keeps the process-wide control block and edits it in place, from its start-up value through
// reset to the slots and alliances of a new game. A header read by ReadMapHeader goes through
// ApplyMapHeader, which picks characters for the map's slots. ApplyPlayerCharacters turns
// characters into nations, and SetupAlliances compares those nations in team mode 2, so teams by
// nation need that order. BreakAlliance later edits the finished table that IsAllied reads.
constexpr int16_t reset_map_setting = 100;

// Characters of the slots at program start.
constexpr uint8_t INITIAL_CHARACTERS[CONTROL_PLAYERS] = {0, 3, 6, 9, 4, 7, 10, 0};

void ClearPositions(GAME_CONTROL_BLOCK& block)
{
    for (HQ_POSITION& position : block.hq_positions) {
        position.x = CONTROL_NO_POSITION;
        position.y = CONTROL_NO_POSITION;
    }
}

bool IsHuman(const PLAYER_SLOT& slot)
{
    return slot.control_type == control_human_mouse_1 || slot.control_type == control_human_mouse_2;
}

// Copies a text into a fixed field, cut to fit and always terminated.
template <size_t N>
void CopyText(char (&field)[N], const char* text)
{
    // The zero fill supplies the terminator and leaves no old bytes behind a shorter text. At most
    // N - 1 characters follow, 19 for map_title; `text` must not point into `field`, which is
    // wiped first.
    std::memset(field, 0, N);
    if (text != nullptr)
        std::memcpy(field, text, strnlen(text, N - 1));
}

}  // namespace

GAME_CONTROL_BLOCK InitialGameControlBlock()
{
    GAME_CONTROL_BLOCK block{};
    block.mission_number = 1000;
    block.mission_text_number = -1;
    block.view_option = 1;
    block.fixed_positions = 1;
    block.music_mode = 1;
    block.music_number = 1;
    block.starting_stock_level = 1;
    CopyText(block.map_file_name, "standard");
    for (int i = 0; i < CONTROL_PLAYERS; ++i) {
        PLAYER_SLOT& slot = block.slots[i];
        slot.active = i < 4 ? 1 : 0;
        slot.control_type = i == 0 ? control_human_mouse_1 : control_computer;
        slot.character = INITIAL_CHARACTERS[i];
    }
    ClearPositions(block);
    return block;
}

GAME_CONTROL_BLOCK GAME_CONTROL = InitialGameControlBlock();
MAP_HEADER MAP_HEADER_BUFFER{};
uint8_t CURRENT_CLIMATE = 0;

void ResetGameControlBlock()
{
    const uint16_t mission_number = GAME_CONTROL.mission_number;
    const uint16_t music_mode = GAME_CONTROL.music_mode;
    const int16_t music_number = GAME_CONTROL.music_number;
    // Zero has a meaning in the slots: they end up inactive, yet with control type
    // control_human_mouse_1 and character 0, until they are filled again.
    std::memset(&GAME_CONTROL, 0, sizeof GAME_CONTROL);
    GAME_CONTROL.mission_number = mission_number;
    GAME_CONTROL.music_mode = music_mode;
    GAME_CONTROL.music_number = music_number;
    GAME_CONTROL.map_setting = reset_map_setting;
    GAME_CONTROL.view_option = 1;
    GAME_CONTROL.fixed_positions = 1;
    // "No position" is 0xFFFF everywhere: a zeroed position would place a
    // headquarters for a player the map does not have at (0, 0).
    ClearPositions(GAME_CONTROL);
    GAME_TIME = 0;
    LAST_SAVE_TIME = 0;
    SAVE_REMINDER_1 = 0;
    SAVE_REMINDER_2 = 0;
    GAME_PAUSED = 0;
}

void ApplyPlayerCharacters()
{
    for (PLAYER_SLOT& slot : GAME_CONTROL.slots) {
        // A character of 12 or more has no table row; the slot then keeps its former nation and
        // personality.
        if (slot.character >= CHARACTER_COUNT)
            continue;
        slot.nation = CHARACTER_TABLE[slot.character].nation;
        slot.personality = CHARACTER_TABLE[slot.character].personality;
    }
}

void NormalisePlayerSlots()
{
    for (PLAYER_SLOT& slot : GAME_CONTROL.slots) {
        if (slot.control_type == control_out_of_game)
            slot.control_type = control_computer;
    }
}

void SetupAlliances()
{
    const PLAYER_SLOT* slots = GAME_CONTROL.slots;
    switch (GAME_CONTROL.team_mode) {
    case 0:
        std::memset(GAME_CONTROL.alliances, 0, sizeof GAME_CONTROL.alliances);
        break;
    case 1:
        for (int i = 0; i < CONTROL_PLAYERS; ++i) {
            for (int j = 0; j < CONTROL_PLAYERS; ++j) {
                // A computer's row allies with computers, any other row with humans, and players
                // of a side also count themselves. With 0 and 1 human and 2 a computer, [0][1] and
                // [2][2] become 1, [0][2] becomes 0.
                const bool allied = slots[i].control_type == control_computer
                                        ? slots[j].control_type == control_computer
                                        : IsHuman(slots[j]);
                GAME_CONTROL.alliances[i][j] = allied ? 1 : 0;
            }
        }
        break;
    case 2:
        for (int i = 0; i < CONTROL_PLAYERS; ++i) {
            for (int j = 0; j < CONTROL_PLAYERS; ++j)
                GAME_CONTROL.alliances[i][j] = slots[i].nation == slots[j].nation ? 1 : 0;
        }
        break;
    default:
        break;
    }
    // Only rows are cleared, so the table need not be symmetric: an active player 3 may count an
    // inactive 4 as ally while [4][3] is 0.
    for (int i = 0; i < CONTROL_PLAYERS; ++i) {
        if (slots[i].active == 0)
            std::memset(GAME_CONTROL.alliances[i], 0, CONTROL_PLAYERS);
    }
}

void BreakAlliance(uint8_t a, uint8_t b)
{
    if (a >= CONTROL_PLAYERS || b >= CONTROL_PLAYERS)
        return;
    auto& alliances = GAME_CONTROL.alliances;
    // Cleared before the loop so that b's row no longer names a: the loop then skips i == a and
    // leaves a's entry for itself alone.
    alliances[a][b] = 0;
    alliances[b][a] = 0;
    for (int i = 0; i < CONTROL_PLAYERS; ++i) {
        if (alliances[b][i] != 0) {
            alliances[i][a] = 0;
            alliances[a][i] = 0;
        }
    }
}

bool GamePrepared()
{
    return (GAME_CONTROL.game_mode == game_mode_mission || GAME_CONTROL.game_mode == game_mode_campaign) &&
           GAME_CONTROL.result_pending != 0;
}

bool IsPlayerActive(uint8_t player)
{
    return player < CONTROL_PLAYERS && GAME_CONTROL.slots[player].active != 0;
}

bool IsAllied(uint8_t a, uint8_t b)
{
    // The range tests come first, so a player number of 8 or more gives false instead of indexing
    // past the table.
    return a < CONTROL_PLAYERS && b < CONTROL_PLAYERS && GAME_CONTROL.alliances[a][b] != 0;
}

void ApplyMapHeader(const MAP_HEADER& header, const char* path)
{
    GAME_CONTROL.map_width = header.width;
    GAME_CONTROL.map_height = header.height;
    GAME_CONTROL.climate = header.climate > CONTROL_MAX_CLIMATE ? CONTROL_MAX_CLIMATE : header.climate;
    CURRENT_CLIMATE = GAME_CONTROL.climate;
    GAME_CONTROL.map_player_count = header.player_count;
    CopyText(GAME_CONTROL.map_file_name, path);
    // The header's title may fill all its bytes without a terminator; the extra zero byte ends it
    // before CopyText measures it.
    char title[MAP_HEADER_TEXT_BYTES + 1] = {};
    std::memcpy(title, header.title, MAP_HEADER_TEXT_BYTES);
    CopyText(GAME_CONTROL.map_title, title);
    for (int i = 0; i < MAP_HEADER_PLAYERS; ++i) {
        // x = 0xFFFF is "no headquarters" whatever the map's y says.
        const bool none = header.hq_x[i] == MAP_NO_POSITION;
        GAME_CONTROL.hq_positions[i].x = header.hq_x[i];
        GAME_CONTROL.hq_positions[i].y = none ? CONTROL_NO_POSITION : header.hq_y[i];
        PLAYER_SLOT& slot = GAME_CONTROL.slots[i];
        const uint8_t character = header.player_character[i];
        // Reads game_mode, which must be set before the header is applied. If the header gives
        // slot 2 character 9, the slot gets 9 in a campaign and 2 in other games; a character of
        // 12 or more also falls back to the slot number.
        slot.character = GAME_CONTROL.game_mode == game_mode_campaign && character < CHARACTER_COUNT
                             ? character
                             : static_cast<uint8_t>(i);
        slot.active = i < header.player_count ? 1 : 0;
        slot.control_type = control_computer;
    }
    GAME_CONTROL.human_limit = 2;
    // Must follow the loop, which has just made slot 0 a computer.
    GAME_CONTROL.slots[0].control_type = control_human_mouse_1;
}

bool ReadMapHeader(const char* path)
{
    if (path == nullptr || path[0] == '\0')
        return false;
    // Read into a local first, so a failed read leaves both MAP_HEADER_BUFFER and the block as
    // they were.
    MAP_HEADER header{};
    if (!ReadWorldFileHeader(path, header))
        return false;
    MAP_HEADER_BUFFER = header;
    ApplyMapHeader(header, path);
    return true;
}
