// QXDSA: opening and closing screens, copies of pixel maps to video memory
// with the mouse pointer drawn into them, page swaps and the palette.
#include "setup/qxlib/qxdsa.h"

#include <cstring>

#include "platform/bios/vbe_blocks.h"
#include "platform/dos/dpmi.h"
#include "platform/hardware/video_memory.h"
#include "platform/interrupts.h"
#include "platform/pc.h"
#include "platform/ports.h"
#include "setup/qxlib/qxbasmem.h"
#include "setup/qxlib/qxdsa_state.h"
#include "setup/qxlib/qxopm_clip.h"
#include "setup/qxlib/qxerror_records.h"
#include "setup/qxlib/qxsys.h"

// Opens a screen for a caller's pixel map, moves pixels between maps and video memory, and holds
// the palette, with all its state in this one shared record. Opening picks a row of the mode
// table, saves the old BIOS mode, sets the new one and fills in the line length, page offsets and
// window base that the copy routines read. A frame goes from the map to the draw page, and with
// two pages a swap then shows it. Palette changes gather in the record and reach the DAC only on
// activation. The copies and the swap do nothing while dsa.screen is null.
DsaState dsa;

namespace {

constexpr const char* kLibrary = "QXDSA Library";
constexpr uint8_t kVideoInterrupt = 0x10;
constexpr uint16_t kVbeOk = 0x004F;
constexpr uint32_t kInfoBufferBytes = 512;
constexpr uint32_t kModeBufferBytes = 256;
constexpr uint8_t kWindowReadWrite = 0x06;
constexpr uint16_t kInputStatus = 0x3DA;
constexpr uint8_t kRetraceBit = 0x08;
constexpr uint16_t kDacWriteIndex = 0x3C8;
constexpr uint16_t kDacData = 0x3C9;

Registers VideoCall(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  Registers regs;
  regs.set_ax(ax);
  regs.set_bx(bx);
  regs.set_cx(cx);
  regs.set_dx(dx);
  Int86(kVideoInterrupt, regs);
  return regs;
}

// A VBE call whose block the BIOS writes at ES:0 of a conventional buffer.
bool VbeBufferCall(uint16_t function, uint16_t cx, uintptr_t buffer) {
  RealModeCallStructure call{};
  call.eax = function;
  call.ecx = cx;
  // The linear address becomes a segment, so the buffer must lie below 1 MB on a 16-byte boundary:
  // 0x12340 gives ES 0x1234, with DI left at 0.
  call.es = static_cast<uint16_t>(buffer >> 4);
  DpmiSimulateRealModeInterrupt(kVideoInterrupt, &call);
  return static_cast<uint16_t>(call.eax) == kVbeOk;
}

// Zeroing the handles makes a second call harmless; both a failed open and DSA_CloseScreen come
// through here.
void FreeVbeBuffers() {
  if (dsa.info_buffer != 0) BASEMEM_Free(dsa.info_buffer);
  if (dsa.mode_buffer != 0) BASEMEM_Free(dsa.mode_buffer);
  dsa.info_buffer = 0;
  dsa.mode_buffer = 0;
}

// The first fitting row wins, so table order decides between kinds. Asking for VESA only and
// planar only together matches nothing.
const DsaMode* FindMode(const OPM* map, uint32_t options) {
  for (const DsaMode& mode : kDsaModes) {
    if (mode.width != map->width || mode.height != map->height || mode.bytes_per_pixel != map->depth) continue;
    if ((options & kDsaVesaOnly) != 0 && mode.kind != DsaModeKind::Vesa) continue;
    if ((options & kDsaPlanarOnly) != 0 && mode.kind != DsaModeKind::Planar) continue;
    if ((options & kDsaTwoPages) != 0 && !mode.two_pages) continue;
    return &mode;
  }
  return nullptr;
}

// Records why the VESA mode failed and goes back to the mode before.
bool FailVesa(uint32_t error, bool mode_set) {
  dsa.last_vesa_error = error;
  FreeVbeBuffers();
  // mode_set tells whether function 4F02h has already succeeded; when it has not, the display is
  // left alone. The VBE number is preferred because the saved BIOS number has only eight bits and
  // can't name modes from 0x100 up.
  if (mode_set && dsa.old_vesa_mode != 0) {
    VideoCall(0x4F02, dsa.old_vesa_mode);
  } else if (mode_set) {
    VideoCall(dsa.old_bios_mode);
  }
  return false;
}

// Each step relies on the one before: controller block, mode block, old mode, mode set, then line
// length and display start for two pages. On success both buffers stay allocated until the screen
// is closed.
bool OpenVesa(const DsaMode& mode, const OPM* map) {
  dsa.info_buffer = BASEMEM_Alloc(kInfoBufferBytes, kBasememConventional | kBasememClear);
  dsa.mode_buffer = BASEMEM_Alloc(kModeBufferBytes, kBasememConventional | kBasememClear);
  if (dsa.info_buffer == 0 || dsa.mode_buffer == 0) return FailVesa(kDsaVesaNoInfo, false);
  // The signature asks the BIOS for the VBE 2.0 form of the block, which fills 512 bytes instead
  // of 256.
  std::memcpy(BASEMEM_Pointer(dsa.info_buffer), "VBE2", 4);
  if (!VbeBufferCall(0x4F00, 0, dsa.info_buffer)) return FailVesa(kDsaVesaNoInfo, false);
  if (!VbeBufferCall(0x4F01, mode.number, dsa.mode_buffer)) return FailVesa(kDsaVesaNoMode, false);
  VbeModeRecord info;
  std::memcpy(&info, BASEMEM_Pointer(dsa.mode_buffer), sizeof(info));
  // When window A can't both read and write, window B does the other half, so SetBank has to move
  // both.
  dsa.window_b_follows = (info.window_a_attributes & kWindowReadWrite) != kWindowReadWrite;
  // Must be read before the mode set below replaces it. A failed query stores 0, which sends
  // FailVesa to the BIOS mode instead.
  Registers current = VideoCall(0x4F03);
  dsa.old_vesa_mode = current.ax() == kVbeOk ? current.bx() : 0;
  if (VideoCall(0x4F02, mode.number).ax() != kVbeOk) return FailVesa(kDsaVesaNoMode, false);
  dsa.window_bytes = uint32_t{info.window_size_kb} * 1024;
  // A granularity of 0 is taken as the window size, because the bank split divides by this value.
  dsa.granularity_bytes = info.window_granularity_kb != 0 ? uint32_t{info.window_granularity_kb} * 1024 : dsa.window_bytes;
  dsa.line_bytes = info.bytes_per_scan_line;
  dsa.window_base = info.window_a_segment != 0 ? uintptr_t{info.window_a_segment} * 16 : kVideoWindow;
  // No bank has the number -1, so the first SetBank after a mode set does reach the BIOS.
  dsa.current_bank = -1;
  dsa.page_offset[0] = 0;
  if (dsa.pages == 2) {
    // Returns the bytes per line in BX and the lines that fit in DX. For 640 x 480 with 640-byte
    // lines, two pages need 614400 bytes, so DX must be at least 960. The product is taken in 64
    // bits so that it can't wrap.
    Registers line = VideoCall(0x4F06, 0x0001);
    if (line.ax() != kVbeOk) return FailVesa(kDsaVesaNoLineLength, true);
    dsa.line_bytes = line.bx();
    if (uint64_t{line.bx()} * line.dx() < 2ull * map->size) return FailVesa(kDsaVesaTooLittleMemory, true);
    dsa.page_offset[1] = dsa.line_bytes * map->height;
    if (!DsaShowPage(0)) return FailVesa(kDsaVesaNoDisplayStart, true);
  }
  return true;
}

}  // namespace

