// The save-slot directory and the autosave timer.
#include "ui/windows/save_directory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/core/dos_utils.h"
#include "engine/core/file.h"
#include "platform/dos/dos_services.h"
#include "session/save_game.h"
#include "session/world_container.h"
#include "world/control/game_control_block.h"
#include "world/world_values.h"

namespace {

// Turns world steps into game seconds: an autosave interval of 7200 steps is 900 seconds, or 15
// minutes.
constexpr uint32_t STEPS_PER_SECOND = 8;

// Whatever the file held, a name never runs past its field.
void EndNames(SAVE_DIRECTORY& directory)
{
    for (SAVE_SLOT_RECORD& slot : directory.slots) slot.name[SAVE_NAME_BYTES - 1] = 0;
}

}  // namespace

void ReadSaveDirectory(SAVE_DIRECTORY& directory)
{
    // Clearing first makes the missing-file case an empty directory and leaves zeros wherever a
    // short read brings nothing.
    std::memset(&directory, 0, sizeof directory);
    if (!FileExists(SAVE_DIRECTORY_FILE)) {
        // Reading can therefore also write, and a failed write throws out of this call.
        WriteSaveDirectory(directory);
        return;
    }
    engine::FILE file(SAVE_DIRECTORY_FILE);
    file.Reset(engine::file_read);
    const size_t read = file.Read(&directory, sizeof directory);
    file.Close();
    // A cut file keeps the slots it holds whole; a slot cut in two is empty.
    if (read < sizeof directory) {
        // With 148 bytes read, (148 - 4) / 57 gives 2 whole slots, so slots 2 to 10 are cleared.
        // Fewer than 4 bytes are handled apart, because the unsigned subtraction would wrap to a
        // huge count.
        const size_t whole = read < sizeof directory.counter
                                 ? 0
                                 : (read - sizeof directory.counter) / sizeof(SAVE_SLOT_RECORD);
        if (read < sizeof directory.counter) directory.counter = 0;
        for (size_t slot = whole; slot < SAVE_SLOTS; ++slot) directory.slots[slot] = SAVE_SLOT_RECORD{};
    }
    // Needed for a file of full length too, since its names may lack the closing zero.
    EndNames(directory);
}

void WriteSaveDirectory(const SAVE_DIRECTORY& directory)
{
    engine::FILE file(SAVE_DIRECTORY_TEMPORARY);
    try {
        file.Rewrite();
        file.Write(&directory, sizeof directory);
        file.Close();
    } catch (...) {
        // The temporary file is closed before it is deleted, and the error then goes on to the
        // caller. ReplaceFile is reached only after a complete write and close.
        file.Close();
        DosDeleteFile(SAVE_DIRECTORY_TEMPORARY);
        throw;
    }
    engine::ReplaceFile(SAVE_DIRECTORY_TEMPORARY, SAVE_DIRECTORY_FILE);
}

void FillSaveSlot(SAVE_DIRECTORY& directory, int slot, uint8_t human_players)
{
    if (slot < 0 || slot >= SAVE_SLOTS) return;
    // Raised before it is copied, so the first slot filled gets sequence 1 and 0 stays free to
    // mean never filled.
    ++directory.counter;
    SAVE_SLOT_RECORD& record = directory.slots[slot];
    record.used = 1;
    record.human_players = human_players;
    record.sequence = directory.counter;
    // A game time of 31679 steps gives 3959 seconds, which the name shows as 1:05; the spare
    // seconds are dropped.
    const uint32_t seconds = GAME_TIME / STEPS_PER_SECOND;
    std::memset(record.name, 0, sizeof record.name);
    // The precision stops at the title's field, which may have no closing zero.
    std::snprintf(record.name, sizeof record.name, "'%.*s'-%ld:%2.2ld", CONTROL_MAP_TITLE_BYTES,
                  GAME_CONTROL.map_title, static_cast<long>(seconds / 3600), static_cast<long>((seconds / 60) % 60));
}

void SaveAutosaveSlot(int slot, uint8_t human_players, SAVE_DIRECTORY* directory)
{
    SAVE_DIRECTORY fresh;
    ReadSaveDirectory(fresh);
    FillSaveSlot(fresh, slot, human_players);
    WriteSaveDirectory(fresh);
    // Copied only after the write, so a write that throws leaves the caller's directory unchanged.
    if (directory != nullptr) *directory = fresh;
}

int NewestSaveNumber()
{
    // Checked first because ReadSaveDirectory would create the missing file.
    if (!FileExists(SAVE_DIRECTORY_FILE)) return -1;
    SAVE_DIRECTORY directory;
    ReadSaveDirectory(directory);
    int best = -1;
    uint32_t best_sequence = 0;
    for (int slot = 0; slot < SAVE_SLOTS; ++slot) {
        const SAVE_SLOT_RECORD& record = directory.slots[slot];
        // The strict comparison from 0 passes over a used slot of sequence 0 and keeps the lower
        // slot when two are equal.
        if (record.used != 0 && record.sequence > best_sequence) {
            best = slot;
            best_sequence = record.sequence;
        }
    }
    return best < 0 ? -1 : FIRST_SAVE_NUMBER + best;
}

int AutosaveSlot()
{
    // Compared as unsigned, so 0x80000000 becomes 10 rather than a negative slot.
    return static_cast<int>(std::min<uint32_t>(GAME_CONTROL.autosave_slot, AUTOSAVE_SLOT));
}

int AutosaveIntervalIndex()
{
    return static_cast<int>(std::min<uint32_t>(GAME_CONTROL.autosave_interval, AUTOSAVE_INTERVAL_COUNT - 1));
}

uint8_t RunningHumanPlayers()
{
    int humans = 0;
    for (const PLAYER_SLOT& slot : GAME_CONTROL.slots) {
        if (slot.active != 0 &&
            (slot.control_type == control_human_mouse_1 || slot.control_type == control_human_mouse_2))
            ++humans;
    }
    // With no human slot found the result is still 1, which keeps to the record's range of 1 or 2.
    return static_cast<uint8_t>(std::clamp(humans, 1, 2));
}

void AutosaveTick()
{
    const int index = AutosaveIntervalIndex();
    // The counter keeps its value here, so counting goes on from there after a pause.
    if (GAME_PAUSED != 0 || index == 0) return;
    if (++GAME_CONTROL.autosave_counter < AUTOSAVE_INTERVAL_STEPS[index]) return;
    // Reset before the save is tried, so a refused save waits a whole interval rather than being
    // tried again on the next step.
    GAME_CONTROL.autosave_counter = 0;
    if (CURRENT_CONTAINER == nullptr) return;
    const int slot = AutosaveSlot();
    if (SaveGame(*CURRENT_CONTAINER, static_cast<uint16_t>(FIRST_SAVE_NUMBER + slot)))
        SaveAutosaveSlot(slot, RunningHumanPlayers());
}
