// The screen library's state, shared by its mode set-up and its copies.
#pragma once

#include <cstdint>

#include "setup/qxlib/qxdsa.h"

/// One row of the mode table.
struct DsaMode {
  uint16_t width;
  uint16_t height;
  uint16_t bytes_per_pixel;
  uint16_t number;
  DsaModeKind kind;
  bool two_pages;
};

inline constexpr int kDsaModeCount = 10;
extern const DsaMode kDsaModes[kDsaModeCount];

struct DsaState {
  bool initialised;
  OPM* screen;
  uint32_t options;
  QxPalette palette;
  const DsaMode* mode;
  uint8_t old_bios_mode;
  uint16_t old_vesa_mode;
  int pages;
  int draw_page;
  uint32_t page_offset[2];    // where each page starts in video memory (bytes, or plane addresses)
  uint32_t line_bytes;        // of video memory (per plane for planar modes)
  uint32_t window_bytes;      // VESA window size
  uint32_t granularity_bytes; // VESA bank unit
  uintptr_t window_base;      // linear address of the video window
  int current_bank;
  int shown_page;
  bool window_b_follows;
  uintptr_t info_buffer;      // conventional memory for the VBE blocks
  uintptr_t mode_buffer;
  uint32_t last_vesa_error;
};

extern DsaState dsa;

/// Writes a rectangle of pixels into the page's video memory at (x, y);
/// transparent < 0 copies every pixel, else that colour is skipped.
void DsaWriteVideo(int page, const uint8_t* pixels, int line_length, int x, int y, int width, int height,
                   int transparent);
/// Reads a rectangle of the page's video memory.
void DsaReadVideo(int page, uint8_t* pixels, int line_length, int x, int y, int width, int height);
/// Sets up the planar layout of the mode after mode 13h is on.
void DsaProgramPlanar(const DsaMode& mode);
/// Sets the display start to a page (planar through the CRTC, VESA 4F07);
/// false when the card refuses.
bool DsaShowPage(int page);
/// The page the monitor shows.
int DsaShownPage();

/// Pointer drawing into video memory (the system library): as
/// DsaWriteVideo and DsaReadVideo on the shown page, keeping the bank and
/// plane mask that a copy in progress relies on.
void DsaPointerWrite(const uint8_t* pixels, int line_length, int x, int y, int width, int height, int transparent);
void DsaPointerRead(uint8_t* pixels, int line_length, int x, int y, int width, int height);
