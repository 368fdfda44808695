// Loudness, energy and brightness of a sound.
#include "tools/mkdata/sound_measure.h"

#include <cmath>

std::vector<double> CentredSamples(const std::vector<uint8_t>& pcm8)
{
    std::vector<double> out;
    out.reserve(pcm8.size());
    for (uint8_t v : pcm8)
        out.push_back((v - 128) / 128.0);
    return out;
}

std::vector<double> CentredSamples(const std::vector<int16_t>& pcm16)
{
    std::vector<double> out;
    out.reserve(pcm16.size());
    for (int16_t v : pcm16)
        out.push_back(v / 32768.0);
    return out;
}

SOUND_STRETCH MeasureStretch(const std::vector<double>& samples, uint32_t rate_hz, size_t begin, size_t end)
{
    SOUND_STRETCH stretch;
    if (end > samples.size())
        end = samples.size();
    if (end <= begin)
        return stretch;
    double sum = 0;
    size_t crossings = 0;
    for (size_t i = begin; i < end; ++i) {
        sum += samples[i] * samples[i];
        if (i > begin && (samples[i - 1] < 0) != (samples[i] < 0))
            ++crossings;
    }
    stretch.rms = std::sqrt(sum / static_cast<double>(end - begin));
    stretch.crossings_hz = static_cast<double>(crossings) / 2.0 * rate_hz / static_cast<double>(end - begin);
    return stretch;
}

double EnergyMedianSeconds(const std::vector<double>& samples, uint32_t rate_hz)
{
    double total = 0;
    for (double v : samples)
        total += v * v;
    double running = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        running += samples[i] * samples[i];
        if (running >= total / 2)
            return static_cast<double>(i) / rate_hz;
    }
    return 0;
}

double EnergyShareBefore(const std::vector<double>& samples, uint32_t rate_hz, double seconds)
{
    const size_t limit = static_cast<size_t>(seconds * rate_hz);
    double total = 0;
    double before = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        total += samples[i] * samples[i];
        if (i < limit)
            before += samples[i] * samples[i];
    }
    return total > 0 ? before / total : 0;
}
