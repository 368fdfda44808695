// The DAC's ports:
//
//   port   read                                write
//   0x3C6  pixel mask                          pixel mask
//   0x3C7  state: 3 after a read index, else 0 read index (the next 0x3C9
//                                              reads start at red)
//   0x3C8  write index                         write index (the next 0x3C9
//                                              writes start at red)
//   0x3C9  next component of the read register next component of the write register;
//                                              the third stores the colour
//
// Each index moves on by itself after the blue component.
#include "platform/hardware/vga_dac.h"

namespace {

constexpr uint16_t kFirstPort = 0x3C6;
constexpr uint16_t kPixelMaskPort = 0x3C6;
constexpr uint16_t kReadIndexPort = 0x3C7;
constexpr uint16_t kWriteIndexPort = 0x3C8;
constexpr uint16_t kDataPort = 0x3C9;
constexpr uint8_t kComponentBits = 0x3F;

}  // namespace

VgaDac::VgaDac(PortBus& bus)
    : ports_(bus.Register(kFirstPort, 4,
                          {[this](uint16_t port) { return ReadPort(port); },
                           [this](uint16_t port, uint8_t value) { WritePort(port, value); }})) {}

uint8_t VgaDac::ReadPort(uint16_t port) {
  switch (port) {
    case kPixelMaskPort:
      return pixel_mask_;
    case kReadIndexPort:
      return reading_ ? 3 : 0;
    case kWriteIndexPort:
      return write_index_;
    default: {
      const DacColour& colour = colours_[read_index_];
      uint8_t value = component_ == 0 ? colour.red : component_ == 1 ? colour.green : colour.blue;
      if (++component_ == 3) {
        component_ = 0;
        ++read_index_;
      }
      return value;
    }
  }
}

void VgaDac::WritePort(uint16_t port, uint8_t value) {
  switch (port) {
    case kPixelMaskPort:
      pixel_mask_ = value;
      return;
    case kReadIndexPort:
      read_index_ = value;
      component_ = 0;
      reading_ = true;
      return;
    case kWriteIndexPort:
      write_index_ = value;
      component_ = 0;
      reading_ = false;
      return;
    case kDataPort:
    default:
      pending_[component_] = value & kComponentBits;
      if (++component_ == 3) {
        component_ = 0;
        colours_[write_index_] = {pending_[0], pending_[1], pending_[2]};
        ++write_index_;
      }
      return;
  }
}
