// First-fit allocation of paragraphs in the DOS memory region.
#include "platform/dos/dos_memory_arena.h"

#include <algorithm>

// Manages paragraph blocks in a map ordered by segment, so free space is simply the gaps between
// neighbours. Allocate takes the lowest gap that fits, and the other calls find a block again by
// its selector. Blocks stay where they were placed, and a resize changes only the length.
bool DosMemoryArena::Allocate(uint16_t paragraphs, uint16_t selector, uint16_t* segment,
                              uint16_t* largest) {
  uint32_t free_start = kFirstSegment;
  // Zero paragraphs never fit, so such a request fails and reports the largest free run.
  auto fits = [&](uint32_t free_end) { return paragraphs > 0 && free_end - free_start >= paragraphs; };
  for (const auto& [block_segment, block] : blocks_) {
    if (fits(block_segment)) break;
    free_start = block_segment + block.paragraphs;
  }
  uint32_t next_taken = kEndSegment;
  // Finds the block that ends the chosen gap. With blocks of 0x10 paragraphs at 0x1000 and 0x1020,
  // a request for 0x10 gets segment 0x1010, bounded by 0x1020.
  auto after = blocks_.lower_bound(free_start);
  if (after != blocks_.end()) next_taken = after->first;
  if (!fits(next_taken)) {
    *largest = LargestFree();
    return false;
  }
  blocks_[free_start] = Block{paragraphs, selector};
  *segment = static_cast<uint16_t>(free_start);
  return true;
}

std::map<uint32_t, DosMemoryArena::Block>::iterator DosMemoryArena::FindBySelector(uint16_t selector) {
  // The map is keyed by segment, so a selector needs a linear search.
  return std::find_if(blocks_.begin(), blocks_.end(),
                      [selector](const auto& item) { return item.second.selector == selector; });
}

std::map<uint32_t, DosMemoryArena::Block>::const_iterator DosMemoryArena::FindBySelector(
    uint16_t selector) const {
  return std::find_if(blocks_.begin(), blocks_.end(),
                      [selector](const auto& item) { return item.second.selector == selector; });
}

bool DosMemoryArena::SegmentOf(uint16_t selector, uint16_t* segment) const {
  auto block = FindBySelector(selector);
  if (block == blocks_.end()) return false;
  *segment = static_cast<uint16_t>(block->first);
  return true;
}

bool DosMemoryArena::Free(uint16_t selector) {
  auto block = FindBySelector(selector);
  if (block == blocks_.end()) return false;
  blocks_.erase(block);
  return true;
}

bool DosMemoryArena::Resize(uint16_t selector, uint16_t paragraphs, uint16_t* largest) {
  auto block = FindBySelector(selector);
  if (block == blocks_.end()) return false;
  auto next = std::next(block);
  // Room counts the block's own paragraphs: a block at 0x1000 with its neighbour at 0x1100 can be
  // set to 0x100 but not to 0x101.
  uint32_t room = (next == blocks_.end() ? kEndSegment : next->first) - block->first;
  if (paragraphs == 0 || paragraphs > room) {
    *largest = static_cast<uint16_t>(std::min<uint32_t>(room, 0xFFFF));
    return false;
  }
  block->second.paragraphs = paragraphs;
  return true;
}

uint16_t DosMemoryArena::LargestFree() const {
  uint32_t largest = 0;
  uint32_t free_start = kFirstSegment;
  for (const auto& [segment, block] : blocks_) {
    largest = std::max(largest, segment - free_start);
    free_start = segment + block.paragraphs;
  }
  // The run behind the last block counts too; an empty arena gives 0x9000, which fits 16 bits.
  largest = std::max(largest, kEndSegment - free_start);
  return static_cast<uint16_t>(largest);
}
