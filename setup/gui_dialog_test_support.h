// For the installer's dialog tests (header only): the screen open, keys
// put into the BIOS keyboard buffer and mouse events into the event ring
// before a dialog runs, and scripts run on that screen.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/bios/bios_keyboard.h"
#include "platform/pc.h"
#include "setup/qxlib/qxevent.h"
#include "setup/qxlib/qxsys.h"
#include "setup/script.h"
#include "setup/setup_screen.h"
#include "setup/setup_test_support.h"

inline constexpr uint16_t kEnter = 0x1C0D;
inline constexpr uint16_t kEsc = 0x011B;
inline constexpr uint16_t kBackspace = 0x0E08;
inline constexpr uint16_t kRight = 0x4D00;
inline constexpr uint16_t kLeft = 0x4B00;
inline constexpr uint16_t kDown = 0x5000;

class SetupScreenTest : public SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    SETUP_OpenScreen();
  }
  void TearDown() override {
    SETUP_CloseScreen();
    SetupTest::TearDown();
  }
  static void Keys(std::initializer_list<uint16_t> words) {
    for (uint16_t word : words) ASSERT_TRUE(Machine().bios_keyboard().Push(word));
  }
  // A key word for a plain character (the scan code does not matter here).
  static uint16_t Char(char c) { return static_cast<uint16_t>(0x1000 | static_cast<uint8_t>(c)); }
  static void Typed(const std::string& text) {
    for (char c : text) Keys({Char(c)});
  }
  // The pointer at (x, y) and a mouse event there.
  static void Mouse(int32_t type, int x, int y) {
    SYSTEM_SetMousePos(x, y);
    QXEV_PutEvent(QxEvent{type, nullptr, 0, 0, x, y});
  }
  static std::vector<uint8_t> Screen() {
    const OPM* screen = SETUP_ScreenMap();
    std::vector<uint8_t> pixels;
    for (int y = 0; y < screen->height; ++y) {
      for (int x = 0; x < screen->width; ++x) pixels.push_back(OPM_GetPixel(screen, x, y));
    }
    return pixels;
  }
  SetupFatal Run(const std::string& text) {
    return FatalOf([&] {
      SCR_Prepare(&script_, text);
      SCR_Run(script_);
    });
  }
  InstallScript script_;
};

