// The search-path hook that keeps the CD drive free for file access.
#include "session/file_access_hook.h"

#include "engine/core/file.h"
#include "engine/devices/timer.h"
#include "session/music_seam.h"
#include "world/control/game_control_block.h"

namespace {

// Once installed, the hook ignores the directory it is given: the music mode alone decides whether
// the caller is held up, and both paths return 1.
constexpr uint16_t music_mode_cd = 2;
constexpr uint32_t cd_settle_ticks = 60;
constexpr uint16_t main_theme_song = 1;

}  // namespace

uint16_t StopCdMusicForFileAccess(const char*)
{
    if (GAME_CONTROL.music_mode == music_mode_cd) {
        MusicStopCdThroughSeam();
        // The wait blocks the caller, so the directory search itself starts later.
        WaitTicks(cd_settle_ticks);
        MusicPlaySongThroughSeam(main_theme_song);
    }
    return 1;
}

void InstallFileAccessHook()
{
    engine::FILE::InstallSearchFilter(StopCdMusicForFileAccess);
}

void RemoveFileAccessHook()
{
    engine::FILE::RemoveSearchFilter();
}
