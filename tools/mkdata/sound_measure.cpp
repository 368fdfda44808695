// Loudness, energy and brightness of a sound.
#include "tools/mkdata/sound_measure.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <deque>
#include <numbers>

// Dividing by 128 maps 0 to -1 and 128 to 0, while 255 reaches only 127/128, as the unsigned range
// has one step less above rest than below.
std::vector<double> CentredSamples(const std::vector<uint8_t>& pcm8)
{
    std::vector<double> out;
    out.reserve(pcm8.size());
    for (uint8_t v : pcm8)
        out.push_back((v - 128) / 128.0);
    return out;
}

// The same scale for 16 bits: -32768 becomes -1 and 32767 just under 1, so levels from both
// formats compare directly.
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
    // An empty or reversed stretch, or one wholly past the end, reads as zeros and never reaches
    // the divisions by its length.
    if (end <= begin)
        return stretch;
    double sum = 0;
    size_t crossings = 0;
    for (size_t i = begin; i < end; ++i) {
        sum += samples[i] * samples[i];
        // Zero counts as positive, so passing from below through an exact 0 to above is one
        // crossing, not two. The first sample has no predecessor inside the stretch and is not
        // compared.
        if (i > begin && (samples[i - 1] < 0) != (samples[i] < 0))
            ++crossings;
    }
    stretch.rms = std::sqrt(sum / static_cast<double>(end - begin));
    // A simple tone crosses zero twice a cycle, hence the half: 880 crossings in one second read
    // as 440 Hz.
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
        // Energy only grows, so the first sample to reach half the total is the answer. With four
        // equal samples that is index 1. Silence meets the test at once with 0 >= 0 and, like an
        // empty sound, gives 0.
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
    // Silence has no energy to share out and gives 0 instead of 0/0. If `seconds` reaches past the
    // end, the share is 1.
    return total > 0 ? before / total : 0;
}

ENVELOPE_STEP FindEnvelopeStep(const std::vector<double>& samples, uint32_t rate_hz, double resolution)
{
    // At 11025 Hz these come to 110, 33 and 55 samples. The minimum of 1 keeps each span usable
    // when a low rate would round it down to nothing.
    const size_t window = std::max<size_t>(1, rate_hz / 100);
    const size_t fall = std::max<size_t>(1, rate_hz * 3 / 1000);
    const size_t fade_in = std::max<size_t>(1, rate_hz * 5 / 1000);
    // Silence before and after, long enough for the window and both spans.
    const size_t lead = window + fall + fade_in;
    // The padding lets a sound that begins or ends abruptly be compared with silence like any
    // other place, without special cases at the edges.
    std::vector<double> level(lead + samples.size() + lead, 0.0);
    double peak = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        level[lead + i] = std::fabs(samples[i]);
        peak = std::max(peak, level[lead + i]);
    }
    // The running peak, kept as the indexes of falling levels in the window.
    std::vector<double> envelope(level.size(), 0.0);
    std::deque<size_t> falling;
    for (size_t i = 0; i < level.size(); ++i) {
        // An earlier level that is no higher than the new one can never be the window's peak
        // again, so it is dropped. With levels 3, 1, 2 the 1 goes and 3, 2 remain, the front being
        // the peak. Each index enters and leaves once, so the cost does not grow with the window.
        while (!falling.empty() && level[falling.back()] <= level[i])
            falling.pop_back();
        falling.push_back(i);
        // The window covers the last `window` samples including i. It moves by one each time, so
        // at most one index expires, and the index just pushed keeps the deque from being empty.
        if (falling.front() + window <= i)
            falling.pop_front();
        envelope[i] = level[falling.front()];
    }
    // Both limits follow the sound's own peak, so quiet and loud sounds are judged alike. For pure
    // silence they are 0 and neither test below can succeed.
    const double high = 0.25 * peak;
    const double low = 0.02 * peak;
    ENVELOPE_STEP step;
    // Turns a padded index back into time in the sound. The conversion to double comes before the
    // subtraction because a hard start is found in the padding, where the result can be slightly
    // negative.
    auto at = [&](size_t i) { return (static_cast<double>(i) - static_cast<double>(lead)) / rate_hz; };
    // The bound keeps i plus either span inside the array. Steps are sought in time order and the
    // first one ends the search.
    for (size_t i = 0; i + std::max(fall, fade_in) < envelope.size(); ++i) {
        const auto after = envelope.begin() + static_cast<std::ptrdiff_t>(i) + 1;
        if (envelope[i] > high && *std::min_element(after, after + static_cast<std::ptrdiff_t>(fall)) < low) {
            // The envelope holds the level of a window ago.
            step = {true, false, at(i + fall - window)};
            return step;
        }
        // The quiet before is judged by the envelope, the rise by the raw level. The allowed line
        // climbs from `low` to the peak: with a peak of 0.5, a resolution of 0 and 55 samples of
        // fade, the limit at t = 11 is 0.01 + 0.49 * 11 / 55 = 0.108.
        for (size_t t = 1; envelope[i] < low && t <= fade_in; ++t) {
            if (level[i + t] > resolution + low + (peak - low) * static_cast<double>(t) / static_cast<double>(fade_in)) {
                step = {true, true, at(i)};
                return step;
            }
        }
    }
    return step;
}

