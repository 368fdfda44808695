// Video memory of the three kinds of mode: mode 13h's linear window, the
// planes of the unchained modes (through the sequencer's map mask) and the
// banks of the VESA modes (switched only when the bank changes).
#include <algorithm>
#include <cstring>

#include "platform/pc.h"
#include "platform/ports.h"
#include "setup/qxlib/qxdsa_state.h"

namespace {

// Turns a page and a pixel rectangle into video memory accesses for each kind of mode, and
// programs the planar layout and the display start. Mode 13h is addressed directly, planar writes
// go plane by plane, and VESA rows are split where they run out of the bank window. The geometry
// comes from the shared state, so a mode has to be opened before these routines are used. The
// selected bank is remembered there too, while the map mask is read back from the sequencer when
// pointer drawing must restore it.
constexpr uint16_t kSequencerIndex = 0x3C4;
constexpr uint16_t kSequencerData = 0x3C5;
constexpr uint8_t kMapMask = 0x02;
constexpr uint8_t kMemoryMode = 0x04;
constexpr uint16_t kCrtcIndex = 0x3D4;
constexpr uint16_t kCrtcData = 0x3D5;
constexpr uint16_t kMiscOutput = 0x3C2;
constexpr uint8_t kStartHigh = 0x0C;
constexpr uint8_t kStartLow = 0x0D;
constexpr uint8_t kProtectRegister = 0x11;
constexpr uint8_t kUnderline = 0x14;
constexpr uint8_t kModeControl = 0x17;
constexpr uint8_t kPlaneCount = 4;
constexpr uint16_t kVbeOk = 0x004F;

struct CrtcValue {
  uint8_t index;
  uint8_t value;
};

// 360 pixels from the 28 MHz clock, 240 lines shown twice each.
constexpr uint8_t kMisc360 = 0xE7;
// Order matters: 0x11 comes after registers 0x00 to 0x07 because its value has bit 7 set, which
// write-protects those again. The 0x2D in 0x13 is 45 words, the 90 addresses per line that 360
// pixels need.
constexpr CrtcValue kCrtc360x240[] = {
    {0x00, 0x6B}, {0x01, 0x59}, {0x02, 0x5A}, {0x03, 0x8E}, {0x04, 0x5E}, {0x05, 0x8A}, {0x06, 0x0D},
    {0x07, 0x3E}, {0x09, 0x41}, {0x10, 0xEA}, {0x11, 0xAC}, {0x12, 0xDF}, {0x13, 0x2D}, {0x15, 0xE7},
    {0x16, 0x06},
};

uint8_t* Window() { return static_cast<uint8_t*>(LinearToHost(dsa.window_base)); }

void SetCrtc(uint8_t index, uint8_t value) {
  outp(kCrtcIndex, index);
  outp(kCrtcData, value);
}

void SetMapMask(uint8_t mask) {
  outp(kSequencerIndex, kMapMask);
  outp(kSequencerData, mask);
}

uint8_t MapMask() {
  outp(kSequencerIndex, kMapMask);
  return inp(kSequencerData);
}

// Banks count in granularity units. The remembered number saves a BIOS call for each row, and it
// holds only as long as every switch in an open mode goes through here.
void SetBank(int bank) {
  if (bank == dsa.current_bank) return;
  Registers regs;
  regs.set_ax(0x4F05);
  regs.set_dx(static_cast<uint16_t>(bank));
  Int86(0x10, regs);
  if (dsa.window_b_follows) {
    // Starts from fresh registers, since the first call may have left results in them.
    regs = Registers{};
    regs.set_ax(0x4F05);
    regs.set_bx(0x0001);
    regs.set_dx(static_cast<uint16_t>(bank));
    Int86(0x10, regs);
  }
  dsa.current_bank = bank;
}

void CopyRun(uint8_t* dest, const uint8_t* source, int count, int transparent) {
  if (transparent < 0) {
    std::memcpy(dest, source, count);
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (source[i] != transparent) dest[i] = source[i];
  }
}

// Calls run(offset in the window, offset in the row, count) for the pieces of
// a row of video memory, switching banks as the row crosses them.
template <typename Run>
void ForEachBankPiece(uint32_t offset, int count, Run run) {
  int done = 0;
  while (done < count) {
    uint32_t at = offset + static_cast<uint32_t>(done);
    // The bank follows the granularity, but the piece may run to the end of the window. With both
    // at 64 KB, 100 bytes at 65500 split into 36 in bank 0 and 64 at the start of bank 1. With 4
    // KB units and a 64 KB window, offset 70000 is bank 17, byte 368.
    int bank = static_cast<int>(at / dsa.granularity_bytes);
    uint32_t within = at % dsa.granularity_bytes;
    int piece = static_cast<int>(std::min<uint32_t>(static_cast<uint32_t>(count - done), dsa.window_bytes - within));
    SetBank(bank);
    run(within, done, piece);
    done += piece;
  }
}

// Calls run(first column of the plane) for each plane that holds pixels of
// the columns x .. x + width - 1, with the map mask on that plane.
template <typename Run>
void ForEachPlane(int x, int width, Run run) {
  for (int plane = 0; plane < kPlaneCount; ++plane) {
    // Finds the first column whose screen x falls in this plane; adding 4 keeps the value from
    // going negative. For x = 5, plane 0 gives 3, which is screen column 8. Rectangles narrower
    // than four pixels miss some planes, and those are skipped.
    int first = (plane - x % kPlaneCount + kPlaneCount) % kPlaneCount;
    if (first >= width) continue;
    SetMapMask(static_cast<uint8_t>(1 << plane));
    run(first);
  }
}

}  // namespace

