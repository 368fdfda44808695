// The start menu's player rules and how it fills the control block before
// a game.
#include "ui/startmenu/player_setup.h"

#include <cstdio>
#include <cstring>

#include "session/campaign_progress.h"
#include "world/control/game_control_block.h"
#include "world/map/map_pos.h"

namespace {

// Slots 0 to 6 can be chosen in the menu. Searches for a free character go over all
// CONTROL_PLAYERS slots instead.
constexpr int kChoosableSlots = 7;
constexpr int32_t kHeapReserve = 4000000;
constexpr int32_t kLowMemoryGain = 300000;
constexpr int32_t kQuietGain = 360000;
// Indexed by resolution & 3, so it needs four entries; 0 and 3 cost nothing.
constexpr int32_t kResolutionCost[] = {0, 524000, 1438000, 0};
constexpr int32_t kBytesPerNode = 15;
constexpr int32_t kBytesPerNation = 260000;
constexpr int kNations = 4;
constexpr uint32_t kAutosaveSlot = 10;

bool SlotActive(int n) { return GAME_CONTROL.slots[n].active != 0; }

/// What every start of a game from the menu sets alike.
void ClearStartWords()
{
    // PrepareFreeGame may replace the sprite list of -1 afterwards, so this has to run before its
    // climate check.
    GAME_CONTROL.placement_off = 0;
    GAME_CONTROL.hq_sprites_set = 0;
    GAME_CONTROL.mission_sprite_list = -1;
    GAME_CONTROL.mission_text_number = -1;
    GAME_CONTROL.result_pending = 0;
}

void ClearComputerLimits() { std::memset(GAME_CONTROL.computer_barriers, 0, sizeof GAME_CONTROL.computer_barriers); }

void ClearAlliances() { std::memset(GAME_CONTROL.alliances, 0, sizeof GAME_CONTROL.alliances); }

void SetAutosaveDefaults()
{
    GAME_CONTROL.autosave_interval = 0;
    GAME_CONTROL.autosave_counter = 0;
    GAME_CONTROL.autosave_slot = kAutosaveSlot;
}

void SizeMapCursor() { MAP_CURSOR.SetSize(GAME_CONTROL.map_width, GAME_CONTROL.map_height); }

// The whole slot moves, so the character and the active flag stay with their control type. Equal
// indexes change nothing.
void SwapSlots(int a, int b)
{
    const PLAYER_SLOT keep = GAME_CONTROL.slots[a];
    GAME_CONTROL.slots[a] = GAME_CONTROL.slots[b];
    GAME_CONTROL.slots[b] = keep;
}

bool IsMouse(uint8_t type) { return type == control_human_mouse_1 || type == control_human_mouse_2; }

/// Another active slot among 0 to 6 than `n` plays with this mouse.
bool MouseTakenByOther(int n, uint8_t type)
{
    // An inactive slot may keep a mouse that somebody else plays with; ToggleSlot settles the
    // clash when that slot is switched on.
    for (int other = 0; other < kChoosableSlots; ++other) {
        if (other != n && SlotActive(other) && GAME_CONTROL.slots[other].control_type == type) return true;
    }
    return false;
}

uint8_t FollowingControlType(uint8_t type)
{
    switch (type) {
    case control_human_mouse_1:
        return control_human_mouse_2;
    case control_human_mouse_2:
        return control_computer;
    default:
        return control_human_mouse_1;
    }
}

}  // namespace

uint8_t NextControlType(int n)
{
    uint8_t type = GAME_CONTROL.slots[n].control_type;
    // The step comes before the test, so the slot's present type is left first. With the second
    // mouse taken, a slot on the first mouse passes over it and gets the computer. The loop ends
    // because the computer is in the cycle and is never refused. The result is only returned;
    // storing it is up to the caller.
    do {
        type = FollowingControlType(type);
    } while (IsMouse(type) && MouseTakenByOther(n, type));
    return type;
}

void ToggleSlot(int n)
{
    PLAYER_SLOT& slot = GAME_CONTROL.slots[n];
    if (slot.active != 0) {
        slot.active = 0;
        return;
    }
    slot.active = 1;
    // The slot is already active here, so its own character counts as held and the search moves
    // past it: 3 becomes 4 if no active slot has 4.
    slot.character = NextFreeCharacter(slot.character);
    if (IsMouse(slot.control_type) && MouseTakenByOther(n, slot.control_type)) slot.control_type = control_computer;
}

