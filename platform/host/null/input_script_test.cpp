// Input scripts: what the parser takes and refuses, and what a script does
// to a running machine (keys, typing, the pointer, COM2 bytes, shots and the
// close request).
#include "platform/host/null/input_script.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/bios/bios_keyboard.h"
#include "platform/bios/video_bios.h"
#include "platform/interrupts.h"
#include "platform/mouse/mouse_driver.h"
#include "platform/pc.h"
#include "platform/ports.h"
#include "platform/test_machine.h"

namespace {

TEST(InputScriptParseTest, LinesBecomeActionsInTickOrder) {
  std::vector<ScriptAction> actions = ParseInputScript(
      "# a comment\n"
      "\n"
      "at 5 key down F1\n"
      "at 2 type Hello World\r\n"
      "at 7 mouse 100 200\n"
      "at 8 button right up\n"
      "at 9 com2 4a0B ff\n"
      "at 10 shot out/a b.png\n"
      "at 5 quit\n"
      "at 2 key up esc\n");
  // Ten lines, of which the comment and the blank one give no action.
  ASSERT_EQ(actions.size(), 8u);
  EXPECT_EQ(actions[0].kind, ScriptAction::Kind::Type);
  // The line ends in "\r\n"; the carriage return must not become part of the typed text.
  EXPECT_EQ(actions[0].text, "Hello World");
  EXPECT_EQ(actions[1].kind, ScriptAction::Kind::Key);
  EXPECT_EQ(actions[1].key_position, 0x29);
  EXPECT_FALSE(actions[1].down);
  EXPECT_EQ(actions[2].key_position, 0x3A);
  EXPECT_TRUE(actions[2].down);
  EXPECT_EQ(actions[3].kind, ScriptAction::Kind::Quit) << "lines of one tick keep their order";
  EXPECT_EQ(actions[4].x, 100);
  EXPECT_EQ(actions[4].y, 200);
  EXPECT_EQ(actions[5].button, 1);
  EXPECT_FALSE(actions[5].down);
  EXPECT_EQ(actions[6].bytes, (std::vector<uint8_t>{0x4A, 0x0B, 0xFF}));
  EXPECT_EQ(actions[7].text, "out/a b.png");
  // Counted in the script's own lines, with the comment and the blank line included, and unchanged
  // by the sort.
  EXPECT_EQ(actions[7].line, 8);
  std::vector<ScriptAction> hold = ParseInputScript("at 3 hold 250\n");
  ASSERT_EQ(hold.size(), 1u);
  EXPECT_EQ(hold[0].kind, ScriptAction::Kind::Hold);
  EXPECT_EQ(hold[0].x, 250);
}

TEST(InputScriptParseTest, FaultsNameTheirLine) {
  const char* faults[] = {
      "key down A",           "at x key down A",    "at 1 key sideways A", "at 1 key down NOPE",
      "at 1 type \xE4",       "at 1 com2 4",        "at 1 com2 zz",        "at 1 com2",
      "at 1 dance",           "at 1 mouse 5",       "at 1 mouse -1 5",     "at 1 button middle down",
      "at 1 shot",            "at 1 quit now",      "at 99999999999 quit", "at 1 hold",
      "at 1 hold -5",         "at 1 hold soon",     "at 1 hold 700000",    "at 1 shot-next",
  };
  for (const char* fault : faults) {
    // A good line stands before the fault, so the expected number 2 shows that lines are counted
    // and not just reported as the first.
    std::string script = std::string("at 0 quit\n") + fault + "\n";
    try {
      ParseInputScript(script);
      ADD_FAILURE() << "accepted: " << fault;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find("line 2:"), std::string::npos) << error.what();
    }
  }
}

// What one call of the event handler delivers: the event bits from AX and the motion counters from
// SI and DI.
struct MouseCall {
  uint16_t events;
  int16_t mickeys_x, mickeys_y;
};
// The handler gets nothing but registers, so its calls are collected in a global, which a test
// clears before it installs the handler.
std::vector<MouseCall> g_mouse_calls;

