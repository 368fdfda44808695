// Rendering a song through the game's music path into memory.
#include "tools/mkdata/song_playback.h"

#include <algorithm>
#include <memory>

#include "platform/sound/fluid_synth.h"
#include "platform/sound/sequencer.h"

bool PlaySongOnce(const XmidiSong& song, uint32_t rate_hz, double tail_seconds, SONG_PLAYBACK* out)
{
    std::unique_ptr<MidiSynth> synth = MakeFluidSynth(rate_hz, kGeneralMidiSoundFont);
    if (!synth)
        return false;
    Sequencer sequencer(*synth);
    sequencer.Init(song);
    sequencer.SetLoopCount(1);
    sequencer.Start();
    const uint64_t song_frames = uint64_t{song.end_tick} * rate_hz / kXmidiTicksPerSecond;
    const uint64_t total = song_frames + static_cast<uint64_t>(tail_seconds * rate_hz);
    std::vector<float> stereo(2 * total, 0.0f);
    // As the mixer does: each tick runs at the first frame at or after its
    // time, and the synthesiser renders the frames up to the next one.
    uint64_t rendered = 0;
    uint64_t ticks = 0;
    while (rendered < total) {
        const uint64_t next_tick = (ticks * rate_hz + kXmidiTicksPerSecond - 1) / kXmidiTicksPerSecond;
        if (next_tick <= rendered) {
            sequencer.Tick();
            ++ticks;
            continue;
        }
        const uint64_t block = std::min(total, next_tick) - rendered;
        synth->RenderAdd(stereo.data() + 2 * rendered, static_cast<size_t>(block));
        rendered += block;
    }
    out->left.resize(total);
    out->right.resize(total);
    for (uint64_t i = 0; i < total; ++i) {
        out->left[i] = stereo[2 * i];
        out->right[i] = stereo[2 * i + 1];
    }
    return true;
}
