// The sequencer's ports:
//
//   port   read / write
//   0x3C4  index (0 reset, 1 clocking mode, 2 map mask, 3 character map, 4 memory mode)
//   0x3C5  the indexed register
//
// Turning chain-4 off (or changing the map mask while it is off) maps the
// window to the planes; turning it on maps the window linearly again.
#include "platform/hardware/vga_sequencer.h"

#include "platform/hardware/video_memory.h"

namespace {

constexpr uint16_t kIndexPort = 0x3C4;
constexpr uint16_t kDataPort = 0x3C5;

}  // namespace

VgaSequencer::VgaSequencer(PortBus& bus, VideoMemory& memory)
    : memory_(memory),
      ports_(bus.Register(kIndexPort, kDataPort - kIndexPort + 1,
                          {[this](uint16_t port) { return ReadPort(port); },
                           [this](uint16_t port, uint8_t value) { WritePort(port, value); }})) {}

uint8_t VgaSequencer::ReadPort(uint16_t port) const { return port == kIndexPort ? index_ : registers_[index_]; }

void VgaSequencer::WritePort(uint16_t port, uint8_t value) {
  if (port == kIndexPort) {
    index_ = value & 0x07;
    return;
  }
  registers_[index_] = value;
  if (index_ == kMapMask || index_ == kMemoryMode) UpdateMapping();
}

void VgaSequencer::UpdateMapping() {
  if (chained()) {
    // A linear window keeps its bank: the VBE modes run chained too.
    if (memory_.planar()) memory_.MapLinear(0);
    return;
  }
  if (!memory_.planar() || memory_.plane_mask() != map_mask()) memory_.MapPlanar(map_mask());
}
