// CPU per second of audio: the mixer with 12 voices into 22,050 Hz, the
// XMIDI sequencer alone, and the General MIDI synthesiser playing a song.
// Each iteration makes one second of sound, so the time per iteration is
// the share of one core that real-time playback takes.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/clock.h"
#include "platform/host/null/null_host.h"
#include "platform/sound/audio_system.h"
#include "platform/sound/fluid_synth.h"
#include "platform/sound/sample_voice.h"
#include "platform/sound/sequencer.h"
#include "tools/mkdata/song_composer.h"

namespace {

constexpr uint32_t mix_rate_hz = 22050;

class NullSink final : public MidiSink {
public:
    // Drops the message but counts it, which leaves the sequencer's output a visible effect.
    void Send(uint8_t, uint8_t, uint8_t) override { ++messages; }
    uint64_t messages = 0;
};

void BM_MixerTwelveVoices(benchmark::State& state)
{
    NullHost host;
    VirtualClock clock;
    AudioSystem audio(host, clock);
    audio.OpenOutput(mix_rate_hz);
    std::vector<uint8_t> data(11025 * 4);
    // The bytes swing around 128, from 98 to 158: i = 0 gives 98 and i = 1 gives 105.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(128 + (i * 7 % 61) - 30);
    // Sized once and never grown, because the mixer is handed pointers to the elements.
    std::vector<SampleVoice> voices(12);
    for (size_t v = 0; v < voices.size(); ++v) {
        voices[v].SetAddress(data.data(), static_cast<uint32_t>(data.size()));
        // Rates run from 8,000 to 19,000 and pans from 0 to 110, so no two voices share a setting.
        voices[v].SetRate(8000 + 1000 * static_cast<uint32_t>(v));
        voices[v].SetPan(static_cast<uint8_t>(v * 10));
        voices[v].Start();
        audio.AddVoice(&voices[v], static_cast<int32_t>(v));
    }
    std::vector<int16_t> out(2 * mix_rate_hz);
    for (auto _ : state) {
        for (SampleVoice& voice : voices) {
            // The sample data is finite, so a voice that has ended is started again to keep all
            // twelve at work. This is checked only between renders and is part of the timed work.
            if (voice.status() != SampleStatus::Playing)
                voice.Start();
        }
        audio.Render(out.data(), mix_rate_hz);
        benchmark::DoNotOptimize(out.data());
    }
    // The voices are destroyed before the audio system, being declared later, so their pointers
    // are taken out first.
    for (SampleVoice& voice : voices)
        audio.RemoveVoice(&voice);
}
BENCHMARK(BM_MixerTwelveVoices)->Unit(benchmark::kMicrosecond);

void BM_SequencerAlone(benchmark::State& state)
{
    NullSink sink;
    Sequencer sequencer(sink);
    sequencer.Init(ComposeSong(1));
    sequencer.SetLoopCount(0);
    sequencer.Start();
    for (auto _ : state) {
        // The song is not rewound between iterations, so successive iterations time successive
        // seconds of it.
        for (uint32_t tick = 0; tick < kXmidiTicksPerSecond; ++tick)
            sequencer.Tick();
    }
    benchmark::DoNotOptimize(sink.messages);
}
BENCHMARK(BM_SequencerAlone)->Unit(benchmark::kMicrosecond);

void BM_SynthesiserPlayingASong(benchmark::State& state)
{
    std::unique_ptr<MidiSynth> synth = MakeFluidSynth(mix_rate_hz, kGeneralMidiSoundFont);
    // SkipWithError does not leave the function; the return keeps the null synth from being
    // dereferenced below.
    if (!synth) {
        state.SkipWithError("no General MIDI sound font");
        return;
    }
    Sequencer sequencer(*synth);
    sequencer.Init(ComposeSong(1));
    sequencer.SetLoopCount(0);
    sequencer.Start();
    std::vector<float> out(2 * mix_rate_hz);
    // The division rounds down, so the ticks' frames together never pass the end of the buffer.
    constexpr uint32_t frames_per_tick = mix_rate_hz / kXmidiTicksPerSecond;
    for (auto _ : state) {
        // RenderAdd adds to what the buffer holds, so without this each second would pile onto the
        // last.
        std::fill(out.begin(), out.end(), 0.0f);
        for (uint32_t tick = 0; tick < kXmidiTicksPerSecond; ++tick) {
            // The tick comes first, so that its messages reach the synthesiser before the frames
            // they affect are rendered.
            sequencer.Tick();
            synth->RenderAdd(out.data() + 2 * tick * frames_per_tick, frames_per_tick);
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_SynthesiserPlayingASong)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
