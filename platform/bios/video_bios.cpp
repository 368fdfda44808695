// The video BIOS's mode set and query. Text mode hides the picture and the
// console goes to the terminal; mode 0x13 clears video memory, which the
// window at 0xA0000 shows.
#include "platform/bios/video_bios.h"

#include "platform/bios/vbe.h"
#include "platform/bios/video_mode_table.h"
#include "platform/hardware/vga_crtc.h"
#include "platform/hardware/vga_display.h"
#include "platform/hardware/video_memory.h"
#include "platform/mouse/mouse_driver.h"
#include "platform/port_bus.h"
#include "platform/service_call.h"

namespace {

// Sets and reports BIOS video modes on the emulated VGA. A mode set writes the mode's register
// table through the port bus, switches the display, then records the mode number and column count
// in BIOS memory; the query reads those memory values back and does not ask the VGA.
// BiosSetVideoMode and BiosGetVideoMode go through EnterService, while VideoBiosSetMode works on
// the machine it is given. VideoBiosService chooses by AH and hands 0x4F to the VBE code.
constexpr uint32_t kBiosColumns = 0x44A;
constexpr uint16_t kMiscOutputPort = 0x3C2;
constexpr uint16_t kSequencerIndexPort = 0x3C4;
constexpr uint16_t kCrtcIndexPort = 0x3D4;
constexpr uint8_t kCrtcVerticalRetraceEnd = 0x11;
constexpr uint8_t kKeepMemory = 0x80;
// The mouse driver's text-mode screen is 80 x 25 cells of 8 x 8.
constexpr int kTextScreenWidth = 640;
constexpr int kTextScreenHeight = 200;

// The index goes out first because it selects the register that the data byte, one port higher,
// lands in: 0x3D4 pairs with 0x3D5.
void WriteIndexed(PortBus& ports, uint16_t index_port, uint8_t index, uint8_t value) {
  ports.Write(index_port, index);
  ports.Write(static_cast<uint16_t>(index_port + 1), value);
}

}  // namespace

void ProgramVgaRegisters(PC& pc, const VgaRegisterSet& registers) {
  PortBus& ports = pc.ports();
  ports.Write(kMiscOutputPort, registers.misc_output);
  for (uint8_t index = 0; index < 5; ++index) {
    WriteIndexed(ports, kSequencerIndexPort, index, registers.sequencer[index]);
  }
  // Lift the write protection of the timing registers first.
  WriteIndexed(ports, kCrtcIndexPort, kCrtcVerticalRetraceEnd,
               registers.crtc[kCrtcVerticalRetraceEnd] & static_cast<uint8_t>(~0x80));
  // Register 0x11 is written a second time here, now with the table's own protect bit. That is
  // harmless to the timing registers 0 to 7, which come earlier in the loop.
  for (uint8_t index = 0; index < VgaCrtc::kRegisters; ++index) {
    WriteIndexed(ports, kCrtcIndexPort, index, registers.crtc[index]);
  }
}

bool VideoBiosSetMode(PC& pc, uint8_t mode) {
  uint8_t* memory = pc.conventional_memory();
  // Bit 7 is a flag, not part of the mode number: 0x93 selects 0x13 and skips the clear. An
  // unknown mode returns false before any register or BIOS byte changes.
  switch (static_cast<VideoMode>(mode & 0x7F)) {
    case VideoMode::Text80x25:
      ProgramVgaRegisters(pc, kText80x25Registers);
      pc.display().ShowText();
      memory[kBiosVideoMode] = mode & 0x7F;
      pc.WriteWord(kBiosColumns, 80);
      pc.mouse_driver().SetScreenSize(kTextScreenWidth, kTextScreenHeight);
      break;
    case VideoMode::Graphics320x200:
      ProgramVgaRegisters(pc, kGraphics320x200Registers);
      pc.video_memory().MapLinear(0);
      if (!(mode & kKeepMemory)) pc.video_memory().Clear();
      pc.display().ShowVga();
      memory[kBiosVideoMode] = mode & 0x7F;
      pc.WriteWord(kBiosColumns, 40);
      pc.mouse_driver().SetScreenSize(320, 200);
      break;
    default:
      return false;
  }
  // A successful BIOS mode set replaces whatever VBE mode was recorded; a refused one leaves it.
  pc.vbe().mode = 0;
  return true;
}

bool BiosSetVideoMode(uint8_t mode) { return VideoBiosSetMode(EnterService(), mode); }

uint8_t BiosGetVideoMode() { return EnterService().conventional_memory()[kBiosVideoMode]; }

void VideoBiosService(Registers& regs) {
  switch (regs.ah()) {
    case 0x00:
      BiosSetVideoMode(regs.al());
      return;
    case 0x0F: {
      PC& pc = Machine();
      regs.set_al(BiosGetVideoMode());
      regs.set_ah(static_cast<uint8_t>(pc.ReadWord(kBiosColumns)));
      regs.set_bh(0);
      return;
    }
    case 0x4F:
      VbeService(regs);
      return;
    default:
      return;
  }
}
