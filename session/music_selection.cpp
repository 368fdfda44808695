// The music selection: the control block's music fields drive the sound
// manager (songs) and the CD player (tracks).
#include "session/music_selection.h"

#include "engine/devices/timer.h"
#include "session/cd_audio.h"
#include "session/sound_manager.h"
#include "world/control/game_control_block.h"

namespace {

constexpr int16_t no_music_number = -1;

/// The track that follows `track` under the control block's playlist. A
/// list whose last track lies before its first holds the first track only.
uint32_t NextPlaylistTrack(uint32_t track)
{
    // Copies: the control block is packed, its fields are not aligned.
    const uint32_t first = GAME_CONTROL.first_playlist_track;
    const uint32_t listed_last = GAME_CONTROL.last_playlist_track;
    const uint32_t last = listed_last < first ? first : listed_last;
    switch (GAME_CONTROL.cd_playlist_mode) {
    case playlist_random: {
        // 64-bit, so that a list of all 2^32 numbers cannot wrap to 0.
        const uint64_t span = static_cast<uint64_t>(last) - first + 1;
        return first + static_cast<uint32_t>(TickCount() % span);
    }
    case playlist_next:
        return track + 1 > last || track + 1 < first ? first : track + 1;
    default:
        return track;
    }
}

}  // namespace

void MusicPlaySong(int16_t n)
{
    GAME_CONTROL.music_mode = music_mode_song;
    GAME_CONTROL.music_number = n;
    SoundPlaySong(0);
    SoundPlaySong(static_cast<uint16_t>(n));
}

void MusicStartDefault() { MusicPlaySong(1); }

void MusicStopSong()
{
    GAME_CONTROL.music_mode = music_mode_off;
    SoundPlaySong(0);
}

void MusicPlayCdTrack(int16_t n)
{
    GAME_CONTROL.music_mode = music_mode_cd;
    GAME_CONTROL.music_number = n;
    if (CD_PLAYER != nullptr)
        CD_PLAYER->Play(static_cast<uint16_t>(n), 0, 0);
}

void MusicStopCd()
{
    GAME_CONTROL.music_mode = music_mode_off;
    GAME_CONTROL.music_number = no_music_number;
    if (CD_PLAYER != nullptr)
        CD_PLAYER->Stop();
}

void MusicStopAll()
{
    MusicStopSong();
    MusicStopCd();
}

void MusicRestore()
{
    const uint16_t mode = GAME_CONTROL.music_mode;
    const int16_t number = GAME_CONTROL.music_number;
    MusicStopSong();
    MusicStopCd();
    if (mode == music_mode_song)
        MusicPlaySong(number);
    else if (mode == music_mode_cd)
        MusicPlayCdTrack(number);
}

void MusicPlaylistStep()
{
    if (GAME_CONTROL.music_mode != music_mode_cd || CD_PLAYER == nullptr ||
        GAME_CONTROL.music_number == no_music_number)
        return;
    if (CD_PLAYER->PlayState() != 0)
        return;
    const uint32_t track = NextPlaylistTrack(static_cast<uint16_t>(GAME_CONTROL.music_number));
    GAME_CONTROL.music_number = static_cast<int16_t>(track);
    CD_PLAYER->Play(static_cast<uint16_t>(track), 0, 0);
}
