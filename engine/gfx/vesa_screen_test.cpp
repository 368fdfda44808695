// The VESA screen on the machine's SVGA card: mode set-up, blocks that cross
// the 64 KB window's banks landing at the right video memory offsets, the
// clear, the view start with page flipping, the line length, and the
// failures of the set-up.
#include "engine/gfx/vesa_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/devices/device_test_machine.h"
#include "engine/devices/mouse.h"
#include "engine/gfx/screen_error.h"
#include "engine/gfx/vesa_bios.h"
#include "platform/bios/vbe.h"
#include "platform/bios/video_bios.h"
#include "platform/console.h"
#include "platform/hardware/vga_display.h"
#include "platform/hardware/video_memory.h"

namespace {

// Runs VESA_SCREEN against the emulated card and inspects the results from outside: the BIOS
// state, the display layout and the raw video memory. Each test creates its screen through the
// shared pointer, and TearDown deletes whatever is left, also after a failed assertion. Vram
// commits the banked window before handing out the bytes, so it has to be called again after
// further drawing.
class VESA_SCREEN_TEST : public DEVICE_TEST {
protected:
    void TearDown() override
    {
        DeleteAndClearScreen();
        MiceStop();
    }
    void DeleteAndClearScreen()
    {
        delete screen;
        // Reset so that TearDown, which comes through here again, does not delete the screen
        // twice.
        screen = nullptr;
    }

    // Video memory as the card holds it, the window written back first.
    static const uint8_t* Vram()
    {
        Machine().video_memory().Commit();
        return Machine().video_memory().bytes();
    }

    VESA_SCREEN* screen = nullptr;
};

TEST_F(VESA_SCREEN_TEST, SetsTheModeAndConfinesTheMice)
{
    // The mice are started before the screen because its constructor sets their ranges.
    MiceStart();
    screen = new VESA_SCREEN(0x101);
    EXPECT_EQ(CurrentScreen(), screen);
    EXPECT_EQ(Machine().vbe().mode, 0x101);
    EXPECT_EQ(screen->Area().w, 640);
    EXPECT_EQ(screen->Area().h, 480);
    EXPECT_EQ(screen->PixelAddress(5, 5), 0u);
    EXPECT_EQ(SystemMouse(1)->Range().w, 640);
    EXPECT_EQ(SystemMouse(1)->Range().h, 480);
    DeleteAndClearScreen();
    // Mode 3 is the text mode that deleting the screen returns to.
    EXPECT_EQ(BiosGetVideoMode(), 3);
    EXPECT_EQ(CurrentScreen(), nullptr);
}

TEST_F(VESA_SCREEN_TEST, BlocksAcrossBankBoundariesLandAtTheirVideoMemoryOffsets)
{
    struct CASE {
        uint16_t mode;
        int16_t x, y, w, h;
    };
    // The cases are chosen by where a row meets the 65536-byte bank end. In the first, row 81
    // starts at 81 * 800 = 64800, leaving 736 bytes in bank 0. With 1024-byte lines, row 63 ends
    // at exactly 65536 and must not spill over.
    const CASE cases[] = {
        {0x103, 0, 81, 800, 3},      // row 81 splits 736 / 64 across banks 0 and 1
        {0x103, 700, 70, 100, 20},   // rows 81 and 163 split inside the block
        {0x101, 13, 95, 300, 15},    // 640-byte lines: row 102 splits after 243 bytes
        {0x105, 1000, 60, 24, 10},   // row 63 ends exactly at the bank's end
        {0x107, 0, 0, 1280, 1024},   // twenty banks
        {0x100, 600, 399, 40, 1},    // the last pixels of the mode
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.mode);
        screen = new VESA_SCREEN(c.mode);
        const int32_t width = screen->Area().w;
        // Three bytes wider than the block, so that mixing up the pitch and the width shows as
        // wrong pixels.
        const int32_t source_pitch = c.w + 3;
        std::vector<uint8_t> source(size_t(source_pitch) * c.h);
        for (size_t i = 0; i < source.size(); ++i) {
            // Values run from 1 to 251 and are never 0, so a pixel that was not written cannot
            // pass for a copied one. The pattern repeats after 251 bytes, which does not divide
            // the bank size, so source data shifted by a bank does not match either.
            source[i] = static_cast<uint8_t>(1 + (i * 7) % 251);
        }
        screen->PutBlock(source.data(), c.x, c.y, c.w, c.h, source_pitch, width);
        const uint8_t* vram = Vram();
        int wrong = 0;
        for (int32_t row = 0; row < c.h; ++row) {
            const uint32_t line = uint32_t(c.y + row) * width;
            // Mismatches are counted and checked once per case, which avoids a flood of messages
            // from a block of over a million pixels.
            for (int32_t column = 0; column < c.w; ++column) {
                wrong += vram[line + c.x + column] != source[size_t(row) * source_pitch + column];
            }
            // The neighbours of the row keep the cleared memory.
            if (c.x > 0) {
                wrong += vram[line + c.x - 1] != 0;
            }
            if (c.x + c.w < width) {
                wrong += vram[line + c.x + c.w] != 0;
            }
        }
        EXPECT_EQ(wrong, 0);

        std::vector<uint8_t> back(size_t(c.w) * c.h, 0xEE);
        // Read back with a pitch of exactly the block width, unlike the padded source, so both
        // pitches of the transfer are exercised.
        screen->GetBlock(back.data(), c.x, c.y, c.w, c.h, width, c.w);
        int differ = 0;
        for (int32_t row = 0; row < c.h; ++row) {
            for (int32_t column = 0; column < c.w; ++column) {
                differ += back[size_t(row) * c.w + column] != source[size_t(row) * source_pitch + column];
            }
        }
        EXPECT_EQ(differ, 0);
        // The screen goes before the next case creates its own, and the neighbour checks there
        // count on the mode set clearing the memory.
        DeleteAndClearScreen();
    }
}