void RecordMouse(const Registers& regs) {
  // The counters are read as signed, since motion to the left or up can take them below zero.
  g_mouse_calls.push_back({regs.ax(), static_cast<int16_t>(regs.si()), static_cast<int16_t>(regs.di())});
}

// Starts the machine itself, with the script, on the poll-paced clock.
class ScriptedMachineTest : public TestMachine {
 protected:
  void SetUp() override { root_ = MakeTempDirectory(); }
  void TearDown() override {
    // The machine is stopped before its start directory is deleted.
    if (PlatformRunning()) PlatformStop();
    std::filesystem::remove_all(root_);
  }

  /// With a window factory the script plays that window.
  void Start(const std::string& script, HostFactory window = nullptr) {
    // The stream is a temporary that ends with this statement, so the file is flushed and closed
    // before PlatformStart is given its path.
    std::ofstream(root_ / "run.script") << script;
    PlatformSettings settings;
    settings.start_directory = root_;
    settings.clock = ClockKind::PollPaced;
    settings.console_to_stdout = false;
    settings.input_script = root_ / "run.script";
    settings.window_host = window;
    settings.use_window_host = window != nullptr;
    PlatformStart(settings);
  }

  // Polls as a program's main loop does until the 60 Hz clock reaches tick.
  void RunUntilTick(uint32_t tick) {
    while (PlatformClockNs() < uint64_t{tick} * 1000000000 / 60) PlatformPoll();
  }
};

TEST_F(ScriptedMachineTest, KeysAndTypingReachTheBios) {
  Start("at 1 key down LSHIFT\nat 1 key down A\nat 1 key up A\nat 1 key up LSHIFT\n"
        "at 3 type hi!\nat 4 key down UP\n");
  RunUntilTick(2);
  // A key word holds the scan code in the high byte and the character in the low one: 1E is the A
  // key, and 41 is a capital A because shift is down.
  EXPECT_EQ(BiosReadKey(), 0x1E41);
  uint16_t key = 0;
  EXPECT_FALSE(BiosPeekKey(&key)) << "tick 3 has not come";
  RunUntilTick(5);
  EXPECT_EQ(BiosReadKey(), 0x2368);
  EXPECT_EQ(BiosReadKey(), 0x1769);
  // The exclamation mark comes from the 1 key, scan code 02, with the shift that typing adds.
  EXPECT_EQ(BiosReadKey(), 0x0221);
  // The Up key has no character, so the low byte is 0.
  EXPECT_EQ(BiosReadKey(), 0x4800);
}

TEST_F(ScriptedMachineTest, MousePutsThePointerWhereTheLineSays) {
  Start("at 1 mouse 100 50\nat 2 mouse 90 60\nat 3 button left down\n");
  BiosSetVideoMode(0x13);
  g_mouse_calls.clear();
  // Installed before tick 1, so that the recorded calls include the push into the corner.
  Int33SetEventHandler(kMouseMoved | kMouseLeftPressed, RecordMouse);
  RunUntilTick(4);
  MousePositionAndButtons state = Int33GetPositionAndButtons();
  EXPECT_EQ(state.x, 90);
  EXPECT_EQ(state.y, 60);
  EXPECT_EQ(state.buttons, 1);
  // A program that counts the mickeys itself, as the engine does (its
  // first call only sets the counters it starts from), from wherever its
  // pointer was: the first line pushed it into the corner.
  int x = 50, y = 50;
  int16_t last_x = g_mouse_calls.front().mickeys_x, last_y = g_mouse_calls.front().mickeys_y;
  for (const MouseCall& call : g_mouse_calls) {
    // Clamping at each call, not on the sum, is what makes the start irrelevant: the long move
    // takes x from 50 to 0, then +100 and -10 end at 90.
    x = std::clamp(x + call.mickeys_x - last_x, 0, 319);
    y = std::clamp(y + call.mickeys_y - last_y, 0, 199);
    last_x = call.mickeys_x;
    last_y = call.mickeys_y;
  }
  EXPECT_EQ(x, 90);
  EXPECT_EQ(y, 60);
  // The last call carries the press alone, with no motion bit, because the button line moves
  // nothing.
  EXPECT_EQ(g_mouse_calls.back().events, kMouseLeftPressed);
}

