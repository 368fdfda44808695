// The CRT controller's ports:
//
//   port   read / write
//   0x3D4  index (0x00-0x18)
//   0x3D5  the indexed register; registers 0x00-0x07 are write protected
//          while bit 7 of register 0x11 is set (except the line compare
//          bit 4 of register 0x07)
#include "platform/hardware/vga_crtc.h"

namespace {

// Keeps the CRT controller's registers as plain bytes, reached by writing an index and then
// reading or writing the data port. The picture's geometry is decoded from them on each call, so a
// register write shows in the next query without any update step.
constexpr uint16_t kIndexPort = 0x3D4;
constexpr uint16_t kDataPort = 0x3D5;
constexpr int kOverflow = 0x07;
constexpr int kMaximumScanLine = 0x09;
constexpr int kVerticalRetraceEnd = 0x11;
constexpr int kVerticalDisplayEnd = 0x12;
constexpr uint8_t kProtect = 0x80;
constexpr uint8_t kLineCompareBit8 = 0x10;

}  // namespace

VgaCrtc::VgaCrtc(PortBus& bus)
    : ports_(bus.Register(kIndexPort, kDataPort - kIndexPort + 1,
                          {[this](uint16_t port) { return ReadPort(port); },
                           [this](uint16_t port, uint8_t value) { WritePort(port, value); }})) {}

uint16_t VgaCrtc::start_address() const {
  return static_cast<uint16_t>((registers_[0x0C] << 8) | registers_[0x0D]);
}

int VgaCrtc::display_scan_lines() const {
  uint8_t overflow = registers_[kOverflow];
  // Bits 1 and 6 of the overflow register become bits 8 and 9: 0x8F with overflow 0x1F gives
  // 0x18F, so 400 lines.
  int end = registers_[kVerticalDisplayEnd] | ((overflow & 0x02) << 7) | ((overflow & 0x40) << 3);
  return end + 1;
}

int VgaCrtc::scan_lines_per_row() const {
  uint8_t value = registers_[kMaximumScanLine];
  return ((value & 0x1F) + 1) * ((value & 0x80) ? 2 : 1);
}

uint8_t VgaCrtc::ReadPort(uint16_t port) const {
  if (port == kIndexPort) return index_;
  return index_ < kRegisters ? registers_[index_] : 0xFF;
}

void VgaCrtc::WritePort(uint16_t port, uint8_t value) {
  if (port == kIndexPort) {
    // Five bits allow indexes up to 0x1F; those past 0x18 read as 0xFF and ignore writes.
    index_ = value & 0x1F;
    return;
  }
  if (index_ >= kRegisters) return;
  // Register 0x11 lies outside the protected range, so a program can always clear the protection
  // again.
  bool protected_register = (registers_[kVerticalRetraceEnd] & kProtect) && index_ <= kOverflow;
  if (protected_register) {
    if (index_ == kOverflow) {
      registers_[kOverflow] = static_cast<uint8_t>((registers_[kOverflow] & ~kLineCompareBit8) | (value & kLineCompareBit8));
    }
    return;
  }
  registers_[index_] = value;
}
