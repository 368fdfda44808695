// The measures the sound tests rely on, on sounds whose answer is known: a
// stop without a fade is found and a proper fade is not; the loud part of a
// sound is what counts; a pure tone has no harmonics whatever its glide; and
// the listener's loudness weighs low rumble less and ignores silence.
#include "tools/mkdata/sound_measure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr uint32_t rate = 11025;

/// A tone of `seconds` with `harmonics` partials at 1/k, its pitch gliding
/// from `from_hz` to `to_hz`, at `level`.
std::vector<double> Tone(double seconds, double from_hz, double to_hz, int harmonics, double level)
{
    const size_t n = static_cast<size_t>(seconds * rate);
    std::vector<double> out(n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double hz = from_hz + (to_hz - from_hz) * static_cast<double>(i) / static_cast<double>(n);
        phase += 2 * std::numbers::pi * hz / rate;
        double v = 0;
        for (int k = 1; k <= harmonics; ++k)
            v += std::sin(k * phase) / k;
        out[i] = level * v;
    }
    return out;
}

/// Straight fades over `in_ms` at the start and `out_ms` at the end.
std::vector<double> Faded(std::vector<double> samples, double in_ms, double out_ms)
{
    const double in = in_ms * rate / 1000;
    const double out = out_ms * rate / 1000;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double from_end = static_cast<double>(samples.size() - 1 - i);
        samples[i] *= std::min({1.0, static_cast<double>(i) / std::max(1.0, in), from_end / std::max(1.0, out)});
    }
    return samples;
}

TEST(EnvelopeStep, AStopOrStartWithoutAFadeIsFoundAndProperFadesAreNot)
{
    struct CASE {
        double in_ms, out_ms;
        bool found, rising;
    };
    const CASE cases[] = {
        {6, 15, false, false},  // fades long enough both ways
        {6, 5, true, false},    // a 5 ms straight fade-out still drops 25 % to 2 % in 1.2 ms
        {3, 15, true, true},    // a 3 ms fade-in rises faster than a 5 ms one
        {0, 0, true, true},     // the start is the first step
    };
    for (const CASE& c : cases) {
        const ENVELOPE_STEP step = FindEnvelopeStep(Faded(Tone(0.2, 440, 440, 1, 0.5), c.in_ms, c.out_ms), rate, 0.0);
        EXPECT_EQ(step.found, c.found) << c.in_ms << " " << c.out_ms;
        EXPECT_EQ(step.rising, c.rising) << c.in_ms << " " << c.out_ms;
    }
}

TEST(EnvelopeStep, AQuietFadeInEightBitsIsNoStepButAQuietHardStartIs)
{
    auto eight_bits = [](std::vector<double> samples) {
        for (double& v : samples)
            v = std::round(v * 128) / 128;
        return samples;
    };
    const std::vector<double> quiet = Tone(0.2, 440, 440, 1, 0.2);
    EXPECT_FALSE(FindEnvelopeStep(eight_bits(Faded(quiet, 8, 20)), rate, 1.0 / 128).found);
    const ENVELOPE_STEP hard = FindEnvelopeStep(eight_bits(Faded(quiet, 0, 20)), rate, 1.0 / 128);
    EXPECT_TRUE(hard.found);
    EXPECT_TRUE(hard.rising);
}

TEST(EnvelopeStep, AToneStoppingMidSoundIsFoundWhereItStops)
{
    std::vector<double> samples = Faded(Tone(0.4, 300, 300, 3, 0.5), 6, 15);
    for (size_t i = rate / 5; i < rate * 3 / 10; ++i)
        samples[i] = 0;
    const ENVELOPE_STEP step = FindEnvelopeStep(samples, rate, 0.0);
    ASSERT_TRUE(step.found);
    EXPECT_FALSE(step.rising);
    EXPECT_NEAR(step.seconds, 0.2, 0.003);
}

TEST(EnvelopeStep, TheZeroCrossingsOfALowToneAndADecayAreNoSteps)
{
    EXPECT_FALSE(FindEnvelopeStep(Faded(Tone(0.5, 40, 40, 1, 0.8), 8, 20), rate, 0.0).found);
    // Fading in, then decaying from 25 % to 2 % in 3.8 ms.
    std::vector<double> decay = Faded(Tone(0.3, 800, 800, 1, 0.8), 6, 15);
    const size_t top = rate * 6 / 1000;
    for (size_t i = top; i < decay.size(); ++i)
        decay[i] *= std::exp(-static_cast<double>(i - top) / (0.0015 * rate));
    EXPECT_FALSE(FindEnvelopeStep(decay, rate, 0.0).found);
}

TEST(LoudPart, TheQuietTailAndLeadInDoNotLowerTheLoudness)
{
    // 100 ms of a square wave at 0.4 (ten whole 10 ms windows), between
    // stretches of half a second 30 dB down.
    const size_t window = rate / 100;
    std::vector<double> samples(window * 110);
    for (size_t i = 0; i < samples.size(); ++i) {
        const bool loud = i >= window * 50 && i < window * 60;
        samples[i] = (i % 20 < 10 ? 1 : -1) * (loud ? 0.4 : 0.4 * 0.0316);
    }
    EXPECT_NEAR(LoudPartRms(samples, rate), 0.4, 0.005);
    EXPECT_NEAR(MeasureStretch(samples, rate, 0, samples.size()).rms, 0.4 / std::sqrt(11.0), 0.01);
}

TEST(Harmonics, APureToneHasNoneWhateverItsGlideAndARichToneHasThem)
{
    EXPECT_EQ(MedianHarmonicCount(Tone(0.6, 440, 440, 1, 0.5), rate), 0);
    EXPECT_EQ(MedianHarmonicCount(Tone(0.9, 400, 120, 1, 0.5), rate), 0);
    EXPECT_EQ(MedianHarmonicCount(Tone(0.6, 300, 300, 3, 0.5), rate), 2);
    EXPECT_GE(MedianHarmonicCount(Tone(0.9, 400, 150, 8, 0.5), rate), 6);
}

TEST(GatedLoudness, ASineReadsAtItsLevelSilenceIsGatedAndRumbleWeighsLess)
{
    const std::vector<double> tone = Tone(3.0, 997, 997, 1, 0.5);
    using CHANNELS = std::vector<std::vector<double>>;
    const double level = GatedLoudnessDb(CHANNELS{tone}, rate);
    // A full-scale sine of about 1 kHz in one channel reads -3 dB.
    EXPECT_NEAR(level, -3.0 + 20 * std::log10(0.5), 0.3);
    std::vector<double> with_silence(tone);
    with_silence.resize(tone.size() * 3, 0.0);
    EXPECT_NEAR(GatedLoudnessDb(CHANNELS{with_silence}, rate), level, 0.3);
    EXPECT_NEAR(GatedLoudnessDb(CHANNELS{tone, tone}, rate), level + 3.0, 0.1);
    EXPECT_LT(GatedLoudnessDb(CHANNELS{Tone(3.0, 30, 30, 1, 0.5)}, rate), level - 3.0);
}

}  // namespace