bool DSA_Init() {
  // A repeated call must return here, since the memset below would forget an open screen.
  if (dsa.initialised) return true;
  if (!BASEMEM_Init()) {
    QxPushValuesError(kLibrary, "DSA_Init: Cannot init BASEMEM", 0, 0);
    return false;
  }
  std::memset(&dsa, 0, sizeof(dsa));
  dsa.initialised = true;
  return true;
}

void DSA_Exit() { DSA_CloseScreen(); }

// Keeps the pointer to the map, not a copy, so the map has to outlive the screen. A screen that is
// already open is closed first, even if the new one then fails. An unknown size pushes an error,
// while a VESA failure is recorded only in last_vesa_error.
bool DSA_OpenScreen(OPM* map, uint32_t options) {
  DSA_Init();
  if (dsa.screen != nullptr) DSA_CloseScreen();
  const DsaMode* mode = FindMode(map, options);
  if (mode == nullptr) {
    QxPushValuesError(kLibrary, "DSA_OpenScreen: unknown resolution width,height:", map->width, map->height);
    return false;
  }
  std::memset(&dsa.palette, 0, sizeof(dsa.palette));
  dsa.palette.count = 256;
  dsa.pages = (options & kDsaTwoPages) != 0 ? 2 : 1;
  dsa.draw_page = 0;
  dsa.last_vesa_error = 0;
  // Saved before any mode set, as DSA_CloseScreen returns to this mode.
  dsa.old_bios_mode = static_cast<uint8_t>(VideoCall(0x0F00).al());
  dsa.old_vesa_mode = 0;
  SYSTEM_SetMouseArea(QxRect{0, 0, static_cast<int16_t>(map->width - 1), static_cast<int16_t>(map->height - 1)});
  SYSTEM_SetMousePos(map->width / 2, map->height / 2);
  SYSTEM_ResetPointerPlace();
  // Set before the switch because DsaShowPage asks DSA_ModeKind how to program the card; a failed
  // VESA open clears it again.
  dsa.mode = mode;
  dsa.shown_page = 0;
  switch (mode->kind) {
    case DsaModeKind::VgaBios:
      VideoCall(0x0013);
      dsa.line_bytes = map->width;
      dsa.page_offset[0] = 0;
      dsa.window_base = kVideoWindow;
      break;
    case DsaModeKind::Planar:
      VideoCall(0x0013);
      DsaProgramPlanar(*mode);
      // Four neighbouring pixels share one plane address, so 320 pixels take 80 addresses and page
      // 1 of a 200-line screen starts at 16000.
      dsa.line_bytes = map->width / 4u;
      dsa.window_base = kVideoWindow;
      dsa.page_offset[0] = 0;
      dsa.page_offset[1] = dsa.line_bytes * map->height;
      DsaShowPage(0);
      break;
    case DsaModeKind::Vesa:
      if (!OpenVesa(*mode, map)) {
        dsa.mode = nullptr;
        return false;
      }
      break;
    case DsaModeKind::None:
      break;
  }
  dsa.options = options;
  dsa.screen = map;
  return true;
}

