// Extended memory blocks as host blocks: their linear address is their host
// address, which always lies above the first megabyte.
#include "platform/dos/extended_memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/dos/dpmi.h"
#include "platform/pc.h"

namespace {

size_t RoundToPages(size_t size_bytes) {
  return (size_bytes + ExtendedMemory::kPageBytes - 1) / ExtendedMemory::kPageBytes *
         ExtendedMemory::kPageBytes;
}

}  // namespace

ExtendedMemory::~ExtendedMemory() {
  for (auto& [handle, block] : blocks_) std::free(block.memory);
}

uint16_t ExtendedMemory::Allocate(size_t size_bytes, uintptr_t* linear, uint32_t* handle) {
  if (size_bytes == 0) return kDpmiInvalidValue;
  if (size_bytes > free_bytes()) return kDpmiPhysicalMemoryUnavailable;
  size_t rounded = RoundToPages(size_bytes);
  if (rounded > free_bytes()) return kDpmiPhysicalMemoryUnavailable;
  void* memory = std::aligned_alloc(kPageBytes, rounded);
  if (memory == nullptr) return kDpmiPhysicalMemoryUnavailable;
  // Linear addresses below 1 MB name conventional memory, so a host block
  // there could not be told apart from it.
  if (reinterpret_cast<uintptr_t>(memory) < kConventionalMemoryBytes) {
    std::free(memory);
    return kDpmiLinearMemoryUnavailable;
  }
  blocks_[next_handle_] = Block{memory, rounded};
  used_bytes_ += rounded;
  *linear = reinterpret_cast<uintptr_t>(memory);
  *handle = next_handle_++;
  return kDpmiOk;
}

uint16_t ExtendedMemory::Free(uint32_t handle) {
  auto block = blocks_.find(handle);
  if (block == blocks_.end()) return kDpmiInvalidHandle;
  std::free(block->second.memory);
  used_bytes_ -= block->second.size_bytes;
  blocks_.erase(block);
  return kDpmiOk;
}

uint16_t ExtendedMemory::Resize(uint32_t handle, size_t size_bytes, uintptr_t* linear,
                                uint32_t* new_handle) {
  auto block = blocks_.find(handle);
  if (block == blocks_.end()) return kDpmiInvalidHandle;
  if (size_bytes == 0) return kDpmiInvalidValue;
  Block old = block->second;
  // The old block is counted as free while its successor is sized.
  if (RoundToPages(size_bytes) > free_bytes() + old.size_bytes) return kDpmiPhysicalMemoryUnavailable;
  used_bytes_ -= old.size_bytes;
  uint16_t error = Allocate(size_bytes, linear, new_handle);
  used_bytes_ += old.size_bytes;
  if (error != kDpmiOk) return error;
  std::memcpy(reinterpret_cast<void*>(*linear), old.memory, std::min(old.size_bytes, RoundToPages(size_bytes)));
  return Free(handle);
}
