// The keyboard controller: scan code bytes of host keys (with E0 and E1
// sequences and key repeat) reaching an IRQ 1 handler one interrupt per
// byte, the LED command's answers, and the BIOS's own handler.
#include "platform/hardware/kbc_8042.h"

#include <vector>

#include "platform/bios/bios_keyboard.h"
#include "platform/hardware/pic_8259.h"
#include "platform/host/null/null_host.h"
#include "platform/interrupts.h"
#include "platform/ports.h"
#include "platform/test_machine.h"

namespace {

constexpr uint8_t kKeyboardVector = 9;

std::vector<uint8_t> g_bytes;
int g_interrupts = 0;

// A program's handler as the engine writes it: read port 0x60, acknowledge.
void RecordingHandler() {
  ++g_interrupts;
  g_bytes.push_back(inp(0x60));
  outp(0x20, 0x20);
}

// A handler that reads the byte and then chains to the BIOS, which reads
// port 0x60 again.
InterruptHandler g_bios_handler = nullptr;
void ChainingHandler() {
  ++g_interrupts;
  g_bytes.push_back(inp(0x60));
  g_bios_handler();
}

class KeyboardControllerTest : public TestMachine {
 protected:
  void SetUp() override {
    TestMachine::SetUp();
    g_bytes.clear();
    g_interrupts = 0;
  }

  // A host key at `position` whose keycap shows `character` (0: none).
  void HostKey(uint16_t position, bool down, char32_t character = 0) {
    HostEvent event;
    event.kind = down ? HostEventKind::KeyDown : HostEventKind::KeyUp;
    event.key_position = position;
    event.key_character = character;
    static_cast<NullHost&>(Machine().host()).QueueEvent(event);
  }