void DSA_CloseScreen() {
  if (dsa.screen == nullptr) return;
  SYSTEM_ResetPointerPlace();
  FreeVbeBuffers();
  dsa.screen = nullptr;
  dsa.mode = nullptr;
  VideoCall(dsa.old_bios_mode);
}

// Cuts the map to the screen's clip bounds, moving the source start along with the target. The map
// is const, so its changed flag stays set and the next unforced call copies it again.
void DSA_CopyOpmToScreen(const OPM* map, int x, int y, bool force) {
  if (dsa.screen == nullptr || ((map->flags & kOpmChanged) == 0 && !force)) return;
  OPM* screen = dsa.screen;
  int sx = 0;
  int sy = 0;
  int width = map->width;
  int height = map->height;
  OpmRect bounds = OpmClipBounds(screen);
  OpmCutRun(&x, &sx, &width, bounds.x, bounds.width);
  OpmCutRun(&y, &sy, &height, bounds.y, bounds.height);
  if (width <= 0 || height <= 0) return;
  SYSTEM_LockPointer(true);
  DsaWriteVideo(dsa.draw_page, OpmPixel(map, sx, sy), map->line_length, x, y, width, height, -1);
  SYSTEM_LockPointer(false);
}

void DSA_CopyToScreen(bool force) {
  OPM* screen = dsa.screen;
  if (screen == nullptr || ((screen->flags & kOpmChanged) == 0 && !force)) return;
  SYSTEM_LockPointer(true);
  bool pointer = SYSTEM_PointerVisible();
  // The pointer is drawn into the map itself, copied with it and then taken out again, all under
  // one lock, so the map has its own pixels back before the lock is released.
  if (pointer) SYSTEM_DrawPointerInto(screen, dsa.draw_page);
  DsaWriteVideo(dsa.draw_page, screen->pixels, screen->line_length, 0, 0, screen->width, screen->height, -1);
  if (pointer) SYSTEM_RestoreUnderPointer(screen, dsa.draw_page);
  screen->flags &= ~kOpmChanged;
  SYSTEM_LockPointer(false);
}

