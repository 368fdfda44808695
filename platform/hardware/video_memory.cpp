// Video memory behind the window at 0xA0000: write-back and load on every
// change of the mapping.
#include "platform/hardware/video_memory.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr int kPlanes = 4;

// Mask 0x0C gives plane 2; a mask without planes gives -1.
int LowestPlane(uint8_t mask) {
  for (int plane = 0; plane < kPlanes; ++plane) {
    if (mask & (1u << plane)) return plane;
  }
  return -1;
}

}  // namespace

VideoMemory::VideoMemory(uint8_t* window)
    : window_(window),
      memory_(kVideoMemoryBytes),
      loaded_window_(new uint8_t[kVideoWindowBytes]()) {
  if (!memory_) throw std::bad_alloc();
}

void VideoMemory::Clear() {
  memory_.Clear();
  std::memset(window_, 0, kVideoWindowBytes);
  // The copy must match the cleared window, or the next planar Commit would take the difference
  // for program writes.
  std::memset(loaded_window_.get(), 0, kVideoWindowBytes);
}

// Depends on the mapping still being the one the window was loaded from. A bank that starts past
// the end of memory is dropped, and one that crosses the end is cut short.
void VideoMemory::Commit() {
  if (!planar_) {
    if (bank_offset_ >= kVideoMemoryBytes) return;
    std::memcpy(memory_.data() + bank_offset_, window_, std::min(kVideoWindowBytes, kVideoMemoryBytes - bank_offset_));
    return;
  }
  for (uint32_t address = 0; address < kVideoWindowBytes; ++address) {
    // The window holds the bytes of one plane only, so copying unchanged ones would overwrite the
    // other planes of the mask with them.
    if (window_[address] == loaded_window_[address]) continue;
    for (int plane = 0; plane < kPlanes; ++plane) {
      if (plane_mask_ & (1u << plane)) memory_.data()[address * kPlanes + plane] = window_[address];
    }
    loaded_window_[address] = window_[address];
  }
}

void VideoMemory::Load() {
  if (!planar_) {
    if (bank_offset_ >= kVideoMemoryBytes) {
      std::memset(window_, 0, kVideoWindowBytes);
      return;
    }
    uint32_t bytes = std::min(kVideoWindowBytes, kVideoMemoryBytes - bank_offset_);
    std::memcpy(window_, memory_.data() + bank_offset_, bytes);
    std::memset(window_ + bytes, 0, kVideoWindowBytes - bytes);
    return;
  }
  // The window reads back the lowest plane of the mask (without a plane it
  // keeps what it holds).
  int plane = LowestPlane(plane_mask_);
  if (plane >= 0) {
    for (uint32_t address = 0; address < kVideoWindowBytes; ++address) {
      window_[address] = memory_.data()[address * kPlanes + plane];
    }
  }
  // Taken even when no plane was loaded, so that the kept bytes do not count as changes under the
  // next mapping.
  std::memcpy(loaded_window_.get(), window_, kVideoWindowBytes);
}

void VideoMemory::MapLinear(uint32_t offset) {
  // Commit must come before the fields change: going from bank 0 to 0x10000, it would otherwise
  // write bank 0's bytes over the new bank.
  Commit();
  planar_ = false;
  bank_offset_ = offset;
  Load();
}

void VideoMemory::MapPlanar(uint8_t plane_mask) {
  Commit();
  planar_ = true;
  bank_offset_ = 0;
  plane_mask_ = plane_mask & 0x0F;
  Load();
}
