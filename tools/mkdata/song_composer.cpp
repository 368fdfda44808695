// Songs composed bar by bar: a held or broken chord, a bass line, a drum
// pattern and a melody of chord tones and steps; the last bar resolves to the
// tonic and every note ends by the end of the song, so the loop is clean.
#include "tools/mkdata/song_composer.h"

#include <algorithm>

#include "tools/mkdata/pcm_synth.h"

namespace {

constexpr uint8_t melody_channel = 0;
constexpr uint8_t harmony_channel = 1;
constexpr uint8_t bass_channel = 2;
constexpr uint8_t drum_channel = 9;
constexpr int beats_per_bar = 4;

constexpr int8_t scales[][7] = {
    {0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 9, 10},
    {0, 2, 4, 5, 7, 9, 10}, {0, 1, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 8, 11},
};

// Drum hits per bar in eighths (8 steps): key, velocity, bit mask of steps.
struct DRUM_LINE {
    uint8_t key;
    uint8_t velocity;
    uint8_t steps;
};
constexpr DRUM_LINE drum_patterns[][3] = {
    {{36, 100, 0b00010001}, {38, 90, 0b10111010}, {42, 50, 0b01010101}},  // march
    {{36, 105, 0b00100101}, {38, 95, 0b01000100}, {42, 60, 0b11111111}},  // rock
    {{37, 60, 0b00100010}, {42, 45, 0b01010101}, {75, 55, 0b10001000}},   // light
    {{36, 110, 0b01010101}, {39, 80, 0b01000100}, {42, 55, 0b10101010}},  // dance
    {{36, 115, 0b10110101}, {38, 100, 0b01000100}, {49, 70, 0b00000001}}, // battle
    {{70, 50, 0b11111111}, {76, 45, 0b00010001}, {35, 60, 0b00000001}},   // shaker
};

// The CD pieces' last chord rings at least this long.
constexpr uint32_t coda_min_ticks = 5 * kXmidiTicksPerSecond;

class COMPOSER {
public:
    explicit COMPOSER(const SONG_MOOD& mood, uint32_t seed) : mood_(mood), random_(seed) {}

    /// A looping song of about the mood's length.
    XmidiSong Compose()
    {
        const uint32_t target_ticks = uint32_t{mood_.target_seconds} * kXmidiTicksPerSecond;
        // Whole passes of the progression, at least 60 seconds long.
        const uint32_t passes = std::max<uint32_t>(1, (target_ticks + PassTicks() / 2) / PassTicks());
        Passes(passes, false);
        return Finished(passes * PassTicks());
    }

    /// A piece with a soft opening and a last chord, at least `min_ticks` long.
    XmidiSong ComposePiece(uint32_t min_ticks)
    {
        const uint32_t coda_ticks = std::max(coda_min_ticks, 2 * BarTicks());
        const uint32_t body_ticks = min_ticks > coda_ticks ? min_ticks - coda_ticks : 0;
        const uint32_t passes = std::max<uint32_t>(1, (body_ticks + PassTicks() - 1) / PassTicks());
        Passes(passes, true);
        Coda(passes * PassTicks(), coda_ticks);
        return Finished(passes * PassTicks() + coda_ticks);
    }

private:
    uint32_t BarTicks() const { return uint32_t{mood_.ticks_per_beat} * beats_per_bar; }
    uint32_t PassTicks() const { return BarTicks() * 8; }

    XmidiSong Finished(uint32_t end_tick)
    {
        song_.end_tick = end_tick;
        std::stable_sort(song_.events.begin(), song_.events.end(),
                         [](const XmidiEvent& a, const XmidiEvent& b) { return a.tick < b.tick; });
        return song_;
    }