void DSA_CopyScreenToOpm(OPM* map, int x, int y) {
  if (dsa.screen == nullptr) return;
  int mx = 0;
  int my = 0;
  int width = map->width;
  int height = map->height;
  OpmRect bounds = OpmClipBounds(dsa.screen);
  OpmCutRun(&x, &mx, &width, bounds.x, bounds.width);
  OpmCutRun(&y, &my, &height, bounds.y, bounds.height);
  if (width <= 0 || height <= 0) return;
  // Reads the draw page, which with two pages need not be the one on the monitor.
  DsaReadVideo(dsa.draw_page, OpmPixel(map, mx, my), map->line_length, x, y, width, height);
}

// The new start is written outside the retrace and takes effect at the next one, so the wait after
// it keeps drawing off the old page until that page has left the monitor. After opening, both page
// numbers are 0: the first swap shows page 0 again and moves drawing to page 1.
void DSA_SwapPages() {
  if (dsa.screen == nullptr || dsa.pages != 2) return;
  DSA_WaitRetraceEnd();
  DsaShowPage(dsa.draw_page);
  DSA_WaitRetrace();
  dsa.draw_page = 1 - dsa.draw_page;
}

void DSA_WaitRetrace() {
  while ((inp(kInputStatus) & kRetraceBit) == 0) PlatformPoll();
}

void DSA_WaitRetraceEnd() {
  while ((inp(kInputStatus) & kRetraceBit) != 0) PlatformPoll();
}

void DSA_SetPalette(const QxPalette* palette, int first, int count, int dest) {
  for (int i = 0; i < count && first + i < palette->count && first + i < 256 && dest + i < 256; ++i) {
    // Negative indices are skipped without ending the loop: dest -2 with count 4 still writes
    // entries 0 and 1.
    if (first + i < 0 || dest + i < 0) continue;
    dsa.palette.entries[dest + i] = palette->entries[first + i];
  }
}

void DSA_SetColour(int index, uint8_t red, uint8_t green, uint8_t blue) {
  if (index < 0 || index > 255) return;
  dsa.palette.entries[index] = QxPaletteEntry{red, green, blue, 0};
}

void DSA_ActivatePalette() {
  // The DAC moves to the next colour after three data writes, so the index is sent once. An
  // interrupt handler using the DAC in between would upset that sequence. Components lose two
  // bits, as the DAC takes six.
  DisableInterrupts();
  outp(kDacWriteIndex, 0);
  for (const QxPaletteEntry& entry : dsa.palette.entries) {
    outp(kDacData, entry.red >> 2);
    outp(kDacData, entry.green >> 2);
    outp(kDacData, entry.blue >> 2);
  }
  EnableInterrupts();
}

OPM* DSA_Screen() { return dsa.screen; }

// Without a mode this gives None, for which the video copies do nothing.
DsaModeKind DSA_ModeKind() { return dsa.mode != nullptr ? dsa.mode->kind : DsaModeKind::None; }

uint16_t DSA_ModeNumber() { return dsa.mode != nullptr ? dsa.mode->number : 0; }

uint32_t DSA_LastVesaError() { return dsa.last_vesa_error; }

int DSA_DrawPage() { return dsa.draw_page; }
