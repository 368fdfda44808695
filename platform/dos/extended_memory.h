// Extended memory of the DPMI host: page-aligned host blocks, counted
// against the amount the machine is configured to offer. Blocks come from
// the system zeroed and take memory only where they are touched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

#include "platform/zeroed_pages.h"

class ExtendedMemory {
 public:
  static constexpr size_t kPageBytes = 4096;

  explicit ExtendedMemory(uint64_t offered_bytes) : offered_bytes_(offered_bytes) {}
  ExtendedMemory(const ExtendedMemory&) = delete;
  ExtendedMemory& operator=(const ExtendedMemory&) = delete;

  /// Allocates a block of whole pages that reads as zeros; gives a DPMI
  /// error code.
  uint16_t Allocate(size_t size_bytes, uintptr_t* linear, uint32_t* handle);
  uint16_t Free(uint32_t handle);
  /// Moves a block into a new one of the new size, keeping its contents.
  uint16_t Resize(uint32_t handle, size_t size_bytes, uintptr_t* linear, uint32_t* new_handle);

  uint64_t offered_bytes() const { return offered_bytes_; }
  uint64_t free_bytes() const { return offered_bytes_ - used_bytes_; }

 private:
  uint64_t offered_bytes_;
  uint64_t used_bytes_ = 0;
  uint32_t next_handle_ = 1;
  struct Block {
    ZeroedPages memory;
    size_t size_bytes;  // as counted: whole pages of kPageBytes
  };

  std::map<uint32_t, Block> blocks_;
};
