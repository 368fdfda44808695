// The sound manager's start, stop, driver installation, file loading and
// error lines.
#include "session/sound_manager.h"

#include <cstdio>

#include "engine/core/dos_utils.h"
#include "engine/core/dpmi_memory.h"
#include "engine/core/file_error.h"
#include "engine/core/heap.h"
#include "engine/core/search_dirs.h"
#include "engine/devices/timer.h"
#include "platform/console.h"
#include "session/sound_manager_state.h"

// Brings the sound library up and down, installs its two drivers and loads song and sample files.
// SoundStart hands the game's tick to a library timer and then lets SoundInstallDrivers reset the
// shared SOUND record and allocate the sequence and sample handles; SoundStop undoes this in
// reverse and gives the tick back. The flags in SOUND decide what the music and sample functions
// may do, and sound_installed is set last and cleared last. With SOUND_OFF set, neither start nor
// stop calls the library.
uint16_t SOUND_OFF = 0;
STORABLEARRAY* SOUND_LIST = nullptr;
SOUND_STATE SOUND;

namespace {

// Extended memory the library asks for, through the engine's allocator.
void* AllocateForLibrary(uint32_t size_bytes)
{
    return reinterpret_cast<void*>(DpmiAlloc(size_bytes, dpmi_extended));
}

// Counterpart of AllocateForLibrary; the two are registered together so that a block returns to
// the allocator it came from.
void FreeForLibrary(void* block)
{
    DpmiFree(reinterpret_cast<uintptr_t>(block));
}

// Runs at the library timer's rate and keeps the game's tick count going while the game's own
// timer is removed.
void TickTimer(uint32_t)
{
    if (TIMER* timer = SystemTimer()) {
        timer->Tick();
    }
}

constexpr int32_t heap_reserve_bytes = 65000;
// Indexed by the number given to SoundError, so the order is part of the interface. Entry 1 alone
// has a %s for the library's message; the other texts ignore that argument.
constexpr const char* error_texts[] = {
    "Illegal error code.",
    "AIL error : %s",
    "File could not be loaded.",
    "MIDI sound has not been set up.",
    "Digital sound has not been set up.",
};

// Preference numbers of the library and the values the game sets.
struct PREFERENCE {
    uint32_t number;
    int32_t value;
};
// Set after the XMIDI driver and before the digital driver is installed.
constexpr PREFERENCE driver_preferences[] = {{3, 30}, {7, 1}, {8, 1}, {1, 11000}};

// Applies a driver installer's result: success sets the driver's flag, a
// driver that is not configured is reported with `not_set_up_error` and
// sound goes on without it; false for any other failure.
bool TakeInstallResult(int32_t result, uint32_t flag, uint16_t not_set_up_error)
{
    if (result == AIL_INIT_SUCCESS) {
        SOUND.flags |= flag;
        return true;
    }
    // A missing configuration gets its own text, 3 or 4; another failure prints text 1 with the
    // library's message.
    SoundError(result == AIL_NO_INI_FILE ? not_set_up_error : 1);
    return result == AIL_NO_INI_FILE;
}

}  // namespace

bool SoundFileFound(const char* name)
{
    if (FileExists(name)) {
        return true;
    }
    for (const std::string& directory : engine::SearchDirs().entries) {
        // Directory and name are joined without a separator, so an entry has to end in one. An
        // empty entry would only repeat the look in the current directory.
        if (!directory.empty() && FileExists((directory + name).c_str())) {
            return true;
        }
    }
    return false;
}

uint32_t SoundFlags()
{
    return SOUND.flags;
}

int32_t MinInt(int32_t a, int32_t b)
{
    return a < b ? a : b;
}

void SoundError(uint16_t n)
{
    // Keeps the index inside the five texts: 5 prints the text of 0.
    if (n > 4) {
        n = 0;
    }
    char text[256];
    std::snprintf(text, sizeof(text), error_texts[n], AIL_last_error());
    ConsolePrintf("MUSIC ERROR: >%s<!\n", text);
}

bool SoundStart()
{
    if (SOUND_OFF != 0) {
        // A quiet start after a session with sound reports nothing running.
        SOUND.flags = 0;
        return true;
    }
    // The drivers are installed only once the library is running.
    return SoundStartAil() && SoundInstallDrivers();
}

bool SoundStartAil()
{
    TIMER* timer = SystemTimer();
    if (timer != nullptr) {
        // The game's timer is taken out before the library's takes over, so that one source at a
        // time drives the tick.
        timer->Remove();
    }
    // The allocator pair is registered before AIL_startup so that the library's own start already
    // uses it.
    AIL_mem_use_malloc(AllocateForLibrary);
    AIL_mem_use_free(FreeForLibrary);
    AIL_startup();
    SOUND.timer = AIL_register_timer(TickTimer);
    // The library timer takes over the rate of the game's timer, or the program default when there
    // is none.
    AIL_set_timer_frequency(SOUND.timer, static_cast<uint32_t>(timer != nullptr ? timer->RateHz() : program_timer_rate_hz));
    AIL_start_timer(SOUND.timer);
    return true;
}

void SoundStop()
{
    if (SOUND_OFF != 0) {
        return;
    }
    // Drivers and their handles belong to the running library, so they go before the timer and the
    // shutdown. The game's timer is enabled last, when the library no longer ticks.
    SoundRemoveDrivers();
    AIL_stop_timer(SOUND.timer);
    AIL_release_timer_handle(SOUND.timer);
    SOUND.timer = -1;
    AIL_shutdown();
    if (TIMER* timer = SystemTimer()) {
        timer->Enable();
    }
}

