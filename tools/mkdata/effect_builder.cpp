// Laying tones, voices, noise and swells into an effect.
#include "tools/mkdata/effect_builder.h"

namespace {

// Mixes parts into one buffer of 32-bit samples. Tones and noise add to what is there, each shaped
// by an envelope that is stepped once per sample; a voice is a stack of tones, and a swell scales
// whatever has been laid so far, so it has to follow the parts it should affect. Times are cut to
// the buffer's end before an envelope is made, so a part that is cut short still fades out.
constexpr uint32_t shortest_attack_ms = 8;
constexpr uint32_t longest_release_ms = 20;

}  // namespace

SOUND_BUILDER::SOUND_BUILDER(uint32_t rate_hz, uint32_t length_ms, uint32_t seed)
    : rate_(rate_hz), samples_(static_cast<size_t>(rate_hz) * length_ms / 1000, 0), noise_(seed)
{
}

size_t SOUND_BUILDER::At(uint32_t ms) const
{
    return std::min(samples_.size(), static_cast<size_t>(rate_) * ms / 1000);
}

SOUND_BUILDER::ENVELOPE::ENVELOPE(size_t span_samples, uint32_t attack_samples, uint32_t decay_samples,
                                  uint32_t release_limit)
    : span(static_cast<int64_t>(span_samples)),
      attack(std::max<int64_t>(1, std::min<int64_t>(attack_samples, span / 2))),
      release(std::max<int64_t>(1, std::min<int64_t>(release_limit, span / 2))),
      decay(decay_samples == 0 ? 0x7FFFFFFF : decay_samples)
{
}

int64_t SOUND_BUILDER::ENVELOPE::Next()
{
    // The decay starts once the attack has reached full level, so a short
    // knock keeps its weight.
    int64_t level = at < attack ? 65536 * at / attack : decay.Next();
    // With a release of 441 samples the last one is scaled by 1/441. Calls past the span would
    // turn the level negative.
    if (span - at < release)
        level = level * (span - at) / release;
    ++at;
    return level;
}

SOUND_BUILDER::ENVELOPE SOUND_BUILDER::EnvelopeOf(size_t span, uint32_t attack_ms, uint32_t decay_ms) const
{
    return ENVELOPE(span, Samples(std::max(attack_ms, shortest_attack_ms)), decay_ms == 0 ? 0 : Samples(decay_ms),
                    Samples(longest_release_ms));
}

void SOUND_BUILDER::Tone(uint32_t start_ms, uint32_t end_ms, uint32_t from, uint32_t to, int32_t level,
                         uint32_t decay_ms, uint32_t attack_ms, uint32_t vibrato_centi)
{
    const size_t begin = At(start_ms);
    const size_t end = At(end_ms);
    // Also keeps the glide below from dividing by a span of zero.
    if (end <= begin)
        return;
    from = Limit(from);
    to = Limit(to);
    ENVELOPE envelope = EnvelopeOf(end - begin, attack_ms, decay_ms);
    // Phase steps by multiplication: 2^52 / (rate * 100) per hundredth of a hertz.
    const uint64_t step_per_centi_hz = (uint64_t{1} << 52) / (uint64_t{rate_} * 100);
    uint32_t phase = 0;
    uint32_t vibrato_phase = 0;
    const uint32_t vibrato_step = PcmPhaseStep(600, rate_);
    const int64_t span = static_cast<int64_t>(end - begin);
    for (size_t i = begin; i < end; ++i) {
        const int64_t progress = static_cast<int64_t>(i - begin);
        // The signed 64-bit difference lets a glide fall as well as rise.
        int64_t frequency = from + (int64_t{to} - from) * progress / span;
        if (vibrato_centi != 0) {
            frequency += int64_t{PcmSine(vibrato_phase)} * vibrato_centi / 32767;
            vibrato_phase += vibrato_step;
        }
        // The floor of 1 Hz keeps a deep vibrato from making the frequency negative before the
        // unsigned cast. The shift by 20 leaves a step in 2^32 parts of a turn, so the phase wraps
        // by itself.
        phase += static_cast<uint32_t>(static_cast<uint64_t>(std::max<int64_t>(frequency, 100)) * step_per_centi_hz >> 20);
        const int64_t v = int64_t{PcmSine(phase)} * level / 32767 * envelope.Next() >> 16;
        samples_[i] += static_cast<int32_t>(v);
    }
}

void SOUND_BUILDER::Voice(uint32_t start_ms, uint32_t end_ms, uint32_t from, uint32_t to, int32_t level,
                          uint32_t decay_ms, uint32_t attack_ms, uint32_t vibrato_centi, const TIMBRE& timbre)
{
    const uint32_t highest = std::max(from, to);
    // Harmonics past 0.45 of the rate are left out, since Tone() would pull them all down to the
    // same pitch. At 22050 Hz a 2000 Hz voice keeps four. The timbre's count must not exceed its
    // 12 amplitudes.
    for (uint32_t k = 1; k <= timbre.count && highest * k <= rate_ * 45; ++k) {
        // A decay of 300 ms becomes 240 for the second harmonic and 150 for the fifth.
        const uint32_t harmonic_decay_ms = decay_ms == 0 ? 0 : decay_ms * 4 / (k + 3);
        Tone(start_ms, end_ms, from * k, to * k, level * timbre.amplitude[k - 1] / 32768, harmonic_decay_ms,
             attack_ms + (k - 1) * timbre.attack_spread_ms, vibrato_centi * k);
    }
}

void SOUND_BUILDER::Noise(uint32_t start_ms, uint32_t end_ms, int32_t level, int32_t coefficient, uint32_t decay_ms,
                          uint32_t attack_ms)
{
    const size_t begin = At(start_ms);
    const size_t end = At(end_ms);
    if (end <= begin)
        return;
    PCM_LOWPASS filter(coefficient);
    ENVELOPE envelope = EnvelopeOf(end - begin, attack_ms, decay_ms);
    for (size_t i = begin; i < end; ++i) {
        // The generator is shared by all noise parts, so their order changes the sound.
        const int64_t v = int64_t{filter.Next(noise_.Next())} * level / 32767 * envelope.Next() >> 16;
        samples_[i] += static_cast<int32_t>(v);
    }
}

void SOUND_BUILDER::Swell(uint32_t start_ms, uint32_t end_ms, uint32_t rate_centi_hz, int32_t floor)
{
    uint32_t phase = 0;
    const uint32_t step = PcmPhaseStep(rate_centi_hz, rate_);
    for (size_t i = At(start_ms); i < At(end_ms); ++i) {
        // Maps the sine's -32767 to floor and 32767 to 65536, which is full level.
        const int64_t wave = (int64_t{PcmSine(phase)} + 32767) * (65536 - floor) / 65534 + floor;
        samples_[i] = static_cast<int32_t>(samples_[i] * wave >> 16);
        phase += step;
    }
}
