// The card's VBE modes.
#include "platform/bios/vbe_mode_table.h"

namespace {

// Holds the card's fixed mode list; lookup ignores the two flag bits above bit 13, so 0x4101 still
// finds mode 0x101.
constexpr VbeMode kModes[] = {
    {0x100, 640, 400}, {0x101, 640, 480}, {0x103, 800, 600}, {0x105, 1024, 768}, {0x107, 1280, 1024},
};

}  // namespace

std::span<const VbeMode> VbeModes() { return kModes; }

const VbeMode* FindVbeMode(uint16_t number) {
  for (const VbeMode& mode : kModes) {
    if (mode.number == (number & 0x3FFF)) return &mode;
  }
  return nullptr;
}
