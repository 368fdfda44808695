// The data tool's own rendering of a song to 16-bit PCM: a simple additive
// synthesiser (tones with a few harmonics, noise for the drums), used for the
// CD's audio tracks.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sound/xmidi.h"

/// `song` once through at `rate_hz`, with a short tail for its last drum
/// hits; peak about -3 dB, faded in and out over 50 ms.
std::vector<int16_t> RenderSongPcm(const XmidiSong& song, uint32_t rate_hz);
