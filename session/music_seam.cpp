// The two music operations of the session, until it provides them.
#include "session/music_seam.h"

MUSIC_STOP_CD MUSIC_STOP_CD_SEAM = nullptr;
MUSIC_PLAY_SONG MUSIC_PLAY_SONG_SEAM = nullptr;

void MusicStopCdThroughSeam()
{
    if (MUSIC_STOP_CD_SEAM != nullptr) {
        MUSIC_STOP_CD_SEAM();
    }
}

void MusicPlaySongThroughSeam(uint16_t song)
{
    if (MUSIC_PLAY_SONG_SEAM != nullptr) {
        MUSIC_PLAY_SONG_SEAM(song);
    }
}
