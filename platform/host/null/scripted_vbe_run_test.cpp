// End to end under the null front end: a small program sets the 640x480 VBE
// mode, loads its colours through the DAC ports, draws through the banked
// window and keeps a pointer where its mouse handler's mickeys put it, as the
// engine does; an input script moves the pointer and takes a shot, which
// must show exactly the expected picture.
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/interrupts.h"
#include "platform/mouse/mouse_driver.h"
#include "platform/pc.h"
#include "platform/ports.h"
#include "platform/test_machine.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kPointerSize = 5;
constexpr uint8_t kPointerColour = 15;

// The program's state, kept where its mouse handler finds it.
struct Program {
  // No bank has this number, so the first PixelAt call selects one through the BIOS whatever bank
  // is set then.
  int bank = -1;
  bool have_counters = false;
  int16_t last_x = 0;
  int16_t last_y = 0;
  int x = 0;
  int y = 0;
  bool pointer_shown = false;
  // The colours the pointer covers, row by row from its top left corner at x, y. They mean
  // something only while pointer_shown is true.
  uint8_t under[kPointerSize * kPointerSize] = {};
};
Program g_program;

uint8_t* Window() { return static_cast<uint8_t*>(LinearToHost(0xA0000)); }

// Splits the offset of a pixel into a 64 KB bank and a place in the window: (256, 102) is offset
// 65536, so bank 1, place 0. The pointer returned is good only until a call for a pixel in another
// bank, which puts different memory behind the same window address.
uint8_t* PixelAt(int x, int y) {
  uint32_t offset = static_cast<uint32_t>(y) * kWidth + x;
  int bank = static_cast<int>(offset >> 16);
  // The BIOS is called only when the bank changes, so a run of pixels in one bank costs one call.
  // This holds as long as nothing else switches banks behind g_program.bank.
  if (bank != g_program.bank) {
    Registers regs;
    regs.set_ax(0x4F05);
    regs.set_dx(static_cast<uint16_t>(bank));
    Int86(0x10, regs);
    g_program.bank = bank;
  }
  return Window() + (offset & 0xFFFF);
}

// The background: eight colour stripes, with a band across the rows where
// the window's banks change.
uint8_t Background(int x, int y) {
  // The first bank ends inside row 102 (65536 / 640 = 102.4), so a late or missed switch would
  // show within this band.
  if (y >= 96 && y < 112) return 9;
  // Gives colours 1 to 8, as x 639 / 80 is 7. The band's 9 and the pointer's 15 are thus never
  // mistaken for a stripe.
  return static_cast<uint8_t>(1 + x / 80);
}

// Puts back what the old pointer covered, then saves and covers the new place. The order matters
// when the two places overlap: saving first would store pointer pixels as background and leave a
// trail at the next move.
void MovePointer(int x, int y) {
  if (g_program.pointer_shown) {
    for (int row = 0; row < kPointerSize; ++row) {
      for (int column = 0; column < kPointerSize; ++column) {
        *PixelAt(g_program.x + column, g_program.y + row) = g_program.under[row * kPointerSize + column];
      }
    }
  }
  g_program.x = x;
  g_program.y = y;
  for (int row = 0; row < kPointerSize; ++row) {
    for (int column = 0; column < kPointerSize; ++column) {
      // The same address serves the read and the write below, which holds because no other PixelAt
      // call comes between them.
      uint8_t* pixel = PixelAt(x + column, y + row);
      g_program.under[row * kPointerSize + column] = *pixel;
      *pixel = kPointerColour;
    }
  }
  g_program.pointer_shown = true;
}

// Turns the driver's running mickey counters into a step since the last call and adds it to the
// program's own position, so no absolute position is taken from the driver.
void OnMouse(const Registers& regs) {
  int16_t mickeys_x = static_cast<int16_t>(regs.si());
  int16_t mickeys_y = static_cast<int16_t>(regs.di());
  if (!g_program.have_counters) {
    g_program.last_x = mickeys_x;
    g_program.last_y = mickeys_y;
    g_program.have_counters = true;
  }
  // Keeps the whole pointer on the screen: x ends at 635 and y at 475, so the loops in MovePointer
  // never reach past a row or the last line.
  int x = std::clamp(g_program.x + (mickeys_x - g_program.last_x), 0, kWidth - kPointerSize);
  int y = std::clamp(g_program.y + (mickeys_y - g_program.last_y), 0, kHeight - kPointerSize);
  // The counters are kept as they came, not as clamped, so motion against an edge is dropped and
  // the way back starts at once.
  g_program.last_x = mickeys_x;
  g_program.last_y = mickeys_y;
  MovePointer(x, y);
}

