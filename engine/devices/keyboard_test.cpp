// The keyboard's decoder, translation and key ring.
#include "engine/devices/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/devices/device_test_machine.h"
#include "engine/devices/key_ring.h"
#include "platform/bios/bios_keyboard.h"
#include "platform/hardware/kbc_8042.h"

namespace {

// Checks the keyboard at three levels: the decoder and the translation table called directly,
// whole strokes sent through the test machine's controller and interrupt, and the ring on its own.
// The fixture starts a fresh keyboard for each of its tests and stops it afterwards. Strokes given
// to HostKey arrive at a poll point, so a test polls, or lets GetKey wait, before it looks at the
// ring. The tables of cases run on one keyboard, so decoder and shift state carry over from case
// to case.
class KEYBOARD_TEST : public DEVICE_TEST {
protected:
    void SetUp() override
    {
        DEVICE_TEST::SetUp();
        // The base fixture can skip the test; the keyboard is then not started and the pointer
        // stays null.
        if (IsSkipped()) {
            return;
        }
        KeyboardStart();
        keyboard = SystemKeyboard();
    }
    void TearDown() override { KeyboardStop(); }

    std::vector<uint8_t> DecodeAll(const std::vector<uint8_t>& bytes)
    {
        std::vector<uint8_t> codes;
        for (uint8_t byte : bytes) {
            // Bytes go straight to the decoder, past the ring. A 0 is no code, so prefixes and
            // ignored bytes leave no entry.
            if (const uint8_t code = keyboard->Decode(byte)) {
                codes.push_back(code);
            }
        }
        return codes;
    }

    struct KEY {
        KEY_EVENT_KIND kind;
        uint8_t code;
        int16_t shift;
        bool operator==(const KEY& other) const
        {
            return kind == other.kind && code == other.code && shift == other.shift;
        }
    };

    // Every key event waiting in the ring, as the event pump takes them.
    std::vector<KEY> TakeKeys()
    {
        std::vector<KEY> keys;
        // Each entry keeps the shift state as it stood right after its own code was taken.
        while (keyboard->KeyWaiting()) {
            KEY key{};
            key.kind = keyboard->GetKeyEvent(&key.code, &key.shift);
            keys.push_back(key);
        }
        return keys;
    }

