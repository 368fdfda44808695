// The music selection (`MusicStopCd`, `MusicPlaySong`) as the file layer's
// search hook calls it: through two pointers that start at the music
// selection's own operations, so that a test can watch the calls.
#pragma once

#include <cstdint>

using MUSIC_STOP_CD = void (*)();
using MUSIC_PLAY_SONG = void (*)(uint16_t song);

extern MUSIC_STOP_CD MUSIC_STOP_CD_SEAM;
extern MUSIC_PLAY_SONG MUSIC_PLAY_SONG_SEAM;

/// Puts the music selection's operations back into both pointers.
void ResetMusicSeams();

void MusicStopCdThroughSeam();
void MusicPlaySongThroughSeam(uint16_t song);