uint8_t NextFreeCharacter(uint8_t character)
{
    for (int k = 0; k < CHARACTER_COUNT; ++k) {
        const uint8_t candidate = uint8_t((character + k) % CHARACTER_COUNT);
        bool held = false;
        for (int n = 0; n < CONTROL_PLAYERS && !held; ++n) {
            held = SlotActive(n) && GAME_CONTROL.slots[n].character == candidate;
        }
        if (!held) return candidate;
    }
    // Reached only when active slots hold every character. The remainder still gives a valid
    // index, though the character is then shared.
    return uint8_t(character % CHARACTER_COUNT);
}

void AssignCharacters()
{
    // Slot 0 keeps its character. Each new choice is stored before the next slot searches, so a
    // character given up by slot 1 can go to slot 6.
    for (int n = 1; n < kChoosableSlots; ++n) {
        if (SlotActive(n)) GAME_CONTROL.slots[n].character = NextFreeCharacter(GAME_CONTROL.slots[n].character);
    }
}

bool AnyPlayerActive()
{
    for (int n = 0; n < kChoosableSlots; ++n) {
        if (SlotActive(n)) return true;
    }
    return false;
}

bool HasControlType(uint8_t type)
{
    for (int n = 0; n < kChoosableSlots; ++n) {
        if (SlotActive(n) && GAME_CONTROL.slots[n].control_type == type) return true;
    }
    return false;
}

bool ValidatePlayers(bool convert)
{
    if (!AnyPlayerActive()) return false;
    if (HasControlType(control_human_mouse_1)) return true;
    if (!HasControlType(control_human_mouse_2)) return false;
    if (convert) {
        // Reached only when no active slot uses the first mouse, so the change cannot give that
        // mouse a second active player beside an existing one. Inactive slots are converted too.
        for (PLAYER_SLOT& slot : GAME_CONTROL.slots) {
            if (slot.control_type == control_human_mouse_2) slot.control_type = control_human_mouse_1;
        }
    }
    return true;
}

void OrderHumanSlots()
{
    for (int n = 0; n < kChoosableSlots; ++n) {
        if (SlotActive(n) && GAME_CONTROL.slots[n].control_type == control_human_mouse_2) {
            SwapSlots(n, 1);
            break;
        }
    }
    // This search starts afresh because the first swap may have moved the first-mouse human. With
    // that human in slot 1 and the second-mouse one in slot 3, the first swap exchanges them, and
    // the first-mouse human is then found in slot 3 and goes to slot 0.
    for (int n = 0; n < kChoosableSlots; ++n) {
        if (SlotActive(n) && GAME_CONTROL.slots[n].control_type == control_human_mouse_1) {
            SwapSlots(n, 0);
            break;
        }
    }
}

int ActivePlayerCount()
{
    int count = 0;
    for (int n = 0; n < kChoosableSlots; ++n) count += SlotActive(n) ? 1 : 0;
    return count;
}

int DefinedPositionCount()
{
    int count = 0;
    for (int n = 0; n < kChoosableSlots; ++n) {
        // Defined positions need not be adjacent: 0, 4 and 6 count as three.
        count += GAME_CONTROL.hq_positions[n].x != CONTROL_NO_POSITION ? 1 : 0;
    }
    return count;
}

// A heap of 5,000,000 at resolution 1 leaves 476,000 after the reserve and the resolution cost. A
// map of 256 by 256 takes 983,040 and two nations 520,000, together 1,503,040, so the margin is
// -1,027,040.
MEMORY_ESTIMATE EstimateMemory(int32_t heap_bytes, bool low_memory, bool quiet, uint16_t resolution)
{
    MEMORY_ESTIMATE estimate{};
    estimate.available = heap_bytes - kHeapReserve;
    if (low_memory) estimate.available += kLowMemoryGain;
    if (quiet) estimate.available += kQuietGain;
    estimate.available -= kResolutionCost[resolution & 3];
    estimate.map_bytes = int32_t(GAME_CONTROL.map_width) * GAME_CONTROL.map_height * kBytesPerNode;
    bool nation_seen[kNations] = {};
    int nations = 0;
    for (int n = 0; n < kChoosableSlots; ++n) {
        if (!SlotActive(n)) continue;
        // The remainders keep both table indexes in range. A nation is charged once, however many
        // players belong to it.
        const uint8_t nation = CHARACTER_TABLE[GAME_CONTROL.slots[n].character % CHARACTER_COUNT].nation % kNations;
        if (!nation_seen[nation]) ++nations;
        nation_seen[nation] = true;
    }
    estimate.nation_bytes = kBytesPerNation * nations;
    estimate.needed = estimate.map_bytes + estimate.nation_bytes;
    return estimate;
}

