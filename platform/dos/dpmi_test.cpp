// The DPMI host: descriptors, DOS memory in conventional memory, extended
// memory blocks as host blocks, the free-memory figure, and the real-mode
// interrupt call.
#include <cstring>

#include "platform/dos/descriptor_table.h"
#include "platform/dos/dos_services.h"
#include "platform/dos/dpmi.h"
#include "platform/test_machine.h"

namespace {

// A fixed amount of offered memory makes the free-memory figures exact and independent of the
// host.
constexpr uint64_t kOffered = 8ull * 1024 * 1024;

class DpmiTest : public TestMachine {
 protected:
  PlatformSettings Settings() override {
    PlatformSettings settings;
    settings.memory_bytes = kOffered;
    return settings;
  }

  uint32_t LargestFree() {
    DpmiFreeMemoryInfo info{};
    // EXPECT is used because ASSERT can only appear in functions that return void.
    EXPECT_EQ(DpmiGetFreeMemoryInformation(&info), kDpmiOk);
    return info.largest_free_block_bytes;
  }
};

TEST_F(DpmiTest, DescriptorsAreConsecutiveAndHoldBaseAndLimit) {
  uint16_t first = 0;
  ASSERT_EQ(DpmiAllocateLdtDescriptors(3, &first), kDpmiOk);
  EXPECT_EQ(first & 7, 7);  // table bit and privilege level 3
  for (uint16_t selector : {first, uint16_t(first + 8), uint16_t(first + 16)}) {
    // Starts at 1, so the zero expected below has to come from the call.
    uintptr_t base = 1;
    ASSERT_EQ(DpmiGetSegmentBase(selector, &base), kDpmiOk);
    EXPECT_EQ(base, 0u);
  }
  int host_object = 0;
  // A real host pointer checks that a base keeps its full pointer width and is not cut to 32 bits.
  uintptr_t host_address = reinterpret_cast<uintptr_t>(&host_object);
  ASSERT_EQ(DpmiSetSegmentBase(first + 8, host_address), kDpmiOk);
  ASSERT_EQ(DpmiSetSegmentLimit(first + 8, 0xFFFF), kDpmiOk);
  uintptr_t base = 0;
  ASSERT_EQ(DpmiGetSegmentBase(first + 8, &base), kDpmiOk);
  EXPECT_EQ(base, host_address);
  EXPECT_EQ(Machine().descriptors().Find(first + 8)->limit, 0xFFFFu);

  // Only the middle descriptor of the three is freed, which shows that descriptors allocated
  // together can be released one at a time. Every later use of the selector must then fail.
  EXPECT_EQ(DpmiFreeLdtDescriptor(first + 8), kDpmiOk);
  EXPECT_EQ(DpmiFreeLdtDescriptor(first + 8), kDpmiInvalidSelector);
  EXPECT_EQ(DpmiSetSegmentBase(first + 8, 0), kDpmiInvalidSelector);
  EXPECT_EQ(DpmiSetSegmentLimit(0x1234, 0), kDpmiInvalidSelector);
  EXPECT_EQ(DpmiAllocateLdtDescriptors(0, &first), kDpmiDescriptorUnavailable);
}

TEST_F(DpmiTest, DosMemoryComesFromConventionalMemory) {
  uint16_t segment = 0, selector = 0, largest = 0;
  ASSERT_EQ(DpmiAllocateDosMemory(0x100, &segment, &selector, &largest), kDpmiOk);
  // Segments 0x1000 up to 0xA000 are linear 0x10000 to 0x9FFFF. The second check compares the
  // block's end, which may equal 0xA000.
  EXPECT_GE(segment, 0x1000);
  EXPECT_LE(segment + 0x100, 0xA000);
  uint8_t* block = static_cast<uint8_t*>(LinearToHost(uintptr_t{segment} * 16));
  EXPECT_EQ(block, Machine().conventional_memory() + segment * 16);
  EXPECT_EQ(HostToLinear(block + 3), uintptr_t{segment} * 16 + 3);
  // Fills all 0x100 paragraphs, so the whole block has to be writable.
  std::memset(block, 0x5A, 0x1000);
  uintptr_t base = 0;
  ASSERT_EQ(DpmiGetSegmentBase(selector, &base), kDpmiOk);
  EXPECT_EQ(base, uintptr_t{segment} * 16);
  // Its selector goes with the block, not through 0001h.
  EXPECT_EQ(DpmiFreeLdtDescriptor(selector), kDpmiInvalidSelector);

  uint16_t second_segment = 0, second_selector = 0;
  ASSERT_EQ(DpmiAllocateDosMemory(0x10, &second_segment, &second_selector, &largest), kDpmiOk);
  // The second block starts right where the first one ends, which is what stops the first from
  // growing in the next step.
  EXPECT_EQ(second_segment, segment + 0x100);
  EXPECT_EQ(DpmiResizeDosMemory(selector, 0x200, &largest), kDpmiDosInsufficientMemory);
  // With no gap behind it, the largest size the first block can take is the one it already has.
  EXPECT_EQ(largest, 0x100);
  EXPECT_EQ(DpmiResizeDosMemory(selector, 0x80, &largest), kDpmiOk);

  EXPECT_EQ(DpmiAllocateDosMemory(0xFFFF, &segment, &selector, &largest), kDpmiDosInsufficientMemory);
  // The arena has 0x9000 paragraphs. The second block ends 0x110 paragraphs in, leaving 0x8EF0
  // behind it. The 0x80 paragraphs given back by the shrink lie before that block, so they form a
  // separate, smaller gap and do not add to the figure.
  EXPECT_EQ(largest, 0x9000 - 0x110);
  EXPECT_EQ(DpmiFreeDosMemory(second_selector), kDpmiOk);
  EXPECT_EQ(DpmiFreeDosMemory(second_selector), kDpmiDosInvalidBlock);
}

TEST_F(DpmiTest, FreeMemoryFiguresFollowTheBlocks) {
  EXPECT_EQ(LargestFree(), kOffered);
  uintptr_t linear = 0;
  uint32_t handle = 0;
  ASSERT_EQ(DpmiAllocateMemoryBlock(1000000, &linear, &handle), kDpmiOk);
  EXPECT_GE(linear, kConventionalMemoryBytes);
  EXPECT_EQ(linear % 4096, 0u);
  EXPECT_EQ(LinearToHost(linear), reinterpret_cast<void*>(linear));
  EXPECT_EQ(HostToLinear(reinterpret_cast<void*>(linear)), linear);
  std::memset(LinearToHost(linear), 0xA5, 1000000);
  // 1000000 bytes need 245 pages of 4096, which is 1003520 bytes.
  EXPECT_EQ(LargestFree(), kOffered - 1003520);  // whole pages

  uintptr_t too_big = 0;
  uint32_t too_big_handle = 0;
  // The full offered amount no longer fits while the first block is held.
  EXPECT_EQ(DpmiAllocateMemoryBlock(kOffered, &too_big, &too_big_handle), kDpmiPhysicalMemoryUnavailable);
  EXPECT_EQ(DpmiAllocateMemoryBlock(0, &too_big, &too_big_handle), kDpmiInvalidValue);

  uintptr_t moved = 0;
  uint32_t moved_handle = 0;
  ASSERT_EQ(DpmiResizeMemoryBlock(handle, 2000000, &moved, &moved_handle), kDpmiOk);
  // Index 999999 is the last byte of the old size, so this catches a move that copies too little.
  EXPECT_EQ(static_cast<uint8_t*>(LinearToHost(moved))[999999], 0xA5);
  // A resize retires the old handle, and from here on only moved_handle may be used.
  EXPECT_EQ(DpmiFreeMemoryBlock(handle), kDpmiInvalidHandle);
  // 2000000 bytes round up to 489 pages, or 2002944 bytes. The old block's pages must have been
  // returned, or the figure would be lower.
  EXPECT_EQ(LargestFree(), kOffered - 2002944);
  EXPECT_EQ(DpmiLockLinearRegion(moved, 2000000), kDpmiOk);
  EXPECT_EQ(DpmiUnlockLinearRegion(moved, 2000000), kDpmiOk);
  EXPECT_EQ(DpmiFreeMemoryBlock(moved_handle), kDpmiOk);
  EXPECT_EQ(LargestFree(), kOffered);
}

TEST_F(DpmiTest, VersionPageSizeAndRegisterLevelCalls) {
  DpmiVersion version{};
  ASSERT_EQ(DpmiGetVersion(&version), kDpmiOk);
  EXPECT_EQ(version.flags & 1, 1);
  uint32_t page = 0;
  ASSERT_EQ(DpmiGetPageSize(&page), kDpmiOk);
  EXPECT_EQ(page, 4096u);

  Registers regs;
  regs.set_ax(0x0604);
  Int86(0x31, regs);
  EXPECT_FALSE(regs.carry());
  EXPECT_EQ((uint32_t{regs.bx()} << 16) | regs.cx(), 4096u);

  regs = Registers{};
  regs.set_ax(0x0100);
  regs.set_bx(0x20);
  Int86(0x31, regs);
  ASSERT_FALSE(regs.carry());
  uint16_t selector = regs.dx();
  EXPECT_GE(regs.ax(), 0x1000);
  regs.set_ax(0x0101);
  regs.set_dx(selector);
  Int86(0x31, regs);
  EXPECT_FALSE(regs.carry());
  // Repeats the call with the registers as they came back. This works because success leaves
  // 0x0101 in AX and the selector in DX, so the same block is freed twice.
  Int86(0x31, regs);
  EXPECT_TRUE(regs.carry());
  EXPECT_EQ(regs.ax(), kDpmiDosInvalidBlock);

  regs = Registers{};
  // A function number the service does not know must fail with carry, not pass silently.
  regs.set_ax(0x0ABC);
  Int86(0x31, regs);
  EXPECT_TRUE(regs.carry());
}

TEST_F(DpmiTest, RealModeCallReachesTheSameServices) {
  RealModeCallStructure call{};
  call.eax = 0x1900;  // DOS: current drive
  ASSERT_EQ(DpmiSimulateRealModeInterrupt(0x21, &call), kDpmiOk);
  // The drive comes back in AL alone, so the rest of EAX is masked off.
  EXPECT_EQ(call.eax & 0xFF, 2u);  // C:

  call = RealModeCallStructure{};
  Registers direct;
  // A direct call gives the reference value, so the test compares the two routes instead of fixing
  // the whole equipment word.
  Int86(0x11, direct);
  ASSERT_EQ(DpmiSimulateRealModeInterrupt(0x11, &call), kDpmiOk);
  EXPECT_EQ(call.eax & 0xFFFF, direct.ax());
  EXPECT_EQ(direct.ax() & 0x0002, 0x0002);       // FPU present
  // Bits 9 to 11 hold the number of serial ports, and the empty first entry of the BIOS port table
  // has to agree with it.
  EXPECT_EQ(direct.ax() & 0x0E00, 0);            // no serial port configured
  EXPECT_EQ(Machine().ReadWord(kBiosComPortTable), 0);
}

}  // namespace
