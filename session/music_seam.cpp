// The two music operations of the file-access hook.
#include "session/music_seam.h"

#include "session/music_selection.h"

namespace {

// The pointer type takes an unsigned number and MusicPlaySong a signed one, so this adapter
// converts between them; 0xFFFF arrives as -1.
void PlaySong(uint16_t song) { MusicPlaySong(static_cast<int16_t>(song)); }

}  // namespace

MUSIC_STOP_CD MUSIC_STOP_CD_SEAM = MusicStopCd;
MUSIC_PLAY_SONG MUSIC_PLAY_SONG_SEAM = PlaySong;

void ResetMusicSeams()
{
    MUSIC_STOP_CD_SEAM = MusicStopCd;
    MUSIC_PLAY_SONG_SEAM = PlaySong;
}

void MusicStopCdThroughSeam()
{
    // A pointer set to null turns the call into nothing.
    if (MUSIC_STOP_CD_SEAM != nullptr)
        MUSIC_STOP_CD_SEAM();
}

void MusicPlaySongThroughSeam(uint16_t song)
{
    if (MUSIC_PLAY_SONG_SEAM != nullptr)
        MUSIC_PLAY_SONG_SEAM(song);
}
