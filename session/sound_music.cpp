// The sound manager's music: the looping song and the jingle.
#include "engine/core/dpmi_memory.h"
#include "session/sound_manager.h"
#include "session/sound_manager_state.h"

namespace {

// Plays a looping song and a one-time jingle, each on its own sequence record and library handle.
// A new number first ends what its record plays and frees that data, then StartSequence loads,
// locks and starts the new file. Pausing clears sound_music_running, and until SoundResumeMusic
// sets it again, requests for songs and jingles are ignored. The handles come from
// SoundInstallDrivers and are kept from one song to the next.
constexpr int32_t full_sequence_volume = 127;
constexpr uint32_t status_playing = 4;

bool MusicAvailable()
{
    return SoundHas(sound_xmidi_driver | sound_music_running);
}

void FreeSongData(MEMORY* data)
{
    // Unlocking needs the block's address and size, so it comes before the delete.
    DpmiUnlock(reinterpret_cast<uintptr_t>(data->GetPtr()), data->GetSize());
    delete data;
}

// Loads song n and starts it on the record's handle; a refused song is
// reported, its data freed, and nothing starts.
void StartSequence(SEQUENCE_RECORD& record, uint16_t n, bool loop_for_ever)
{
    MEMORY* data = SoundLoadFile(0, n);
    if (data == nullptr) {
        SoundError(2);
        return;
    }
    // Locked as long as the library may read it; FreeSongData is the counterpart on both the
    // refusal and the normal end.
    DpmiLock(reinterpret_cast<uintptr_t>(data->GetPtr()), data->GetSize());
    if (AIL_init_sequence(record.handle, data->GetPtr(), 0, data->GetSize()) <= 0) {
        SoundError(1);
        FreeSongData(data);
        return;
    }
    // The record is filled in only after the library accepts the song, so a refusal leaves it at
    // state 0 with number 0.
    record.song_number = n;
    record.data = data;
    record.state = 1;
    AIL_start_sequence(record.handle);
    AIL_set_sequence_volume(record.handle, full_sequence_volume, 0);
    if (loop_for_ever) {
        // A loop count of 0 repeats without end; a jingle keeps the count it has after
        // AIL_init_sequence.
        AIL_set_sequence_loop_count(record.handle, 0);
    }
}

}  // namespace

// Works for a playing and for a paused sequence, and does nothing when none is loaded. The handle
// stays allocated.
void SoundEndSequence(SEQUENCE_RECORD& record)
{
    if (record.state == 0) {
        return;
    }
    // The library must stop reading the data before it is freed.
    AIL_end_sequence(record.handle);
    if (record.data != nullptr) {
        FreeSongData(record.data);
    }
    record.data = nullptr;
    record.state = 0;
    record.song_number = 0;
}

void SoundPlaySong(uint16_t n)
{
    // Asking for the running song again does not restart it, and song 0 with no song loaded also
    // ends here.
    if (!MusicAvailable() || n == SOUND.song.song_number) {
        return;
    }
    // The old song is ended before the new one is loaded, so a file that fails to load leaves
    // silence and number 0.
    SoundEndSequence(SOUND.song);
    if (n != 0) {
        StartSequence(SOUND.song, n, true);
    }
}

void SoundPlayJingle(uint16_t n)
{
    if (!MusicAvailable()) {
        return;
    }
    // Unlike a song, a jingle asked for again starts from the beginning.
    SoundEndSequence(SOUND.jingle);
    if (n != 0) {
        StartSequence(SOUND.jingle, n, false);
    }
}

// Gives the masked status bit, so playing is 4 and not 1. A paused song gives 0.
uint32_t SoundSongPlaying()
{
    if (SOUND.song.state != 1 || SOUND.song.song_number == 0) {
        return 0;
    }
    return AIL_sequence_status(SOUND.song.handle) & status_playing;
}

uint16_t SoundSongNumber()
{
    return SOUND.song.song_number;
}

uint16_t SoundJingleNumber()
{
    return SOUND.jingle.song_number;
}

void SoundPauseMusic()
{
    if (!MusicAvailable()) {
        return;
    }
    for (SEQUENCE_RECORD* record : {&SOUND.song, &SOUND.jingle}) {
        // Only a playing record becomes paused, so resuming later touches just those that were
        // stopped here.
        if (record->state == 1) {
            AIL_stop_sequence(record->handle);
            record->state = 2;
        }
    }
    SOUND.flags &= ~sound_music_running;
}

void SoundResumeMusic()
{
    // The first call after the drivers are installed finds nothing paused and simply sets the flag
    // that lets songs be played.
    if (!SoundHas(sound_xmidi_driver) || (SOUND.flags & sound_music_running) != 0) {
        return;
    }
    for (SEQUENCE_RECORD* record : {&SOUND.song, &SOUND.jingle}) {
        if (record->state == 2) {
            AIL_resume_sequence(record->handle);
            record->state = 1;
        }
    }
    SOUND.flags |= sound_music_running;
}

void SoundMusicOn()
{
    SoundResumeMusic();
    SoundEffectsOn();
}

void SoundMusicOff()
{
    SoundPauseMusic();
    SoundEffectsOff();
}

void SoundSetMusicVolume(int32_t volume)
{
    // Needs the driver but not running music, so the volume can also be set during a pause.
    if (SoundHas(sound_xmidi_driver)) {
        AIL_set_XMIDI_master_volume(SOUND.xmidi_driver, volume);
    }
}

int32_t SoundGetMusicVolume()
{
    return SoundHas(sound_xmidi_driver) ? AIL_XMIDI_master_volume(SOUND.xmidi_driver) : 0;
}