    KEYBOARD* keyboard = nullptr;
};

// USB HID positions of the keys the tests strike.
constexpr uint16_t key_a = 0x04;
constexpr uint16_t key_b = 0x05;
constexpr uint16_t key_left_bracket = 0x2F;  // the German layout's u-umlaut
// Inside this namespace this name and key_pause hide the key codes of the same name in keyboard.h,
// so the tests below get the key position 0x46, not the code 0x64.
constexpr uint16_t key_print_screen = 0x46;
constexpr uint16_t key_pause = 0x48;
constexpr uint16_t key_up = 0x52;
constexpr uint16_t key_keypad_enter_position = 0x58;
constexpr uint16_t key_left_shift_position = 0xE1;
constexpr uint16_t key_right_ctrl_position = 0xE4;
constexpr uint16_t key_right_alt_position = 0xE6;


TEST_F(KEYBOARD_TEST, DecoderFoldsThePrefixesIntoSingleCodes)
{
    struct CASE {
        const char* what;
        std::vector<uint8_t> bytes;
        std::vector<uint8_t> codes;
    };
    // Each byte list ends with its sequence complete, so the next case starts without an open
    // prefix. In the cursor-up case the 0x2A and 0xAA behind 0xE0 vanish, and only 0x48 and 0xC8
    // become 0x66 and 0xE6.
    const CASE cases[] = {
        {"plain key", {0x1E, 0x9E}, {0x1E, 0x9E}},
        {"right Ctrl", {0xE0, 0x1D, 0xE0, 0x9D}, {0x61, 0xE1}},
        {"AltGr", {0xE0, 0x38, 0xE0, 0xB8}, {0x63, 0xE3}},
        {"keypad Enter and slash", {0xE0, 0x1C, 0xE0, 0x35}, {0x60, 0x62}},
        {"cursor up with extra shift codes", {0xE0, 0x2A, 0xE0, 0x48, 0xE0, 0xC8, 0xE0, 0xAA}, {0x66, 0xE6}},
        {"cursor block", {0xE0, 0x47, 0xE0, 0x4F, 0xE0, 0x52, 0xE0, 0xD3}, {0x65, 0x6A, 0x6D, 0xEE}},
        {"Print Screen", {0xE0, 0x2A, 0xE0, 0x37}, {0x64}},
        {"Pause", {0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5}, {0x7F, 0xFF}},
        {"key after Pause", {0xE1, 0x1D, 0x45, 0x10}, {0x7F, 0x10}},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(DecodeAll(c.bytes), c.codes) << c.what;
    }
}

TEST_F(KEYBOARD_TEST, TranslateUsesTheGermanLayout)
{
    struct CASE {
        uint8_t code;
        uint16_t shift;
        uint8_t character;
    };
    // Besides the letters, the rows fix the order of the tables: 0x10 is '@' with AltGr alone but
    // 'Q' once right Shift joins it (0x22), and stays 'q' with Ctrl or left Alt. 0x9A is a release
    // and gives 0 under either shift state.
    const CASE cases[] = {
        {0x1A, 0x00, 0x81}, {0x1A, 0x01, 0x9A}, {0x1A, 0x20, 0},    {0x9A, 0x00, 0},   {0x9A, 0x01, 0},
        {0x10, 0x20, '@'},  {0x10, 0x22, 'Q'},  {0x10, 0x04, 'q'},  {0x10, 0x10, 'q'}, {0x0C, 0x00, 0xE1},
        {0x04, 0x02, 0x15}, {0x29, 0x01, 0xF8}, {0x56, 0x20, '|'},  {0x56, 0x01, '>'}, {0x15, 0x00, 'z'},
        {0x2C, 0x00, 'y'},  {0x0D, 0x20, 0},    {0x0B, 0x20, '}'},  {0x62, 0x00, '/'}, {0x4E, 0x01, '+'},
        {0x53, 0x00, '.'},  {0x39, 0x01, ' '},  {0x1C, 0x00, 0},    {0x66, 0x00, 0},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(KEYBOARD::Translate(c.code, c.shift), c.character)
            << "code " << int(c.code) << " shift " << c.shift;
    }
}

TEST_F(KEYBOARD_TEST, StrokesReachTheRingThroughTheInterrupt)
{
    struct STROKE {
        uint16_t position;
        bool down;
    };
    struct CASE {
        const char* what;
        std::vector<STROKE> strokes;
        std::vector<KEY> keys;
    };
    // The expected shift state already includes the event itself: right Ctrl going down shows
    // 0x08, and its release shows 0. Every modifier pressed is released within its case, or the
    // next one would start with a shift bit set.
    const CASE cases[] = {
        {"right Ctrl",
         {{key_right_ctrl_position, true}, {key_right_ctrl_position, false}},
         {{key_event_pressed, 0x61, 0x08}, {key_event_released, 0xE1, 0}}},
        {"AltGr and keypad Enter",
         {{key_right_alt_position, true}, {key_keypad_enter_position, true}, {key_right_alt_position, false}},
         {{key_event_pressed, 0x63, 0x20}, {key_event_pressed, 0x60, 0x20}, {key_event_released, 0xE3, 0}}},
        {"Print Screen sends the extra shift codes, which leave nothing",
         {{key_print_screen, true}, {key_print_screen, false}},
         {{key_event_pressed, 0x64, 0}, {key_event_released, 0xE4, 0}}},
        {"Pause", {{key_pause, true}, {key_pause, false}}, {{key_event_pressed, 0x7F, 0}, {key_event_released, 0xFF, 0}}},
        {"cursor up", {{key_up, true}}, {{key_event_pressed, 0x66, 0}}},
        {"shifted key",
         {{key_left_shift_position, true}, {key_left_bracket, true}, {key_left_shift_position, false}},
         {{key_event_pressed, 0x2A, 0x01}, {key_event_pressed, 0x1A, 0x01}, {key_event_released, 0xAA, 0}}},
    };
    for (const CASE& c : cases) {
        for (const STROKE& stroke : c.strokes) {
            HostKey(stroke.position, stroke.down);
        }
        PlatformPoll();
        const std::vector<KEY> keys = TakeKeys();
        // Has to stop the test on a mismatch, since the loop below indexes both lists by the same
        // count.
        ASSERT_EQ(keys.size(), c.keys.size()) << c.what;
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_TRUE(keys[i] == c.keys[i]) << c.what << ": key " << i << " code " << int(keys[i].code)
                                              << " shift " << keys[i].shift;
        }
    }
    // Takes the code and shift state that the last case delivered on to their character, the
    // capital umlaut.
    EXPECT_EQ(KEYBOARD::Translate(0x1A, 0x01), 0x9A);
}

