// The music selection over the virtual CD (tracks 2 to 4): the control
// block's fields, the playlist's choice of the next track and the restore.
#include "session/music_selection.h"

#include "engine/devices/timer.h"
#include "platform/clock.h"
#include "session/cd_audio.h"
#include "session/cd_audio_test_support.h"
#include "world/control/game_control_block.h"

namespace {

class MusicSelectionTest : public CdAudioTest {
protected:
    void SetUp() override
    {
        CdAudioTest::SetUp();
        if (IsSkipped())
            return;
        GAME_CONTROL = InitialGameControlBlock();
        cd_ = std::make_unique<CD_AUDIO>(0);
        CD_PLAYER = cd_.get();
    }
    void TearDown() override
    {
        cd_.reset();
        GAME_CONTROL = InitialGameControlBlock();
        CdAudioTest::TearDown();
    }

    /// A finished track `track` in CD mode with the given playlist.
    void FinishedTrack(int16_t track, uint32_t mode, uint32_t first, uint32_t last)
    {
        GAME_CONTROL.cd_playlist_mode = mode;
        GAME_CONTROL.first_playlist_track = first;
        GAME_CONTROL.last_playlist_track = last;
        MusicPlayCdTrack(track);
        cd_->Stop();
        ASSERT_EQ(cd_->PlayState(), 0);
        Machine().audio().events().Clear();
    }

    // Copies: the control block is packed, and the checks take references.
    static uint16_t Mode() { return GAME_CONTROL.music_mode; }
    static int16_t Number() { return GAME_CONTROL.music_number; }

    std::unique_ptr<CD_AUDIO> cd_;
};

TEST_F(MusicSelectionTest, PlayingACdTrackRecordsItAndStartsTheDrive)
{
    MusicPlayCdTrack(3);
    EXPECT_EQ(Mode(), music_mode_cd);
    EXPECT_EQ(Number(), 3);
    EXPECT_EQ(cd_->PlayState(), 1);
    MusicStopAll();
    EXPECT_EQ(Mode(), music_mode_off);
    EXPECT_EQ(Number(), -1);
    EXPECT_EQ(cd_->PlayState(), 0);
}

TEST_F(MusicSelectionTest, ThePlaylistChoosesTheNextTrackByItsMode)
{
    struct CASE {
        uint32_t mode;
        int16_t finished;
        uint32_t first;
        uint32_t last;
        int16_t next;
    } cases[] = {
        {playlist_repeat, 3, 2, 4, 3},
        {playlist_next, 2, 2, 4, 3},
        {playlist_next, 3, 2, 4, 4},  // the last track itself comes
        {playlist_next, 4, 2, 4, 2},  // after the last the first
        {playlist_random, 3, 3, 3, 3},  // a list of one track repeats it
        {playlist_random, 2, 4, 2, 4},  // last before first: the first alone
        {playlist_next, 3, 4, 2, 4},
    };
    for (const CASE& c : cases) {
        FinishedTrack(c.finished, c.mode, c.first, c.last);
        MusicPlaylistStep();
        EXPECT_EQ(Number(), c.next) << c.mode << " " << c.finished;
        EXPECT_EQ(cd_->PlayState(), 1) << c.mode << " " << c.finished;
    }
}

TEST_F(MusicSelectionTest, ARandomTrackComesFromTheList)
{
    FinishedTrack(2, playlist_random, 2, 4);
    MusicPlaylistStep();
    EXPECT_GE(Number(), 2);
    EXPECT_LE(Number(), 4);
}

TEST_F(MusicSelectionTest, ARandomDrawFromAListWhoseLastLiesBeforeItsFirstGivesTheFirst)
{
    // The draw takes the clock's ticks; time passes between the draws, so
    // that a list taken as 2^64 tracks long would give first + ticks.
    TimerStart();
    for (int draw = 0; draw < 4; ++draw) {
        PlatformAdvanceClock(300'000'000);
        FinishedTrack(2, playlist_random, 4, 2);
        ASSERT_NE(TickCount(), 0u);
        MusicPlaylistStep();
        EXPECT_EQ(Number(), 4) << "draw " << draw << " at tick " << TickCount();
    }
    TimerStop();
}

TEST_F(MusicSelectionTest, ThePlaylistWaitsWhileATrackPlaysAndOutsideCdMode)
{
    GAME_CONTROL.cd_playlist_mode = playlist_next;
    GAME_CONTROL.first_playlist_track = 2;
    GAME_CONTROL.last_playlist_track = 4;
    MusicPlayCdTrack(2);
    MusicPlaylistStep();
    EXPECT_EQ(Number(), 2);

    MusicStopCd();
    GAME_CONTROL.music_number = 3;
    MusicPlaylistStep();
    EXPECT_EQ(Number(), 3);
    EXPECT_EQ(cd_->PlayState(), 0);
}

TEST_F(MusicSelectionTest, RestoreStartsWhatTheBlockNames)
{
    GAME_CONTROL.music_mode = music_mode_cd;
    GAME_CONTROL.music_number = 4;
    MusicRestore();
    EXPECT_EQ(Mode(), music_mode_cd);
    EXPECT_EQ(Number(), 4);
    EXPECT_EQ(cd_->PlayState(), 1);

    GAME_CONTROL.music_mode = music_mode_off;
    GAME_CONTROL.music_number = 2;
    MusicRestore();
    EXPECT_EQ(Mode(), music_mode_off);
    EXPECT_EQ(Number(), -1);
    EXPECT_EQ(cd_->PlayState(), 0);

    MusicPlaySong(5);
    EXPECT_EQ(Mode(), music_mode_song);
    EXPECT_EQ(Number(), 5);

    MusicStopAll();
    GAME_CONTROL.music_mode = music_mode_song;
    GAME_CONTROL.music_number = 3;
    MusicRestore();
    EXPECT_EQ(Mode(), music_mode_song);
    EXPECT_EQ(Number(), 3);
}

}  // namespace
