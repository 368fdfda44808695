// The frame loop's work besides the world steps, in the free game of the
// end-to-end tests: the water and fire colours turn once more than eight
// ticks have passed, and only while the game runs.
#include <gtest/gtest.h>

#include <vector>

#include "engine/devices/timer.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/palette_dac.h"
#include "game/game_loop.h"
#include "game/play_e2e_test_support.h"
#include "platform/clock.h"

namespace {

constexpr uint64_t kMillisecondNs = 1000000;
constexpr int kClockLimitMs = 10000;
constexpr int kFirstCycled = 240;
constexpr int kLastCycled = 251;

class FrameLoopEndToEnd : public PLAY_E2E_TEST {
protected:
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
        TimerStop();
        PLAY_E2E_TEST::TearDown();
    }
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

}  // namespace
