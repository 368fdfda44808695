// Palette writes to the VGA's DAC: the cut ranges, the 6-bit components, the
// engine's mirror, the retrace wait, and the colours in the picture the
// front end gets.
#include "engine/gfx/palette_dac.h"

#include <gtest/gtest.h>

#include "engine/devices/device_test_machine.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/vga_screen.h"
#include "platform/hardware/vga_dac.h"
#include "platform/ports.h"

namespace {

// Parts of a 256-colour palette are sent through PALETTE::SetDAC and read back from the test
// machine's DAC registers with Dac. SetUp makes red rise with the index, green fall, and blue run
// at three times the index modulo 256, so shifted indices or swapped components show. TearDown
// deletes the palette made for each test.
class PALETTE_DAC_TEST : public DEVICE_TEST {
protected:
    void SetUp() override
    {
        DEVICE_TEST::SetUp();
        // A skip in the base set-up keeps the test body from running, but TearDown still runs,
        // with palette null.
        if (IsSkipped()) {
            return;
        }
        palette = new PALETTE(int16_t{256});
        for (int i = 0; i < 256; ++i) {
            palette->Colours()[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 3)};
        }
    }
    void TearDown() override { DeleteAndClear(palette); }

    static const DacColour& Dac(int reg) { return Machine().dac().colour(reg); }

    PALETTE* palette = nullptr;
};

TEST_F(PALETTE_DAC_TEST, CountIsCutToThePalettesEndAndTheLastRegister)
{
    // Of the 100 asked for, the palette has 256 - 200 = 56 left and the registers 156, so 56 are
    // written, to registers 100 to 155.
    EXPECT_EQ(PALETTE::SetDAC(*palette, 200, 100, 100, false), 56);
    for (int i = 0; i < 56; ++i) {
        const RGB_COLOUR& colour = palette->Colours()[200 + i];
        EXPECT_EQ(Dac(100 + i).red, colour.red >> 2);
        EXPECT_EQ(Dac(100 + i).green, colour.green >> 2);
        EXPECT_EQ(Dac(100 + i).blue, colour.blue >> 2);
        // Palette entry 201 has blue 603 modulo 256 = 91: the DAC holds 91 >> 2 = 22, the mirror
        // 91.
        EXPECT_EQ(DAC_PALETTE().Colours()[100 + i].blue, colour.blue) << "the mirror keeps 8 bits";
    }
    // The registers on both sides of the written block must still be 0.
    EXPECT_EQ(Dac(156).green, 0);
    EXPECT_EQ(Dac(99).green, 0);

    // Here the registers run out first: 256 - 250 = 6, and register 255 gets colour 5.
    EXPECT_EQ(PALETTE::SetDAC(*palette, 0, 250, 100, false), 6);
    EXPECT_EQ(Dac(255).red, 5 >> 2);
}

TEST_F(PALETTE_DAC_TEST, AnEmptyRangeWritesNothing)
{
    EXPECT_LE(PALETTE::SetDAC(*palette, 256, 0, 10, false), 0);
    EXPECT_LE(PALETTE::SetDAC(*palette, 0, 256, 10, false), 0);
    EXPECT_LE(PALETTE::SetDAC(*palette, -5, 0, 10, false), 0);
    EXPECT_LE(PALETTE::SetDAC(*palette, 0, 0, 0, false), 0);
    // Colour 0 has green 255, which would read back as 63, so 0 shows that none of the calls wrote
    // it.
    EXPECT_EQ(Dac(0).green, 0);
}

TEST_F(PALETTE_DAC_TEST, WaitingForTheRetraceComesBackAfterIt)
{
    const uint64_t before_ns = PlatformClockNs();
    EXPECT_EQ(PALETTE::SetDAC(*palette, 10, 10, 4, true), 4);
    EXPECT_GT(PlatformClockNs(), before_ns) << "the wait let the clock move";
    // Bit 3 of the VGA's input status port 0x3DA is set during vertical retrace.
    EXPECT_EQ(inp(0x3DA) & 0x08, 0) << "returned after the retrace";
    EXPECT_EQ(Dac(13).green, (255 - 13) >> 2);
}

TEST_F(PALETTE_DAC_TEST, ThePictureShownCarriesThePalettesColours)
{
    VGA_SCREEN* screen = new VGA_SCREEN();
    PALETTE::SetDAC(*palette, 0, 0, 256, false);
    screen->Clear(77);
    AdvanceMs(30);
    const auto& picture = static_cast<NullHost&>(Machine().host()).last_picture();
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 320);
    // At 320 pixels a row, index 321 is the second pixel of the second row.
    EXPECT_EQ(picture->pixels[321], 77);
    // The DAC keeps six bits a component, so only the upper six bits of the picture's colours are
    // compared.
    EXPECT_EQ(picture->palette[77].red >> 2, 77 >> 2);
    EXPECT_EQ(picture->palette[77].green >> 2, (255 - 77) >> 2);
    EXPECT_EQ(picture->palette[77].blue >> 2, (77 * 3) >> 2);
    delete screen;
}

}  // namespace