bool SoundInstallDrivers()
{
    SOUND.flags = SOUND_OFF == 0 ? sound_wanted : 0;
    // These assignments free nothing: songs, samples and handles of an earlier session must
    // already have been released through SoundRemoveDrivers.
    SOUND.song = SEQUENCE_RECORD{};
    SOUND.jingle = SEQUENCE_RECORD{};
    SOUND.voices = {};
    SOUND.slots = {};
    if ((SOUND.flags & sound_wanted) == 0 || (SOUND.flags & sound_installed) != 0) {
        return true;
    }
    AIL_set_GTL_filename_prefix("TILL_SND");
    // Only a change that happened is undone: ".." from where the game
    // stands would leave its directory.
    const bool in_drivers = ChangeDir("DRIVERS");
    // Called on both failure paths as well as on success, so the current directory is the same
    // after any return.
    auto leave_drivers = [in_drivers] {
        if (in_drivers) {
            ChangeDir("..");
        }
    };

    // A driver that is merely not configured also gives true, but its flag stays clear and the
    // allocation of its handles below is skipped.
    if (!TakeInstallResult(AIL_install_MDI_INI(&SOUND.xmidi_driver), sound_xmidi_driver, 3)) {
        leave_drivers();
        return false;
    }
    for (const PREFERENCE& preference : driver_preferences) {
        AIL_set_preference(preference.number, preference.value);
    }
    if (!TakeInstallResult(AIL_install_DIG_INI(&SOUND.digital_driver), sound_digital_driver, 4)) {
        leave_drivers();
        return false;
    }
    leave_drivers();

    if ((SOUND.flags & sound_xmidi_driver) != 0) {
        for (SEQUENCE_RECORD* record : {&SOUND.song, &SOUND.jingle}) {
            record->handle = AIL_allocate_sequence_handle(SOUND.xmidi_driver);
            if (record->handle == nullptr) {
                SoundError(1);
            }
        }
    }
    if ((SOUND.flags & sound_digital_driver) != 0) {
        for (VOICE_RECORD& voice : SOUND.voices) {
            voice.handle = AIL_allocate_sample_handle(SOUND.digital_driver);
            if (voice.handle == nullptr) {
                SoundError(1);
            }
        }
    }
    // SoundHas asks for this bit in every test, so no sound function gets through before the
    // handles have been set up. It is set even when neither driver is configured.
    SOUND.flags |= sound_installed;
    return true;
}

void SoundRemoveDrivers()
{
    if ((SOUND.flags & sound_installed) == 0) {
        return;
    }
    if ((SOUND.flags & sound_digital_driver) != 0) {
        // Voices are stopped before the slots are freed, because the library may still be reading
        // the samples and stream buffers that SoundFreeSlot deletes.
        SoundStopAllVoices();
        for (SAMPLE_SLOT& slot : SOUND.slots) {
            SoundFreeSlot(slot);
        }
        for (VOICE_RECORD& voice : SOUND.voices) {
            AIL_release_sample_handle(voice.handle);
            voice = VOICE_RECORD{};
        }
        AIL_uninstall_DIG_driver(SOUND.digital_driver);
        SOUND.digital_driver = nullptr;
        SOUND.flags &= ~sound_digital_driver;
    }
    if ((SOUND.flags & sound_xmidi_driver) != 0) {
        for (SEQUENCE_RECORD* record : {&SOUND.song, &SOUND.jingle}) {
            // Ending the sequence needs its handle and frees the song data, so it comes before the
            // handle is released.
            SoundEndSequence(*record);
            AIL_release_sequence_handle(record->handle);
            record->handle = nullptr;
        }
        AIL_uninstall_MDI_driver(SOUND.xmidi_driver);
        SOUND.xmidi_driver = nullptr;
        SOUND.flags &= ~sound_xmidi_driver;
    }
    SOUND.flags &= ~sound_installed;
}

// The caller owns the returned block, which holds the whole file. A null result prints nothing
// here.
MEMORY* SoundLoadFile(uint16_t kind, uint16_t n)
{
    char name[64];
    if (kind == 0) {
        // The precision is a minimum number of digits: song 1 becomes SNG_0001.DAT, and below,
        // sample 7 becomes 07.SND while 123 becomes 123.SND.
        std::snprintf(name, sizeof(name), "DATA\\SOUNDDAT\\SNG\\SNG_%4.4d.DAT", n);
    } else if (kind == 2) {
        std::snprintf(name, sizeof(name), "DATA\\SOUNDDAT\\SAM\\%2.2d.SND", n);
    } else {
        return nullptr;
    }
    // A missing or unreadable file is reported by the caller and not played;
    // the file is closed on every path by its destructor.
    if (!SoundFileFound(name)) {
        return nullptr;
    }
    try {
        engine::FILE file(name);
        file.Reset(engine::file_read);
        const int32_t size = file.Size();
        // With a largest free block of 100,000 bytes, a file of up to 35,000 is accepted. The
        // subtraction is signed, so a block smaller than the reserve gives a negative limit and
        // refuses even an empty file.
        if (size < 0 || GLOBAL_HEAP.LargestFree() - heap_reserve_bytes < size) {
            return nullptr;
        }
        MEMORY* data = new MEMORY(static_cast<uint32_t>(size));
        // The block is not yet owned by anyone else, so it is deleted here whatever was thrown.
        // The rethrown FILE_ERROR becomes null in the outer handler; other exceptions go on to the
        // caller.
        try {
            file.ReadExact(data->GetPtr(), static_cast<size_t>(size));
        } catch (...) {
            delete data;
            throw;
        }
        return data;
    } catch (const FILE_ERROR&) {
        return nullptr;
    }
}
