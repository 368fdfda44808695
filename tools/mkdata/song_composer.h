// The procedural composer of the game's songs: from a mood (tempo, scale,
// chord progression, General MIDI instruments, drum pattern) and a fixed
// seed it writes melody, harmony, bass and drums (channel 10) into one
// XMIDI event stream that loops cleanly.
#pragma once

#include <cstdint>

#include "platform/sound/xmidi.h"

inline constexpr int song_count = 14;

struct SONG_MOOD {
    const char* name;
    uint16_t ticks_per_beat;     // at 120 ticks a second
    uint8_t scale;               // index into the scale table
    uint8_t root_key;            // MIDI key of the tonic
    uint8_t progression[8];      // scale degrees (0-6) of the chords, one a bar
    uint8_t melody_program;      // General MIDI programs
    uint8_t harmony_program;
    uint8_t bass_program;
    uint8_t drum_pattern;        // index into the drum pattern table
    uint8_t harmony_style;       // 0 held chords, 1 arpeggios
    uint16_t target_seconds;     // the song's length, 60-150
    uint8_t volume_percent;      // scales every channel's volume, so all songs play equally loud
};

extern const SONG_MOOD SONG_MOODS[song_count];

/// Song n (1-14).
XmidiSong ComposeSong(int n);

/// A piece for the CD in the mood of song n, at least `min_seconds` long:
/// it opens softly on the harmony alone, the band joins, the song's passes
/// follow, and a last chord struck by all dies away at its end.
XmidiSong ComposeCdPiece(int n, uint32_t min_seconds);
