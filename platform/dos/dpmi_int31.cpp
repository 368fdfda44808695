// INT 31h at register level: the DPMI functions whose arguments fit in
// registers, answered by the typed functions.
#include "platform/dos/dpmi_int31.h"

#include "platform/dos/dpmi.h"

namespace {

constexpr uint16_t kUnsupportedFunction = 0x8001;

// Joins two 16-bit registers, high word first: 0x0001 and 0x2000 give 0x00012000.
uint32_t Pair(uint16_t high, uint16_t low) { return (uint32_t{high} << 16) | low; }

// Sets or clears carry, and writes AX only on an error. On success AX keeps the function number
// unless the caller stores a result there.
void Finish(Registers& regs, uint16_t error) {
  regs.set_carry(error != kDpmiOk);
  if (error != kDpmiOk) regs.set_ax(error);
}

}  // namespace

void DpmiService(Registers& regs) {
  switch (regs.ax()) {
    case 0x0000: {
      uint16_t selector = 0;
      uint16_t error = DpmiAllocateLdtDescriptors(regs.cx(), &selector);
      Finish(regs, error);
      if (error == kDpmiOk) regs.set_ax(selector);
      return;
    }
    case 0x0001:
      Finish(regs, DpmiFreeLdtDescriptor(regs.bx()));
      return;
    case 0x0007:
      // CX:DX carries 32 bits, so a host address above 0xFFFFFFFF can only be set through the
      // typed function.
      Finish(regs, DpmiSetSegmentBase(regs.bx(), Pair(regs.cx(), regs.dx())));
      return;
    case 0x0008:
      Finish(regs, DpmiSetSegmentLimit(regs.bx(), Pair(regs.cx(), regs.dx())));
      return;
    case 0x0100: {
      uint16_t segment = 0, selector = 0, largest = 0;
      uint16_t error = DpmiAllocateDosMemory(regs.bx(), &segment, &selector, &largest);
      Finish(regs, error);
      if (error == kDpmiOk) {
        regs.set_ax(segment);
        regs.set_dx(selector);
      } else {
        // On failure AX already holds the error code from Finish, and BX tells the caller what
        // size to try instead.
        regs.set_bx(largest);
      }
      return;
    }
    case 0x0101:
      Finish(regs, DpmiFreeDosMemory(regs.dx()));
      return;
    case 0x0102: {
      uint16_t largest = 0;
      uint16_t error = DpmiResizeDosMemory(regs.dx(), regs.bx(), &largest);
      Finish(regs, error);
      if (error != kDpmiOk) regs.set_bx(largest);
      return;
    }
    case 0x0400: {
      DpmiVersion version{};
      DpmiGetVersion(&version);
      // Version 0.90 comes back as AX = 0x005A: major in AH, minor in AL as a binary number, not
      // as decimal digits.
      regs.set_ah(version.major);
      regs.set_al(version.minor);
      regs.set_bx(version.flags);
      regs.set_cl(version.processor_type);
      regs.set_dh(0x08);  // master interrupt controller's vector base
      regs.set_dl(0x70);  // slave interrupt controller's vector base
      regs.set_carry(false);
      return;
    }
    // Locking cannot fail on this host, so the registers describing the region are not even read.
    case 0x0600:
    case 0x0601:
      Finish(regs, kDpmiOk);
      return;
    case 0x0604: {
      uint32_t page_size = 0;
      DpmiGetPageSize(&page_size);
      // The size is returned in BX:CX, so 4096 gives BX = 0 and CX = 0x1000.
      regs.set_bx(static_cast<uint16_t>(page_size >> 16));
      regs.set_cx(static_cast<uint16_t>(page_size));
      regs.set_carry(false);
      return;
    }
    default:
      Finish(regs, kUnsupportedFunction);
      return;
  }
}
