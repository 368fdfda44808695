// The screens: block copies of the VGA screen in the video window, the
// current-screen pointer, and a VESA set-up that fails.
#include "engine/gfx/screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/devices/device_test_machine.h"
#include "engine/devices/mouse.h"
#include "engine/gfx/screen_error.h"
#include "engine/gfx/vesa_screen.h"
#include "engine/gfx/vga_screen.h"
#include "platform/bios/vbe.h"
#include "platform/bios/video_bios.h"
#include "platform/console.h"

namespace {

// Mode 0x13 stores one byte per pixel in lines of 320, so pixel (10, 5) lies at byte 5 * 320 + 10
// = 1610 of this window.
constexpr uintptr_t video_window = 0xA0000;

uint8_t* Window()
{
    return static_cast<uint8_t*>(LinearToHost(video_window));
}

class SCREEN_TEST : public DEVICE_TEST {
protected:
    // Runs after tests that never called MiceStart as well, and also when a fatal assertion ended
    // a test early.
    void TearDown() override { MiceStop(); }
};

TEST_F(SCREEN_TEST, VgaScreenCopiesBlocksToAndFromTheVideoWindow)
{
    // Held on the heap so that the test can end the screen's life itself and then check what the
    // destructor restored.
    VGA_SCREEN* screen = new VGA_SCREEN();
    EXPECT_EQ(BiosGetVideoMode(), 0x13);
    EXPECT_EQ(CurrentScreen(), screen);
    EXPECT_EQ(screen->PixelAddress(10, 5), video_window + 5 * 320 + 10);

    screen->Clear(0x33);
    EXPECT_EQ(Window()[0], 0x33);
    // 320 x 200 is 64000 bytes, so index 63999 is the last pixel and 64000 the first byte past the
    // picture.
    EXPECT_EQ(Window()[63999], 0x33);
    EXPECT_EQ(Window()[64000], 0) << "the clear stops at the mode's end";

    // The 99s are row padding: three bytes of each four-byte row are copied, so the pixel at x =
    // 13 keeps the clear colour.
    const uint8_t block[2][4] = {{1, 2, 3, 99}, {4, 5, 6, 99}};
    screen->PutBlock(&block[0][0], 10, 5, 3, 2, 4, 320);
    EXPECT_EQ(Window()[5 * 320 + 10], 1);
    EXPECT_EQ(Window()[5 * 320 + 12], 3);
    EXPECT_EQ(Window()[5 * 320 + 13], 0x33);
    EXPECT_EQ(Window()[6 * 320 + 11], 5);

    // The read starts one column left of the block, so row 0 becomes 0x33, 1, 2, 3. With a pitch
    // of 5 and a width of 4, the fifth byte of each row must keep its 0xEE.
    uint8_t back[2][5];
    std::memset(back, 0xEE, sizeof back);
    screen->GetBlock(&back[0][0], 9, 5, 4, 2, 320, 5);
    EXPECT_EQ(back[0][0], 0x33);
    EXPECT_EQ(back[0][1], 1);
    EXPECT_EQ(back[1][3], 6);
    EXPECT_EQ(back[1][4], 0xEE);

    delete screen;
    EXPECT_EQ(BiosGetVideoMode(), 3);
    EXPECT_EQ(CurrentScreen(), nullptr);
    EXPECT_EQ(CurrentScreenTarget(), nullptr);
}

TEST_F(SCREEN_TEST, NewScreensConfineBothMice)
{
    // The mice must run before the screen is built, since the test looks at the range that set-up
    // gives them.
    MiceStart();
    VGA_SCREEN screen;
    for (int index = 0; index < 2; ++index) {
        const RECT range = SystemMouse(index)->Range();
        EXPECT_EQ(range.w, 320);
        EXPECT_EQ(range.h, 200);
    }
}

// Without a VBE the set-up fails after printing both lines; the screen that
// was current stays current, in its mode, and never points at the dead one.
TEST_F(SCREEN_TEST, FailedVesaSetUpLeavesThePreviousScreenCurrent)
{
    Machine().vbe().present = false;
    VGA_SCREEN* vga = new VGA_SCREEN();
    // Emptied after the VGA set-up, so that the exact comparison below sees just what the VESA
    // attempt prints.
    ConsoleClearRawOutput();
    try {
        VESA_SCREEN vesa(0x101);
        FAIL() << "a VESA screen without a VBE";
    } catch (const SCREEN_ERROR& error) {
        EXPECT_EQ(error.Code(), screen_error_no_vesa);
        EXPECT_STREQ(error.what(), "No VESA-Driver found!");
    }
    EXPECT_EQ(ConsoleRawOutput(), "CRITICAL ERROR: NO VESA DRIVER!\nKRITISCHER FEHLER: KEIN VESA TREIBER!\n");
    EXPECT_EQ(CurrentScreen(), vga);
    EXPECT_EQ(CurrentScreenTarget(), vga);
    EXPECT_EQ(BiosGetVideoMode(), 0x13);

    // When a constructor throws, the new expression frees the memory and the assignment never
    // happens, so the pointer stays null.
    VESA_SCREEN* failed = nullptr;
    EXPECT_THROW(failed = new VESA_SCREEN(0x103), SCREEN_ERROR);
    EXPECT_EQ(failed, nullptr);
    delete vga;
    EXPECT_EQ(CurrentScreen(), nullptr);
}

TEST_F(SCREEN_TEST, DeletingAScreenThatIsNotCurrentLeavesTheCurrentOne)
{
    // The second screen takes over as current while the first still lives; deleting the first must
    // therefore not clear a pointer that is no longer its own.
    VGA_SCREEN* first = new VGA_SCREEN();
    VGA_SCREEN* second = new VGA_SCREEN();
    EXPECT_EQ(CurrentScreen(), second);
    delete first;
    EXPECT_EQ(CurrentScreen(), second);
    delete second;
    EXPECT_EQ(CurrentScreen(), nullptr);
}

TEST(SCREEN_ERROR_TEST, EachCodeNamesItsText)
{
    EXPECT_STREQ(SCREEN_ERROR(0).what(), "OK!");
    EXPECT_STREQ(SCREEN_ERROR(1).what(), "Selected screen mode not avail!");
    EXPECT_STREQ(SCREEN_ERROR(2).what(), "Selected screen mode not supported!");
    EXPECT_STREQ(SCREEN_ERROR(3).what(), "No VESA-Driver found!");
    // The table has four texts, so 4 is the first code that the range check in what() must keep
    // from indexing it.
    EXPECT_STREQ(SCREEN_ERROR(4).what(), "");
}

}  // namespace
