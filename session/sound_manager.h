// SOUND_MANAGER: the game's sound module over the sound library. It starts
// and stops the library (whose timer service then drives the 60 Hz tick),
// installs the XMIDI and digital drivers from "DRIVERS", plays one looping
// song and a jingle, and serves eight sample slots by priority onto twelve
// library voices: resident samples of SOUND_LIST, samples loaded from files
// and samples streamed from disk through two 16 KB buffers. With "QUIET"
// (SOUND_OFF) every operation does nothing.
#pragma once

#include <cstdint>

#include "engine/core/storable_array.h"

class MEMORY;

/// 1 when "QUIET" was given: the sound manager then does nothing.
extern uint16_t SOUND_OFF;
/// The resident samples "DATA\SOUNDDAT\SOUND.LST" (null until loaded).
extern STORABLEARRAY* SOUND_LIST;

/// Sound flags.
inline constexpr uint32_t sound_wanted = 0x01;
inline constexpr uint32_t sound_installed = 0x02;
inline constexpr uint32_t sound_xmidi_driver = 0x04;
inline constexpr uint32_t sound_digital_driver = 0x08;
inline constexpr uint32_t sound_music_running = 0x10;
inline constexpr uint32_t sound_effects_on = 0x40;

/// The current sound flags.
uint32_t SoundFlags();

bool SoundStart();
bool SoundStartAil();
void SoundStop();
bool SoundInstallDrivers();
void SoundRemoveDrivers();

void SoundPlaySong(uint16_t n);
void SoundPlayJingle(uint16_t n);
uint32_t SoundSongPlaying();
void SoundPauseMusic();
void SoundResumeMusic();
void SoundMusicOn();
void SoundMusicOff();
void SoundSetMusicVolume(int32_t volume);
int32_t SoundGetMusicVolume();
/// The number of the looping song (0 none) and of the jingle.
uint16_t SoundSongNumber();
uint16_t SoundJingleNumber();

void SoundEffectsOn();
void SoundEffectsOff();
bool SoundEffectsEnabled();
void SoundSetEffectsVolume(int32_t volume);
int32_t SoundGetEffectsVolume();
/// Queues a sample: id below 1000 the file "DATA\SOUNDDAT\SAM\%2.2d.SND",
/// 1000-1999 entry id - 1000 of SOUND_LIST, 2000 and above the streamed file
/// "DATA\SOUNDDAT\SAM\%4.4d.SND".
void SoundPlaySample(uint16_t id, uint16_t priority, uint16_t volume, uint16_t variation, uint16_t rate);
/// Once a frame: ends a played-out jingle and serves the sample slots.
void SoundUpdate();
void SoundStopAllVoices();

/// Kind 0 a song file, kind 2 a sample file; null for another kind, a file
/// that cannot be opened, or one that does not fit the heap with 65,000
/// bytes to spare. The file is opened read-only and always closed.
MEMORY* SoundLoadFile(uint16_t kind, uint16_t n);
/// Prints "MUSIC ERROR: >%s<!\n" with error text n (above 4 counts as 0).
void SoundError(uint16_t n);
int32_t MinInt(int32_t a, int32_t b);

/// What a test can see of the sample slots and voices.
struct SOUND_SLOT_VIEW {
    uint8_t state;
    uint16_t priority;
    uint16_t volume;
    uint16_t rate;
    uint16_t streamed;
    uint32_t remaining;
};
SOUND_SLOT_VIEW SoundSlotView(int slot);
/// The slot voice v plays (-1 when the voice is free).
int SoundVoiceSlot(int voice);