void RunProgram() {
  // The state is global and outlives a run; a stale bank or pointer_shown would send the first
  // drawing to the wrong place.
  g_program = Program();
  Registers regs;
  regs.set_ax(0x4F02);
  regs.set_bx(0x101);
  Int86(0x10, regs);
  ASSERT_EQ(regs.ax(), 0x004F);
  // One index write is enough for all sixteen colours, as the DAC moves to the next colour after
  // every third component.
  outp(0x3C8, 0);
  for (int colour = 0; colour < 16; ++colour) {
    // The components stay within the DAC's 6 bits: colour 15 gives 60, 3 and 30.
    outp(0x3C9, static_cast<uint8_t>(colour * 4));
    outp(0x3C9, static_cast<uint8_t>(63 - colour * 4));
    outp(0x3C9, static_cast<uint8_t>(colour * 2));
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) *PixelAt(x, y) = Background(x, y);
  }
  // The pointer is drawn once the background is complete, so the pixels it saves are background,
  // and before the handler that moves it is set.
  MovePointer(320, 240);
  uint16_t buttons = 0;
  ASSERT_EQ(Int33Reset(&buttons), 0xFFFF);
  Int33SetEventHandler(kMouseMoved, OnMouse);
  while (!Machine().quit_requested()) PlatformPoll();
}

// Returns packed RGB rows from the top, or nothing on failure. Width and height are then left as
// they were, so callers set them to 0 first and check them before they index the pixels.
std::vector<uint8_t> ReadRgbPng(const std::string& path, int* width, int* height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  // The format must be set before the size is taken, since PNG_IMAGE_SIZE counts the bytes of the
  // format asked for.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  return pixels;
}

// Replaces the set-up of TestMachine with just a folder, because the test starts the platform
// itself once its script is written.
class ScriptedVbeRunTest : public TestMachine {
 protected:
  void SetUp() override { root_ = MakeTempDirectory(); }
  void TearDown() override {
    // The platform stops before its start directory is removed. A test that failed before the
    // start has nothing to stop.
    if (PlatformRunning()) PlatformStop();
    std::filesystem::remove_all(root_);
  }
};

TEST_F(ScriptedVbeRunTest, ShotShowsThePictureAndThePointerWhereTheScriptMovedIt) {
  std::filesystem::path shot = root_ / "run.png";
  // The stream is a temporary, closed at the end of this statement, so the script is complete on
  // disk before PlatformStart is given its path.
  std::ofstream(root_ / "run.script") << "at 5 mouse 200 100\n"
                                         "at 10 mouse 300 200\n"
                                         "at 15 shot " << shot.string() << "\n"
                                         "at 20 quit\n";
  PlatformSettings settings;
  settings.start_directory = root_;
  settings.clock = ClockKind::PollPaced;
  settings.console_to_stdout = false;
  settings.input_script = root_ / "run.script";
  PlatformStart(settings);
  RunProgram();

  int width = 0, height = 0;
  std::vector<uint8_t> rgb = ReadRgbPng(shot.string(), &width, &height);
  ASSERT_EQ(width, kWidth);
  ASSERT_EQ(height, kHeight);
  // Wrong components are counted and reported once, as a bad picture could otherwise print 921600
  // failures.
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      bool pointer = x >= 300 && x < 300 + kPointerSize && y >= 200 && y < 200 + kPointerSize;
      int colour = pointer ? kPointerColour : Background(x, y);
      // 6-bit DAC components shown with their top bits repeated below.
      const int dac[3] = {colour * 4, 63 - colour * 4, colour * 2};
      const uint8_t* pixel = &rgb[(static_cast<size_t>(y) * kWidth + x) * 3];
      for (int c = 0; c < 3; ++c) {
        // Widens 6 bits to 8 so that both ends are reached: 0 stays 0, 63 becomes 252 | 3 = 255,
        // and 60 becomes 240 | 3 = 243.
        if (pixel[c] != ((dac[c] << 2) | (dac[c] >> 4))) ++wrong;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
