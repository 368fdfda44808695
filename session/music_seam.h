// The music selection of the game session (`MusicStopCd`, `MusicPlaySong`)
// as the sound side calls it. Until the session's music selection exists it
// is reached through these two pointers, which the session fills at
// start-up; unset, a call does nothing.
#pragma once

#include <cstdint>

using MUSIC_STOP_CD = void (*)();
using MUSIC_PLAY_SONG = void (*)(uint16_t song);

extern MUSIC_STOP_CD MUSIC_STOP_CD_SEAM;
extern MUSIC_PLAY_SONG MUSIC_PLAY_SONG_SEAM;

void MusicStopCdThroughSeam();
void MusicPlaySongThroughSeam(uint16_t song);