  // Waits (as SendByte does) for a status bit and reads the answer.
  uint8_t Command(uint8_t byte) {
    EXPECT_EQ(inp(0x64) & 0x02, 0) << "the controller takes commands at once";
    outp(0x60, byte);
    EXPECT_EQ(inp(0x64) & 0x01, 0x01) << "an answer waits";
    return inp(0x60);
  }
};

TEST_F(KeyboardControllerTest, HostKeysBecomeSetOneScanCodes) {
  struct Case {
    const char* key;
    uint16_t position;
    std::vector<uint8_t> press;
    std::vector<uint8_t> release;
  };
  const Case cases[] = {
      {"A", 0x04, {0x1E}, {0x9E}},
      {"Esc", 0x29, {0x01}, {0x81}},
      {"right Ctrl", 0xE4, {0xE0, 0x1D}, {0xE0, 0x9D}},
      {"right Alt", 0xE6, {0xE0, 0x38}, {0xE0, 0xB8}},
      {"cursor up", 0x52, {0xE0, 0x48}, {0xE0, 0xC8}},
      {"keypad Enter", 0x58, {0xE0, 0x1C}, {0xE0, 0x9C}},
      {"keypad 8", 0x60, {0x48}, {0xC8}},
      {"keypad /", 0x54, {0xE0, 0x35}, {0xE0, 0xB5}},
      {"F12", 0x45, {0x58}, {0xD8}},
      {"Print Screen", 0x46, {0xE0, 0x2A, 0xE0, 0x37}, {0xE0, 0xB7, 0xE0, 0xAA}},
      {"Pause", 0x48, {0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5}, {}},
  };
  SetProtectedModeVector(kKeyboardVector, RecordingHandler);
  for (const Case& c : cases) {
    g_bytes.clear();
    HostKey(c.position, true);
    PlatformPoll();
    EXPECT_EQ(g_bytes, c.press) << c.key << " pressed";
    g_bytes.clear();
    HostKey(c.position, false);
    PlatformPoll();
    EXPECT_EQ(g_bytes, c.release) << c.key << " released";
  }
  g_bytes.clear();
  HostKey(0x68, true);  // F13: no such key on the PC keyboard
  PlatformPoll();
  EXPECT_TRUE(g_bytes.empty());
}

TEST_F(KeyboardControllerTest, OneInterruptPerByteAndRepeatSendsTheMakeAgain) {
  SetProtectedModeVector(kKeyboardVector, RecordingHandler);
  HostKey(0x50, true);  // cursor left, held: the host repeats the press
  HostKey(0x50, true);
  HostKey(0x50, true);
  HostKey(0x50, false);
  PlatformPoll();
  EXPECT_EQ(g_bytes, (std::vector<uint8_t>{0xE0, 0x4B, 0xE0, 0x4B, 0xE0, 0x4B, 0xE0, 0xCB}));
  EXPECT_EQ(g_interrupts, 8);
  EXPECT_FALSE(Machine().keyboard_controller().output_full());
}

TEST_F(KeyboardControllerTest, MaskedKeyboardHoldsTheBytesUntilUnmasked) {
  SetProtectedModeVector(kKeyboardVector, RecordingHandler);
  uint8_t mask = inp(0x21);
  outp(0x21, mask | 0x02);
  HostKey(0x05, true);
  HostKey(0x05, false);
  PlatformPoll();
  EXPECT_TRUE(g_bytes.empty());
  EXPECT_EQ(inp(0x64) & 0x01, 0x01);
  outp(0x21, mask);
  EXPECT_EQ(g_bytes, (std::vector<uint8_t>{0x30, 0xB0}));
}

TEST_F(KeyboardControllerTest, AChainedHandlerAndTheBiosReadTheSameByte) {
  g_bios_handler = GetProtectedModeVector(kKeyboardVector);
  SetProtectedModeVector(kKeyboardVector, ChainingHandler);
  HostKey(0x2A, true);  // Backspace
  HostKey(0x2A, false);
  HostKey(0xE1, true);  // left Shift
  HostKey(0x04, true);  // A
  HostKey(0x04, false);
  HostKey(0xE1, false);
  PlatformPoll();
  EXPECT_EQ(g_bytes, (std::vector<uint8_t>{0x0E, 0x8E, 0x2A, 0x1E, 0x9E, 0xAA}));
  EXPECT_EQ(BiosReadKey(), 0x0E08);
  EXPECT_EQ(BiosReadKey(), 0x1E41);
  uint16_t key = 0;
  EXPECT_FALSE(BiosPeekKey(&key));
}

TEST_F(KeyboardControllerTest, ProgramHandlerKeepsTheBiosBufferEmpty) {
  SetProtectedModeVector(kKeyboardVector, RecordingHandler);
  HostKey(0x04, true);
  HostKey(0x04, false);
  PlatformPoll();
  uint16_t key = 0;
  EXPECT_FALSE(BiosPeekKey(&key));
  SetProtectedModeVector(kKeyboardVector, nullptr);  // the BIOS's handler again
  HostKey(0x52, true);
  PlatformPoll();
  ASSERT_TRUE(BiosPeekKey(&key));
  EXPECT_EQ(key, 0x4800);
}

// The host's y on a German layout sits where the US layout has z (0x1D).
// A program's own handler reads the German layout, where y is 0x2C; the
// BIOS reads the US one, where it is 0x15.
TEST_F(KeyboardControllerTest, KeysTypeWhatTheirKeycapsShowOnTheReadersLayout) {
  SetProtectedModeVector(kKeyboardVector, RecordingHandler);
  HostKey(0x1D, true, U'y');
  HostKey(0x1D, false, U'y');
  HostKey(0x1C, true, U'z');  // the host's z, where the US layout has y
  HostKey(0x1C, false, U'z');
  PlatformPoll();
  EXPECT_EQ(g_bytes, (std::vector<uint8_t>{0x2C, 0xAC, 0x15, 0x95}));
  SetProtectedModeVector(kKeyboardVector, nullptr);
  HostKey(0x1D, true, U'y');
  HostKey(0x1D, false, U'y');
  PlatformPoll();
  EXPECT_EQ(BiosReadKey(), 0x1579);
}

// The release goes to the key the press went to, even when the reader
// changed in between.
TEST_F(KeyboardControllerTest, AReleaseLetsGoOfTheKeyItsPressPressed) {
  HostKey(0x1C, true, U'y');  // y on a US layout, pressed for the BIOS: 0x15
  PlatformPoll();
  EXPECT_EQ(BiosReadKey(), 0x1579);
  SetProtectedModeVector(kKeyboardVector, RecordingHandler);
  HostKey(0x1C, false, U'y');  // not the German y's release, 0xAC
  HostKey(0x52, true, 0);      // cursor up keeps its place
  PlatformPoll();
  EXPECT_EQ(g_bytes, (std::vector<uint8_t>{0x95, 0xE0, 0x48}));
}

TEST_F(KeyboardControllerTest, BiosHandlerTracksModifiersFromTheScanCodes) {
  HostKey(0x46, true);  // Print Screen: its E0 2A is no Shift
  HostKey(0x46, false);
  HostKey(0x04, true);
  HostKey(0xE4, true);  // right Ctrl + C
  HostKey(0x06, true);
  HostKey(0xE4, false);
  HostKey(0xE6, true);  // right Alt + A
  HostKey(0x04, true);
  HostKey(0xE6, false);
  HostKey(0x48, true);  // Pause puts nothing in
  HostKey(0x55, true);  // keypad *
  PlatformPoll();
  std::vector<uint16_t> keys;
  uint16_t key = 0;
  while (BiosPeekKey(&key)) keys.push_back(BiosReadKey());
  EXPECT_EQ(keys, (std::vector<uint16_t>{0x1E61, 0x2E03, 0x1E00, 0x372A}));
}

TEST_F(KeyboardControllerTest, LedCommandIsAcknowledgedAheadOfWaitingKeys) {
  SetProtectedModeVector(kKeyboardVector, RecordingHandler);
  DisableInterrupts();
  HostKey(0x04, true);  // A arrives while the program talks to the keyboard
  PlatformPoll();
  EXPECT_EQ(Command(0xED), 0xFA);
  EXPECT_EQ(Command(0x05), 0xFA);
  EXPECT_EQ(Machine().keyboard_controller().leds(), 0x05);
  EnableInterrupts();
  PlatformPoll();
  // The key still comes, once, and no answer reaches the handler.
  EXPECT_EQ(g_bytes, (std::vector<uint8_t>{0x1E}));
  EXPECT_EQ(g_interrupts, 1);
}

TEST_F(KeyboardControllerTest, KeyboardAndControllerCommandsAnswer) {
  struct Case {
    bool controller;
    uint8_t command;
    std::vector<uint8_t> answer;
  };
  const Case cases[] = {
      {false, 0xEE, {0xEE}},              // echo
      {false, 0xF2, {0xFA, 0xAB, 0x83}},  // identify
      {false, 0xFF, {0xFA, 0xAA}},        // reset and self test
      {false, 0x99, {0xFE}},              // unknown: resend
      {true, 0xAA, {0x55}},               // controller self test
      {true, 0x20, {0x45}},               // command byte
  };
  DisableInterrupts();
  for (const Case& c : cases) {
    outp(c.controller ? 0x64 : 0x60, c.command);
    std::vector<uint8_t> answer;
    while (inp(0x64) & 0x01) {
      answer.push_back(inp(0x60));
      PlatformPoll();
    }
    EXPECT_EQ(answer, c.answer) << "command " << int{c.command};
  }
  EnableInterrupts();
}

TEST_F(KeyboardControllerTest, DisabledKeyboardIsSilentUntilEnabled) {
  SetProtectedModeVector(kKeyboardVector, RecordingHandler);
  DisableInterrupts();
  EXPECT_EQ(Command(0xF5), 0xFA);
  EnableInterrupts();
  HostKey(0x04, true);
  PlatformPoll();
  EXPECT_TRUE(g_bytes.empty());
  DisableInterrupts();
  EXPECT_EQ(Command(0xF4), 0xFA);
  EnableInterrupts();
  HostKey(0x05, true);
  PlatformPoll();
  EXPECT_EQ(g_bytes, (std::vector<uint8_t>{0x30}));
}

}  // namespace
