// Memory from the system: zeros where nothing was written, zeros again after
// a clear, and the mapping gone once its owner is.
#include "platform/zeroed_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/mapped_pages_test_support.h"

namespace {

// Checks what a mapping holds and how long it lives, asking IsMapped about raw addresses to see
// whether the system still has the pages.
bool AllZero(const uint8_t* bytes, size_t count) {
  return std::all_of(bytes, bytes + count, [](uint8_t b) { return b == 0; });
}

TEST(ZeroedPages, ReadAsZerosAndClearGivesZerosBack) {
  // Five bytes more than whole 4096-byte pages, so the size must be rounded up.
  ZeroedPages pages(3 * 4096 + 5);
  ASSERT_TRUE(pages);
  EXPECT_GE(pages.size(), 3u * 4096 + 5);
  EXPECT_TRUE(AllZero(pages.data(), pages.size()));
  std::fill(pages.data(), pages.data() + pages.size(), uint8_t{0x5A});
  pages.Clear();
  EXPECT_TRUE(AllZero(pages.data(), pages.size()));
  EXPECT_TRUE(IsMapped(pages.data(), pages.size()));
}

TEST(ZeroedPages, TheMappingIsGivenBackByItsLastOwner) {
  // Kept outside the block, so the address can still be asked about after its owner is gone.
  uint8_t* address = nullptr;
  size_t size = 0;
  {
    ZeroedPages first(8192);
    address = first.data();
    size = first.size();
    ZeroedPages second(std::move(first));
    EXPECT_FALSE(first);
    EXPECT_EQ(second.data(), address);
    ZeroedPages third(4096);
    // Move assignment has to unmap the target's old pages before it takes over the new ones.
    uint8_t* replaced = third.data();
    third = std::move(second);
    EXPECT_FALSE(IsMapped(replaced, 4096));
    EXPECT_TRUE(IsMapped(address, size));
  }
  EXPECT_FALSE(IsMapped(address, size));
  EXPECT_FALSE(ZeroedPages(0));
}

}  // namespace
