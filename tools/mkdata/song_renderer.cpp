// Additive rendering of a song's notes.
#include "tools/mkdata/song_renderer.h"

#include <algorithm>

#include "tools/mkdata/pcm_synth.h"

namespace {

// Mixes a song's notes into one mono 32-bit buffer and scales the result to 16 bits at the end.
// RenderSongPcm walks the events once and sends each note-on to AddDrum or AddTone, which add
// their samples at the note's start. Only when all notes are in is the peak known, so scaling and
// fading come last.
constexpr uint8_t drum_channel = 9;
// Hundredths of a hertz of C4 to B4.
constexpr uint32_t octave_four_centi_hz[12] = {26163, 27718, 29366, 31113, 32963, 34923,
                                               36999, 39200, 41530, 44000, 46616, 49388};
constexpr int64_t output_peak = 23000;
constexpr uint32_t fade_ms = 50;
// Longer than a drum hit, so the last ones ring out.
constexpr uint32_t tail_ms = 300;

// Octaves are shifts of the table's row, with key 60 at shift 0. Key 69 gives 44000, and key 36
// gives 26163 >> 2 = 6540.
uint32_t KeyCentiHz(int key)
{
    const int octave = key / 12 - 5;
    const uint32_t base = octave_four_centi_hz[key % 12];
    return octave >= 0 ? base << octave : base >> -octave;
}

/// One cycle of a tone of `harmonics` harmonics, harmonic k at 1/k.
PCM_CYCLE HarmonicCycle(int harmonics)
{
    PCM_CYCLE cycle{};
    for (uint32_t i = 0; i < cycle.size(); ++i) {
        // A full cycle spans the whole 32-bit range, so the multiplication by k below may wrap: it
        // drops only whole cycles.
        const uint32_t phase = i << (32 - pcm_cycle_bits);
        for (int k = 1; k <= harmonics; ++k)
            cycle[i] += PcmSine(phase * static_cast<uint32_t>(k)) / k;
    }
    return cycle;
}

// `end` is cut to the mix, so a note running past it still gets its release. Attack takes 5 ms and
// release 20 ms; these ramps keep a note from starting or stopping with a click. A note shorter
// than both is scaled by both where they overlap.
void AddTone(std::vector<int32_t>& mix, size_t start, size_t length, uint32_t centi_hz, int32_t level,
             uint32_t rate_hz, uint32_t decay_samples, const PCM_CYCLE& cycle)
{
    const size_t end = std::min(mix.size(), start + length);
    const size_t release = std::max<size_t>(1, rate_hz / 50);
    const size_t attack = std::max<size_t>(1, rate_hz / 200);
    PCM_DECAY decay(decay_samples);
    uint32_t phase = 0;
    const uint32_t step = PcmPhaseStep(centi_hz, rate_hz);
    for (size_t i = start; i < end; ++i) {
        int64_t v = (int64_t{PcmCycleAt(cycle, phase)} * level >> 15) * decay.Next() >> 16;
        phase += step;
        const size_t into = i - start;
        if (into < attack)
            v = v * static_cast<int64_t>(into) / static_cast<int64_t>(attack);
        if (end - i < release)
            v = v * static_cast<int64_t>(end - i) / static_cast<int64_t>(release);
        mix[i] += static_cast<int32_t>(v);
    }
}

// A hit's length comes from its kind, not from the event: a sixth of a second for the low keys, a
// quarter for noise, both within the 300 ms tail. `noise` is shared by the whole song, so repeated
// hits differ yet each rendering is the same.
void AddDrum(std::vector<int32_t>& mix, size_t start, int key, int32_t level, uint32_t rate_hz, PCM_NOISE& noise)
{
    const bool low = key == 35 || key == 36;
    if (low) {
        AddTone(mix, start, rate_hz / 6, 5500, level, rate_hz, rate_hz / 25, pcm_sine_cycle);
        return;
    }
    const bool cymbal = key == 42 || key == 49 || key == 70 || key == 75 || key == 76;
    PCM_LOWPASS filter(cymbal ? 60000 : 20000);
    PCM_DECAY decay(cymbal ? rate_hz / 40 : rate_hz / 15);
    const size_t end = std::min(mix.size(), start + rate_hz / 4);
    for (size_t i = start; i < end; ++i)
        mix[i] += static_cast<int32_t>((int64_t{filter.Next(noise.Next())} * level >> 15) * decay.Next() >> 16);
}

}  // namespace

std::vector<int16_t> RenderSongPcm(const XmidiSong& song, uint32_t rate_hz)
{
    const size_t tail = rate_hz * tail_ms / 1000;
    std::vector<int32_t> mix(static_cast<size_t>(uint64_t{song.end_tick} * rate_hz / kXmidiTicksPerSecond) + tail, 0);
    PCM_NOISE noise(0xC0FFEEu);
    // The melody has three harmonics, harmony and bass two.
    const PCM_CYCLE melody_cycle = HarmonicCycle(3);
    const PCM_CYCLE accompaniment_cycle = HarmonicCycle(2);
    for (const XmidiEvent& event : song.events) {
        // A note-on with velocity 0 means note-off in MIDI. Lengths come from the event's
        // duration, so it is not needed here.
        if ((event.status & 0xF0) != 0x90 || event.data2 == 0)
            continue;
        const size_t start = static_cast<size_t>(uint64_t{event.tick} * rate_hz / kXmidiTicksPerSecond);
        if (start >= mix.size())
            continue;
        const size_t length = static_cast<size_t>(uint64_t{event.duration_ticks} * rate_hz / kXmidiTicksPerSecond);
        const int32_t level = event.data2 * 60;
        const uint8_t channel = event.status & 0x0F;
        if (channel == drum_channel) {
            AddDrum(mix, start, event.data1, level, rate_hz, noise);
        } else {
            // Channel 1, the harmony, plays at half level to stay behind the melody; channel 2,
            // the bass, gets half the decay time.
            AddTone(mix, start, length, KeyCentiHz(event.data1), channel == 1 ? level / 2 : level, rate_hz,
                    channel == 2 ? rate_hz / 2 : rate_hz, channel == 0 ? melody_cycle : accompaniment_cycle);
        }
    }
    // Starting at 1 keeps a silent song from dividing by zero.
    int64_t peak = 1;
    for (int32_t v : mix)
        peak = std::max<int64_t>(peak, v < 0 ? -int64_t{v} : v);
    // The scale to the output's peak in Q32, so no sample needs a division.
    const int64_t scale = (output_peak << 32) / peak;
    const size_t fade = rate_hz * fade_ms / 1000;
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        // With a peak of 46000 the scale is 2^31, so the loudest sample becomes 23000.
        int64_t v = mix[i] * scale >> 32;
        if (i < fade)
            v = v * static_cast<int64_t>(i) / static_cast<int64_t>(fade);
        if (mix.size() - 1 - i < fade)
            v = v * static_cast<int64_t>(mix.size() - 1 - i) / static_cast<int64_t>(fade);
        out[i] = static_cast<int16_t>(v);
    }
    return out;
}
