// The VESA BIOS as the screens call it: the controller and mode
// information, mode set, the banked window (a block written across bank
// boundaries lands at its video memory offsets), line length and display
// start as the shown picture reflects them.
#include "platform/bios/vbe.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/bios/vbe_blocks.h"
#include "platform/dos/dpmi.h"
#include "platform/hardware/video_memory.h"
#include "platform/host/null/null_host.h"
#include "platform/interrupts.h"
#include "platform/test_machine.h"

namespace {

// Drives the VESA BIOS through interrupt 10h and checks registers, video memory and the picture
// the null host receives. Plain calls go through Int86; those that fill a buffer go through a
// simulated real-mode interrupt, which supplies ES. Tests that use the window or the picture set a
// mode first, and advance the clock by a frame before they look at a picture.
constexpr uint32_t kBuffer = 0x20000;  // a buffer in DOS memory at 2000:0000
// The division rounds down to 14285714, so one nanosecond is added to cover a whole frame at 70
// per second.
constexpr uint64_t kFrameNs = 1000000000 / 70 + 1;

uint8_t* Window() { return static_cast<uint8_t*>(LinearToHost(0xA0000)); }

class VbeTest : public TestMachine {
 protected:
  // Returns the registers as the interrupt left them, so a test can check both the status in AX
  // and the results. Arguments left out are 0, which selects window A and the "set" subfunctions.
  Registers Call(uint16_t function, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    Registers regs;
    regs.set_ax(function);
    regs.set_bx(bx);
    regs.set_cx(cx);
    regs.set_dx(dx);
    Int86(0x10, regs);
    return regs;
  }

  // The real-mode call the engine makes for the buffer functions.
  uint16_t CallWithBuffer(uint16_t function, uint16_t cx) {
    // Zeroing the structure also sets DI to 0, so ES 0x2000 alone makes the buffer start at
    // kBuffer.
    RealModeCallStructure call{};
    call.eax = function;
    call.ecx = cx;
    call.es = kBuffer >> 4;
    DpmiSimulateRealModeInterrupt(0x10, &call);
    return static_cast<uint16_t>(call.eax);
  }

  // Turns segment:offset into a linear address: 0xC0000100 becomes 0xC0000 + 0x0100 = 0xC0100.
  std::string RealModeString(uint32_t far_pointer) {
    uint32_t linear = ((far_pointer >> 16) << 4) + (far_pointer & 0xFFFF);
    return reinterpret_cast<const char*>(LinearToHost(linear));
  }

  void SetBank(uint16_t bank) { EXPECT_EQ(Call(0x4F05, 0, 0, bank).ax(), 0x004F); }

  // The engine's banked copy of a rectangle into the screen (64 KB
  // granularity): whole rows in one go, a row that crosses the window's end
  // split across the switch.
  void CopyRectToScreen(const uint8_t* source, int x, int y, int w, int h, int pitch) {
    // Neither the width nor the pitch may exceed 65536, since a row is split at most once and
    // moves on by at most one bank.
    const uint32_t granularity = 0x10000;
    uint32_t offset = static_cast<uint32_t>(y) * pitch + x;
    uint16_t bank = static_cast<uint16_t>(offset / granularity);
    SetBank(bank);
    offset %= granularity;
    for (int row = 0; row < h; ++row, source += w) {
      if (offset + w <= granularity) {
        std::memcpy(Window() + offset, source, w);
      } else {
        uint32_t first = granularity - offset;
        std::memcpy(Window() + offset, source, first);
        SetBank(++bank);
        std::memcpy(Window(), source + first, w - first);
        // The unsigned offset wraps below zero here and comes back when the pitch is added: 64800
        // - 65536 + 800 = 64.
        offset -= granularity;
      }
      offset += pitch;
      // Catches a row that fitted the window while the next one starts past its end; after a split
      // the offset is already below the limit.
      if (offset >= granularity) {
        SetBank(++bank);
        offset -= granularity;
      }
    }
  }

