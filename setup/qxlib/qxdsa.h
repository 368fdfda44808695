// The installer's screen library: opens a 256-colour screen for a pixel
// map (mode 13h, planar VGA or banked VESA, one or two pages), copies maps
// to video memory with the mouse pointer, and loads the palette into the
// DAC.
#pragma once

#include <cstdint>

#include "setup/qxlib/qxopm.h"

/// Options of DSA_OpenScreen.
enum DsaOptions : uint32_t {
  kDsaTwoPages = 1,
  kDsaVesaOnly = 4,
  kDsaPlanarOnly = 8,
};

/// Why a VESA mode failed (DSA_LastVesaError).
enum DsaVesaError : uint32_t {
  kDsaVesaNoInfo = 1,
  kDsaVesaNoMode = 2,
  kDsaVesaNoLineLength = 4,
  kDsaVesaTooLittleMemory = 8,
  kDsaVesaNoDisplayStart = 16,
};

/// The kinds of mode.
enum class DsaModeKind : uint8_t { None, VgaBios, Planar, Vesa };

bool DSA_Init();
void DSA_Exit();
bool DSA_OpenScreen(OPM* map, uint32_t options);
void DSA_CloseScreen();
void DSA_CopyToScreen(bool force);
void DSA_CopyOpmToScreen(const OPM* map, int x, int y, bool force);
void DSA_CopyScreenToOpm(OPM* map, int x, int y);
void DSA_SwapPages();
void DSA_WaitRetrace();
void DSA_WaitRetraceEnd();
void DSA_SetPalette(const QxPalette* palette, int first, int count, int dest);
void DSA_SetColour(int index, uint8_t red, uint8_t green, uint8_t blue);
void DSA_ActivatePalette();

/// The open screen's map, or null.
OPM* DSA_Screen();
DsaModeKind DSA_ModeKind();
uint16_t DSA_ModeNumber();
uint32_t DSA_LastVesaError();
/// The page being drawn (0 or 1).
int DSA_DrawPage();