double LoudPartRms(const std::vector<double>& samples, uint32_t rate_hz)
{
    const size_t window = std::max<size_t>(1, rate_hz / 100);
    std::vector<double> sums;
    // Each window stores its mean square, not its sum, so a shorter last window compares fairly
    // with the full ones.
    for (size_t begin = 0; begin < samples.size(); begin += window) {
        const size_t end = std::min(samples.size(), begin + window);
        double sum = 0;
        for (size_t i = begin; i < end; ++i)
            sum += samples[i] * samples[i];
        sums.push_back(sum / static_cast<double>(end - begin));
    }
    if (sums.empty())
        return 0;
    const double loudest = *std::max_element(sums.begin(), sums.end());
    double sum = 0;
    size_t count = 0;
    for (size_t w = 0; w < sums.size(); ++w) {
        // These are energies, so a hundredth is 20 dB down. The loudest window passes its own
        // test, even in silence where both sides are 0, so `count` is above zero at the division.
        if (sums[w] >= loudest / 100) {
            // Weights each window by its true length: 250 samples in windows of 110 leave 30 for
            // the last one.
            const size_t length = std::min(window, samples.size() - w * window);
            sum += sums[w] * static_cast<double>(length);
            count += length;
        }
    }
    return std::sqrt(sum / static_cast<double>(count));
}