  // The cast is valid only while the test machine runs on a NullHost.
  NullHost& Host() { return static_cast<NullHost&>(Machine().host()); }
};

TEST_F(VbeTest, ControllerInformationNamesTheCard) {
  // The fill shows how far the BIOS writes: byte 300 must keep 0xEE after a 256-byte answer and
  // become 0 after a 512-byte one.
  std::memset(LinearToHost(kBuffer), 0xEE, 512);
  ASSERT_EQ(CallWithBuffer(0x4F00, 0), 0x004F);
  VbeControllerRecord info;
  std::memcpy(&info, LinearToHost(kBuffer), 256);
  EXPECT_EQ(std::string(info.signature, 4), "VESA");
  EXPECT_EQ(info.version, 0x0200);
  EXPECT_EQ(RealModeString(info.oem_string), "Flagstone SVGA BIOS");
  EXPECT_EQ(info.total_memory_64kb, 64) << "4 MB";
  std::vector<uint16_t> modes;
  const uint32_t list = ((info.mode_list >> 16) << 4) + (info.mode_list & 0xFFFF);
  for (uint32_t at = list; Machine().ReadWord(at) != 0xFFFF; at += 2) modes.push_back(Machine().ReadWord(at));
  EXPECT_EQ(modes, (std::vector<uint16_t>{0x100, 0x101, 0x103, 0x105, 0x107}));
  EXPECT_EQ(static_cast<uint8_t*>(LinearToHost(kBuffer))[300], 0xEE) << "256 bytes without a VBE2 request";

  // Has to be written again before the call, because the first answer left "VESA" in its place.
  std::memcpy(LinearToHost(kBuffer), "VBE2", 4);
  ASSERT_EQ(CallWithBuffer(0x4F00, 0), 0x004F);
  std::memcpy(&info, LinearToHost(kBuffer), sizeof(info));
  EXPECT_EQ(RealModeString(info.oem_vendor_name), "Flagstone");
  EXPECT_EQ(static_cast<uint8_t*>(LinearToHost(kBuffer))[300], 0) << "512 bytes with one";

  // Comes last, as VBE calls after it do nothing; AX then still holds the function number 0x4F00.
  Machine().vbe().present = false;
  EXPECT_EQ(CallWithBuffer(0x4F00, 0), 0x4F00) << "a machine without VBE leaves AX alone";
}

TEST_F(VbeTest, ModeInformationGivesGeometryAndWindow) {
  struct Case {
    uint16_t mode, width, height;
  };
  const Case cases[] = {{0x100, 640, 400}, {0x101, 640, 480}, {0x103, 800, 600}, {0x105, 1024, 768},
                        {0x107, 1280, 1024}};
  for (const Case& c : cases) {
    ASSERT_EQ(CallWithBuffer(0x4F01, c.mode), 0x004F) << c.mode;
    VbeModeRecord info;
    std::memcpy(&info, LinearToHost(kBuffer), sizeof(info));
    // Mask 0x19 picks bits 0, 3 and 4; bit 1, which the BIOS also sets, is not checked.
    EXPECT_EQ(info.attributes & 0x19, 0x19) << "supported colour graphics";
    EXPECT_EQ(info.window_a_attributes & 0x07, 0x07) << "window A exists, readable and writable";
    EXPECT_EQ(info.window_granularity_kb, 64);
    EXPECT_EQ(info.window_size_kb, 64);
    EXPECT_EQ(info.window_a_segment, 0xA000);
    EXPECT_EQ(info.width_pixels, c.width);
    EXPECT_EQ(info.height_pixels, c.height);
    EXPECT_EQ(info.bytes_per_scan_line, c.width);
    EXPECT_EQ(info.bits_per_pixel, 8);
    EXPECT_EQ(info.memory_model, 4);
  }
  EXPECT_EQ(CallWithBuffer(0x4F01, 0x102), 0x014F) << "a mode the card lacks";
}

TEST_F(VbeTest, SetModeClearsAndShowsThePicture) {
  // Dirties the memory first, so that the zero pixel below proves the mode set cleared it.
  std::memset(Machine().video_memory().bytes(), 9, 1000);
  ASSERT_EQ(Call(0x4F02, 0x101).ax(), 0x004F);
  EXPECT_EQ(Call(0x4F03).bx(), 0x101);
  PlatformAdvanceClock(kFrameNs);
  ASSERT_TRUE(Host().last_picture().has_value());
  EXPECT_EQ(Host().last_picture()->width, 640);
  EXPECT_EQ(Host().last_picture()->height, 480);
  EXPECT_EQ(Host().last_picture()->pixels[0], 0) << "cleared";
  EXPECT_EQ(Call(0x4F02, 0x102).ax(), 0x014F);
  EXPECT_EQ(Call(0x4F02, 0x4101).ax(), 0x014F) << "no linear frame buffer";
  Window()[5] = 3;
  // 0x8103 is mode 0x103 with bit 15, so the 3 written through the window must survive.
  ASSERT_EQ(Call(0x4F02, 0x8103).ax(), 0x004F) << "bit 15 keeps the memory";
  EXPECT_EQ(Window()[5], 3);
  ASSERT_EQ(Call(0x4F02, 0x0003).ax(), 0x004F) << "the BIOS modes through VBE";
  EXPECT_TRUE(Host().text_mode());
  // The BIOS mode has ended the VBE mode, so 4F03 reports the mode byte of the BIOS data area.
  EXPECT_EQ(Call(0x4F03).bx(), 0x0003);
}

TEST_F(VbeTest, BlockAcrossBankBoundariesLandsAtItsOffsets) {
  ASSERT_EQ(Call(0x4F02, 0x103).ax(), 0x004F);
  // 800x600 from line 81: the row at 81 * 800 crosses 65536 after 736 bytes.
  const int w = 800, h = 100, y = 81;
  std::vector<uint8_t> block(static_cast<size_t>(w) * h);
  // The i / w term makes each row start 225 higher modulo 256, so no two of the 100 rows are alike
  // and a row in the wrong place shows up.
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i * 7 + i / w);
  CopyRectToScreen(block.data(), 0, y, w, h, 800);
  SetBank(0);  // the last bank goes back to video memory with the switch
  const uint8_t* memory = Machine().video_memory().bytes();
  // The block ends at 181 * 800 = 144800, so the copy went through banks 0, 1 and 2. The bytes
  // just before and after it must still be 0.
  EXPECT_EQ(std::memcmp(memory + y * 800, block.data(), block.size()), 0);
  EXPECT_EQ(memory[y * 800 - 1], 0);
  EXPECT_EQ(memory[(y + h) * 800], 0);
  // The window shows bank 0 again, with the block's first bytes.
  EXPECT_EQ(Window()[y * 800], block[0]);
  // BH = 1 asks for the current bank instead of setting it.
  Registers regs = Call(0x4F05, 0x0100);
  EXPECT_EQ(regs.ax(), 0x004F);
  EXPECT_EQ(regs.dx(), 0);
  EXPECT_EQ(Call(0x4F05, 0, 0, 64).ax(), 0x014F) << "no bank beyond 4 MB";
  EXPECT_EQ(Call(0x4F05, 0x0001, 0, 1).ax(), 0x014F) << "no window B";
}

