// The sound part of the data set: the resident effects "SOUND.LST", the
// songs "SNG_0001.DAT"-"SNG_0014.DAT" and the CD's audio tracks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The sound list and the songs into the game tree at `game_root` ("C:\").
void WriteSoundFiles(const std::string& game_root);
/// "TRACK02.WAV"-"TRACK05.WAV" into the CD-audio folder at `cd_audio_root`.
void WriteCdAudioTracks(const std::string& cd_audio_root);

/// The CD's tracks: 16-bit mono at this rate, at least this long.
inline constexpr uint32_t cd_track_rate_hz = 22050;
inline constexpr uint32_t cd_track_min_seconds = 90;
inline constexpr int cd_track_count = 4;

/// CD track n (2-5) as written.
std::vector<int16_t> MakeCdTrack(int track);