    /// The passes of the progression. With `soft_opening` the first two
    /// bars play the harmony alone, broken and swelling, and the band joins
    /// on the third.
    void Passes(uint32_t passes, bool soft_opening)
    {
        const uint32_t bar_ticks = BarTicks();
        song_.timbres = {{mood_.melody_program, 0}, {mood_.harmony_program, 0}, {mood_.bass_program, 0}};
        Program(0, melody_channel, mood_.melody_program);
        Program(0, harmony_channel, mood_.harmony_program);
        Program(0, bass_channel, mood_.bass_program);
        Volume(melody_channel, 90);
        Volume(harmony_channel, 65);
        Volume(bass_channel, 82);
        Volume(drum_channel, 74);
        motif_.clear();
        for (uint32_t pass = 0; pass < passes; ++pass) {
            for (int bar = 0; bar < 8; ++bar) {
                const uint32_t start = (pass * 8 + static_cast<uint32_t>(bar)) * bar_ticks;
                const int degree = mood_.progression[bar];
                const bool opening = soft_opening && pass == 0 && bar < 2;
                Harmony(start, degree, opening ? 55 + bar * 20 : 100, opening || mood_.harmony_style == 1);
                if (!opening) {
                    Bass(start, degree);
                    Drums(start, pass, bar);
                }
                // The first pass opens with harmony alone; the melody's motif
                // comes back varied in later passes.
                if (pass > 0 || bar >= 2)
                    Melody(start, degree, bar == 7, pass);
            }
        }
    }

    /// The tonic struck by the whole band and left to ring.
    void Coda(uint32_t start, uint32_t ticks)
    {
        // Every note ends half a second before the piece, so it ends in silence.
        const uint32_t held = ticks - kXmidiTicksPerSecond / 2;
        for (int degree : {0, 2, 4})
            Note(start, harmony_channel, Key(degree, -1), 80, held);
        Note(start, bass_channel, Key(0, -2), 105, held);
        Note(start, melody_channel, Key(0, 1), 100, held);
        Note(start, drum_channel, 36, 110, held);
        Note(start, drum_channel, 49, 100, held);
    }

    int Key(int degree, int octave) const
    {
        const int8_t* scale = scales[mood_.scale];
        const int wrapped = ((degree % 7) + 7) % 7;
        const int octaves = (degree - wrapped) / 7;
        return mood_.root_key + scale[wrapped] + 12 * (octave + octaves);
    }

    void Note(uint32_t tick, uint8_t channel, int key, uint8_t velocity, uint32_t duration)
    {
        key = std::clamp(key, 24, 108);
        song_.events.push_back({tick, static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(key), velocity,
                                std::max<uint32_t>(1, duration)});
    }
    void Program(uint32_t tick, uint8_t channel, uint8_t program)
    {
        song_.events.push_back({tick, static_cast<uint8_t>(0xC0 | channel), program, 0, 0});
    }
    void Controller(uint32_t tick, uint8_t channel, uint8_t controller, uint8_t value)
    {
        song_.events.push_back({tick, static_cast<uint8_t>(0xB0 | channel), controller, value, 0});
    }
    /// The channel's volume: its share of the mix, scaled by the song's
    /// volume (base 100 leaves room for the quietest instruments to be
    /// raised to the others' loudness).
    void Volume(uint8_t channel, uint32_t base)
    {
        Controller(0, channel, 7, static_cast<uint8_t>(std::min<uint32_t>(127, base * mood_.volume_percent / 100)));
    }

    /// The bar's chord, held or `broken` into eighths.
    void Harmony(uint32_t start, int degree, uint32_t velocity_percent, bool broken)
    {
        const uint32_t beat = mood_.ticks_per_beat;
        const int chord[3] = {Key(degree, -1), Key(degree + 2, -1), Key(degree + 4, -1)};
        if (!broken) {
            for (int key : chord)
                Note(start, harmony_channel, key, static_cast<uint8_t>(70 * velocity_percent / 100),
                     beat * beats_per_bar - 2);
            return;
        }
        const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int step = 0; step < 8; ++step) {
            Note(start + static_cast<uint32_t>(step) * beat / 2, harmony_channel, chord[order[step]],
                 static_cast<uint8_t>(64 * velocity_percent / 100), beat / 2 - 2);
        }
    }

