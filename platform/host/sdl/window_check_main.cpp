// A check of the windowed front end: sets the 640x480 VBE mode, draws a test
// picture through the banked window, draws a cross where the mouse driver
// puts the pointer and a box for every key typed, and ends on Esc or when
// the window is closed.
#include <chrono>
#include <thread>

#include "platform/bios/bios_keyboard.h"
#include "platform/bios/video_bios.h"
#include "platform/console.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/interrupts.h"
#include "platform/mouse/mouse_driver.h"
#include "platform/pc.h"
#include "platform/ports.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr uint8_t kBackground = 0;
constexpr uint8_t kCross = 15;
constexpr uint16_t kEscWord = 0x011B;

// No bank has the number -1, so the first SetBank call reaches the BIOS.
int g_bank = -1;
bool g_cross_shown = false;
int g_pointer_x = 0;
int g_pointer_y = 0;

void SetBank(int bank) {
  if (bank == g_bank) return;
  Registers regs;
  regs.set_ax(0x4F05);
  regs.set_bx(0);
  regs.set_dx(static_cast<uint16_t>(bank));
  // Int86 is a poll point, so OnMouseEvent can run inside it and select another bank. Storing
  // g_bank after the call keeps it in step with the bank set last.
  Int86(0x10, regs);
  g_bank = bank;
}

void PutPixel(int x, int y, uint8_t colour) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  // The window at 0xA0000 shows 64 KB at a time, so the high part of the offset picks the bank.
  // Pixel (256, 102) has offset 102 * 640 + 256 = 65536, which is bank 1, byte 0.
  uint32_t offset = static_cast<uint32_t>(y) * kWidth + x;
  SetBank(static_cast<int>(offset >> 16));
  static_cast<uint8_t*>(LinearToHost(0xA0000))[offset & 0xFFFF] = colour;
}

void FillRect(int x, int y, int w, int h, uint8_t colour) {
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) PutPixel(column, row, colour);
  }
}

// Sixteen colours: black, eight bars of pure and mixed colours, greys, white.
void SetPalette() {
  static constexpr uint8_t kColours[16][3] = {
      {0, 0, 0},    {63, 0, 0},   {0, 63, 0},   {0, 0, 63},   {63, 63, 0},  {0, 63, 63},
      {63, 0, 63},  {63, 32, 0},  {32, 0, 63},  {16, 16, 16}, {32, 32, 32}, {48, 48, 48},
      {20, 40, 60}, {60, 40, 20}, {40, 60, 20}, {63, 63, 63},
  };
  // The DAC takes the start index once, then moves to the next colour after every three
  // components, so red, green and blue must follow in that order. Components have six bits, 0 to
  // 63.
  outp(0x3C8, 0);
  for (const auto& colour : kColours) {
    for (uint8_t component : colour) outp(0x3C9, component);
  }
}

void DrawTestPicture() {
  FillRect(0, 0, kWidth, kHeight, kBackground);
  for (int bar = 0; bar < 8; ++bar) FillRect(40 + bar * 70, 40, 60, 200, static_cast<uint8_t>(1 + bar));
  FillRect(0, 0, kWidth, 4, 15);
  FillRect(0, kHeight - 4, kWidth, 4, 15);
  FillRect(0, 0, 4, kHeight, 15);
  FillRect(kWidth - 4, 0, 4, kHeight, 15);
}

// The arms reach 8 pixels each way from the centre, 17 in all; near an edge PutPixel drops what
// falls outside the screen.
void DrawCross(int x, int y, uint8_t colour) {
  FillRect(x - 8, y, 17, 1, colour);
  FillRect(x, y - 8, 1, 17, colour);
}

void OnMouseEvent(const Registers& regs) {
  // The old cross is erased at the stored position, so this must come before the new coordinates
  // are saved.
  if (g_cross_shown) DrawCross(g_pointer_x, g_pointer_y, kBackground);
  g_cross_shown = true;
  g_pointer_x = static_cast<int16_t>(regs.cx());
  g_pointer_y = static_cast<int16_t>(regs.dx());
  DrawCross(g_pointer_x, g_pointer_y, (regs.bx() & 1) ? 1 : kCross);
}

}  // namespace

int main(int argc, char** argv) {
  PlatformStart(PlatformSettingsFromEnvironment(argc, argv, MakeSdlHost));
  Registers regs;
  regs.set_ax(0x4F02);
  regs.set_bx(0x101);
  Int86(0x10, regs);
  // VBE reports success as AX = 0x004F; any other value means the mode was not set.
  if (regs.ax() != 0x004F) {
    ConsoleWrite("no 640x480 VBE mode\n");
    PlatformStop();
    return 1;
  }
  SetPalette();
  DrawTestPicture();
  uint16_t buttons = 0;
  // The reset follows the mode set so that it centres the pointer on the new screen, and precedes
  // the handler's installation because it removes any handler.
  Int33Reset(&buttons);
  Int33SetEventHandler(kMouseMoved | kMouseLeftPressed | kMouseLeftReleased, OnMouseEvent);
  int keys_shown = 0;
  while (!Machine().quit_requested()) {
    uint16_t key_word = 0;
    if (BiosPeekKey(&key_word)) {
      BiosReadKey();
      if (key_word == kEscWord) break;
      ConsolePrintf("key %04X\n", key_word);
      // Boxes fill 28 columns and 6 rows, then start over: key 28 begins the second row at y =
      // 320, key 168 is back at the first box. The colour comes from the scan code and stays
      // within 1 to 15, so no box is drawn in the background colour.
      FillRect(40 + (keys_shown % 28) * 20, 300 + (keys_shown / 28 % 6) * 20, 16, 16,
               static_cast<uint8_t>(1 + (key_word >> 8) % 15));
      ++keys_shown;
    }
    PlatformPoll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  BiosSetVideoMode(0x03);
  PlatformStop();
  return 0;
}