// Checks no bounds, so callers must clip the rectangle first. The source steps by line_length,
// which may be wider than the rectangle.
void DsaWriteVideo(int page, const uint8_t* pixels, int line_length, int x, int y, int width, int height,
                   int transparent) {
  uint8_t* window = Window();
  uint32_t start = dsa.page_offset[page];
  switch (DSA_ModeKind()) {
    // Mode 13h has a single page, so the page offset isn't used.
    case DsaModeKind::VgaBios:
      for (int row = 0; row < height; ++row) {
        CopyRun(window + (y + row) * dsa.line_bytes + x, pixels + row * line_length, width, transparent);
      }
      return;
    case DsaModeKind::Planar:
      // The plane is the outer loop so that the mask changes at most four times per rectangle
      // instead of at each pixel.
      ForEachPlane(x, width, [&](int first) {
        for (int row = 0; row < height; ++row) {
          uint8_t* line = window + start + (y + row) * dsa.line_bytes;
          const uint8_t* source = pixels + row * line_length;
          for (int i = first; i < width; i += kPlaneCount) {
            if (transparent < 0 || source[i] != transparent) line[(x + i) / kPlaneCount] = source[i];
          }
        }
      });
      return;
    case DsaModeKind::Vesa:
      for (int row = 0; row < height; ++row) {
        const uint8_t* source = pixels + row * line_length;
        // Rows are placed by line_bytes, not by the map's width, because the card's lines may be
        // longer.
        ForEachBankPiece(start + (y + row) * dsa.line_bytes + x, width, [&](uint32_t within, int done, int piece) {
          CopyRun(window + within, source + done, piece, transparent);
        });
      }
      return;
    case DsaModeKind::None:
      return;
  }
}