TEST_F(ScriptedMachineTest, Com2LinesPlugAMouseIntoCom2) {
  Start("at 2 com2 4D 40 01 3F\n");
  // The second word of the table is COM2's port address. It must be there before the bytes of tick
  // 2 arrive.
  ASSERT_EQ(Machine().ReadWord(kBiosComPortTable + 2), 0x2F8);
  RunUntilTick(3);
  std::vector<uint8_t> received;
  // Base + 5 is the line status register, whose bit 0 says that a received byte is waiting. The
  // poll after each read lets the machine bring up the next one.
  while (inp(0x2F8 + 5) & 1) {
    received.push_back(inp(0x2F8));
    PlatformPoll();
  }
  EXPECT_EQ(received, (std::vector<uint8_t>{0x4D, 0x40, 0x01, 0x3F}));
}

TEST_F(ScriptedMachineTest, ShotSavesThePictureShownNow) {
  std::filesystem::path shot = root_ / "shot.png";
  Start("at 1 shot " + shot.string() + "\n");
  BiosSetVideoMode(0x13);
  static_cast<uint8_t*>(LinearToHost(0xA0000))[0] = 1;
  RunUntilTick(2);
  EXPECT_TRUE(std::filesystem::exists(shot));
}

namespace {

// Whole files are compared, so equal pictures must be written as equal bytes. A file that cannot
// be opened reads as an empty string, so existence needs its own check.
std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Port 3C8 selects the colour and 3C9 then takes red, green and blue in turn, each from 0 to 63.
void SetGrey(uint8_t colour, uint8_t level) {
  outp(0x3C8, colour);
  for (int component = 0; component < 3; ++component) outp(0x3C9, level);
}

}  // namespace

TEST_F(ScriptedMachineTest, ShotNextSavesTheFirstPictureShownThatDiffersFromTheOneShownThen) {
  const std::filesystem::path next = root_ / "next.png";
  const std::filesystem::path before = root_ / "before.png";
  const std::filesystem::path after = root_ / "after.png";
  Start("at 2 shot-next " + next.string() + "\nat 2 shot " + before.string() + "\nat 4 shot " + after.string() +
        "\n");
  BiosSetVideoMode(0x13);
  // Colours 1 to 3 as dark, middle and full grey, so each picture differs.
  outp(0x3C8, 1);
  // The colour index steps on by itself after three components, so the one write of 1 above serves
  // colours 1, 2 and 3.
  for (uint8_t level : {20, 40, 63}) {
    for (int component = 0; component < 3; ++component) outp(0x3C9, level);
  }
  uint8_t* screen = static_cast<uint8_t*>(LinearToHost(0xA0000));
  screen[0] = 1;
  // At tick 2 the shot-next line starts waiting and the shot then shows the current picture at
  // once, which must not use up the wait.
  RunUntilTick(3);
  EXPECT_FALSE(std::filesystem::exists(next)) << "the picture shown again by the shot is not the next";
  screen[0] = 2;
  // Colour 2 is the first change. The shot at tick 4 saves the same picture, to be compared with
  // the one caught.
  RunUntilTick(5);
  // A second change, which would end up in next.png if the wait had missed the first.
  screen[0] = 3;
  RunUntilTick(7);
  ASSERT_TRUE(std::filesystem::exists(next));
  EXPECT_EQ(FileBytes(next), FileBytes(after)) << "the first changed picture, not a later one";
  EXPECT_NE(FileBytes(next), FileBytes(before));
}

