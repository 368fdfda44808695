// The save-slot directory "SAVE\DIR.DAT": a name, a running sequence number
// and the number of human players for each of the ten save slots (save
// numbers 900-909) and the autosave slot (910); and the autosave timer that
// the world step drives.
#pragma once

#include <cstdint>

inline constexpr const char* SAVE_DIRECTORY_FILE = "SAVE\\DIR.DAT";
inline constexpr const char* SAVE_DIRECTORY_TEMPORARY = "SAVE\\DIR.TMP";
inline constexpr int SAVE_SLOTS = 11;           // ten slots and the autosave slot
inline constexpr int SAVE_WINDOW_SLOTS = 10;    // the slots a player saves into
inline constexpr int AUTOSAVE_SLOT = 10;
inline constexpr uint16_t FIRST_SAVE_NUMBER = 900;
inline constexpr int SAVE_NAME_BYTES = 50;
inline constexpr int AUTOSAVE_INTERVAL_COUNT = 5;  // index 0 is "off"

#pragma pack(push, 1)
struct SAVE_SLOT_RECORD {
    uint16_t used;            // 0 empty, 1 used
    uint8_t human_players;    // of the saved game, 1 or 2
    uint32_t sequence;        // the directory's counter when the slot was filled
    char name[SAVE_NAME_BYTES];  // zero-terminated
};

struct SAVE_DIRECTORY {
    uint32_t counter;         // +1 for every slot filled
    SAVE_SLOT_RECORD slots[SAVE_SLOTS];
};
#pragma pack(pop)
static_assert(sizeof(SAVE_SLOT_RECORD) == 57);
static_assert(sizeof(SAVE_DIRECTORY) == 631);

/// World steps between autosaves by interval index (0: never).
extern const uint32_t AUTOSAVE_INTERVAL_STEPS[AUTOSAVE_INTERVAL_COUNT];

/** Reads the directory. A missing file gives an empty directory, which is
 *  written at once; a file cut short keeps the slots it holds whole and
 *  gives empty ones for the rest. Every name ends within its field. */
void ReadSaveDirectory(SAVE_DIRECTORY& directory);

/** Writes the directory under a temporary name and puts it in place of the
 *  old one, so a failed write leaves the previous directory. Throws the
 *  file error on failure. */
void WriteSaveDirectory(const SAVE_DIRECTORY& directory);

/** Counter + 1; the slot becomes used with the human players, the new
 *  counter and the name "'map'-h:mm" from the control block's map title and
 *  the game time. A slot outside 0 .. 10 changes nothing. */
void FillSaveSlot(SAVE_DIRECTORY& directory, int slot, uint8_t human_players);

/** Reads the directory file afresh, fills the one slot and writes it back at
 *  once, so that every other slot stays as whoever wrote it last left it;
 *  `directory` (when given) receives the new directory. */
void SaveAutosaveSlot(int slot, uint8_t human_players, SAVE_DIRECTORY* directory = nullptr);

/** 900 + the used slot with the highest sequence number; -1 when there is no
 *  directory file or no used slot (a slot of sequence 0 never counts). */
int NewestSaveNumber();

/** The slot and interval index of the control block, each clamped to its
 *  table. */
int AutosaveSlot();
int AutosaveIntervalIndex();

/** The human players of the running game, 1 or 2 (from the player slots). */
uint8_t RunningHumanPlayers();

/** Once per world step: unless paused or off, counts the steps and saves
 *  the game into the autosave slot when the interval has passed; the
 *  directory names the slot only when the save was written. */
void AutosaveTick();
