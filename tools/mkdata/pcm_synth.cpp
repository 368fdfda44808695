// Integer sound synthesis for the data set.
#include "tools/mkdata/pcm_synth.h"

#include <algorithm>

namespace {

// Turns integer working samples into 8-bit PCM and wraps 8-bit or 16-bit samples in WAV files.
// FinishPcm8 removes the mean, fades both ends, asks LoudPartRmsOf for the loudness of the result
// and scales it around 128; Wav8Bytes can then put the header in front. The remaining functions
// give the inline generators of the header their phase steps, noise ranges and decay factors.
constexpr int32_t stored_peak = 100;
// Silence in unsigned 8-bit PCM. With a peak of 100 the output stays within 28 to 228, so the cast
// to uint8_t cannot wrap.
constexpr int32_t stored_centre = 128;

void PutLe(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i));
}

std::string WavHeader(uint32_t data_bytes, uint32_t rate_hz, uint16_t bits, uint16_t channels)
{
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 more header bytes, then the data.
    PutLe(out, 36 + data_bytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, channels, 2);
    PutLe(out, rate_hz, 4);
    PutLe(out, rate_hz * channels * bits / 8, 4);
    PutLe(out, channels * bits / 8, 2);
    PutLe(out, bits, 2);
    out += "data";
    PutLe(out, data_bytes, 4);
    return out;
}

}  // namespace

uint32_t PcmPhaseStep(uint32_t frequency_centi_hz, uint32_t rate_hz)
{
    // Widened to 64 bits because the shift would overflow 32. 551250 (5512.5 Hz) at 22050 gives
    // 2^30, a quarter cycle. The rate must not be 0.
    return static_cast<uint32_t>((uint64_t{frequency_centi_hz} << 32) / (uint64_t{rate_hz} * 100));
}

uint32_t PCM_NOISE::Below(uint32_t n)
{
    // The offset moves the noise to 0 to 65535, so the remainder is taken of a non-negative
    // number; n must not be 0.
    return static_cast<uint32_t>(Next() + 32768) % n;
}

// The factor is 1 - 1/T in Q30. A time constant of 0 counts as 1, which avoids a division by zero
// and gives factor 0: full level once, then silence.
PCM_DECAY::PCM_DECAY(uint32_t time_constant_samples)
    : factor_((int64_t{1} << 30) - (int64_t{1} << 30) / std::max<int64_t>(1, time_constant_samples))
{
}

uint64_t IntegerSqrt(uint64_t value)
{
    uint64_t root = 0;
    // Finds one binary digit of the root per step, from the highest power of four down. For 10,
    // bit 4 leaves 6 with root 4, then bit 1 leaves 1 with root 3.
    for (uint64_t bit = uint64_t{1} << 62; bit != 0; bit >>= 2) {
        if (value >= root + bit) {
            value -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
    return root;
}

int64_t LoudPartRmsOf(const std::vector<int64_t>& samples, uint32_t rate_hz)
{
    // At 22050 Hz a window is 220 samples; the minimum of 1 keeps the loop moving at very low
    // rates.
    const size_t window = std::max<size_t>(1, rate_hz / 100);
    std::vector<uint64_t> sums;
    uint64_t loudest = 0;
    for (size_t begin = 0; begin < samples.size(); begin += window) {
        const size_t end = std::min(samples.size(), begin + window);
        uint64_t sum = 0;
        for (size_t i = begin; i < end; ++i)
            sum += static_cast<uint64_t>(samples[i] * samples[i]);
        sums.push_back(sum);
        // Compared as mean squares: a short last window weighs by its length.
        loudest = std::max(loudest, sum * window / (end - begin));
    }
    uint64_t sum = 0;
    uint64_t count = 0;
    for (size_t w = 0; w < sums.size(); ++w) {
        const uint64_t length = std::min(window, samples.size() - w * window);
        // With the loudest window at 10000, a full window of 100 still counts and one of 99 does
        // not, so pauses do not pull the RMS down.
        if (sums[w] * window / length * 100 >= loudest) {
            sum += sums[w];
            count += length;
        }
    }
    return count > 0 ? static_cast<int64_t>(IntegerSqrt(sum / count)) : 0;
}

std::vector<uint8_t> FinishPcm8(const std::vector<int32_t>& samples, uint32_t rate_hz, uint32_t loud_rms)
{
    const size_t n = samples.size();
    int64_t sum = 0;
    for (int32_t v : samples)
        sum += v;
    const int64_t mean = n > 0 ? sum / static_cast<int64_t>(n) : 0;
    const size_t fade_in = std::max<size_t>(8, rate_hz * 8 / 1000);
    // Capped at half the sound; for one sample it is 0, and the fade-out division is then skipped.
    const size_t fade_out = std::min(std::max<size_t>(8, rate_hz * 20 / 1000), n / 2);
    std::vector<int64_t> shaped(n);
    // Starts at 1 because it may become the denominator below, even for silence.
    int64_t peak = 1;
    for (size_t i = 0; i < n; ++i) {
        int64_t v = samples[i] - mean;
        if (i < fade_in)
            v = v * static_cast<int64_t>(i) / static_cast<int64_t>(fade_in);
        if (n - 1 - i < fade_out)
            v = v * static_cast<int64_t>(n - 1 - i) / static_cast<int64_t>(fade_out);
        shaped[i] = v;
        peak = std::max<int64_t>(peak, v < 0 ? -v : v);
    }
    // Output = v * numerator / denominator, the loudness scale unless the
    // peak would pass its limit.
    int64_t numerator = int64_t{loud_rms} * stored_centre;
    int64_t denominator = std::max<int64_t>(1, LoudPartRmsOf(shaped, rate_hz)) * 32768;
    // Cross-multiplied to compare without rounding. When the limit applies, the peak lands exactly
    // 100 away from the centre.
    if (peak * numerator > stored_peak * denominator) {
        numerator = stored_peak;
        denominator = peak;
    }
    std::vector<uint8_t> out(n);
    for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<uint8_t>(stored_centre + shaped[i] * numerator / denominator);
    return out;
}

std::string Wav16Bytes(const std::vector<int16_t>& samples, uint32_t rate_hz, uint16_t channels)
{
    std::string out = WavHeader(static_cast<uint32_t>(samples.size() * 2), rate_hz, 16, channels);
    size_t at = out.size();
    out.resize(at + 2 * samples.size());
    for (int16_t v : samples) {
        out[at++] = static_cast<char>(v & 0xFF);
        out[at++] = static_cast<char>(static_cast<uint16_t>(v) >> 8);
    }
    return out;
}

std::string Wav8Bytes(const std::vector<uint8_t>& samples, uint32_t rate_hz)
{
    std::string out = WavHeader(static_cast<uint32_t>(samples.size()), rate_hz, 8, 1);
    out.append(samples.begin(), samples.end());
    return out;
}