TEST_F(ScriptedMachineTest, ShotNextPassesOverBlackScreensAndASecondLineWaitsForThePictureAfter) {
  const std::filesystem::path next = root_ / "next.png";
  const std::filesystem::path after_next = root_ / "after_next.png";
  const std::filesystem::path before = root_ / "before.png";
  const std::filesystem::path shown = root_ / "shown.png";
  const std::filesystem::path later = root_ / "later.png";
  Start("at 2 shot-next " + next.string() + "\nat 2 shot-next " + after_next.string() + "\nat 2 shot " +
        before.string() + "\nat 7 shot " + shown.string() + "\nat 9 shot " + later.string() + "\n");
  BiosSetVideoMode(0x13);
  SetGrey(1, 40);
  uint8_t* screen = static_cast<uint8_t*>(LinearToHost(0xA0000));
  screen[0] = 1;
  RunUntilTick(3);
  // The colours go black, the screen is cleared and drawn anew, then the
  // colours come back: as a program shows a picture that stands briefly.
  SetGrey(1, 0);
  RunUntilTick(4);
  SetGrey(1, 40);
  // Second black picture: colour 1 is grey again, but no pixel uses it now.
  screen[0] = 0;
  RunUntilTick(5);
  screen[5] = 1;
  // Third black picture: a new pixel is drawn while its colour is black.
  SetGrey(1, 0);
  RunUntilTick(6);
  EXPECT_FALSE(std::filesystem::exists(next)) << "three black pictures so far";
  // The first picture that is not black. It also differs from the one at tick 2, in both the
  // pixel's place and its level.
  SetGrey(1, 63);
  RunUntilTick(8);
  EXPECT_FALSE(std::filesystem::exists(after_next)) << "no second picture yet";
  // Only this change gives the second shot-next line its picture, which the shot at tick 9 records
  // for comparison.
  screen[9] = 1;
  RunUntilTick(10);
  EXPECT_EQ(FileBytes(next), FileBytes(shown)) << "the picture after the black ones";
  EXPECT_NE(FileBytes(next), FileBytes(before));
  EXPECT_EQ(FileBytes(after_next), FileBytes(later)) << "the second line takes the picture after the first's";
}

TEST_F(ScriptedMachineTest, ShotNextCatchesAPictureShownOnlyBetweenTwoServiceCalls) {
  const std::filesystem::path brief = root_ / "brief.png";
  const std::filesystem::path next = root_ / "next.png";
  Start("at 1 shot " + brief.string() + "\nat 3 shot-next " + next.string() + "\n");
  BiosSetVideoMode(0x13);
  SetGrey(1, 20);
  SetGrey(2, 40);
  SetGrey(3, 63);
  uint8_t* screen = static_cast<uint8_t*>(LinearToHost(0xA0000));
  // Saved at tick 1 as the model of the picture that later stands only briefly.
  screen[0] = 2;
  RunUntilTick(2);
  screen[0] = 1;
  RunUntilTick(4);
  // Drawn and drawn over while the clock stands still, with a call to the
  // video services between: a refresh never shows it.
  screen[0] = 2;
  Registers regs;
  // Function 0F only asks for the current video mode. It leaves the screen alone, so what matters
  // is that a service call happens while colour 2 is there.
  regs.set_ah(0x0F);
  Int86(0x10, regs);
  // If the service call had not caught colour 2, the next refresh would save this picture and the
  // comparison with brief.png would fail.
  screen[0] = 3;
  RunUntilTick(6);
  ASSERT_TRUE(std::filesystem::exists(next));
  EXPECT_EQ(FileBytes(next), FileBytes(brief));
}

