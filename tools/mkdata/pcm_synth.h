// The data tool's own sound synthesiser, in integer arithmetic so every run
// writes the same bytes: sine and noise sources, decays, a one-pole filter,
// and the finishing of a sound into 8-bit unsigned PCM without clicks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Full scale of the synthesiser's working samples.
inline constexpr int32_t pcm_full_scale = 32767;

/// Sine of a phase (2^32 a full cycle), -32767 to 32767.
int32_t PcmSine(uint32_t phase);

/// The phase step of `frequency_hz` at `rate_hz` (both may be fractional
/// through the hundredths of `frequency_centi_hz`).
uint32_t PcmPhaseStep(uint32_t frequency_centi_hz, uint32_t rate_hz);

/// White noise from a fixed seed, -32768 to 32767.
class PCM_NOISE {
public:
    explicit PCM_NOISE(uint32_t seed) : state_(seed) {}
    int32_t Next();
    /// 0 to n - 1.
    uint32_t Below(uint32_t n);

private:
    uint32_t state_;
};

/// An exponential decay: the level (Q16, 65536 = 1) falls by 1/e in
/// `time_constant_samples`.
class PCM_DECAY {
public:
    explicit PCM_DECAY(uint32_t time_constant_samples);
    /// The level now, then one sample on.
    int32_t Next();

private:
    int64_t level_ = 65536;
    int64_t factor_;
};

/// A one-pole low-pass filter with a coefficient in Q16 (65536 passes all).
class PCM_LOWPASS {
public:
    explicit PCM_LOWPASS(int32_t coefficient) : coefficient_(coefficient) {}
    int32_t Next(int32_t input);

private:
    int32_t coefficient_;
    int64_t state_ = 0;
};

/// The sound as stored: its mean removed, scaled to a peak of 100 around
/// 128, faded in over 2 ms and out over 10 ms so both ends rest at 128.
std::vector<uint8_t> FinishPcm8(const std::vector<int32_t>& samples, uint32_t rate_hz);

/// A 16-bit mono WAV file's bytes.
std::string Wav16Bytes(const std::vector<int16_t>& samples, uint32_t rate_hz);
/// An 8-bit unsigned mono WAV file's bytes.
std::string Wav8Bytes(const std::vector<uint8_t>& samples, uint32_t rate_hz);
