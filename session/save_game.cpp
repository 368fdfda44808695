// Saving and loading during play.
#include "session/save_game.h"

#include "engine/core/base_error.h"
#include "engine/core/dos_utils.h"
#include "engine/core/memory_stream.h"
#include "session/save_files.h"
#include "session/world_container.h"
#include "world/control/game_control_block.h"
#include "world/hooks/ui_hooks.h"
#include "world/world_values.h"

namespace {

// The save-reminder state, which no save file holds.
struct REMINDER_STATE {
    // The initialisers copy the globals at the moment an object is made, so it must be declared
    // before the code that changes them.
    uint32_t last_save_time = LAST_SAVE_TIME;
    uint16_t reminder_1 = SAVE_REMINDER_1;
    uint16_t reminder_2 = SAVE_REMINDER_2;
    uint16_t paused = GAME_PAUSED;
    uint32_t autosave_counter = GAME_CONTROL.autosave_counter;

    void Restore() const
    {
        LAST_SAVE_TIME = last_save_time;
        SAVE_REMINDER_1 = reminder_1;
        SAVE_REMINDER_2 = reminder_2;
        GAME_PAUSED = paused;
        GAME_CONTROL.autosave_counter = autosave_counter;
    }
};

bool TooLittleSpace()
{
    uint64_t free_bytes = 0;
    // When DiskFree fails the result is false and the save goes ahead. 499999 free bytes are too
    // few, 500000 are enough.
    return DiskFree(GetCurrentDrive(), &free_bytes) && free_bytes < SAVE_MIN_FREE_BYTES;
}

// The files are read whole before anything changes; the running game is
// kept in memory meanwhile and comes back when any file proves damaged.
void ReplaceRunningGame(WORLD_CONTAINER& container, uint16_t number)
{
    // Stands outside the try block: if reading throws, the game has not changed and nothing needs
    // restoring.
    const SAVE_SET save = ReadSaveSet(number);
    const REMINDER_STATE reminders;
    const SAVE_SET running = CaptureWorldFiles(container);
    try {
        container.LoadSaveSet(save);
        if (save.present[save_deskt]) {
            const std::vector<uint8_t>& bytes = save.bytes[save_deskt];
            MEMORY_STREAM desktops(SaveFileName(save_deskt, number).c_str(), bytes.data(), bytes.size());
            // Comes after the world has loaded, so a damaged world file is refused before the
            // windows are touched.
            WORLD_UI.read_desktops(desktops);
        }
    } catch (...) {
        // Clears what the failed load had built before the captured game is loaded in its place.
        container.DeleteGameObjects();
        container.LoadSaveSet(running);
        // Must follow LoadSaveSet, because loading the control block changes these values again.
        reminders.Restore();
        throw;
    }
}

}  // namespace

bool SaveGame(WORLD_CONTAINER& container, uint16_t number)
{
    if (TooLittleSpace()) {
        WORLD_UI.play_sound_effect(SAVE_NO_SPACE_EFFECT);
        return false;
    }
    const REMINDER_STATE before;
    // Reset before the capture, so that the control block in the save already holds an autosave
    // counter of 0.
    LAST_SAVE_TIME = GAME_TIME;
    SAVE_REMINDER_1 = 0;
    SAVE_REMINDER_2 = 0;
    GAME_CONTROL.autosave_counter = 0;
    WORLD_UI.cancel_road_building();
    WORLD_UI.save_load_begin();
    bool saved = true;
    try {
        SAVE_SET set = CaptureGame(container);
        set.number = number;
        // The catch below covers both the capture and the writing; an exception that is no
        // BASE_ERROR passes through.
        WriteSaveSet(set, number);
    } catch (const BASE_ERROR&) {
        // Nothing was saved: the reminders and the autosave keep counting.
        before.Restore();
        saved = false;
    }
    // Reached after success and failure alike, to pair with save_load_begin.
    WORLD_UI.save_load_end();
    return saved;
}

bool LoadGame(WORLD_CONTAINER& container, uint16_t number, std::string* refusal)
{
    WORLD_UI.save_load_begin();
    try {
        ReplaceRunningGame(container, number);
    } catch (const BASE_ERROR& error) {
        if (refusal != nullptr)
            *refusal = error.what();
        WORLD_UI.save_load_end();
        return false;
    }
    // Called on success only, before save_load_end; a refused load skips it.
    WORLD_UI.reload_after_load();
    GAME_CONTROL.autosave_counter = 0;
    WORLD_UI.save_load_end();
    return true;
}