TEST_F(KEYBOARD_TEST, TheSixtyFifthCodeWhileSixtyFourWaitIsDropped)
{
    // 33 strokes make 66 codes. The first 64 fill the ring and the last stroke's press and release
    // are dropped, so the last code kept is the release of stroke 32.
    for (int stroke = 0; stroke < 33; ++stroke) {
        HostKey(key_a, true);
        HostKey(key_a, false);
    }
    PlatformPoll();
    const std::vector<KEY> keys = TakeKeys();
    ASSERT_EQ(keys.size(), 64u);
    EXPECT_EQ(keys.front().code, 0x1E);
    EXPECT_EQ(keys.back().code, 0x9E);
    // Pressed without a release, so exactly one code is due.
    HostKey(key_b, true);
    PlatformPoll();
    EXPECT_EQ(TakeKeys().size(), 1u) << "room again once taken";
}

TEST_F(KEYBOARD_TEST, GetKeySkipsModifiersAndReleasesAndWaitsThroughPollPoints)
{
    EXPECT_EQ(keyboard->GetKey(false), 0);
    // The strokes reach the machine only at a poll point: the wait polls.
    HostKey(key_left_shift_position, true);
    HostKey(key_b, true);
    HostKey(key_b, false);
    // The wait takes the Shift press, notes it and goes on, then returns 0x30 for the B key. The
    // release 0xB0 stays in the ring.
    EXPECT_EQ(keyboard->GetKey(true), 0x30);
    // Shift has not been released, so its bit is still set.
    EXPECT_EQ(keyboard->ShiftState(), 0x01);
    EXPECT_EQ(keyboard->GetKey(false), 0) << "a release gives nothing";
    // The call before used up the release, so this one finds an empty ring.
    EXPECT_EQ(keyboard->GetKey(false), 0);
}

TEST_F(KEYBOARD_TEST, LedsAreOnlyEverAdded)
{
    keyboard->SetLeds(0x02);
    EXPECT_EQ(Machine().keyboard_controller().leds(), 0x02);
    // 0x02 and 0x0C join to 0x0E, and the mask of three LED bits leaves 0x06.
    keyboard->SetLeds(0x0C);
    EXPECT_EQ(keyboard->LedState(), 0x06);
    EXPECT_EQ(Machine().keyboard_controller().leds(), 0x06);
    HostKey(key_a, true);
    PlatformPoll();
    EXPECT_EQ(TakeKeys().size(), 1u) << "keys still come after the commands";
}

TEST_F(KEYBOARD_TEST, TheBiosBufferStaysEmptyWhileHookedAndIsEmptiedAtTheEnd)
{
    // Puts the BIOS handler back, so that the next stroke lands in the BIOS buffer.
    KeyboardStop();
    HostKey(key_a, true);
    PlatformPoll();
    uint16_t key_word = 0;
    ASSERT_TRUE(BiosPeekKey(&key_word)) << "the BIOS's own handler took the key";
    KeyboardStart();
    keyboard = SystemKeyboard();
    HostKey(key_b, true);
    PlatformPoll();
    EXPECT_EQ(TakeKeys().size(), 1u);
    ASSERT_TRUE(BiosPeekKey(&key_word));
    // The high byte of a BIOS key word is the scan code: 0x1E is the A key, while B would show
    // 0x30.
    EXPECT_EQ(key_word >> 8, 0x1E) << "only the key from before the hook";
    // Removing the hook drains the BIOS buffer. TearDown stops the keyboard once more, which then
    // finds no object to delete.
    KeyboardStop();
    EXPECT_FALSE(BiosPeekKey(&key_word));
}

TEST(KEY_RING_TEST, AFullRingDropsTheSixtyFifthCode)
{
    // This test runs without the fixture, so it sets up the heap that the ring's buffer comes
    // from.
    UseTestHeap();
    KEY_RING ring;
    ring.Setup();
    // Counting starts at 1 because Take gives 0 for an empty ring.
    for (int code = 1; code <= 64; ++code) {
        EXPECT_TRUE(ring.Put(static_cast<uint8_t>(code)));
    }
    EXPECT_FALSE(ring.Put(65));
    EXPECT_EQ(ring.Count(), 64);
    for (int code = 1; code <= 64; ++code) {
        EXPECT_EQ(ring.Take(), code);
    }
    EXPECT_EQ(ring.Take(), 0);
    EXPECT_TRUE(ring.IsEmpty());
    ring.Release();
    // The buffer is gone, so even an empty ring refuses the code.
    EXPECT_FALSE(ring.Put(1));
}

}  // namespace