namespace {

/// A second-order filter section, normalised.
struct BIQUAD {
    // The input factors b and feedback factors a are already divided by a0. The x and y fields
    // remember the last two inputs and outputs, so one instance must serve a single signal, fed in
    // order.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Next(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values move first; setting x1 or y1 before copying them would lose the sample
        // from two steps ago.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

BIQUAD HighShelf(double gain_db, double corner_hz, double q, uint32_t rate_hz)
{
    // Divided by 40, not 20, because the shelf's full gain is `a` squared: 4 dB gives a = 1.259,
    // and its square 1.585 is 4 dB. Low frequencies pass at gain 1. The results are returned in
    // the field order b0, b1, b2, a1, a2.
    const double a = std::pow(10.0, gain_db / 40.0);
    const double w = 2 * std::numbers::pi * corner_hz / rate_hz;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    const double root = 2 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * c + root;
    return {a * ((a + 1) + (a - 1) * c + root) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - root) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
            ((a + 1) - (a - 1) * c - root) / a0};
}

BIQUAD HighPass(double corner_hz, double q, uint32_t rate_hz)
{
    const double w = 2 * std::numbers::pi * corner_hz / rate_hz;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    // The three input factors add up to 0, so a constant offset is removed entirely, while the
    // highest frequencies pass at gain 1.
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

double BlockLoudness(double mean_square)
{
    // The input is an energy, so the factor is 10. Zero energy gets -200 in place of minus
    // infinity, which is well below the -70 gate.
    return mean_square > 0 ? -0.691 + 10 * std::log10(mean_square) : -200.0;
}

template <class SAMPLE>
double GatedLoudnessOf(std::span<const std::vector<SAMPLE>> channels, uint32_t rate_hz)
{
    // At 11025 Hz a block is 4410 samples and a hop 1102. The rate must be at least 10, or the hop
    // would be 0 and the division by it would fail. The first channel sets the length, so the
    // others must be at least as long.
    const size_t block = rate_hz * 4 / 10;
    const size_t hop = rate_hz / 10;
    const size_t length = channels.empty() ? 0 : channels.front().size();
    if (length < block)
        return -200.0;
    // Energy of the weighted signal summed over channels, one value a hop.
    std::vector<double> hops(length / hop, 0.0);
    for (const std::vector<SAMPLE>& channel : channels) {
        BIQUAD shelf = HighShelf(4.0, 1500.0, std::numbers::sqrt2 / 2, rate_hz);
        BIQUAD cut = HighPass(38.0, 0.5, rate_hz);
        // Stops at the last whole hop, which keeps i / hop within the array; a shorter remainder
        // is ignored.
        for (size_t i = 0; i < hops.size() * hop; ++i) {
            const double v = cut.Next(shelf.Next(channel[i]));
            hops[i / hop] += v * v;
        }
    }
    const size_t per_block = block / hop;
    std::vector<double> blocks;
    // Blocks overlap: each spans four hops and starts one hop after the last, so ten hops give
    // seven blocks.
    for (size_t h = 0; h + per_block <= hops.size(); ++h) {
        double sum = 0;
        for (size_t k = 0; k < per_block; ++k)
            sum += hops[h + k];
        // Divides by the samples really summed, which rounding can make slightly fewer than
        // `block`. It does not divide by the channel count, so two equal channels read 3 dB louder
        // than one.
        blocks.push_back(sum / static_cast<double>(per_block * hop));
    }
    auto mean_above = [&blocks](double gate_db) {
        double sum = 0;
        size_t count = 0;
        for (double z : blocks) {
            if (BlockLoudness(z) > gate_db) {
                sum += z;
                ++count;
            }
        }
        return count > 0 ? sum / static_cast<double>(count) : 0.0;
    };
    // Two passes: the mean of the blocks above -70 sets a second gate 10 dB below it. Ten blocks
    // at -20 and one at -40 average -20.4, so the gate is -30.4 and the quiet block drops out. The
    // averages are of energy, not decibels. If no block passes, the result is -200.
    const double relative_gate = BlockLoudness(mean_above(-70.0)) - 10.0;
    return BlockLoudness(mean_above(std::max(-70.0, relative_gate)));
}

}  // namespace

double GatedLoudnessDb(std::span<const std::vector<double>> channels, uint32_t rate_hz)
{
    return GatedLoudnessOf(channels, rate_hz);
}

double GatedLoudnessDb(std::span<const std::vector<float>> channels, uint32_t rate_hz)
{
    return GatedLoudnessOf(channels, rate_hz);
}

namespace {

/// The magnitude of one frequency in a Hann-windowed frame.
double Magnitude(const std::vector<double>& frame, double frequency_hz, uint32_t rate_hz)
{
    // Evaluates a single frequency directly, so it need not fall on a bin of the frame. `turn` is
    // the rotation per sample, and multiplying by it saves a sine and cosine each time. The sum is
    // not scaled by length, so results compare only within frames of one size.
    const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi * frequency_hz / rate_hz);
    std::complex<double> phasor = 1;
    std::complex<double> sum = 0;
    for (double v : frame) {
        sum += v * phasor;
        phasor *= turn;
    }
    return std::abs(sum);
}

/// The strongest magnitude between `low_hz` and `high_hz`, searched in
/// `step_hz`, and where it lies.
std::pair<double, double> StrongestBetween(const std::vector<double>& frame, double low_hz, double high_hz,
                                           double step_hz, uint32_t rate_hz)
{
    std::pair<double, double> best{0.0, low_hz};
    // Pairs compare by magnitude first, so the maximum carries along the frequency where it was
    // found.
    for (double f = low_hz; f <= high_hz; f += step_hz)
        best = std::max(best, std::pair{Magnitude(frame, f, rate_hz), f});
    return best;
}

int HarmonicCount(const std::vector<double>& frame, uint32_t rate_hz)
{
    const double bin_hz = static_cast<double>(rate_hz) / static_cast<double>(frame.size());
    const double top_hz = 0.45 * rate_hz;
    auto [strongest, at_hz] = StrongestBetween(frame, 60.0, top_hz, bin_hz / 2, rate_hz);
    // A finer search around the coarse peak, needed because an error in the base tone is
    // multiplied by k: 5 Hz off would put the twelfth harmonic 60 Hz away.
    std::tie(strongest, at_hz) = StrongestBetween(frame, at_hz - bin_hz / 2, at_hz + bin_hz / 2, bin_hz / 16, rate_hz);
    int count = 0;
    // Counts multiples of the strongest tone, whether or not it is the lowest. The factor 1.03
    // stops the loop before the upper edge of a search passes the top frequency.
    for (int k = 2; k <= 12 && k * at_hz * 1.03 < top_hz; ++k) {
        const double centre = k * at_hz;
        // The 3 % margin follows pitch that drifts within the frame; at low frequencies, where 3 %
        // is narrower than the frame can resolve, half a bin takes over.
        const double reach = std::max(0.03 * centre, bin_hz / 2);
        if (StrongestBetween(frame, centre - reach, centre + reach, bin_hz / 8, rate_hz).first >= 0.0316 * strongest)
            ++count;
    }
    return count;
}

}  // namespace

