// Measures of a sound for the data tests and the listening report: its
// loudness over a stretch, where its energy lies, and how bright it is
// (zero crossings a second, which follow the pitch of a simple tone).
#pragma once

#include <cstddef>
#include <cstdint>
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
