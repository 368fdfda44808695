// The mice without a UART or driver in the machine: state, range, double
// click and hold-on-right through the driver callback path, and the serial
// decoders fed byte by byte.
#include "engine/devices/mouse.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/devices/device_test_machine.h"
#include "engine/devices/event_bits.h"
#include "engine/devices/mouse_driver.h"
#include "engine/devices/timer.h"
#include "platform/console.h"

namespace {

// The results of one ReadState call, gathered so that a test can check bits, motion and position
// of the same read together.
struct MOUSE_NEWS {
    uint16_t bits = 0;
    uint8_t index = 0;
    uint8_t left = 0;
    uint8_t right = 0;
    int16_t dx = 0;
    int16_t dy = 0;
    RECT position;
};

// Reading clears the news, so tests also call this just to discard what their own setup caused.
MOUSE_NEWS Read(MOUSE& mouse)
{
    MOUSE_NEWS news;
    news.bits = mouse.ReadState(&news.index, &news.left, &news.right, &news.dx, &news.dy, &news.position);
    return news;
}

class MOUSE_TEST : public DEVICE_TEST {
protected:
    void SetUp() override
    {
        DEVICE_TEST::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here.
        // TearDown still runs, and MiceStop copes with mice that were never built.
        if (IsSkipped()) {
            return;
        }
        // Cleared before the mice are built, so the output searched later holds only the messages
        // of this start.
        ConsoleClearRawOutput();
        TimerStart();
        MiceStart();
        mouse1 = SystemMouse(0);
        mouse2 = SystemMouse(1);
        RECT range;
        range.Set(0, 0, 640, 480);
        SetRange1(range);
        SetRange2(range);
        // The driver handler's first call only notes the counters.
        MouseDriverHandler(1, 0, mickeys_x, mickeys_y);
        // Drops the moves reported by SetRange and by the handler call above. The handler's state
        // is global and may still hold an earlier test's counters, in which case that call moves
        // the pointer; tests that need a known position therefore set it with Update.
        Read(*mouse1);
        Read(*mouse2);
    }
    void TearDown() override
    {
        // The reverse of the start order: the mice go before the timer they were built after.
        MiceStop();
        TimerStop();
    }

    // The driver reports motion as running counters.
    void DriverMove(int dx, int dy, uint16_t buttons = 0)
    {
        // Keeps absolute counters, as the driver does, and wraps at 16 bits like them. The handler
        // recovers dx and dy by subtraction.
        mickeys_x = static_cast<int16_t>(mickeys_x + dx);
        mickeys_y = static_cast<int16_t>(mickeys_y + dy);
        MouseDriverHandler(1, buttons, mickeys_x, mickeys_y);
    }
    // Mask 0x1E has the four button events but not the move bit 0x01, so the handler passes zero
    // motion whatever the counters say.
    void DriverButtons(uint16_t buttons) { MouseDriverHandler(0x1E, buttons, mickeys_x, mickeys_y); }

    void AdvanceTicks(int ticks)
    {
        // Waits on the tick count itself, so the tests do not depend on how much clock time a tick
        // takes.
        const int32_t target = SystemTimer()->Ticks() + ticks;
        while (SystemTimer()->Ticks() < target) {
            PlatformAdvanceClock(1000000);
        }
    }

    void SendBytes(MOUSE& mouse, const std::vector<uint8_t>& bytes)
    {
        // Calls OnByte directly, bypassing any UART, so the decoders can be tested on a machine
        // without a serial port.
        for (uint8_t byte : bytes) {
            mouse.OnByte(byte);
        }
    }

