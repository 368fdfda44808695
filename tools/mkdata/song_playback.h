// Songs played as the game plays them: the sound library's sequencer,
// ticked 120 times a second on the audio clock, driving one General MIDI
// synthesiser with Debian's sound font, song after song; for measuring and
// listening.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound/midi_sink.h"
#include "platform/sound/xmidi.h"

/// Left and right, at the player's rate, full scale 1.
struct SONG_PLAYBACK {
    std::array<std::vector<float>, 2> channels;
};

class SONG_PLAYER {
public:
    /// A player at `rate_hz`; without a synthesiser or its sound font it
    /// plays nothing (see `ready`).
    explicit SONG_PLAYER(uint32_t rate_hz);
    bool ready() const { return synth_ != nullptr; }

    /// `song` once through, plus `tail_seconds` for its last notes to fade.
    /// What the previous song left sounding is silenced first.
    SONG_PLAYBACK Play(const XmidiSong& song, double tail_seconds);

private:
    uint32_t rate_hz_;
    std::unique_ptr<MidiSynth> synth_;
};