bool FreeGameStartable(const MEMORY_ESTIMATE& estimate)
{
    // The comparison is strict: a game that needs exactly what is available is refused. Validating
    // without conversion lets the page ask repeatedly without altering the slots.
    return estimate.needed < estimate.available && ValidatePlayers(false) &&
           ActivePlayerCount() <= DefinedPositionCount();
}

bool PrepareFreeGame()
{
    // Conversion comes before OrderHumanSlots, so that a lone second-mouse human is moved to slot
    // 0 and not to slot 1.
    if (!ValidatePlayers(true)) return false;
    OrderHumanSlots();
    GAME_CONTROL.game_mode = game_mode_free;
    ClearStartWords();
    ClearComputerLimits();
    ClearAlliances();
    if (GAME_CONTROL.climate == 1) GAME_CONTROL.mission_sprite_list = 1;
    SetAutosaveDefaults();
    ApplyPlayerCharacters();
    // Has to follow ClearAlliances, which would wipe out what is set here.
    SetupAlliances();
    GAME_CONTROL.game_decided = 0;
    SizeMapCursor();
    return true;
}

void PrepareMissionMap()
{
    ResetGameControlBlock();
    GAME_CONTROL.game_mode = game_mode_mission;
    GAME_CONTROL.mission_sprite_list = -1;
    GAME_CONTROL.mission_text_number = -1;
    GAME_CONTROL.hq_sprites_set = 0;
    GAME_CONTROL.result_pending = 0;
    GAME_CONTROL.view_option = 1;
    ClearComputerLimits();
    char path[32];
    // The files are numbered from 200: mission 5 reads miss205.wld.
    std::snprintf(path, sizeof path, "data\\maps\\miss%3.3d.wld", GAME_CONTROL.mission_number + 200);
    ReadMapHeader(path);
    ClearAlliances();
    SetAutosaveDefaults();
}

void PrepareMissionPlayers()
{
    // Only slot 0 is set here; the other slots stay as they were before the call.
    GAME_CONTROL.placement_off = 0;
    PLAYER_SLOT& first = GAME_CONTROL.slots[0];
    first.active = 1;
    first.control_type = control_human_mouse_1;
    first.character = 0;
    GAME_CONTROL.result_pending = 0;
    ApplyPlayerCharacters();
}

void PrepareCampaignRegion()
{
    // The remainder keeps the index inside CAMPAIGN_TABLE.
    const uint8_t region = CAMPAIGN_PROGRESS.last_chosen_region % CAMPAIGN_REGIONS;
    GAME_CONTROL.game_mode = game_mode_campaign;
    GAME_CONTROL.placement_off = 0;
    GAME_CONTROL.mission_sprite_list = -1;
    GAME_CONTROL.hq_sprites_set = 0;
    GAME_CONTROL.mission_text_number = -1;
    GAME_CONTROL.view_option = 1;
    GAME_CONTROL.campaign_region = region;
    char path[64];
    std::snprintf(path, sizeof path, "data\\maps2\\%s", CAMPAIGN_TABLE[region].map_file);
    ReadMapHeader(path);
    // Needs the player count, so the header must have been read. For a map of four players, slots
    // 0 to 3 take part and 4 to 6 are off; all become computers before slot 0 is given to the
    // human.
    for (int n = 0; n < kChoosableSlots; ++n) {
        GAME_CONTROL.slots[n].active = n < GAME_CONTROL.map_player_count ? 1 : 0;
        GAME_CONTROL.slots[n].control_type = control_computer;
    }
    GAME_CONTROL.slots[0].control_type = control_human_mouse_1;
    GAME_CONTROL.result_pending = 0;
    ClearComputerLimits();
    ClearAlliances();
    SetAutosaveDefaults();
    ApplyPlayerCharacters();
    GAME_CONTROL.game_decided = 0;
    SizeMapCursor();
    // Starting at 1 leaves the human in slot 0 without allies, while all other slots are allied
    // with one another. It must come after ClearAlliances.
    for (int a = 1; a < CONTROL_PLAYERS; ++a) {
        for (int b = 1; b < CONTROL_PLAYERS; ++b) {
            GAME_CONTROL.alliances[a][b] = 1;
        }
    }
}
