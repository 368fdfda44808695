// The search-path hook: in CD music mode a file looked for on a search
// directory stops the CD, waits a second and plays song 1.
#include "session/file_access_hook.h"

#include "engine/core/file.h"
#include "engine/devices/timer.h"
#include "session/music_seam.h"
#include "session/sound_test_fixture.h"
#include "world/control/game_control_block.h"

namespace {

// Swaps the two music seams for recorders that log the tick and song of each call, then reaches
// the hook both by opening a file and by calling it directly. The log is shared by the whole
// program, so SetUp empties it before the recorders go in.
struct MUSIC_CALL {
    int32_t tick;
    int song;  // -1 for the CD stop
};
std::vector<MUSIC_CALL> music_calls;

void RecordStopCd()
{
    music_calls.push_back(MUSIC_CALL{SystemTimer()->Ticks(), -1});
}

void RecordPlaySong(uint16_t song)
{
    music_calls.push_back(MUSIC_CALL{SystemTimer()->Ticks(), song});
}

class FileAccessHookTest : public SOUND_TEST {
protected:
    void SetUp() override
    {
        SOUND_TEST::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be tested again
        // here.
        if (IsSkipped()) {
            return;
        }
        music_calls.clear();
        MUSIC_STOP_CD_SEAM = RecordStopCd;
        MUSIC_PLAY_SONG_SEAM = RecordPlaySong;
        // The file exists only in the added directory, so opening it has to go through the search
        // path.
        WriteHostFile("CD/ONLY.DAT", "x");
        engine::FILE::AddSearchDir("T:\\CD");
        InstallFileAccessHook();
    }
    void TearDown() override
    {
        RemoveFileAccessHook();
        engine::FILE::RemoveSearchDir("T:\\CD\\");
        ResetMusicSeams();
        // The control block is global and would carry CD mode into the next test.
        GAME_CONTROL.music_mode = 0;
        SOUND_TEST::TearDown();
    }
};

TEST_F(FileAccessHookTest, InCdModeAFileOnASearchDirectoryStopsTheCdAndPlaysSongOneAfterASecond)
{
    GAME_CONTROL.music_mode = 2;
    engine::FILE file("ONLY.DAT");
    file.Reset(engine::file_read);
    ASSERT_EQ(music_calls.size(), 2u);
    EXPECT_EQ(music_calls[0].song, -1);
    EXPECT_EQ(music_calls[1].song, 1);
    EXPECT_GE(music_calls[1].tick - music_calls[0].tick, 60);
    // One extra tick may pass between the two recordings.
    EXPECT_LE(music_calls[1].tick - music_calls[0].tick, 61);
}

TEST_F(FileAccessHookTest, InSongModeTheHookChangesNothing)
{
    GAME_CONTROL.music_mode = 1;
    const int32_t before = SystemTimer()->Ticks();
    EXPECT_EQ(StopCdMusicForFileAccess("T:\\CD\\"), 1);
    EXPECT_TRUE(music_calls.empty());
    // An unchanged tick count shows that the wait was not entered.
    EXPECT_EQ(SystemTimer()->Ticks(), before);
}

}  // namespace