void DsaReadVideo(int page, uint8_t* pixels, int line_length, int x, int y, int width, int height) {
  uint8_t* window = Window();
  uint32_t start = dsa.page_offset[page];
  switch (DSA_ModeKind()) {
    case DsaModeKind::VgaBios:
      for (int row = 0; row < height; ++row) {
        std::memcpy(pixels + row * line_length, window + (y + row) * dsa.line_bytes + x, width);
      }
      return;
    case DsaModeKind::Planar:
      ForEachPlane(x, width, [&](int first) {
        for (int row = 0; row < height; ++row) {
          const uint8_t* line = window + start + (y + row) * dsa.line_bytes;
          for (int i = first; i < width; i += kPlaneCount) pixels[row * line_length + i] = line[(x + i) / kPlaneCount];
        }
      });
      return;
    case DsaModeKind::Vesa:
      for (int row = 0; row < height; ++row) {
        uint8_t* dest = pixels + row * line_length;
        ForEachBankPiece(start + (y + row) * dsa.line_bytes + x, width, [&](uint32_t within, int done, int piece) {
          std::memcpy(dest + done, window + within, piece);
        });
      }
      return;
    case DsaModeKind::None:
      return;
  }
}

// May run in the middle of another copy, so it puts back the bank and map mask that copy had
// selected. It targets the shown page, where the pointer is visible, not the draw page. A bank of
// -1 means none was selected yet and there is nothing to restore.
void DsaPointerWrite(const uint8_t* pixels, int line_length, int x, int y, int width, int height, int transparent) {
  int bank = dsa.current_bank;
  uint8_t mask = DSA_ModeKind() == DsaModeKind::Planar ? MapMask() : 0;
  DsaWriteVideo(dsa.shown_page, pixels, line_length, x, y, width, height, transparent);
  if (DSA_ModeKind() == DsaModeKind::Planar) SetMapMask(mask);
  if (DSA_ModeKind() == DsaModeKind::Vesa && bank >= 0) SetBank(bank);
}

void DsaPointerRead(uint8_t* pixels, int line_length, int x, int y, int width, int height) {
  // Reading switches banks just as writing does, so the bank has to be saved here too.
  int bank = dsa.current_bank;
  uint8_t mask = DSA_ModeKind() == DsaModeKind::Planar ? MapMask() : 0;
  DsaReadVideo(dsa.shown_page, pixels, line_length, x, y, width, height);
  if (DSA_ModeKind() == DsaModeKind::Planar) SetMapMask(mask);
  if (DSA_ModeKind() == DsaModeKind::Vesa && bank >= 0) SetBank(bank);
}

void DsaProgramPlanar(const DsaMode& mode) {
  outp(kSequencerIndex, kMemoryMode);
  outp(kSequencerData, 0x06);  // chain-4 off, odd/even off
  if (mode.width == 360) {
    outp(kMiscOutput, kMisc360);
    // Registers 0 to 7 ignore writes while bit 7 of this one is set, so it is cleared before the
    // table is sent.
    outp(kCrtcIndex, kProtectRegister);
    outp(kCrtcData, inp(kCrtcData) & 0x7F);  // registers 0-7 writable
    for (const CrtcValue& value : kCrtc360x240) SetCrtc(value.index, value.value);
  }
  SetCrtc(kUnderline, 0x00);    // no doubleword addressing
  SetCrtc(kModeControl, 0xE3);  // byte mode
  // With all four planes enabled, each byte written lands in every plane, so clearing 64 KB wipes
  // all 256 KB and both pages start black in colour 0.
  SetMapMask(0x0F);
  std::memset(Window(), 0, 0x10000);
}

bool DsaShowPage(int page) {
  uint32_t start = dsa.page_offset[page];
  if (DSA_ModeKind() == DsaModeKind::Vesa) {
    Registers regs;
    regs.set_ax(0x4F07);
    regs.set_dx(static_cast<uint16_t>(start / dsa.line_bytes));
    Int86(0x10, regs);
    if (regs.ax() != kVbeOk) return false;
  } else {
    // Planar modes take a plane address split over two registers: 16000 is 0x3E80, sent as 0x3E
    // and 0x80.
    SetCrtc(kStartHigh, static_cast<uint8_t>(start >> 8));
    SetCrtc(kStartLow, static_cast<uint8_t>(start));
  }
  // Reached only if the card accepted the start, so pointer drawing stays on the page that is
  // really visible.
  dsa.shown_page = page;
  return true;
}

int DsaShownPage() { return dsa.shown_page; }
