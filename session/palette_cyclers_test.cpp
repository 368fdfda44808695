// The water and fire cyclers on the virtual machine: they step together, only
// when more than 8 ticks of the 60 Hz clock passed since their last step.
#include "session/palette_cyclers.h"

#include <gtest/gtest.h>

#include "engine/devices/device_test_machine.h"
#include "engine/devices/timer.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/palette_dac.h"

namespace {

class PaletteCyclersTest : public DEVICE_TEST {
protected:
    void SetUp() override
    {
        DEVICE_TEST::SetUp();
        if (IsSkipped()) return;
        palette_ = new PALETTE(int16_t{256});
        for (int i = 0; i < 256; ++i) palette_->Colours()[i] = {uint8_t(i), uint8_t(255 - i), 7};
        TimerStart();
        // Only the test moves the clock.
        SystemTimer()->Remove();
    }
    void TearDown() override
    {
        TimerStop();
        DeleteAndClear(palette_);
    }

    /// Steps the cyclers after `ticks` more ticks; true when they wrote the
    /// water's and the fire's first colour.
    bool StepsAfter(PALETTE_CYCLERS& cyclers, int ticks)
    {
        for (int i = 0; i < ticks; ++i) SystemTimer()->Tick();
        DAC_PALETTE().Colours()[240] = {0, 0, 0};
        DAC_PALETTE().Colours()[248] = {0, 0, 0};
        cyclers.Step(false);
        const bool water = DAC_PALETTE().Colours()[240].red != 0;
        const bool fire = DAC_PALETTE().Colours()[248].red != 0;
        EXPECT_EQ(water, fire) << "both cyclers step together";
        return water;
    }

    PALETTE* palette_ = nullptr;
};

TEST_F(PaletteCyclersTest, StepOnlyWhenMoreThanEightTicksPassed)
{
    PALETTE_CYCLERS cyclers;
    cyclers.Start(palette_);
    EXPECT_FALSE(StepsAfter(cyclers, 0)) << "not at the start";
    EXPECT_FALSE(StepsAfter(cyclers, 8)) << "8 ticks are not enough";
    EXPECT_TRUE(StepsAfter(cyclers, 1)) << "the 9th tick";
    EXPECT_FALSE(StepsAfter(cyclers, 0)) << "counted anew from the step";
    EXPECT_FALSE(StepsAfter(cyclers, 8));
    EXPECT_TRUE(StepsAfter(cyclers, 1));
    EXPECT_TRUE(StepsAfter(cyclers, 30)) << "once, however long the wait";
    EXPECT_FALSE(StepsAfter(cyclers, 0));
}

TEST_F(PaletteCyclersTest, AStepWritesWater240To247AndFire248To251Only)
{
    PALETTE_CYCLERS cyclers;
    cyclers.Start(palette_);
    for (int i = 0; i < 8; ++i) SystemTimer()->Tick();
    for (int i = 238; i < 254; ++i) DAC_PALETTE().Colours()[i] = {0, 0, 0};
    SystemTimer()->Tick();
    cyclers.Step(false);
    // Every colour of the source has blue 7: a register the cyclers wrote is
    // no longer black.
    for (int i = 238; i < 254; ++i) {
        const bool written = DAC_PALETTE().Colours()[i].blue != 0;
        EXPECT_EQ(written, i >= 240 && i <= 251) << "register " << i;
    }
}

}  // namespace
