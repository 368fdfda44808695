// The sound manager's process-wide records (shared by its source files only).
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/file.h"
#include "engine/core/memory.h"
#include "platform/sound/sound_library.h"

struct SEQUENCE_RECORD {
    uint8_t state = 0;  // 0 none, 1 playing, 2 paused
    uint16_t song_number = 0;
    MEMORY* data = nullptr;
    HSEQUENCE handle = nullptr;
};

struct SAMPLE_SLOT {
    uint8_t state = 0;  // 0 free, 1 waiting, 2 playing, 3 finished
    uint16_t flags = 0;
    uint16_t priority = 0;
    uint16_t volume = 0;
    uint16_t rate = 0;
    uint16_t pan = 0;
    MEMORY* data = nullptr;
    uint32_t size = 0;
    uint16_t owned = 0;
    uint16_t streamed = 0;
    MEMORY* buffer_a = nullptr;
    MEMORY* buffer_b = nullptr;
    engine::FILE* file = nullptr;
    uint32_t remaining = 0;
};

struct VOICE_RECORD {
    uint8_t busy = 0;
    SAMPLE_SLOT* slot = nullptr;
    HSAMPLE handle = nullptr;
};

inline constexpr int sound_voice_count = 12;
inline constexpr int sound_slot_count = 8;
inline constexpr uint32_t sound_stream_buffer_bytes = 16384;

struct SOUND_STATE {
    uint32_t flags = 0;
    HMDIDRIVER xmidi_driver = nullptr;
    HDIGDRIVER digital_driver = nullptr;
    HTIMER timer = -1;
    SEQUENCE_RECORD song;
    SEQUENCE_RECORD jingle;
    std::array<VOICE_RECORD, sound_voice_count> voices{};
    std::array<SAMPLE_SLOT, sound_slot_count> slots{};
};

extern SOUND_STATE SOUND;

/// Installed, with the given flags all set.
inline bool SoundHas(uint32_t flags) { return (SOUND.flags & (0x02 | flags)) == (0x02 | flags); }

/// Whether a sound file exists in the current directory or a search
/// directory (looked up first, so a missing file prints no file-layer line).
bool SoundFileFound(const char* name);
void SoundEndSequence(SEQUENCE_RECORD& record);
void SoundStopVoice(int voice);
/// Stops the voice of a playing slot; the slot becomes finished (3).
void SoundStopSlot(SAMPLE_SLOT& slot);
void SoundFreeSlot(SAMPLE_SLOT& slot);
void SoundServiceVoices();