TEST_F(VbeTest, LineLengthAndDisplayStartMoveThePicture) {
  ASSERT_EQ(Call(0x4F02, 0x101).ax(), 0x004F);
  Registers regs = Call(0x4F06, 0x0001);
  EXPECT_EQ(regs.ax(), 0x004F);
  EXPECT_EQ(regs.bx(), 640);
  // 4194304 / 640 is 6553.6, and a partial line does not count.
  EXPECT_EQ(regs.dx(), 6553) << "lines in 4 MB";
  // Page flipping: the second page starts at line 480.
  uint8_t* memory = Machine().video_memory().bytes();
  memory[480 * 640 + 2] = 44;
  EXPECT_EQ(Call(0x4F07, 0x0000, 0, 480).ax(), 0x004F);
  regs = Call(0x4F07, 0x0001);
  EXPECT_EQ(regs.cx(), 0);
  EXPECT_EQ(regs.dx(), 480);
  PlatformAdvanceClock(kFrameNs);
  EXPECT_EQ(Host().last_picture()->pixels[2], 44);
  EXPECT_EQ(Call(0x4F07, 0x0000, 0, 6200).ax(), 0x014F) << "start beyond memory";

  // A line of 1024 bytes: pixel (3, 1) sits at 480 * 1024 + 1024 + 3.
  regs = Call(0x4F06, 0x0000, 1024);
  EXPECT_EQ(regs.ax(), 0x004F);
  EXPECT_EQ(regs.bx(), 1024);
  EXPECT_EQ(regs.dx(), 4096);
  memory[480 * 1024 + 1024 + 3] = 55;
  PlatformAdvanceClock(kFrameNs);
  EXPECT_EQ(Host().last_picture()->pixels[640 + 3], 55);
  // The limit for 480 lines is 8738 bytes.
  EXPECT_EQ(Call(0x4F06, 0x0000, 20000).ax(), 0x014F) << "longer than 4 MB can hold";
}

}  // namespace