    void Bass(uint32_t start, int degree)
    {
        const uint32_t beat = mood_.ticks_per_beat;
        const int root = Key(degree, -2);
        Note(start, bass_channel, root, 100, beat * 2 - 4);
        const int second = random_.Below(3) == 0 ? Key(degree + 4, -2) : root;
        Note(start + beat * 2, bass_channel, second, 90, beat - 2);
        Note(start + beat * 3, bass_channel, Key(degree + 2, -2), 85, beat - 2);
    }

    void Drums(uint32_t start, uint32_t pass, int bar)
    {
        const uint32_t eighth = mood_.ticks_per_beat / 2;
        for (const DRUM_LINE& line : drum_patterns[mood_.drum_pattern]) {
            for (int step = 0; step < 8; ++step) {
                if ((line.steps >> step & 1) == 0)
                    continue;
                // A fill on the last bar of each pass.
                const uint8_t velocity = bar == 7 && step >= 4 ? static_cast<uint8_t>(std::min(127, line.velocity + 15))
                                                               : line.velocity;
                Note(start + static_cast<uint32_t>(step) * eighth, drum_channel, line.key, velocity, eighth / 2);
            }
        }
        if (bar == 0 && pass > 0)
            Note(start, drum_channel, 49, 90, eighth);
    }

    void Melody(uint32_t start, int degree, bool last_bar, uint32_t pass)
    {
        const uint32_t beat = mood_.ticks_per_beat;
        if (last_bar) {
            Note(start, melody_channel, Key(previous_ + 0, 0), 96, beat * 2);
            Note(start + beat * 2, melody_channel, Key(0, 1), 100, beat * 2 - 2);
            previous_ = 7;
            return;
        }
        // Rhythms of one bar in eighths.
        constexpr uint8_t rhythms[][8] = {
            {2, 2, 2, 2, 0}, {1, 1, 2, 2, 2, 0}, {3, 1, 2, 2, 0}, {2, 1, 1, 4, 0}, {4, 2, 2, 0}, {1, 1, 1, 1, 2, 2, 0},
        };
        const size_t bar_index = static_cast<size_t>(std::max(0, static_cast<int>(motif_.size()) - 1));
        const uint8_t* rhythm = rhythms[random_.Below(6)];
        uint32_t at = start;
        for (int i = 0; rhythm[i] != 0; ++i) {
            int target;
            if (pass >= 2 && bar_index < motif_.size() && random_.Below(3) != 0) {
                target = motif_[(bar_index + static_cast<size_t>(i)) % motif_.size()] + (pass % 2 == 0 ? 0 : 2);
            } else if (i == 0 || random_.Below(3) == 0) {
                const int chord_tones[3] = {degree, degree + 2, degree + 4};
                target = chord_tones[random_.Below(3)] + 7;
            } else {
                target = previous_ + static_cast<int>(random_.Below(5)) - 2;
            }
            target = std::clamp(target, 3, 13);
            if (pass == 0)
                motif_.push_back(target);
            Note(at, melody_channel, Key(target, 0), static_cast<uint8_t>(88 + random_.Below(24)),
                 rhythm[i] * beat / 2 - 2);
            previous_ = target;
            at += rhythm[i] * beat / 2;
        }
    }

    const SONG_MOOD& mood_;
    PCM_NOISE random_;
    XmidiSong song_;
    std::vector<int> motif_;
    int previous_ = 7;
};

}  // namespace

XmidiSong ComposeSong(int n)
{
    COMPOSER composer(SONG_MOODS[n - 1], 0x50A6u * static_cast<uint32_t>(n) + 17u);
    return composer.Compose();
}

XmidiSong ComposeCdPiece(int n, uint32_t min_seconds)
{
    COMPOSER composer(SONG_MOODS[n - 1], 0xCD00u * static_cast<uint32_t>(n) + 29u);
    return composer.ComposePiece(min_seconds * kXmidiTicksPerSecond);
}
