// The VESA BIOS functions over the card's video memory and display.
#include "platform/bios/vbe.h"

#include <algorithm>
#include <cstring>

#include "platform/bios/vbe_blocks.h"
#include "platform/bios/vbe_mode_table.h"
#include "platform/bios/video_bios.h"
#include "platform/bios/video_mode_table.h"
#include "platform/hardware/vga_display.h"
#include "platform/hardware/video_memory.h"
#include "platform/mouse/mouse_driver.h"
#include "platform/pc.h"

namespace {

// Answers the VESA calls by dispatching on AL to one helper per function; the helper's status word
// then goes into AX, while other results go into registers or the caller's buffer. Mode set
// switches the display to a linear picture and records the mode and start position in the
// machine's VbeState. Line length and display start depend on that state and fail until a VBE mode
// is set. They also share the display's current layout, so a change of line length alters how
// later start positions turn into byte offsets.
constexpr uint16_t kSuccess = 0x004F;
constexpr uint16_t kFailure = 0x014F;
constexpr uint16_t kVersion = 0x0200;
constexpr uint32_t kGranularityBytes = 0x10000;
constexpr uint16_t kWindowSegment = 0xA000;
constexpr uint16_t kDontClear = 0x8000;
constexpr uint16_t kLinearFrameBuffer = 0x4000;
constexpr uint16_t kModeAttributes = 0x001B;  // supported, extended information, colour, graphics
constexpr uint8_t kWindowAttributes = 0x07;   // exists, readable, writable
constexpr uint8_t kPackedPixel = 4;

// Layout of the BIOS's own data at segment C000h.
constexpr uint16_t kRomSegment = kVideoBiosRom >> 4;
constexpr uint16_t kOemStringOffset = 0x0100;
constexpr uint16_t kVendorOffset = 0x0140;
constexpr uint16_t kProductOffset = 0x0160;
constexpr uint16_t kRevisionOffset = 0x0180;
constexpr uint16_t kModeListOffset = 0x01A0;
constexpr const char* kOemString = "Flagstone SVGA BIOS";
constexpr const char* kVendor = "Flagstone";
constexpr const char* kProduct = "Flagstone SVGA";
constexpr const char* kRevision = "1.0";

uint32_t FarPointer(uint16_t segment, uint16_t offset) { return (uint32_t{segment} << 16) | offset; }

// The caller's buffer at ES:DI, when the whole of it lies in conventional
// memory.
uint8_t* CallerBuffer(PC& pc, const Registers& regs, size_t bytes) {
  // Real-mode addressing: ES 0x2000 with DI 0x0010 gives 0x20010. The sum is at most 0x10FFEF, so
  // it cannot overflow, but it can exceed conventional memory, hence the range check.
  uint32_t linear = (uint32_t{regs.es} << 4) + regs.di();
  if (linear + bytes > kConventionalMemoryBytes) return nullptr;
  return pc.conventional_memory() + linear;
}

// Copies the terminating zero too. A text must fit the gap to the next offset: the OEM string has
// 0x40 bytes and needs 20.
void WriteRomString(PC& pc, uint16_t offset, const char* text) {
  std::memcpy(pc.conventional_memory() + kVideoBiosRom + offset, text, std::strlen(text) + 1);
}

void WriteRom(PC& pc) {
  WriteRomString(pc, kOemStringOffset, kOemString);
  WriteRomString(pc, kVendorOffset, kVendor);
  WriteRomString(pc, kProductOffset, kProduct);
  WriteRomString(pc, kRevisionOffset, kRevision);
  uint32_t list = kVideoBiosRom + kModeListOffset;
  for (const VbeMode& mode : VbeModes()) {
    pc.WriteWord(list, mode.number);
    list += 2;
  }
  // Callers walk the list until 0xFFFF. Five modes take 10 bytes from C01A0h, so the end mark
  // lands at C01AAh.
  pc.WriteWord(list, 0xFFFF);
}

uint16_t ControllerInformation(PC& pc, const Registers& regs) {
  uint8_t* buffer = CallerBuffer(pc, regs, 256);
  if (buffer == nullptr) return kFailure;
  // A caller that put "VBE2" into the signature has room for 512 bytes.
  size_t bytes = std::memcmp(buffer, "VBE2", 4) == 0 && CallerBuffer(pc, regs, 512) ? 512 : 256;
  // The strings and list must be in place before the caller follows the far pointers in the
  // record; writing them on each call renews them.
  WriteRom(pc);
  VbeControllerRecord record{};
  std::memcpy(record.signature, "VESA", 4);
  record.version = kVersion;
  record.oem_string = FarPointer(kRomSegment, kOemStringOffset);
  record.mode_list = FarPointer(kRomSegment, kModeListOffset);
  record.total_memory_64kb = kVideoMemoryBytes / 0x10000;
  record.oem_software_revision = 0x0100;
  record.oem_vendor_name = FarPointer(kRomSegment, kVendorOffset);
  record.oem_product_name = FarPointer(kRomSegment, kProductOffset);
  record.oem_product_revision = FarPointer(kRomSegment, kRevisionOffset);
  // This overwrites the caller's "VBE2" with "VESA", so the size had to be chosen earlier. A
  // 256-byte copy leaves out just the oem_data half of the record.
  std::memcpy(buffer, &record, bytes);
  return kSuccess;
}

uint16_t ModeInformation(PC& pc, const Registers& regs) {
  const VbeMode* mode = FindVbeMode(regs.cx());
  uint8_t* buffer = CallerBuffer(pc, regs, sizeof(VbeModeRecord));
  if (mode == nullptr || buffer == nullptr) return kFailure;
  VbeModeRecord record{};
  record.attributes = kModeAttributes;
  record.window_a_attributes = kWindowAttributes;
  record.window_granularity_kb = kGranularityBytes / 1024;
  record.window_size_kb = kVideoWindowBytes / 1024;
  record.window_a_segment = kWindowSegment;
  record.bytes_per_scan_line = mode->width;
  record.width_pixels = mode->width;
  record.height_pixels = mode->height;
  record.char_width = 8;
  record.char_height = 16;
  record.planes = 1;
  record.bits_per_pixel = 8;
  record.banks = 1;
  record.memory_model = kPackedPixel;
  uint32_t pages = kVideoMemoryBytes / (uint32_t{mode->width} * mode->height);
  // The field holds the number of pages less one, capped to fit a byte: at 640x480, 4194304 /
  // 307200 gives 13 pages, so 12 is stored. Each listed mode fits at least once, so the
  // subtraction cannot wrap.
  record.image_pages = static_cast<uint8_t>(std::min<uint32_t>(pages - 1, 255));
  record.reserved_one = 1;
  std::memcpy(buffer, &record, sizeof(record));
  return kSuccess;
}

uint16_t SetMode(PC& pc, uint16_t requested) {
  if (requested & kLinearFrameBuffer) return kFailure;
  // Drops the two flag bits, leaving the mode number; 0x8103 becomes 0x103 and the clear flag is
  // read from the request itself.
  uint16_t number = requested & 0x3FFF;
  if (number < 0x100) {
    // For BIOS modes the keep-memory flag moves from bit 15 to bit 7, so 0x8003 is passed on as
    // 0x83.
    if (!VideoBiosSetMode(pc, static_cast<uint8_t>(number | ((requested & kDontClear) ? 0x80 : 0)))) {
      return kFailure;
    }
    return kSuccess;
  }
  const VbeMode* mode = FindVbeMode(number);
  if (mode == nullptr) return kFailure;
  ProgramVgaRegisters(pc, kGraphics320x200Registers);
  pc.video_memory().MapLinear(0);
  if (!(requested & kDontClear)) pc.video_memory().Clear();
  pc.display().ShowLinear({mode->width, mode->height, mode->width, 0});
  VbeState& vbe = pc.vbe();
  // A nonzero mode opens line length and display start to callers; the start is reset to match the
  // picture just shown from offset 0.
  vbe.mode = number;
  vbe.start_x = 0;
  vbe.start_y = 0;
  pc.mouse_driver().SetScreenSize(mode->width, mode->height);
  return kSuccess;
}

uint16_t WindowControl(PC& pc, Registers& regs) {
  if (regs.bl() != 0) return kFailure;  // only window A exists
  VideoMemory& memory = pc.video_memory();
  if (regs.bh() == 1) {
    regs.set_dx(static_cast<uint16_t>(memory.bank_offset() / kGranularityBytes));
    return kSuccess;
  }
  if (regs.bh() != 0) return kFailure;
  uint32_t offset = uint32_t{regs.dx()} * kGranularityBytes;
  // Bank 63 is the last of the 4 MB; bank 64 gives offset 0x400000 and is refused before the
  // mapping changes.
  if (offset >= kVideoMemoryBytes) return kFailure;
  // Remaps when the memory is still planar or another bank is mapped; choosing the current bank
  // again costs nothing.
  if (memory.planar() || memory.bank_offset() != offset) memory.MapLinear(offset);
  return kSuccess;
}

// The largest line length that still holds the whole mode in video memory.
uint32_t MaximumLineBytes(const VgaDisplay::LinearLayout& layout) {
  // For 480 lines this is 4194304 / 480 = 8738 bytes; the cap keeps the value within a 16-bit
  // register.
  return std::min<uint32_t>(kVideoMemoryBytes / layout.height, 0xFFFF);
}

// BX bytes per line, CX pixels per line, DX the lines video memory holds.
void ReportLineLength(uint32_t line_bytes, Registers& regs) {
  regs.set_bx(static_cast<uint16_t>(line_bytes));
  regs.set_cx(static_cast<uint16_t>(line_bytes));
  regs.set_dx(static_cast<uint16_t>(std::min<uint32_t>(kVideoMemoryBytes / line_bytes, 0xFFFF)));
}

uint16_t LineLength(PC& pc, Registers& regs) {
  if (pc.vbe().mode == 0) return kFailure;
  VgaDisplay& display = pc.display();
  const VgaDisplay::LinearLayout& layout = display.linear_layout();
  switch (regs.bl()) {
    case 0:  // set in pixels
    case 2:  // set in bytes (one byte per pixel)
      if (regs.cx() > MaximumLineBytes(layout)) return kFailure;
      // A length below the visible width is raised to it rather than refused, so 100 in a
      // 640-pixel mode sets 640. The caller learns the real value from BX.
      display.SetLinearLineBytes(std::max<uint32_t>(regs.cx(), layout.width));
      display.SetLinearStart(uint32_t{pc.vbe().start_y} * layout.line_bytes + pc.vbe().start_x);
      break;
    case 1:
      break;
    case 3:
      // Reports the limit without changing anything, so it must return before the shared report of
      // the current length.
      ReportLineLength(MaximumLineBytes(layout), regs);
      return kSuccess;
    default:
      return kFailure;
  }
  ReportLineLength(layout.line_bytes, regs);
  return kSuccess;
}

uint16_t DisplayStart(PC& pc, Registers& regs) {
  VbeState& vbe = pc.vbe();
  if (vbe.mode == 0) return kFailure;
  VgaDisplay& display = pc.display();
  const VgaDisplay::LinearLayout& layout = display.linear_layout();
  switch (regs.bl()) {
    case 0x00:
    case 0x80: {  // set (0x80: during the retrace; every change shows at the next one anyway)
      uint64_t start = uint64_t{regs.dx()} * layout.line_bytes + regs.cx();
      uint64_t end = start + uint64_t{layout.line_bytes} * (layout.height - 1) + layout.width;
      if (end > kVideoMemoryBytes) return kFailure;
      vbe.start_x = regs.cx();
      vbe.start_y = regs.dx();
      display.SetLinearStart(static_cast<uint32_t>(start));
      return kSuccess;
    }
    case 0x01:
      regs.set_bh(0);
      regs.set_cx(vbe.start_x);
      regs.set_dx(vbe.start_y);
      return kSuccess;
    default:
      return kFailure;
  }
}

}  // namespace

void VbeService(Registers& regs) {
  PC& pc = Machine();
  if (!pc.vbe().present) return;
  uint16_t result = 0;
  switch (regs.al()) {
    case 0x00:
      result = ControllerInformation(pc, regs);
      break;
    case 0x01:
      result = ModeInformation(pc, regs);
      break;
    case 0x02:
      result = SetMode(pc, regs.bx());
      break;
    case 0x03:
      // Mode 0 means no VBE mode is on, so the answer comes from the mode byte in the BIOS data
      // area.
      regs.set_bx(pc.vbe().mode != 0 ? pc.vbe().mode : pc.conventional_memory()[kBiosVideoMode]);
      result = kSuccess;
      break;
    case 0x05:
      result = WindowControl(pc, regs);
      break;
    case 0x06:
      result = LineLength(pc, regs);
      break;
    case 0x07:
      result = DisplayStart(pc, regs);
      break;
    default:
      // Returns past set_ax, so an unsupported function leaves AX as the caller passed it.
      return;
  }
  regs.set_ax(result);
}
