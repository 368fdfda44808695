// Extended memory blocks as host blocks: their linear address is their host
// address, which always lies above the first megabyte.
#include "platform/dos/extended_memory.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/dos/dpmi.h"
#include "platform/pc.h"

namespace {

size_t RoundToPages(size_t size_bytes) {
  return (size_bytes + ExtendedMemory::kPageBytes - 1) / ExtendedMemory::kPageBytes *
         ExtendedMemory::kPageBytes;
}

}  // namespace

uint16_t ExtendedMemory::Allocate(size_t size_bytes, uintptr_t* linear, uint32_t* handle) {
  if (size_bytes == 0) return kDpmiInvalidValue;
  if (size_bytes > free_bytes()) return kDpmiPhysicalMemoryUnavailable;
  size_t rounded = RoundToPages(size_bytes);
  if (rounded > free_bytes()) return kDpmiPhysicalMemoryUnavailable;
  ZeroedPages memory(rounded);
  if (!memory) return kDpmiPhysicalMemoryUnavailable;
  // Linear addresses below 1 MB name conventional memory, so a host block
  // there could not be told apart from it (the mapping is given back).
  if (reinterpret_cast<uintptr_t>(memory.data()) < kConventionalMemoryBytes) return kDpmiLinearMemoryUnavailable;
  *linear = reinterpret_cast<uintptr_t>(memory.data());
  blocks_.emplace(next_handle_, Block{std::move(memory), rounded});
  used_bytes_ += rounded;
  *handle = next_handle_++;
  return kDpmiOk;
}

uint16_t ExtendedMemory::Free(uint32_t handle) {
  auto block = blocks_.find(handle);
  if (block == blocks_.end()) return kDpmiInvalidHandle;
  used_bytes_ -= block->second.size_bytes;
  blocks_.erase(block);
  return kDpmiOk;
}

uint16_t ExtendedMemory::Resize(uint32_t handle, size_t size_bytes, uintptr_t* linear,
                                uint32_t* new_handle) {
  auto block = blocks_.find(handle);
  if (block == blocks_.end()) return kDpmiInvalidHandle;
  if (size_bytes == 0) return kDpmiInvalidValue;
  const size_t old_bytes = block->second.size_bytes;
  // The old block is counted as free while its successor is sized.
  if (RoundToPages(size_bytes) > free_bytes() + old_bytes) return kDpmiPhysicalMemoryUnavailable;
  used_bytes_ -= old_bytes;
  uint16_t error = Allocate(size_bytes, linear, new_handle);
  used_bytes_ += old_bytes;
  if (error != kDpmiOk) return error;
  std::memcpy(reinterpret_cast<void*>(*linear), block->second.memory.data(), std::min(old_bytes, RoundToPages(size_bytes)));
  return Free(handle);
}