TEST_F(ScriptedMachineTest, QuitPressesAltQAndASecondQuitEndsTheProcess) {
  Start("at 1 quit\n");
  RunUntilTick(2);
  EXPECT_TRUE(Machine().quit_requested());
  EXPECT_EQ(BiosReadKey(), 0x1000) << "Alt+Q";
  // The exit is tested in a child process, so stopping and restarting the platform there leaves
  // this test's own machine running.
  EXPECT_EXIT(
      {
        PlatformStop();
        Start("at 1 quit\nat 2 quit\n");
        RunUntilTick(3);
      },
      ::testing::ExitedWithCode(1), "");
}

// A window stand-in: it shows nothing and has no input of its own, so what
// reaches the machine comes from the script.
class QuietWindow final : public Host {
 public:
  void ShowTextMode() override {}
  void Present(const HostPicture&) override { ++presented; }
  bool PollEvent(HostEvent*) override { return false; }
  void WaitForEvent(uint64_t) override {}
  bool OpenAudio(uint32_t) override { return false; }
  void QueueAudio(const int16_t*, size_t) override {}
  void CloseAudio() override {}
  uint64_t AudioLeadNs() const override { return 0; }
  bool PlaysAudio() const override { return false; }
  // Static because the test hands over only a factory and never holds the window itself.
  // StartWithWindow sets it back to 0 for each test.
  static inline int presented = 0;
};

std::unique_ptr<Host> MakeQuietWindow() { return std::make_unique<QuietWindow>(); }

class ScriptedWindowTest : public ScriptedMachineTest {
 protected:
  void StartWithWindow(const std::string& script) {
    QuietWindow::presented = 0;
    Start(script, MakeQuietWindow);
  }
};

TEST_F(ScriptedWindowTest, AScriptPlaysAWindowToo) {
  std::filesystem::path shot = root_ / "shot.png";
  StartWithWindow("at 1 key down B\nat 1 key up B\nat 2 shot " + shot.string() + "\n");
  BiosSetVideoMode(0x13);
  static_cast<uint8_t*>(LinearToHost(0xA0000))[0] = 1;
  RunUntilTick(3);
  // Scan code 30 with a small b, as no shift is down.
  EXPECT_EQ(BiosReadKey(), 0x3062);
  EXPECT_TRUE(std::filesystem::exists(shot)) << "the shot comes from the machine's own picture";
  EXPECT_GT(QuietWindow::presented, 0) << "the shot shows the picture in the window too";
}

TEST_F(ScriptedWindowTest, HoldStandsStillForHostTimeAndThenGoesOn) {
  StartWithWindow("at 1 hold 300\nat 1 key down B\n");
  // Real time is measured, because the machine's own clock does not move during a hold.
  const auto start = std::chrono::steady_clock::now();
  RunUntilTick(2);
  const auto held = std::chrono::steady_clock::now() - start;
  EXPECT_GE(held, std::chrono::milliseconds(300));
  uint16_t key = 0;
  // Both lines belong to tick 1, so the key shows that playing goes on after the hold within the
  // same tick.
  ASSERT_TRUE(BiosPeekKey(&key)) << "the line after the hold plays";
  EXPECT_EQ(key, 0x3062);
}

class AttachedScriptTest : public TestMachine {};

TEST_F(AttachedScriptTest, TicksCountFromWhenTheScriptStarts) {
  // With ticks counted from the clock's start, tick 6 at 100 ms would already be long past when
  // the script is attached.
  PlatformAdvanceClock(1000000000);
  Machine().RunInputScript(std::make_unique<InputScript>(ParseInputScript("at 6 key down B\n")));
  // 90 ms after the start tick 6 is still 10 ms away; the further 20 ms below pass it.
  PlatformAdvanceClock(90000000);
  uint16_t key = 0;
  EXPECT_FALSE(BiosPeekKey(&key));
  PlatformAdvanceClock(20000000);
  ASSERT_TRUE(BiosPeekKey(&key));
  EXPECT_EQ(key, 0x3062);
}

}  // namespace
