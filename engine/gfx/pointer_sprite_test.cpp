// The software pointer on the VGA screen: drawn where its mouse moves from
// the driver callback, the pixels under it put back exactly (also at the
// screen's edges), held still by the pointer lock, and drawn into a back
// buffer for the desktop's own screen copies.
#include "engine/gfx/pointer_sprite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/devices/device_test_machine.h"
#include "engine/devices/mouse.h"
#include "engine/devices/mouse_driver.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/simple_bob.h"
#include "engine/gfx/vga_screen.h"

namespace {

// Each test creates a POINTER_SPRITE on a patterned screen and moves mouse 0 by calling the driver
// handler directly, so the redraw runs inside that call and the screen can be compared at once.
// The fixture owns the screen and the ring shape; the sprite is a local of the test body, so it is
// gone before TearDown deletes the shape it borrows. The pointer lock decides whether a move
// reaches the screen: Create turns it on and SetShape turns it off.
constexpr int width = 320;
constexpr int height = 200;
constexpr uint8_t shape_colour = 9;

// Values run from 20 to 219, so no background pixel can equal the ring's 9 or the transparent 0.
// Neighbours differ by 7 across and 13 down (modulo 200), so pixels put back one place off are
// noticed.
uint8_t Background(int x, int y)
{
    return static_cast<uint8_t>(20 + (x * 7 + y * 13) % 200);
}

class POINTER_SPRITE_TEST : public DEVICE_TEST {
protected:
    void SetUp() override
    {
        DEVICE_TEST::SetUp();
        if (IsSkipped()) {
            return;
        }
        MiceStart();
        screen = new VGA_SCREEN();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Window()[y * width + x] = Background(x, y);
            }
        }
        // A 3 x 3 ring with a transparent middle, hot spot in the middle.
        CLIP* picture = new CLIP(3, 3);
        // Filling nine bytes in one go and then clearing byte 4 (row 1, column 1) relies on the
        // rows of this clip being packed three bytes apart.
        std::memset(picture->Pixels(), shape_colour, 9);
        picture->Pixels()[4] = 0;
        shape = new SIMPLE_BOB(picture, 0, true, 1, 1);
        MouseDriverHandler(1, 0, mickeys_x, mickeys_y);
        SystemMouse(0)->Update(false, false, 0, 0);
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown after a skipped SetUp too; screen is still null then, which
        // delete accepts.
        delete screen;
        DeleteAndClear(shape);
        MiceStop();
        PointerUpdatesOff();
    }

    static uint8_t* Window() { return static_cast<uint8_t*>(LinearToHost(0xA0000)); }

    // The handler takes running counters, not distances, so the wanted distance is added to the
    // last totals at one count per pixel: from x = 50 to 52 the counter grows by 2.
    void MoveMouseTo(int x, int y)
    {
        const RECT& position = SystemMouse(0)->Position();
        mickeys_x = static_cast<int16_t>(mickeys_x + x - position.x);
        mickeys_y = static_cast<int16_t>(mickeys_y + y - position.y);
        MouseDriverHandler(1, 0, mickeys_x, mickeys_y);
    }

    // Screen pixels that differ from the background with the ring at (px, py).
    std::vector<std::string> Differences(int px, int py)
    {
        // Just the part of the ring on the screen is expected: at (0, 0) that is (1, 0), (0, 1)
        // and (1, 1). A pixel that wrapped round to the other edge is listed, and a centre of
        // (-100, -100) expects bare background.
        std::vector<std::string> wrong;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool ring = std::abs(x - px) <= 1 && std::abs(y - py) <= 1 && !(x == px && y == py);
                const uint8_t expected = ring ? shape_colour : Background(x, y);
                if (Window()[y * width + x] != expected) {
                    wrong.push_back(std::to_string(x) + "," + std::to_string(y));
                }
            }
        }
        return wrong;
    }

    VGA_SCREEN* screen = nullptr;
    SIMPLE_BOB* shape = nullptr;
    int16_t mickeys_x = 0;
    int16_t mickeys_y = 0;
    const std::vector<std::string> none{};
};

