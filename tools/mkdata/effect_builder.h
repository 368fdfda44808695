// The effects' building blocks: tones that glide, decay and waver, voices
// made of harmonics each with its own envelope, filtered noise and slow
// swells, laid into one sound. Every part fades in over at least 8 ms and
// out over up to 20 ms, so no part starts or stops with a click.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/mkdata/pcm_synth.h"

/// The harmonics of a voice: their amplitudes (Q15, of the fundamental's
/// level), and how much later each harmonic above the first reaches its
/// full level (brass speaks from the bottom up).
struct TIMBRE {
    uint8_t count;
    uint16_t amplitude[12];
    uint16_t attack_spread_ms;
};

extern const TIMBRE brass_timbre;   // a bright horn, harmonics at about 1/k
extern const TIMBRE groan_timbre;   // a hoarse voice, its vowel around the third harmonic
extern const TIMBRE low_call_timbre;  // a large animal's nasal low call
extern const TIMBRE bleat_timbre;   // a small animal's reedy bleat

/// A sound being built: `length` samples at `rate`.
class SOUND_BUILDER {
public:
    SOUND_BUILDER(uint32_t rate_hz, uint32_t length_ms, uint32_t seed);

    uint32_t rate() const { return rate_; }
    PCM_NOISE& noise() { return noise_; }
    std::vector<int32_t>& samples() { return samples_; }

    /// A tone gliding from `from` to `to` (hundredths of a hertz) between
    /// `start_ms` and `end_ms`, at `level` (of 32767), rising over
    /// `attack_ms`, then decaying with `decay_ms` (0: held), with
    /// `vibrato_centi` of vibrato at 6 Hz.
    void Tone(uint32_t start_ms, uint32_t end_ms, uint32_t from, uint32_t to, int32_t level, uint32_t decay_ms,
              uint32_t attack_ms = 8, uint32_t vibrato_centi = 0);

    /// A tone of `timbre`'s harmonics: each harmonic k glides with the
    /// fundamental, rises later and, when the voice decays, dies sooner than
    /// the one below it, so the sound darkens as it fades.
    void Voice(uint32_t start_ms, uint32_t end_ms, uint32_t from, uint32_t to, int32_t level, uint32_t decay_ms,
               uint32_t attack_ms, uint32_t vibrato_centi, const TIMBRE& timbre);

    /// Noise between `start_ms` and `end_ms` at `level`, low-passed with
    /// `coefficient` (Q16), rising over `attack_ms`, then decaying with
    /// `decay_ms` (0: held).
    void Noise(uint32_t start_ms, uint32_t end_ms, int32_t level, int32_t coefficient, uint32_t decay_ms,
               uint32_t attack_ms = 8);

    /// Multiplies `start_ms`-`end_ms` by a slow swell of `rate_centi_hz`
    /// between `floor` and 1 (Q16).
    void Swell(uint32_t start_ms, uint32_t end_ms, uint32_t rate_centi_hz, int32_t floor);

private:
    size_t At(uint32_t ms) const;
    uint32_t Samples(uint32_t ms) const { return rate_ * ms / 1000; }
    /// A highest usable frequency in hundredths of a hertz.
    uint32_t Limit(uint32_t centi_hz) const { return std::min(centi_hz, rate_ * 45); }

    /// The envelope of a part of `span` samples at `progress`: a straight
    /// rise over `attack`, the decay's level after that, and a straight
    /// release over the last stretch (Q16).
    struct ENVELOPE {
        ENVELOPE(size_t span, uint32_t attack, uint32_t decay_samples, uint32_t release_limit);
        int64_t Next();

        int64_t span;
        int64_t attack;
        int64_t release;
        int64_t at = 0;
        PCM_DECAY decay;
    };
    ENVELOPE EnvelopeOf(size_t span, uint32_t attack_ms, uint32_t decay_ms) const;

    uint32_t rate_;
    std::vector<int32_t> samples_;
    PCM_NOISE noise_;
};
