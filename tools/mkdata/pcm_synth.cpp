// Integer sound synthesis for the data set.
#include "tools/mkdata/pcm_synth.h"

#include <algorithm>

namespace {

constexpr int64_t half_cycle = 65536;
constexpr int32_t stored_peak = 100;
constexpr int32_t stored_centre = 128;

void PutLe(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i));
}

std::string WavHeader(uint32_t data_bytes, uint32_t rate_hz, uint16_t bits)
{
    std::string out = "RIFF";
    PutLe(out, 36 + data_bytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, 1, 2);
    PutLe(out, rate_hz, 4);
    PutLe(out, rate_hz * bits / 8, 4);
    PutLe(out, bits / 8, 2);
    PutLe(out, bits, 2);
    out += "data";
    PutLe(out, data_bytes, 4);
    return out;
}

}  // namespace

int32_t PcmSine(uint32_t phase)
{
    // Bhaskara's approximation over each half cycle (error below 0.2 %).
    const int64_t t = (phase & 0x7FFFFFFFu) >> 15;
    const int64_t product = t * (half_cycle - t);
    const int64_t value = 16 * product * pcm_full_scale / (5 * half_cycle * half_cycle - 4 * product);
    return static_cast<int32_t>((phase & 0x80000000u) != 0 ? -value : value);
}

uint32_t PcmPhaseStep(uint32_t frequency_centi_hz, uint32_t rate_hz)
{
    return static_cast<uint32_t>((uint64_t{frequency_centi_hz} << 32) / (uint64_t{rate_hz} * 100));
}

int32_t PCM_NOISE::Next()
{
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int32_t>(state_ >> 16) - 32768;
}

uint32_t PCM_NOISE::Below(uint32_t n)
{
    return static_cast<uint32_t>(Next() + 32768) % n;
}

PCM_DECAY::PCM_DECAY(uint32_t time_constant_samples)
    : factor_(65536 - 65536 / std::max<int64_t>(1, time_constant_samples))
{
}

int32_t PCM_DECAY::Next()
{
    const int32_t now = static_cast<int32_t>(level_);
    level_ = level_ * factor_ >> 16;
    return now;
}

int32_t PCM_LOWPASS::Next(int32_t input)
{
    state_ += (int64_t{input} * 65536 - state_) * coefficient_ >> 16;
    return static_cast<int32_t>(state_ >> 16);
}

std::vector<uint8_t> FinishPcm8(const std::vector<int32_t>& samples, uint32_t rate_hz)
{
    const size_t n = samples.size();
    int64_t sum = 0;
    for (int32_t v : samples)
        sum += v;
    const int64_t mean = n > 0 ? sum / static_cast<int64_t>(n) : 0;
    const size_t fade_in = std::max<size_t>(8, rate_hz * 2 / 1000);
    const size_t fade_out = std::max<size_t>(8, rate_hz * 10 / 1000);
    std::vector<int64_t> shaped(n);
    int64_t peak = 1;
    // The peak is taken before the fades, so a fade never rises faster than
    // its straight line to full scale.
    for (size_t i = 0; i < n; ++i) {
        int64_t v = samples[i] - mean;
        peak = std::max<int64_t>(peak, v < 0 ? -v : v);
        if (i < fade_in)
            v = v * static_cast<int64_t>(i) / static_cast<int64_t>(fade_in);
        if (n - 1 - i < fade_out)
            v = v * static_cast<int64_t>(n - 1 - i) / static_cast<int64_t>(fade_out);
        shaped[i] = v;
    }
    std::vector<uint8_t> out(n);
    for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<uint8_t>(stored_centre + shaped[i] * stored_peak / peak);
    return out;
}

std::string Wav16Bytes(const std::vector<int16_t>& samples, uint32_t rate_hz)
{
    std::string out = WavHeader(static_cast<uint32_t>(samples.size() * 2), rate_hz, 16);
    for (int16_t v : samples)
        PutLe(out, static_cast<uint16_t>(v), 2);
    return out;
}

std::string Wav8Bytes(const std::vector<uint8_t>& samples, uint32_t rate_hz)
{
    std::string out = WavHeader(static_cast<uint32_t>(samples.size()), rate_hz, 8);
    out.append(samples.begin(), samples.end());
    return out;
}
