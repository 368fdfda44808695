// Console output in code page 437 shown as UTF-8, and the console keyboard
// fed from the front end's key events.
#include "platform/console.h"

#include "platform/bios/bios_keyboard.h"
#include "platform/host/null/null_host.h"
#include "platform/test_machine.h"

namespace {

TEST(Cp437Test, BytesBecomeTheirUnicodeCharacters) {
  struct Case {
    const char* cp437;
    const char* utf8;
  };
  const Case cases[] = {
      {"plain text", "plain text"},
      {"\x81\x84\x94\xE1\x8E\x99\x9A", "üäößÄÖÜ"},
      {"\xC9\xCD\xBB\xB3\xDB", "╔═╗│█"},
      {"\x15\xF8\xFB\xFF", "§°√\u00A0"},
      {"\x01\x1B\x7F", "☺←⌂"},
      {"a\tb\r\nc", "a\tb\r\nc"},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp437ToUtf8(c.cp437), c.utf8) << c.cp437;
  // The length is given because the zero byte would end a C string before the x.
  EXPECT_EQ(Cp437ToUtf8(std::string_view("\0x", 2)), " x");
}

class ConsoleTest : public TestMachine {
 protected:
  // Only queues the event in the null host; the key reaches the BIOS buffer at a later poll point,
  // such as kbhit().
  void Key(uint16_t position, bool down) {
    HostEvent event;
    event.kind = down ? HostEventKind::KeyDown : HostEventKind::KeyUp;
    event.key_position = position;
    static_cast<NullHost&>(Machine().host()).QueueEvent(event);
  }
  void Press(uint16_t position) {
    Key(position, true);
    Key(position, false);
  }
};

TEST_F(ConsoleTest, OutputKeepsTheRawBytes) {
  ConsoleClearRawOutput();
  ConsoleWrite("\xC9\xCD");
  // The literal is split before the e, which is a hex digit and would otherwise be taken into the
  // \xE1 escape.
  ConsolePrintf("%s %d\n", "Gr\x94\xE1" "e", 42);
  EXPECT_EQ(ConsoleRawOutput(), "\xC9\xCDGr\x94\xE1" "e 42\n");
  ConsoleClearRawOutput();
  EXPECT_EQ(ConsoleRawOutput(), "");
}

// Five keys give seven getch() results: the cursor key and F1 each take two calls, 0 and then the
// scan code. The last kbhit() shows that no second half is left over.
TEST_F(ConsoleTest, KeysArriveAsCharactersOrZeroAndScanCode) {
  EXPECT_FALSE(kbhit());
  Press(0x04);                  // A
  // Shift is held around B alone, so the same kind of press gives a small a before it and a
  // capital B under it.
  Key(0xE1, true);              // left Shift
  Press(0x05);                  // B
  Key(0xE1, false);
  Press(0x52);                  // cursor up
  Press(0x3A);                  // F1
  Press(0x28);                  // Enter
  EXPECT_TRUE(kbhit());
  EXPECT_EQ(getch(), 'a');
  EXPECT_EQ(getch(), 'B');
  EXPECT_EQ(getch(), 0);
  EXPECT_EQ(getch(), 0x48);
  EXPECT_EQ(getch(), 0);
  EXPECT_EQ(getch(), 0x3B);
  EXPECT_EQ(getch(), '\r');
  EXPECT_FALSE(kbhit());
}

TEST_F(ConsoleTest, CtrlLettersAndTheBiosBufferLimit) {
  Key(0xE0, true);
  Press(0x06);  // Ctrl+C
  Key(0xE0, false);
  // Ctrl+C arrives as the plain character 3 and does not end the program.
  EXPECT_EQ(getch(), 3);
  for (int i = 0; i < 20; ++i) Press(0x04);
  // All 20 presses are moved on before the first key is taken; reading in between would free room
  // and hide the limit.
  PlatformPoll();
  int waiting = 0;
  // kbhit() guards each getch(), which would wait for a key once the buffer is empty.
  while (kbhit()) {
    getch();
    ++waiting;
  }
  EXPECT_EQ(waiting, 15);  // the BIOS buffer holds 15 keys; the rest are dropped
}

// Function 01h only looks: it sets the zero flag when nothing waits and otherwise leaves the key
// in place, so function 00h then returns the same key and removes it. AX holds the scan code 01
// above the character 1B. AH is set before each call because AX also carries the result.
TEST_F(ConsoleTest, BiosKeyboardServiceReportsWaitingKeys) {
  Registers regs;
  regs.set_ah(0x01);
  Int86(0x16, regs);
  EXPECT_TRUE(regs.zero());
  Press(0x29);  // Esc
  regs.set_ah(0x01);
  Int86(0x16, regs);
  EXPECT_FALSE(regs.zero());
  EXPECT_EQ(regs.ax(), 0x011B);
  regs.set_ah(0x00);
  Int86(0x16, regs);
  EXPECT_EQ(regs.ax(), 0x011B);
  EXPECT_FALSE(kbhit());
}

}  // namespace
