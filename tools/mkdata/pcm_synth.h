// The data tool's own sound synthesiser, in integer arithmetic so every run
// writes the same bytes: sine and noise sources, decays, a one-pole filter,
// and the finishing of a sound into 8-bit unsigned PCM without clicks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// Full scale of the synthesiser's working samples.
inline constexpr int32_t pcm_full_scale = 32767;

/// One cycle of a waveform at 4096 points, the first repeated at the end so
/// that any phase interpolates between two of them.
inline constexpr int pcm_cycle_bits = 12;
using PCM_CYCLE = std::array<int32_t, (1 << pcm_cycle_bits) + 1>;

/// The cycle's value at a phase (2^32 a full cycle), interpolated.
inline int32_t PcmCycleAt(const PCM_CYCLE& cycle, uint32_t phase)
{
    const uint32_t index = phase >> (32 - pcm_cycle_bits);
    const int64_t fraction = (phase >> (16 - pcm_cycle_bits)) & 0xFFFF;
    return cycle[index] + static_cast<int32_t>((cycle[index + 1] - cycle[index]) * fraction >> 16);
}

/// Bhaskara's approximation of a sine over each half cycle (error below
/// 0.2 %), -32767 to 32767.
constexpr int32_t BhaskaraSine(uint32_t phase)
{
    constexpr int64_t half_cycle = 65536;
    const int64_t t = (phase & 0x7FFFFFFFu) >> 15;
    const int64_t product = t * (half_cycle - t);
    const int64_t value = 16 * product * pcm_full_scale / (5 * half_cycle * half_cycle - 4 * product);
    return static_cast<int32_t>((phase & 0x80000000u) != 0 ? -value : value);
}

inline constexpr PCM_CYCLE pcm_sine_cycle = [] {
    PCM_CYCLE points{};
    for (uint32_t i = 0; i < points.size(); ++i)
        points[i] = BhaskaraSine(i << (32 - pcm_cycle_bits));
    return points;
}();

/// Sine of a phase (2^32 a full cycle), -32767 to 32767, from a table, as
/// songs of minutes take one for every harmonic of every sample.
inline int32_t PcmSine(uint32_t phase)
{
    return PcmCycleAt(pcm_sine_cycle, phase);
}

/// The phase step of `frequency_hz` at `rate_hz` (both may be fractional
/// through the hundredths of `frequency_centi_hz`).
uint32_t PcmPhaseStep(uint32_t frequency_centi_hz, uint32_t rate_hz);

/// White noise from a fixed seed, -32768 to 32767.
class PCM_NOISE {
public:
    explicit PCM_NOISE(uint32_t seed) : state_(seed) {}
    int32_t Next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int32_t>(state_ >> 16) - 32768;
    }
    /// 0 to n - 1.
    uint32_t Below(uint32_t n);

private:
    uint32_t state_;
};

/// An exponential decay: the level (Q16, 65536 = 1) falls by 1/e in
/// `time_constant_samples`. It is kept in Q30, so long decays stay
/// exponential to the end instead of running down in steps of one.
class PCM_DECAY {
public:
    explicit PCM_DECAY(uint32_t time_constant_samples);
    /// The level now, then one sample on.
    int32_t Next()
    {
        const int32_t now = static_cast<int32_t>(level_ >> 14);
        level_ = level_ * factor_ >> 30;
        return now;
    }

private:
    int64_t level_ = int64_t{1} << 30;
    int64_t factor_;
};

/// A one-pole low-pass filter with a coefficient in Q16 (65536 passes all).
class PCM_LOWPASS {
public:
    explicit PCM_LOWPASS(int32_t coefficient) : coefficient_(coefficient) {}
    int32_t Next(int32_t input)
    {
        state_ += (int64_t{input} * 65536 - state_) * coefficient_ >> 16;
        return static_cast<int32_t>(state_ >> 16);
    }

private:
    int32_t coefficient_;
    int64_t state_ = 0;
};

/// The integer square root (rounded down).
uint64_t IntegerSqrt(uint64_t value);

/// RMS over the loud part of a sound: its 10 ms windows whose mean square
/// is at least 1/100 of the loudest window's (within 20 dB of it).
int64_t LoudPartRmsOf(const std::vector<int64_t>& samples, uint32_t rate_hz);

/// The sound as stored: its mean removed, faded in over 8 ms and out over
/// 20 ms so both ends rest at 128, and scaled so the RMS over its loud part
/// is `loud_rms` (1/32768 of full scale), or less where its peak would
/// pass 100 around 128.
std::vector<uint8_t> FinishPcm8(const std::vector<int32_t>& samples, uint32_t rate_hz, uint32_t loud_rms);

/// A 16-bit WAV file's bytes, from samples interleaved by channel.
std::string Wav16Bytes(const std::vector<int16_t>& samples, uint32_t rate_hz, uint16_t channels = 1);
/// An 8-bit unsigned mono WAV file's bytes.
std::string Wav8Bytes(const std::vector<uint8_t>& samples, uint32_t rate_hz);
