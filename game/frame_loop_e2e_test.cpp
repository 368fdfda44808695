// The frame loop's work besides the world steps, in the free game of the
// end-to-end tests: the water and fire colours turn once more than eight
// ticks have passed, and the CD playlist goes on when a track has ended;
// both only while the game runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/devices/timer.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/palette_dac.h"
#include "game/game_loop.h"
#include "game/play_e2e_test_support.h"
#include "platform/clock.h"
#include "session/cd_audio.h"
#include "session/cd_audio_test_support.h"
#include "session/music_selection.h"

namespace {

constexpr uint64_t kMillisecondNs = 1000000;
constexpr int kClockLimitMs = 10000;
constexpr int kFirstCycled = 240;
constexpr int kLastCycled = 251;

class FrameLoopEndToEnd : public PLAY_E2E_TEST {
protected:
    /// A process of its own starts the machine with a virtual CD of three
    /// short tracks (2 to 4) before the game's set-up.
    void SetUp() override
    {
        if (!PlatformRunning()) {
            cd_folder_ = std::filesystem::temp_directory_path() / ("flagstone_frame_cd_" + std::to_string(::getpid()));
            std::filesystem::create_directories(cd_folder_);
            for (const char* track : {"TRACK02.WAV", "TRACK03.WAV", "TRACK04.WAV"})
                std::ofstream(cd_folder_ / track, std::ios::binary) << Wav(8000);
            PlatformSettings settings;
            settings.clock = ClockKind::Virtual;
            settings.console_to_stdout = false;
            settings.cdaudio_directory = cd_folder_;
            PlatformStart(settings);
        }
        PLAY_E2E_TEST::SetUp();
    }
    /// The colours the screen shows for the water and fire entries.
    static std::vector<uint8_t> CycledColours()
    {
        std::vector<uint8_t> rgb;
        for (int i = kFirstCycled; i <= kLastCycled; ++i) {
            const RGB_COLOUR& c = DAC_PALETTE().Colours()[i];
            rgb.insert(rgb.end(), {c.red, c.green, c.blue});
        }
        return rgb;
    }
    /// The clock runs on until `ticks` more ticks have passed; then one
    /// frame's advance of the world.
    void FrameAfter(uint32_t ticks)
    {
        const uint32_t start = TickCount();
        for (int ms = 0; TickCount() - start < ticks && ms < kClockLimitMs; ++ms) PlatformAdvanceClock(kMillisecondNs);
        ASSERT_EQ(TickCount() - start, ticks) << "the timer does not run";
        AdvanceWorld(TickCount(), session_.get(), *container_);
    }
    void TearDown() override
    {
        cd_.reset();
        TimerStop();
        PLAY_E2E_TEST::TearDown();
        if (!cd_folder_.empty()) std::filesystem::remove_all(cd_folder_);
    }

    std::filesystem::path cd_folder_;
    std::unique_ptr<CD_AUDIO> cd_;
};

TEST_F(FrameLoopEndToEnd, TheWaterAndFireColoursTurnAfterMoreThanEightTicksOfPlayOnly)
{
    StartGame(0, {{0, control_human_mouse_1}}, "one_loading.png");
    ASSERT_FALSE(HasFatalFailure());
    TimerStart();  // the 60 Hz clock of the game's ticks
    FrameAfter(9);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<uint8_t> start = CycledColours();
    FrameAfter(8);
    EXPECT_EQ(CycledColours(), start) << "eight ticks are not enough";
    FrameAfter(1);
    const std::vector<uint8_t> turned = CycledColours();
    EXPECT_NE(turned, start);
    // The water's eight colours moved by one place.
    std::vector<uint8_t> water(start.begin() + 3, start.begin() + 24);
    water.insert(water.end(), start.begin(), start.begin() + 3);
    EXPECT_EQ(std::vector<uint8_t>(turned.begin(), turned.begin() + 24), water);

    GAME_PAUSED = 1;
    FrameAfter(30);
    EXPECT_EQ(CycledColours(), turned) << "a paused game's colours stand still";
    GAME_PAUSED = 0;
    FrameAfter(9);
    EXPECT_NE(CycledColours(), turned);
}

TEST_F(FrameLoopEndToEnd, AFrameOfPlayStartsTheNextTrackOfThePlaylistWhenOneHasEnded)
{
    if (Machine().cdrom() == nullptr) GTEST_SKIP() << "the machine of this process has no virtual CD; run the test on its own";
    StartGame(0, {{0, control_human_mouse_1}}, "one_loading.png");
    ASSERT_FALSE(HasFatalFailure());
    TimerStart();
    cd_ = std::make_unique<CD_AUDIO>(0);
    CD_PLAYER = cd_.get();
    GAME_CONTROL.cd_playlist_mode = playlist_next;
    GAME_CONTROL.first_playlist_track = 2;
    GAME_CONTROL.last_playlist_track = 4;
    MusicPlayCdTrack(2);
    ASSERT_EQ(cd_->PlayState(), 1);
    FrameAfter(1);
    EXPECT_EQ(+GAME_CONTROL.music_number, 2) << "a track that plays goes on";

    cd_->Stop();  // the track ends
    GAME_PAUSED = 1;
    FrameAfter(1);
    EXPECT_EQ(+GAME_CONTROL.music_number, 2) << "a paused game waits";
    EXPECT_EQ(cd_->PlayState(), 0);
    GAME_PAUSED = 0;
    FrameAfter(1);
    EXPECT_EQ(+GAME_CONTROL.music_number, 3);
    EXPECT_EQ(cd_->PlayState(), 1);
}

}  // namespace