TEST_F(VESA_SCREEN_TEST, ClearFillsThePageAndNoMore)
{
    screen = new VESA_SCREEN(0x103);
    screen->Clear(0x5A);
    const uint8_t* vram = Vram();
    int wrong = 0;
    for (uint32_t i = 0; i < 800u * 600u; ++i) {
        wrong += vram[i] != 0x5A;
    }
    EXPECT_EQ(wrong, 0);
    // The byte just behind the page, at 480000, must still hold the cleared value.
    EXPECT_EQ(vram[800u * 600u], 0);
}

TEST_F(VESA_SCREEN_TEST, ViewStartMovesTheDisplayAndTheDrawing)
{
    screen = new VESA_SCREEN(0x101);
    screen->SetViewStart(0, 100);
    EXPECT_EQ(Machine().vbe().start_y, 100);
    // 100 lines of 640 bytes.
    EXPECT_EQ(Machine().display().linear_layout().start_bytes, 64000u);
    EXPECT_EQ(screen->DrawOffset(), 64000);
    const uint8_t pixel = 77;
    screen->PutBlock(&pixel, 0, 0, 1, 1, 1, 640);
    EXPECT_EQ(Vram()[64000], 77);
    // Preset to a value that is not expected, so the checks prove that both outputs were written.
    uint16_t x = 9;
    uint16_t y = 9;
    EXPECT_TRUE(VbeGetDisplayStart(&x, &y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 100);
}

TEST_F(VESA_SCREEN_TEST, PageFlippingDrawsToOnePageWhileTheOtherIsShown)
{
    screen = new VESA_SCREEN(0x101);
    ASSERT_TRUE(screen->EnablePageFlip());
    EXPECT_EQ(screen->DrawOffset(), 0);
    EXPECT_EQ(screen->CurrentPage(), 0);
    screen->Flip(false);
    // The first flip turns drawing to page 1, at byte 307200, and shows page 0, where drawing went
    // until then.
    EXPECT_EQ(screen->DrawOffset(), 640 * 480);
    EXPECT_EQ(Machine().vbe().start_y, 0) << "the page drawn before is shown";
    const uint8_t pixel = 31;
    screen->PutBlock(&pixel, 2, 0, 1, 1, 1, 640);
    EXPECT_EQ(Vram()[640 * 480 + 2], 31);
    // Waiting for the retrace goes through poll points and so comes back.
    screen->Flip(true);
    EXPECT_EQ(screen->DrawOffset(), 0);
    EXPECT_EQ(Machine().vbe().start_y, 480);
    screen->DisablePageFlip();
    // With flipping off, Flip returns before touching the offset or the display.
    screen->Flip(false);
    EXPECT_EQ(screen->DrawOffset(), 0);
    EXPECT_EQ(Machine().vbe().start_y, 480) << "the display start stays where it is";
}

TEST_F(VESA_SCREEN_TEST, LineLengthAndDisplayMemory)
{
    screen = new VESA_SCREEN(0x101);
    EXPECT_EQ(VbeGetBytesPerLine(), 640);
    // Only whole lines count: 4 MB holds 6553 lines of 640 bytes with 384 bytes over, so the
    // result may fall short by less than one line.
    EXPECT_GE(VbeGetDisplayMemory(), 4u * 1024 * 1024 - 640);
    EXPECT_TRUE(VbeSetScanLength(1024));
    EXPECT_EQ(VbeGetBytesPerLine(), 1024);
    EXPECT_EQ(Machine().display().linear_layout().line_bytes, 1024u);
    // 4 MB divided by 1024 bytes per line.
    EXPECT_EQ(VbeGetMaxScanLines(), 4096);
    uint16_t bank = 99;
    EXPECT_TRUE(VbeSetBank(3));
    EXPECT_TRUE(VbePushBank());
    // Moves away from the pushed bank 3, so that reading 3 at the end shows the pop restored it.
    EXPECT_TRUE(VbeSetBank(5));
    EXPECT_TRUE(VbePopBank());
    EXPECT_TRUE(VbeGetBank(&bank));
    EXPECT_EQ(bank, 3);
}

TEST_F(VESA_SCREEN_TEST, AModeTheCardLacksFailsWithBothLines)
{
    ConsoleClearRawOutput();
    try {
        // Mode 0x102 fails the availability check, which comes before the size table is searched,
        // so the error is not the unsupported one. The throw leaves the pointer null, and TearDown
        // has nothing to delete.
        screen = new VESA_SCREEN(0x102);
        FAIL() << "mode 0x102 is not on the card";
    } catch (const SCREEN_ERROR& error) {
        EXPECT_EQ(error.Code(), screen_error_mode_not_available);
    }
    EXPECT_EQ(ConsoleRawOutput(),
              "CRITICAL ERROR: VESA MODE NOT AVAILABLE!\nKRITISCHER FEHLER: VESA MODUS NICHT VERF\x9AGBAR!\n");
    EXPECT_EQ(CurrentScreen(), nullptr);
    EXPECT_EQ(BiosGetVideoMode(), 3);
}

TEST_F(VESA_SCREEN_TEST, PrintsTheControllerAndModeInformation)
{
    ASSERT_TRUE(VbeDetect());
    ConsoleClearRawOutput();
    PrintVbeInfo();
    const std::string& text = ConsoleRawOutput();
    // Position 0 means the output begins with these lines.
    EXPECT_EQ(text.find("Signature    : VESA \nVersion      : 2.0 \nOEM Name     : Flagstone SVGA BIOS\n"), 0u);
    EXPECT_NE(text.find("Modes        : 100  101  103  105  107  \n"), std::string::npos) << text;
    ConsoleClearRawOutput();
    PrintVbeModeInfo(0x103);
    EXPECT_NE(ConsoleRawOutput().find("WidthInPixel : 800 \nHeightInPixel: 600 \n"), std::string::npos);
    ConsoleClearRawOutput();
    PrintVbeModeInfo(0x102);
    // The message prints the number in decimal: 0x102 is 258.
    EXPECT_EQ(ConsoleRawOutput(), "Mode 258 not available!\n");
    // No screen exists in this test whose destructor would free the buffers.
    VbeFreeBuffers();
}

}  // namespace
