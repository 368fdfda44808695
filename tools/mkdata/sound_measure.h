// Measures of a sound for the data tests and the listening report: its
// loudness over a stretch, where its energy lies, and how bright it is
// (zero crossings a second, which follow the pitch of a simple tone); steps
// in its envelope sharp enough to click; its loudness as a listener judges
// it; and how many harmonics stand above its strongest tone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct SOUND_STRETCH {
    double rms = 0;             // of full scale, 0 to 1
    double crossings_hz = 0;    // zero crossings a second, halved
};

/// Samples centred on 0 with full scale 1: 8-bit unsigned or 16-bit signed.
std::vector<double> CentredSamples(const std::vector<uint8_t>& pcm8);
std::vector<double> CentredSamples(const std::vector<int16_t>& pcm16);

/// Loudness and brightness of samples [begin, end).
SOUND_STRETCH MeasureStretch(const std::vector<double>& samples, uint32_t rate_hz, size_t begin, size_t end);

/// The time (seconds) by which half of the sound's energy has passed.
double EnergyMedianSeconds(const std::vector<double>& samples, uint32_t rate_hz);

/// The share of the energy that lies in the first `seconds`.
double EnergyShareBefore(const std::vector<double>& samples, uint32_t rate_hz, double seconds);

/// A place where the sound clicks: where its envelope (its peak over the
/// last 10 ms, which bridges the quiet between the pulses of a low voice)
/// falls from above 25 % of the sound's peak to below 2 % within 3 ms (a
/// stop without a fade), or where, after 10 ms below 2 %, it rises faster
/// than a straight fade from 2 % to the peak over 5 ms (a start without a
/// fade). The sound is taken to start and end in silence; `resolution` is
/// the step of its stored samples (1/128 for 8 bits), which a start may
/// exceed its fade by.
struct ENVELOPE_STEP {
    bool found = false;
    bool rising = false;
    double seconds = 0;  // where the level crosses 2 %
};
ENVELOPE_STEP FindEnvelopeStep(const std::vector<double>& samples, uint32_t rate_hz, double resolution);

/// RMS over the sound's loud part: its 10 ms windows within 20 dB of the
/// loudest one (a decaying tail or a quiet lead-in does not count).
double LoudPartRms(const std::vector<double>& samples, uint32_t rate_hz);

/// Loudness as a listener judges it, in dB of full scale: the signal
/// weighted towards the frequencies the ear favours (a high shelf of +4 dB
/// above about 1.5 kHz, a cut below about 40 Hz), measured over 400 ms blocks
/// with the quiet ones gated out. Channels are summed by energy.
double GatedLoudnessDb(std::span<const std::vector<double>> channels, uint32_t rate_hz);
double GatedLoudnessDb(std::span<const std::vector<float>> channels, uint32_t rate_hz);

/// How many harmonics (2 to 12) of its strongest tone a sound holds within
/// 30 dB of that tone, in the middle one of its loud 46 ms frames (0 for a
/// pure sine, whatever its pitch glides or vibrato).
int MedianHarmonicCount(const std::vector<double>& samples, uint32_t rate_hz);
