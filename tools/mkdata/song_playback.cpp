// Rendering songs through the game's music path into memory.
#include "tools/mkdata/song_playback.h"

#include <algorithm>

#include "platform/sound/fluid_synth.h"
#include "platform/sound/sequencer.h"

namespace {

// Turns a song into two float channels by running the sequencer and the synthesiser in step,
// without a sound device. Play resets the synthesiser, sizes the output from the song's end plus
// the tail, then alternates between due ticks and blocks of frames. The synthesiser outlives each
// call, which is why the reset comes first.
constexpr uint8_t all_sound_off = 120;
constexpr uint8_t reset_all_controllers = 121;
constexpr size_t block_frames = 1024;

}  // namespace

SONG_PLAYER::SONG_PLAYER(uint32_t rate_hz) : rate_hz_(rate_hz), synth_(MakeFluidSynth(rate_hz, kGeneralMidiSoundFont))
{
}

SONG_PLAYBACK SONG_PLAYER::Play(const XmidiSong& song, double tail_seconds)
{
    SONG_PLAYBACK out;
    if (!synth_)
        return out;
    for (uint8_t channel = 0; channel < 16; ++channel) {
        synth_->Send(static_cast<uint8_t>(0xB0 | channel), all_sound_off, 0);
        synth_->Send(static_cast<uint8_t>(0xB0 | channel), reset_all_controllers, 0);
    }
    Sequencer sequencer(*synth_);
    sequencer.Init(song);
    sequencer.SetLoopCount(1);
    sequencer.Start();
    // The tail is added in frames, and ticking goes on through it.
    const uint64_t total = uint64_t{song.end_tick} * rate_hz_ / kXmidiTicksPerSecond +
                           static_cast<uint64_t>(tail_seconds * rate_hz_);
    for (std::vector<float>& channel : out.channels)
        channel.resize(total);
    float stereo[2 * block_frames];
    // As the mixer does: each tick runs at the first frame at or after its
    // time, and the synthesiser renders the frames up to the next one.
    uint64_t rendered = 0;
    uint64_t ticks = 0;
    while (rendered < total) {
        // Rounded up to a whole frame: at 44100 Hz tick 1 is due at 367.5 and runs at frame 368.
        const uint64_t next_tick = (ticks * rate_hz_ + kXmidiTicksPerSecond - 1) / kXmidiTicksPerSecond;
        if (next_tick <= rendered) {
            sequencer.Tick();
            ++ticks;
            continue;
        }
        const size_t block = static_cast<size_t>(std::min({total, next_tick, rendered + block_frames}) - rendered);
        // RenderAdd adds to what the buffer holds, so the previous block must be cleared.
        std::fill(stereo, stereo + 2 * block, 0.0f);
        synth_->RenderAdd(stereo, block);
        float* left = out.channels[0].data() + rendered;
        float* right = out.channels[1].data() + rendered;
        for (size_t i = 0; i < block; ++i) {
            left[i] = stereo[2 * i];
            right[i] = stereo[2 * i + 1];
        }
        rendered += block;
    }
    return out;
}