    MOUSE* mouse1 = nullptr;
    MOUSE* mouse2 = nullptr;
    // Arbitrary starting points: only differences between successive counters reach the mouse.
    int16_t mickeys_x = 1000;
    int16_t mickeys_y = -500;
};

// The test machine's driver reports a PS/2 mouse, so mouse 1 needs no serial port and COM1 is left
// for mouse 2 to try. The port is assigned even though no UART answers there, hence a port number
// together with SerialInUse false.
TEST_F(MOUSE_TEST, TheDriversPs2MouseIsTheFirstAndTheSecondTriesCom1)
{
    EXPECT_NE(ConsoleRawOutput().find("Mouse initialisation: Use mouse driver (PS2).\n"), std::string::npos);
    EXPECT_NE(ConsoleRawOutput().find("TRY COM1 FOR SECONDARY MOUSE, BECAUSE OF PRIMARY PS/2 MOUSE!\n"),
              std::string::npos);
    EXPECT_TRUE(MouseDriverPresent());
    EXPECT_EQ(MouseDriverType(), 4);
    EXPECT_EQ(MouseDriverPort(), serial_port_driver);
    uint8_t major = 0;
    uint8_t minor = 0;
    EXPECT_TRUE(MouseDriverVersion(&major, &minor));
    EXPECT_EQ(major, 8);
    EXPECT_EQ(minor, 0x20);
    EXPECT_EQ(mouse1->Port(), serial_port_driver);
    EXPECT_FALSE(mouse1->SerialInUse());
    EXPECT_EQ(mouse2->Port(), serial_port_com1);
    EXPECT_FALSE(mouse2->SerialInUse()) << "no UART on COM1";
}

TEST_F(MOUSE_TEST, TheDriversCallbackFeedsMouseOneAtPollPoints)
{
    {
        // Declared before second_user and so destroyed after it. The second holder only lowers the
        // count; this one then resets the driver.
        MOUSE_DRIVER_HOOK hook;
        ASSERT_TRUE(hook.Hooked());
        MOUSE_DRIVER_HOOK second_user;
        EXPECT_FALSE(second_user.Hooked()) << "only the first user installs the handler";
        // The handler's first call only notes where the counters stand.
        HostMotion(50, 50);
        PlatformPoll();
        mouse1->Update(false, false, 100, 100);
        Read(*mouse1);
        // Both motions are delivered by the next poll and add up: 100 + 12 + 3 = 115 and 100 + 7 -
        // 2 = 105.
        HostMotion(12, 7);
        HostMotion(3, -2);
        PlatformPoll();
        MOUSE_NEWS news = Read(*mouse1);
        EXPECT_EQ(news.bits, event_from_mouse_1 | event_pointer_moved);
        EXPECT_EQ(news.position.x, 115);
        EXPECT_EQ(news.position.y, 105);
        HostButton(1, true);
        PlatformPoll();
        news = Read(*mouse1);
        EXPECT_EQ(news.bits, event_from_mouse_1 | event_right_pressed);
        EXPECT_EQ(news.right, 1);
        HostButton(1, false);
        PlatformPoll();
        EXPECT_EQ(Read(*mouse1).bits, event_from_mouse_1 | event_right_released);
    }
    HostMotion(20, 20);
    PlatformPoll();
    EXPECT_FALSE(mouse1->HasNews()) << "the reset took the handler away";
}

TEST_F(MOUSE_TEST, DriverCallbackMovesMouseOneAndSumsTheMotion)
{
    mouse1->Update(false, false, 100, 100);
    Read(*mouse1);
    // The motion is summed over both events until it is read: 10 - 3 = 7 and 5 + 2 = 7, which
    // takes the pointer from 100 to 107 on both axes.
    DriverMove(10, 5);
    DriverMove(-3, 2);
    const MOUSE_NEWS news = Read(*mouse1);
    EXPECT_EQ(news.bits, event_from_mouse_1 | event_pointer_moved);
    EXPECT_EQ(news.dx, 7);
    EXPECT_EQ(news.dy, 7);
    EXPECT_EQ(news.position.x, 107);
    EXPECT_EQ(news.position.y, 107);
    EXPECT_EQ(Read(*mouse1).bits, 0) << "the news was taken";

    DriverButtons(1);
    EXPECT_EQ(Read(*mouse1).bits, event_from_mouse_1 | event_left_pressed);
    // Going from left held to right held in a single event must report the release and the press
    // together.
    DriverButtons(2);
    EXPECT_EQ(Read(*mouse1).bits, event_from_mouse_1 | event_left_released | event_right_pressed);
    EXPECT_FALSE(mouse2->HasNews()) << "the driver feeds mouse 1 only";
}

TEST_F(MOUSE_TEST, DisabledMouseTakesNothing)
{
    mouse1->SetEnabled(false);
    // Carries motion and a left press at once, so both kinds of news are shown to be ignored.
    DriverMove(10, 10, 1);
    EXPECT_FALSE(mouse1->HasNews());
}

TEST_F(MOUSE_TEST, PositionStaysInsideTheRange)
{
    struct CASE {
        int dx, dy;
        int16_t x, y;
    };
    // The cases build on each other from (320, 240): right edge, bottom edge, top left corner,
    // then a free move from (0, 0) to (50, 60). The far edges are exclusive, so a 640 by 480 range
    // ends at 639 and 479.
    const CASE cases[] = {{5000, 0, 639, 240}, {0, 5000, 639, 479}, {-20000, -20000, 0, 0}, {50, 60, 50, 60}};
    mouse1->Update(false, false, 320, 240);
    for (const CASE& c : cases) {
        DriverMove(c.dx, c.dy);
        const MOUSE_NEWS news = Read(*mouse1);
        EXPECT_EQ(news.position.x, c.x);
        EXPECT_EQ(news.position.y, c.y);
        EXPECT_EQ(news.position.w, 1);
    }
}

TEST_F(MOUSE_TEST, NarrowerRangeMovesThePointerInAndReportsAMove)
{
    mouse1->Update(false, false, 600, 400);
    Read(*mouse1);
    RECT range;
    // Set takes a corner and a size, so the last positions inside are 100 + 200 - 1 = 299 and 50 +
    // 100 - 1 = 149.
    range.Set(100, 50, 200, 100);
    mouse1->SetRange(range);
    EXPECT_EQ(mouse1->Position().x, 299);
    EXPECT_EQ(mouse1->Position().y, 149);
    // An event without motion or buttons must not wipe out the move that SetRange recorded before
    // it.
    DriverButtons(0);
    EXPECT_NE(Read(*mouse1).bits & event_pointer_moved, 0);
}

TEST_F(MOUSE_TEST, DoubleClickNeedsUnderTwentyTicksAndAtMostTwoPixels)
{
    struct CASE {
        int ticks_apart;
        int pixels_moved;
        bool double_click;
    };
    // Both sides of each limit: 19 ticks pass and 20 fail, 2 pixels pass and 3 fail. The -2 case
    // shows that the distance counts in either direction.
    const CASE cases[] = {{19, 0, true}, {20, 0, false}, {5, 2, true}, {5, 3, false}, {1, -2, true}};
    for (const CASE& c : cases) {
        mouse1->Update(false, false, 200, 200);
        // Forty ticks exceed the double click interval, so the first press below cannot pair with
        // the last press of the previous case.
        AdvanceTicks(40);
        Read(*mouse1);
        DriverButtons(1);
        EXPECT_EQ(Read(*mouse1).bits & event_double_click, 0);
        DriverButtons(0);
        // Moves with the button up, so the distance is measured between the two presses and not
        // during a drag.
        DriverMove(c.pixels_moved, 0);
        Read(*mouse1);
        AdvanceTicks(c.ticks_apart);
        DriverButtons(1);
        const MOUSE_NEWS news = Read(*mouse1);
        EXPECT_EQ((news.bits & event_double_click) != 0, c.double_click)
            << c.ticks_apart << " ticks, " << c.pixels_moved << " pixels";
        EXPECT_NE(news.bits & event_left_pressed, 0);
        // Releases the button, since otherwise the next case's first press would be no change and
        // would not register.
        DriverButtons(0);
        Read(*mouse1);
    }
}

TEST_F(MOUSE_TEST, HoldOnRightKeepsThePointerButSumsTheMotion)
{
    mouse1->Update(false, false, 300, 300);
    Read(*mouse1);
    mouse1->SetHoldOnRight(true);
    DriverMove(0, 0, 2);
    Read(*mouse1);
    // With the right button held the move is still reported and summed, which lets a view scroll
    // by it, while the position stays at 300.
    DriverMove(15, -8, 2);
    const MOUSE_NEWS news = Read(*mouse1);
    EXPECT_NE(news.bits & event_pointer_moved, 0);
    EXPECT_EQ(news.dx, 15);
    EXPECT_EQ(news.dy, -8);
    EXPECT_EQ(news.position.x, 300);
    EXPECT_EQ(news.position.y, 300);
    // Release and motion arrive in one event, and the pointer already follows it. The 15 held back
    // earlier are not made up: 300 + 4 = 304, not 319.
    DriverMove(4, 4, 0);
    EXPECT_EQ(Read(*mouse1).position.x, 304) << "released, the pointer follows again";
}

// MS_MOUSE packet: sync byte 0x40 | left 0x20 | right 0x10 | dy bits 7-6 in
// bits 3-2 | dx bits 7-6 in bits 1-0, then the low six bits of dx and dy.
std::vector<uint8_t> MsPacket(int dx, int dy, bool left, bool right)
{
    // The cast gives the two's complement bits that get split up. For -100 the byte is 0x9C: its
    // top bits 10 go into the sync byte and 0x1C into the second byte, and the decoder joins them
    // to 156, which is -100 as int8_t. Motion must fit -128 to 127.
    const auto x = static_cast<uint8_t>(dx);
    const auto y = static_cast<uint8_t>(dy);
    return {static_cast<uint8_t>(0x40 | (left ? 0x20 : 0) | (right ? 0x10 : 0) | ((y >> 4) & 0x0C) | (x >> 6)),
            static_cast<uint8_t>(x & 0x3F), static_cast<uint8_t>(y & 0x3F)};
}

// SYSTEMS_MOUSE packet: sync 0x80 with active-low buttons (bit 2 left, bit 0
// right), then two reports of dx and of -dy.
std::vector<uint8_t> SystemsPacket(int dx1, int dy1, int dx2, int dy2, bool left, bool right)
{
    // Bit 1 is set here but the decoder never looks at it. The dy bytes are negated because the
    // decoder negates their sum again.
    return {static_cast<uint8_t>(0x80 | (left ? 0 : 0x04) | 0x02 | (right ? 0 : 0x01)), static_cast<uint8_t>(dx1),
            static_cast<uint8_t>(-dy1), static_cast<uint8_t>(dx2), static_cast<uint8_t>(-dy2)};
}

TEST_F(MOUSE_TEST, MsPacketsDecodeMotionAndButtons)
{
    mouse2->Update(false, false, 320, 240);
    Read(*mouse2);
    SendBytes(*mouse2, MsPacket(-100, 37, true, false));
    MOUSE_NEWS news = Read(*mouse2);
    EXPECT_EQ(news.bits, event_from_mouse_2 | event_pointer_moved | event_left_pressed);
    EXPECT_EQ(news.index, 1);
    EXPECT_EQ(news.dx, -100);
    EXPECT_EQ(news.dy, 37);
    EXPECT_EQ(news.position.x, 220);
    EXPECT_EQ(news.position.y, 277);
    // A packet without motion must report the button changes alone, with no move bit.
    SendBytes(*mouse2, MsPacket(0, 0, false, true));
    news = Read(*mouse2);
    EXPECT_EQ(news.bits, event_from_mouse_2 | event_left_released | event_right_pressed);
}

TEST_F(MOUSE_TEST, MsStreamThatLosesAByteResynchronisesWithoutABadPacket)
{
    mouse2->Update(false, false, 320, 240);
    std::vector<uint8_t> bytes = MsPacket(5, 5, false, false);
    // Leaves a sync byte and one data byte. The next byte with 0x40 set restarts the packet before
    // a fourth byte can be counted as bad, so the 5, 5 vanishes and six packets of 1, 2 give 6 and
    // 12.
    bytes.pop_back();
    SendBytes(*mouse2, bytes);
    for (int i = 0; i < 6; ++i) {
        SendBytes(*mouse2, MsPacket(1, 2, false, false));
    }
    const MOUSE_NEWS news = Read(*mouse2);
    EXPECT_EQ(news.dx, 6);
    EXPECT_EQ(news.dy, 12);
    EXPECT_EQ(mouse2->Protocol(), mouse_protocol_ms);
}

TEST_F(MOUSE_TEST, FourthBadMsPacketSwitchesToTheFiveByteProtocol)
{
    // Five-byte packets read as three-byte ones: each sync byte lacks 0x40.
    for (int packet = 0; packet < 3; ++packet) {
        SendBytes(*mouse2, {0x40, 0x01, 0x01, 0x02});
        EXPECT_EQ(mouse2->Protocol(), mouse_protocol_ms);
    }
    // The first three bytes form a whole packet and 0x02 is a fourth byte without the sync bit.
    // The count before it is now 3, as good packets in between do not reset it, so this one
    // switches.
    SendBytes(*mouse2, {0x40, 0x01, 0x01, 0x02});
    EXPECT_EQ(mouse2->Protocol(), mouse_protocol_systems);
}

TEST_F(MOUSE_TEST, SystemsPacketsAddBothReportsAndInvertY)
{
    mouse2->SetProtocol(mouse_protocol_systems);
    mouse2->Update(false, false, 320, 240);
    Read(*mouse2);
    SendBytes(*mouse2, {0x01, 0x33});  // noise before the first sync byte
    // The reports add up to 3 + 2 = 5 across. Down, the bytes are -4 and -1, whose sum -5 is
    // negated to 5.
    SendBytes(*mouse2, SystemsPacket(3, 4, 2, 1, false, true));
    MOUSE_NEWS news = Read(*mouse2);
    EXPECT_EQ(news.bits, event_from_mouse_2 | event_pointer_moved | event_right_pressed);
    EXPECT_EQ(news.dx, 5);
    EXPECT_EQ(news.dy, 5);
    EXPECT_EQ(news.position.x, 325);
    EXPECT_EQ(news.position.y, 245);
    // Two large reports in one packet add up instead of wrapping round.
    SendBytes(*mouse2, SystemsPacket(70, 0, 70, 0, true, false));
    news = Read(*mouse2);
    // As a single signed byte 140 would read as -116. It is not doubled either, because the
    // acceleration sum is only 10 + 140 = 150.
    EXPECT_EQ(news.dx, 140);
    EXPECT_EQ(news.position.x, 465);
}

TEST_F(MOUSE_TEST, ThirdBadSystemsPacketSwitchesToMsMouse)
{
    mouse2->SetProtocol(mouse_protocol_systems);
    // A three-byte mouse's bytes read with eight data bits: the stop bit
    // sets bit 7 and the sync bit 0x40 lands where no sync byte has bits.
    const std::vector<uint8_t> stream(20, 0xC1);
    size_t sent = 0;
    // Byte 0 synchronises and sets the count to 1, so the bad bytes at 5, 10 and 15 find 1, 2 and
    // 3, and the third one switches. That is one fewer than in the three-byte protocol, whose
    // count begins at 0.
    while (sent < stream.size() && mouse2->Protocol() == mouse_protocol_systems) {
        mouse2->OnByte(stream[sent++]);
    }
    // Synchronised on byte 0; bad packets start at bytes 5, 10 and 15.
    EXPECT_EQ(sent, 16u);
    EXPECT_EQ(mouse2->Protocol(), mouse_protocol_ms);
}

TEST_F(MOUSE_TEST, FastSerialMotionDoublesOnceThirtyTwoPacketsPassTwoHundred)
{
    mouse2->Update(false, false, 0, 0);
    Read(*mouse2);
    // Each packet adds 4 + 3 = 7, and 28 of them make 196, still under the threshold of 200, so
    // the motion counts once.
    for (int packet = 1; packet <= 28; ++packet) {
        SendBytes(*mouse2, MsPacket(4, 3, false, false));
    }
    EXPECT_EQ(mouse2->AccelerationSum(), 196);
    EXPECT_EQ(Read(*mouse2).dx, 28 * 4);
    // The sum reaches 203 before the factor is chosen, so the packet that crosses the threshold is
    // itself doubled: 4 becomes 8.
    SendBytes(*mouse2, MsPacket(4, 3, false, false));
    EXPECT_EQ(mouse2->AccelerationSum(), 203);
    EXPECT_EQ(Read(*mouse2).dx, 8);
    // The sum holds the last 32 packets only.
    for (int packet = 0; packet < 32; ++packet) {
        SendBytes(*mouse2, MsPacket(1, 0, false, false));
    }
    EXPECT_EQ(mouse2->AccelerationSum(), 32);
}

TEST_F(MOUSE_TEST, DriverEventsNeverReachTheSecondMouseAndBytesNeverTheDriverMouse)
{
    DriverMove(30, 30);
    EXPECT_FALSE(mouse2->HasNews());
    Read(*mouse1);
    // OnByte returns before decoding for a primary mouse without a serial port in use, so even a
    // valid packet leaves no news.
    SendBytes(*mouse1, MsPacket(10, 10, true, false));
    EXPECT_FALSE(mouse1->HasNews()) << "mouse 1 runs through the driver";
}

// Globals, because a pointer callback is a plain function that cannot capture a test's variables.
// They outlive a test, so the user sets them to zero first.
int redraws[2] = {0, 0};
void CountRedraw(uint8_t index)
{
    ++redraws[index];
}

TEST_F(MOUSE_TEST, MovesRunThePointerCallbackOfTheirMouse)
{
    redraws[0] = redraws[1] = 0;
    RegisterPointerCallback(0, CountRedraw);
    RegisterPointerCallback(1, CountRedraw);
    DriverMove(3, 0);
    DriverButtons(1);  // no move: no redraw
    // Three bytes but one redraw, since only the byte that completes the packet moves the pointer.
    SendBytes(*mouse2, MsPacket(2, 2, false, false));
    EXPECT_EQ(redraws[0], 1);
    EXPECT_EQ(redraws[1], 1);
    // Needed also for the tests that follow, because MiceStop does not clear the callback table.
    UnregisterPointerCallback(0);
    UnregisterPointerCallback(1);
    DriverMove(3, 0);
    EXPECT_EQ(redraws[0], 1);
}

TEST_F(MOUSE_TEST, DumpsNameTheProtocolAndState)
{
    char text[512];
    mouse2->Update(true, false, 12, 34);
    mouse2->DumpState(text, sizeof text);
    // The whole text is compared, so its spelling has to match DumpState exactly. Changed is 1
    // because the news from Update has not been read.
    EXPECT_STREQ(text, "Type:MS_MOUSE\nPort:COM2\nActive:1\nChanged:1\nLB:1 RB:0 X:12 Y:34\nSerial:\nNo avaible!\n");
    mouse2->DumpShort(text, sizeof text);
    // The count is the acceleration sum. It is 0 here because Update sets the position without
    // going through the packet decoders.
    EXPECT_STREQ(text, "l:1 r:0 x:12 y:34 cnt:0\n");
}

}  // namespace