int MedianHarmonicCount(const std::vector<double>& samples, uint32_t rate_hz)
{
    // At 11025 Hz a frame is 507 samples and starts every 253. A sound shorter than one frame
    // yields no frames and a count of 0.
    const size_t length = std::max<size_t>(16, rate_hz * 46 / 1000);
    const size_t hop = length / 2;
    std::vector<double> rms;
    for (size_t begin = 0; begin + length <= samples.size(); begin += hop)
        rms.push_back(MeasureStretch(samples, rate_hz, begin, begin + length).rms);
    if (rms.empty())
        return 0;
    const double loudest = *std::max_element(rms.begin(), rms.end());
    std::vector<int> counts;
    for (size_t f = 0; f < rms.size(); ++f) {
        // Skips frames more than about 10 dB below the loudest, where noise or a fading tail would
        // decide the count. The loudest frame stays, so `counts` has at least one entry for the
        // median.
        if (rms[f] < 0.3 * loudest)
            continue;
        std::vector<double> frame(samples.begin() + static_cast<std::ptrdiff_t>(f * hop),
                                  samples.begin() + static_cast<std::ptrdiff_t>(f * hop + length));
        // Fades the frame to zero at its edges. Cut off squarely, a strong pure tone would leak
        // into other frequencies and could be counted as having harmonics.
        for (size_t i = 0; i < length; ++i)
            frame[i] *= 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(length));
        counts.push_back(HarmonicCount(frame, rate_hz));
    }
    std::nth_element(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(counts.size() / 2), counts.end());
    // With an even number of frames this is the upper of the two middle counts: 2, 3, 5, 6 gives
    // 5.
    return counts[counts.size() / 2];
}
