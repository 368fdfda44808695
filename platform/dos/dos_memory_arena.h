// DOS memory: paragraph blocks of conventional memory 0x10000-0x9FFFF that
// real-mode code can reach, each with the selector the DPMI host gave it.
#pragma once

#include <cstdint>
#include <map>

class DosMemoryArena {
 public:
  static constexpr uint32_t kFirstSegment = 0x1000;
  static constexpr uint32_t kEndSegment = 0xA000;

  /// Takes the first free run of paragraphs; false (and the largest free
  /// run) when none is long enough.
  bool Allocate(uint16_t paragraphs, uint16_t selector, uint16_t* segment, uint16_t* largest);
  /// The segment of the block a selector names; false when none.
  bool SegmentOf(uint16_t selector, uint16_t* segment) const;
  /// Frees the block of a selector; false when none.
  bool Free(uint16_t selector);
  /// Grows or shrinks a block in place; false (and the largest size it could
  /// take) when the paragraphs behind it are taken.
  bool Resize(uint16_t selector, uint16_t paragraphs, uint16_t* largest);
  /// The longest free run of paragraphs.
  uint16_t LargestFree() const;

 private:
  struct Block {
    uint32_t paragraphs;
    uint16_t selector;
  };
  std::map<uint32_t, Block>::iterator FindBySelector(uint16_t selector);
  std::map<uint32_t, Block>::const_iterator FindBySelector(uint16_t selector) const;

  std::map<uint32_t, Block> blocks_;  // by segment
};
