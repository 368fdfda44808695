/*
 * Keeps one pixel map and shows it on the graphics screen with the interface colours and the arrow
 * pointer. Opening and closing create and delete the pixel map, while leaving and returning stop
 * and restart only the libraries and the display around it. The flag screen_open therefore means
 * that the pixel map exists, even during a stay in text mode. A second flag records whether the
 * libraries run.
 */
#include "setup/setup_screen.h"

#include <cstring>
#include <vector>

#include "setup/gui_kit.h"
#include "setup/qxlib/qxdsa.h"
#include "setup/qxlib/qxsys.h"
#include "setup/setup_fatal.h"

namespace {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 200;

OPM screen_map;
bool screen_open = false;
bool libraries_started = false;
std::vector<uint8_t> pointer_record;
QxPalette background_palette{256, {}};

void StartLibraries() {
  SYSTEM_SetOptions(SYSTEM_GetOptions() | kSystemNoKeyboard);
  SYSTEM_Init();
  DSA_Init();
  libraries_started = true;
}

// Stops in the reverse order of the start. The flag makes a repeated call do nothing.
void StopLibraries() {
  if (!libraries_started) return;
  libraries_started = false;
  DSA_Exit();
  SYSTEM_Exit();
}

// Low byte first; a negative value keeps its two's complement form, so -1 is stored as FF FF.
void WriteU16(uint8_t* bytes, int value) {
  bytes[0] = static_cast<uint8_t>(value);
  bytes[1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace

void SETUP_InitPalette() {
  for (int i = 0; i < kInterfaceColourCount; ++i) {
    const InterfaceColour& c = kInterfaceColours[i];
    // Percent to 0..255, rounded down: 41 gives 10455 / 100 = 104, and 100 gives 255.
    DSA_SetColour(c.index, static_cast<uint8_t>(c.red * 255 / 100), static_cast<uint8_t>(c.green * 255 / 100),
                  static_cast<uint8_t>(c.blue * 255 / 100));
  }
  DSA_ActivatePalette();
}

void SETUP_SetPointer(int width, int height, int hot_x, int hot_y, const uint8_t* pixels) {
  std::vector<uint8_t> record(static_cast<size_t>(width * height + kPointerRecordExtraBytes), 0);
  std::memcpy(record.data(), "INFO", 4);
  record[kPointerTransparentOffset] = 0;
  record[kPointerTransparentOffset + 1] = 255;
  // The offsets are the negated hot spot, so that the image is drawn up and left of the pointer
  // position.
  WriteU16(record.data() + kPointerXOffset, -hot_x);
  WriteU16(record.data() + kPointerYOffset, -hot_y);
  WriteU16(record.data() + kPointerWidthOffset, width);
  WriteU16(record.data() + kPointerHeightOffset, height);
  std::memcpy(record.data() + kPointerPixelsOffset - 4, "BODY", 4);
  std::memcpy(record.data() + kPointerPixelsOffset, pixels, static_cast<size_t>(width * height));
  std::memcpy(record.data() + kPointerPixelsOffset + width * height, "ENDE", 4);
  SYSTEM_HideMousePtr();
  // The library keeps the record's address: the old one lives until the
  // new one is shown.
  std::swap(pointer_record, record);
  SYSTEM_ShowMousePtr(reinterpret_cast<uintptr_t>(pointer_record.data()));
}

void SETUP_OpenScreen() {
  StartLibraries();
  if (!OPM_New(kScreenWidth, kScreenHeight, 1, &screen_map, nullptr) || !DSA_OpenScreen(&screen_map, 0)) {
    SETUP_FatalError(1000);
  }
  // Set only after both steps succeeded, so closing after a failed opening goes straight to
  // stopping the libraries.
  screen_open = true;
  SETUP_InitPalette();
  SETUP_SetPointer(kArrowWidth, kArrowHeight, 1, 1, kArrowPixels);
  GUI_Panel(&screen_map, 0, 0, kScreenWidth - 1, kScreenHeight - 1, 249, 248, 247, 246);
  DSA_CopyToScreen(true);
}

void SETUP_CloseScreen() {
  if (screen_open) {
    // Cleared first, so a later call finds nothing left to delete.
    screen_open = false;
    SYSTEM_HideMousePtr();
    DSA_CloseScreen();
    OPM_Del(&screen_map);
  }
  StopLibraries();
}

void SETUP_LeaveScreen() {
  if (!screen_open) return;
  SYSTEM_HideMousePtr();
  DSA_CloseScreen();
  // screen_open stays true here, so SETUP_ScreenMap still gives the pixel map and drawing on it
  // shows up after the return.
  StopLibraries();
}

void SETUP_ReturnToScreen() {
  StartLibraries();
  if (!DSA_OpenScreen(&screen_map, 0)) SETUP_FatalError(1000);
  SETUP_RestoreLook();
}

void SETUP_RestoreLook() {
  SETUP_SetPointer(kArrowWidth, kArrowHeight, 1, 1, kArrowPixels);
  DSA_CopyToScreen(true);
  // The order matters: these 256 entries replace the whole palette, and the interface colours then
  // go over their own indexes. The other way round the background would overwrite them.
  DSA_SetPalette(&background_palette, 0, 256, 0);
  SETUP_InitPalette();
}

QxPalette& SETUP_BackgroundPalette() { return background_palette; }

OPM* SETUP_ScreenMap() { return screen_open ? &screen_map : nullptr; }
