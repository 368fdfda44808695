// INT 21h at register level for the functions whose arguments fit in
// registers, and the vector functions 25h/35h.
#include "platform/dos/dos_int21.h"

#include "platform/dos/dos_services.h"
#include "platform/service_call.h"

namespace {

// Carries INT 21h calls from registers to the typed DOS functions and puts the results back.
// DosService picks the function by AH; calls that report a DOS error end in Finish, which sets or
// clears carry and overwrites AX only on failure. The vector functions stand apart and enter the
// service layer themselves.
void Finish(Registers& regs, uint16_t error) {
  regs.set_carry(error != kDosOk);
  if (error != kDosOk) regs.set_ax(error);
}

}  // namespace

InterruptHandler DosGetVector(uint8_t n) {
  EnterService();
  return GetProtectedModeVector(n);
}

void DosSetVector(uint8_t n, InterruptHandler handler) {
  EnterService();
  SetProtectedModeVector(n, handler);
}

void DosService(Registers& regs) {
  switch (regs.ah()) {
    case 0x0D:
      DosDiskReset();
      return;
    case 0x0E:
      regs.set_al(DosSelectDrive(regs.dl()));
      return;
    case 0x19:
      regs.set_al(DosGetCurrentDrive());
      return;
    case 0x36: {
      DosFreeSpace space{};
      if (DosGetFreeSpace(regs.dl(), &space) != kDosOk) {
        // This function reports failure through AX = 0xFFFF rather than through carry.
        regs.set_ax(0xFFFF);
        return;
      }
      regs.set_ax(space.sectors_per_cluster);
      regs.set_bx(space.free_clusters);
      regs.set_cx(space.bytes_per_sector);
      regs.set_dx(space.total_clusters);
      return;
    }
    case 0x3E:
      Finish(regs, DosCloseFile(regs.bx()));
      return;
    case 0x42: {
      uint32_t position = 0;
      // CX:DX is a signed distance: CX = 0xFFFF with DX = 0xFFFE gives -2.
      int32_t offset = static_cast<int32_t>((uint32_t{regs.cx()} << 16) | regs.dx());
      uint16_t error = DosSeekFile(regs.bx(), offset, regs.al(), &position);
      Finish(regs, error);
      // AX holds the error after a failure, so the position is written only on success: 0x12345
      // returns DX = 1 and AX = 0x2345.
      if (error == kDosOk) {
        regs.set_ax(static_cast<uint16_t>(position));
        regs.set_dx(static_cast<uint16_t>(position >> 16));
      }
      return;
    }
    default:
      Finish(regs, kDosInvalidFunction);
      return;
  }
}
