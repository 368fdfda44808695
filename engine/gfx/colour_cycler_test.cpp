// Colour cycling: the rotation, its direction and pace, seen in the DAC's
// mirror; the source palette never changes.
#include "engine/gfx/colour_cycler.h"

#include <gtest/gtest.h>

#include "engine/devices/device_test_machine.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/palette_dac.h"

namespace {

// Runs cyclers against a 256-colour palette whose red value equals its index, so the red found in
// a DAC register names the source colour shown there. The palette is rebuilt for each test, and
// the DAC mirror is read after chosen calls of Step to check pace, direction and wrap-around.
class COLOUR_CYCLER_TEST : public DEVICE_TEST {
protected:
    void SetUp() override
    {
        DEVICE_TEST::SetUp();
        if (IsSkipped()) {
            return;
        }
        palette = new PALETTE(int16_t{256});
        for (int i = 0; i < 256; ++i) {
            palette->Colours()[i] = {uint8_t(i), uint8_t(255 - i), 7};
        }
    }
    void TearDown() override { DeleteAndClear(palette); }

    // The source colour that DAC register `reg` shows now.
    int ShownColour(int reg) const { return DAC_PALETTE().Colours()[reg].red; }

    PALETTE* palette = nullptr;
};

TEST_F(COLOUR_CYCLER_TEST, AdvancesOnePositionEveryDelayCalls)
{
    COLOUR_CYCLER cycler(palette, 240, 247, 1, 4);
    for (int call = 1; call <= 3; ++call) {
        // Wiped before each call, since an early write would put red 241 here.
        DAC_PALETTE().Colours()[240] = {0, 0, 0};
        cycler.Step(false);
        EXPECT_EQ(ShownColour(240), 0) << "call " << call << " writes nothing";
    }
    cycler.Step(false);
    // Phase 1 of 8: each register shows its right neighbour's colour and the last wraps to 240.
    EXPECT_EQ(ShownColour(240), 241);
    EXPECT_EQ(ShownColour(246), 247);
    EXPECT_EQ(ShownColour(247), 240);
    for (int call = 0; call < 4; ++call) {
        cycler.Step(false);
    }
    EXPECT_EQ(ShownColour(240), 242);
    EXPECT_EQ(ShownColour(247), 241);
    EXPECT_EQ(palette->Colours()[240].red, 240);
}

TEST_F(COLOUR_CYCLER_TEST, NegativeStepRotatesTheOtherWay)
{
    COLOUR_CYCLER cycler(palette, 248, 251, -1, 1);
    cycler.Step(false);
    // The phase goes from 0 to -1, held in range as 3.
    EXPECT_EQ(ShownColour(248), 251);
    EXPECT_EQ(ShownColour(249), 248);
    cycler.SetStep(1);
    cycler.Step(false);
    cycler.Step(false);
    // Two steps forward lead from phase 3 through 0 to 1.
    EXPECT_EQ(ShownColour(248), 249);
    EXPECT_EQ(ShownColour(251), 248);
}

TEST_F(COLOUR_CYCLER_TEST, SetDelayStartsCountingAnew)
{
    COLOUR_CYCLER cycler(palette, 10, 12, 1, 3);
    cycler.Step(false);
    cycler.Step(false);
    // Two calls were already counted; without the restart the next one would advance.
    cycler.SetDelay(3);
    cycler.Step(false);
    EXPECT_EQ(cycler.Phase(), 0);
    cycler.Step(false);
    cycler.Step(false);
    EXPECT_EQ(cycler.Phase(), 1);
}

TEST_F(COLOUR_CYCLER_TEST, StepsLongerThanTheRangeStayInsideIt)
{
    PALETTE* small = new PALETTE(int16_t{12});
    for (int i = 0; i < 12; ++i) {
        small->Colours()[i] = {uint8_t(100 + i), 0, 0};
    }
    // The range has 4 colours, so a step of 9 acts like 9 % 4 = 1.
    COLOUR_CYCLER cycler(small, 8, 11, 9, 1);
    cycler.Step(false);
    EXPECT_EQ(cycler.Phase(), 1);
    EXPECT_EQ(ShownColour(8), 109);
    EXPECT_EQ(ShownColour(11), 108);
    small->Delete();
}

}  // namespace
