// CD_AUDIO over the virtual drive (test WAVs as tracks 2 to 4) and over a
// hand-made disc whose tracks lie closer than the gap.
#include "session/cd_audio.h"

#include "session/cd_audio_test_support.h"

namespace {

// Exercises CD_AUDIO from construction to playback, mostly against the fixture's virtual drive.
// Each of those tests builds its own object, moves the virtual clock by hand and counts logged
// sound events, which the fixture clears beforehand. One test swaps the INT 2Fh service for
// SqueezedDisc to feed in a table the virtual drive would not give. The last one needs a process
// without a CD and skips itself otherwise.
TEST_F(CdAudioTest, TheDiscHasADataTrackAndTheFilesAsAudioTracks)
{
    CD_AUDIO cd(0);
    ASSERT_TRUE(cd.DriveFound());
    EXPECT_EQ(cd.Drive(), 3);
    EXPECT_EQ(cd.Version(), 221);
    EXPECT_EQ(cd.TrackCount(), 4);
    EXPECT_FALSE(cd.IsAudioTrack(1));
    EXPECT_EQ(cd.Error(), CD_AUDIO::data_track);
    EXPECT_STREQ(cd.ErrorText(), "Selected track is a data track.");
    EXPECT_FALSE(cd.IsAudioTrack(5));
    EXPECT_EQ(cd.Error(), CD_AUDIO::illegal_track);
    EXPECT_TRUE(cd.IsAudioTrack(2));
    EXPECT_EQ(cd.TrackSeconds(2), 1u);
    EXPECT_EQ(cd.TrackSeconds(3), 2u);
    EXPECT_EQ(cd.Tracks()[1].start, 150 + 750 + 225);
    EXPECT_EQ(cd.Tracks()[3].length, 150);
}

TEST_F(CdAudioTest, APlayedTrackRunsToItsEndAndPauseResumeAndStopFollowThePlayState)
{
    CD_AUDIO cd(0);
    ASSERT_TRUE(cd.Play(4, 0, 0));
    EXPECT_EQ(cd.PlayState(), 1);
    PlatformAdvanceClock(500 * ms);
    ASSERT_TRUE(cd.Pause());
    EXPECT_EQ(cd.PlayState(), 2);
    // Five seconds, longer than the whole track, pass while paused and must not count as playing
    // time.
    PlatformAdvanceClock(5000 * ms);
    ASSERT_TRUE(cd.Resume());
    EXPECT_EQ(cd.PlayState(), 1);
    // Track 4 has 150 frames, or 2000 ms. With the 500 ms before the pause this makes 1990, still
    // playing; the next 20 pass the end.
    PlatformAdvanceClock(1490 * ms);
    EXPECT_EQ(cd.PlayState(), 1);
    PlatformAdvanceClock(20 * ms);
    EXPECT_EQ(cd.PlayState(), 0);
}

TEST_F(CdAudioTest, StopSendsTwoRequestsWhilePlayingAndOneWhilePaused)
{
    CD_AUDIO cd(0);
    ASSERT_TRUE(cd.Play(2, 0, 0));
    ASSERT_TRUE(cd.Stop());
    // One request pauses, the other clears the position. The later pause adds a third and the stop
    // while paused a fourth.
    EXPECT_EQ(Count(SoundEventKind::CdStop), 2);
    ASSERT_TRUE(cd.Play(2, 0, 0));
    ASSERT_TRUE(cd.Pause());
    EXPECT_EQ(Count(SoundEventKind::CdStop), 3);
    ASSERT_TRUE(cd.Stop());
    EXPECT_EQ(Count(SoundEventKind::CdStop), 4);
    EXPECT_EQ(cd.PlayState(), 0);
}

TEST_F(CdAudioTest, AnOffsetBeyondTheTrackPlaysNothingAndSucceeds)
{
    CD_AUDIO cd(0);
    // Track 2 has 75 frames, numbered from 0, so offset 75 is the first one outside it.
    EXPECT_TRUE(cd.Play(2, 75, 0));
    EXPECT_EQ(Count(SoundEventKind::CdPlay), 0);
    EXPECT_TRUE(cd.Play(4, 100, 500));
    ASSERT_EQ(Count(SoundEventKind::CdPlay), 1);
    for (const SoundEvent& event : Machine().audio().events().events()) {
        if (event.kind == SoundEventKind::CdPlay) {
            EXPECT_EQ(event.values[0], cd.Tracks()[3].start + 100);
            // Of the 500 frames asked for, only 150 - 100 are left.
            EXPECT_EQ(event.values[1], 50);
        }
    }
}

TEST_F(CdAudioTest, PlayWithTheDoorOpenFailsWithDriveNotReady)
{
    CD_AUDIO cd(0);
    ASSERT_TRUE(cd.Eject());
    EXPECT_FALSE(cd.DoorClosed());
    EXPECT_FALSE(cd.Play(2, 0, 0));
    EXPECT_EQ(cd.Error(), CD_AUDIO::device_error);
    EXPECT_STREQ(cd.ErrorText(), "Drive not ready.");
    ASSERT_TRUE(cd.CloseTray());
    EXPECT_TRUE(cd.LockDoor());
    EXPECT_TRUE(cd.DoorLocked());
    EXPECT_TRUE(cd.UnlockDoor());
    EXPECT_FALSE(cd.DoorLocked());
}

TEST_F(CdAudioTest, ThePlayerPointerIsClearedWithItsObject)
{
    {
        CD_AUDIO cd(0);
        CD_PLAYER = &cd;
    }
    EXPECT_EQ(CD_PLAYER, nullptr);
}

// A disc whose track 3 starts 100 frames after track 2 ends.
void SqueezedDisc(Registers& regs)
{
    if (regs.ax() == 0x1500) {
        regs.set_bx(1);
        regs.set_cx(4);
        return;
    }
    if (regs.ax() != 0x1510) {
        return;
    }
    uint8_t* block = IoctlInputBlock(regs);
    if (block == nullptr) {
        return;
    }
    const auto address = PutDiscAddress;
    switch (block[0]) {
        case 6:
            // All bits clear: door closed, and the no-disc bit not set, so the constructor goes on
            // to read the tracks.
            std::memset(block + 1, 0, 4);
            break;
        case 10:
            block[1] = 1;
            block[2] = 3;
            address(block + 3, 3000);
            break;
        case 11: {
            // Track 2 gets 1100 - 1000 - 225 = -125 frames, which the table must turn into 0.
            const uint32_t starts[] = {150, 1000, 1100};
            address(block + 2, starts[block[1] - 1]);
            block[6] = block[1] == 1 ? 0x40 : 0x00;
            break;
        }
        default:
            break;
    }
}

TEST_F(CdAudioTest, ATrackStartingInsideTheGapGetsLengthZeroNotAHugeTime)
{
    RegisterService previous = Machine().service(0x2F);
    InstallRegisterService(0x2F, SqueezedDisc);
    CD_AUDIO cd(0);
    // The old service can return at once, because the checks below use only the stored table.
    InstallRegisterService(0x2F, previous);
    ASSERT_TRUE(cd.DriveFound());
    EXPECT_EQ(cd.Tracks()[1].length, 0);
    EXPECT_EQ(cd.TrackSeconds(2), 0u);
    // The last track has no gap taken off: 1900 frames, rounded up to 26 seconds.
    EXPECT_EQ(cd.TrackSeconds(3), (3000u - 1100u + 74) / 75);
}

// Does not use the fixture, whose setup would start a platform with a CD.
TEST(CdAudioWithoutDrive, NoExtensionsGiveErrorOneAndEveryOperationReturnsAtOnce)
{
    UseTestHeap();
    if (Machine().cdrom() != nullptr) {
        GTEST_SKIP() << "this process has a CD drive";
    }
    CD_AUDIO cd(0);
    EXPECT_FALSE(cd.DriveFound());
    EXPECT_EQ(cd.Error(), CD_AUDIO::no_extensions);
    EXPECT_STREQ(cd.ErrorText(), "MSCDEX not installed.");
    EXPECT_FALSE(cd.Play(2, 0, 0));
    EXPECT_EQ(cd.TrackCount(), 0);
    EXPECT_EQ(cd.PlayState(), 0);
}

}  // namespace