TEST_F(POINTER_SPRITE_TEST, FollowsItsMouseAndPutsTheBackgroundBack)
{
    POINTER_SPRITE sprite;
    sprite.Create(shape, 0);
    EXPECT_TRUE(PointerUpdatesAreOff());
    sprite.SetShape(shape);
    EXPECT_FALSE(PointerUpdatesAreOff());
    EXPECT_EQ(Differences(-100, -100), none) << "not drawn before the first move";

    MoveMouseTo(50, 40);
    EXPECT_EQ(Differences(50, 40), none);
    // The old and new 3 x 3 boxes share (51, 40) and (51, 41); the rest of the old box must show
    // background again.
    MoveMouseTo(52, 41);
    EXPECT_EQ(Differences(52, 41), none);
    const RECT rect = sprite.GetRect();
    EXPECT_EQ(rect.x, 51);
    EXPECT_EQ(rect.y, 40);
    EXPECT_EQ(rect.w, 3);
    EXPECT_EQ(rect.h, 3);
}

TEST_F(POINTER_SPRITE_TEST, PartlyOffTheScreenEdgeItStillRestoresExactly)
{
    POINTER_SPRITE sprite;
    sprite.Create(shape, 0);
    sprite.SetShape(shape);
    MoveMouseTo(0, 0);
    // One step along the edge changes the clipping from two sides to one, so the saved area
    // changes size between moves.
    MoveMouseTo(1, 0);
    MoveMouseTo(0, 0);
    EXPECT_EQ(Differences(0, 0), none);
    MoveMouseTo(319, 199);
    EXPECT_EQ(Differences(319, 199), none);
    MoveMouseTo(100, 100);
    EXPECT_EQ(Differences(100, 100), none);
}

TEST_F(POINTER_SPRITE_TEST, PointerLockKeepsItOffTheScreenUntilDrawnIntoTheBackBuffer)
{
    POINTER_SPRITE sprite;
    sprite.Create(shape, 0);
    sprite.SetShape(shape);
    MoveMouseTo(30, 30);
    PointerUpdatesOff();
    MoveMouseTo(60, 70);
    EXPECT_EQ(Differences(30, 30), none) << "the lock holds the screen still";

    // The desktop's update: the pointer into the back buffer, the buffer to
    // the screen, then redraws resume.
    CLIP back_buffer(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The buffer holds no ring at (30, 30), so copying it to the screen also wipes the old
            // pointer.
            back_buffer.Pixels()[y * back_buffer.Pitch() + x] = Background(x, y);
        }
    }
    sprite.DrawInto(back_buffer, 0, 0);
    back_buffer.CopyToScreen(0, 0);
    PointerUpdatesOn();
    EXPECT_EQ(Differences(60, 70), none);
    MoveMouseTo(65, 70);
    EXPECT_EQ(Differences(65, 70), none) << "the save-under came from the back buffer";
}

TEST_F(POINTER_SPRITE_TEST, BackBufferWithAnOffsetGetsThePointerAtItsOwnPlace)
{
    POINTER_SPRITE sprite;
    sprite.Create(shape, 0);
    // Create left the lock on, so this only changes the position. With the buffer's origin at
    // (100, 50) the ring's centre falls on (10, 10) of the buffer.
    MoveMouseTo(110, 60);
    CLIP half(160, 100);
    half.Clear(1);
    sprite.DrawInto(half, 100, 50);
    EXPECT_EQ(half.Pixels()[9 * half.Pitch() + 9], shape_colour);
    EXPECT_EQ(half.Pixels()[10 * half.Pitch() + 10], 1);
    EXPECT_EQ(half.Pixels()[11 * half.Pitch() + 11], shape_colour);
    EXPECT_EQ(half.Pixels()[12 * half.Pitch() + 12], 1);
}

TEST_F(POINTER_SPRITE_TEST, DestroyedPointerNoLongerFollows)
{
    POINTER_SPRITE sprite;
    sprite.Create(shape, 0);
    sprite.SetShape(shape);
    MoveMouseTo(20, 20);
    sprite.Destroy();
    // Destroy leaves the lock on; it is released here so that the lock cannot be what keeps the
    // pointer still.
    PointerUpdatesOn();
    MoveMouseTo(80, 80);
    EXPECT_EQ(Differences(20, 20), none);
    EXPECT_EQ(PointerCallback(0), nullptr);
}

}  // namespace
