// The installer's 320 x 200 screen: its pixel map, the interface palette
// and the arrow pointer, opened after the script loaded and closed at the
// end of the run or before a fatal message.
#pragma once

#include <cstdint>

#include "setup/qxlib/qxopm.h"

/// Starts the system and screen libraries (keys through the BIOS), opens the
/// screen (1000), sets palette and pointer and shows one framed panel.
void SETUP_OpenScreen();

/// Closes the screen and shuts the libraries down; nothing when not open.
void SETUP_CloseScreen();

/// The screen pixel map, or null while the screen is closed.
OPM* SETUP_ScreenMap();

/// Text mode for a command that shows its own screen: the screen closes and
/// the libraries stop; the pixel map is kept.
void SETUP_LeaveScreen();

/// Back from text mode onto the kept pixel map (1000), looking as before.
void SETUP_ReturnToScreen();

/// The installer's look again after a command ran: pointer, the pixel map
/// shown, the last background's palette with the interface colours over it.
void SETUP_RestoreLook();

/// The palette of the last background picture.
QxPalette& SETUP_BackgroundPalette();

/// Sets the 17 interface colours and loads the palette into the DAC.
void SETUP_InitPalette();

/// Builds a pointer record (transparent colour 0) and shows it.
void SETUP_SetPointer(int width, int height, int hot_x, int hot_y, const uint8_t* pixels);

struct InterfaceColour {
  uint16_t index;
  uint8_t red, green, blue;  // percent
};

extern const InterfaceColour kInterfaceColours[];
extern const int kInterfaceColourCount;

constexpr int kArrowWidth = 10;
constexpr int kArrowHeight = 14;
/// The arrow's pixels, row by row.
extern const uint8_t kArrowPixels[kArrowWidth * kArrowHeight];
