// Which music plays: off, an XMIDI song or a CD audio track. The choice is
// kept in the control block (music mode and number) so that a save keeps
// it; these operations switch between the sound manager and the CD player
// and step the CD playlist once a frame.
#pragma once

#include <cstdint>

inline constexpr uint16_t music_mode_off = 0;
inline constexpr uint16_t music_mode_song = 1;
inline constexpr uint16_t music_mode_cd = 2;

/// Playlist modes of the CD: the same track again, a random track of the
/// list, the next track of the list.
inline constexpr uint32_t playlist_repeat = 0;
inline constexpr uint32_t playlist_random = 1;
inline constexpr uint32_t playlist_next = 2;

/// Song mode with song n; the running song stops first.
void MusicPlaySong(int16_t n);
/// The main theme (song 1).
void MusicStartDefault();
/// Music off; the running song stops.
void MusicStopSong();
/// CD mode with track n, played when there is a CD player.
void MusicPlayCdTrack(int16_t n);
/// Music off, no track; the CD stops when there is a CD player.
void MusicStopCd();
/// Stops the song, then the CD.
void MusicStopAll();
/// Stops everything and starts again what the control block names (after a
/// load or when the sound was restarted).
void MusicRestore();
/// In CD mode with a track and an idle drive: chooses the next track by the
/// playlist mode and plays it. Called once a frame.
void MusicPlaylistStep();
