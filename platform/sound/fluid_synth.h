// The General MIDI synthesiser behind the XMIDI driver (the only part of the
// machine that knows the synthesiser library).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sound/midi_sink.h"
#include "platform/sound/xmidi.h"

/// Debian's General MIDI sound font.
inline constexpr const char* kGeneralMidiSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// A synthesiser rendering at `rate_hz` with the sound font; null when the
/// font is missing or the synthesiser cannot be made.
std::unique_ptr<MidiSynth> MakeFluidSynth(uint32_t rate_hz, const std::string& sound_font);

/// Plays `song` once through the sequencer into a 16-bit stereo WAV file at
/// `rate_hz` with the synthesiser's own file renderer, plus `tail_seconds`
/// for the last notes to fade. False when the font or the file fails.
bool RenderSongToWavFile(const XmidiSong& song, uint32_t rate_hz, double tail_seconds, const std::string& sound_font,
                         const std::string& wav_path);
