// Extended memory blocks: zeros where nothing was written (also the part a
// resize adds), and every block's memory given back to the system when it
// is freed, replaced by a resize, or left to the end of the machine.
#include "platform/dos/extended_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/dos/dpmi.h"
#include "platform/mapped_pages_test_support.h"

namespace {

// Follows blocks through allocation, growth, refusal and release, reading and writing them
// directly at their linear addresses. After a release the tests only ask whether the old address
// range is still mapped, since touching it would crash. The block size of three pages leaves room
// to tell copied pages from added ones.
constexpr size_t kBlockBytes = 3 * ExtendedMemory::kPageBytes;

uint8_t* HostOf(uintptr_t linear) { return reinterpret_cast<uint8_t*>(linear); }

bool AllZero(const uint8_t* bytes, size_t count) {
  return std::all_of(bytes, bytes + count, [](uint8_t b) { return b == 0; });
}

TEST(ExtendedMemory, BlocksReadAsZerosAndAreGivenBackOnEveryPath) {
  uintptr_t kept = 0;
  {
    ExtendedMemory memory(1 << 20);
    uintptr_t linear = 0;
    uint32_t handle = 0;
    // 12188 bytes are asked for and round up to 12288, so all three pages may be checked and
    // filled below.
    ASSERT_EQ(memory.Allocate(kBlockBytes - 100, &linear, &handle), kDpmiOk);
    EXPECT_TRUE(AllZero(HostOf(linear), kBlockBytes));
    std::memset(HostOf(linear), 0x3C, kBlockBytes);

    uintptr_t grown = 0;
    uint32_t grown_handle = 0;
    ASSERT_EQ(memory.Resize(handle, 2 * kBlockBytes, &grown, &grown_handle), kDpmiOk);
    // Resize holds both blocks while it copies, so the new one cannot sit at the old address and
    // hide a missing release.
    EXPECT_FALSE(IsMapped(HostOf(linear), kBlockBytes));
    EXPECT_EQ(HostOf(grown)[kBlockBytes - 1], 0x3C);
    EXPECT_TRUE(AllZero(HostOf(grown) + kBlockBytes, kBlockBytes));

    ASSERT_EQ(memory.Free(grown_handle), kDpmiOk);
    EXPECT_FALSE(IsMapped(HostOf(grown), 2 * kBlockBytes));
    EXPECT_EQ(memory.free_bytes(), memory.offered_bytes());

    // This block is not freed by hand: the end of the scope must release it, and its address is
    // kept outside for the check.
    uint32_t kept_handle = 0;
    ASSERT_EQ(memory.Allocate(kBlockBytes, &kept, &kept_handle), kDpmiOk);
    EXPECT_TRUE(IsMapped(HostOf(kept), kBlockBytes));
  }
  EXPECT_FALSE(IsMapped(HostOf(kept), kBlockBytes));
}

TEST(ExtendedMemory, ARefusedResizeKeepsTheBlock) {
  ExtendedMemory memory(4 * ExtendedMemory::kPageBytes);
  uintptr_t linear = 0;
  uint32_t handle = 0;
  ASSERT_EQ(memory.Allocate(kBlockBytes, &linear, &handle), kDpmiOk);
  HostOf(linear)[0] = 7;
  uintptr_t grown = 0;
  uint32_t grown_handle = 0;
  // The old block counts as free during the check, giving 1 + 3 = 4 pages, still fewer than the 5
  // asked for.
  EXPECT_EQ(memory.Resize(handle, 5 * ExtendedMemory::kPageBytes, &grown, &grown_handle),
            kDpmiPhysicalMemoryUnavailable);
  EXPECT_TRUE(IsMapped(HostOf(linear), kBlockBytes));
  EXPECT_EQ(HostOf(linear)[0], 7);
  EXPECT_EQ(memory.free_bytes(), ExtendedMemory::kPageBytes);
}

}  // namespace
