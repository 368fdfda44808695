// A song played once as the game plays it: the sound library's sequencer,
// ticked 120 times a second on the audio clock, driving the General MIDI
// synthesiser with Debian's sound font; for measuring and listening.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sound/xmidi.h"

struct SONG_PLAYBACK {
    std::vector<float> left;
    std::vector<float> right;
};

/// `song` once through, plus `tail_seconds` for its last notes to fade, at
/// `rate_hz`. False when the synthesiser or its sound font is missing.
bool PlaySongOnce(const XmidiSong& song, uint32_t rate_hz, double tail_seconds, SONG_PLAYBACK* out);
