// The card's 4 MB of video memory and how the 64 KB window at 0xA0000 shows
// it. The window is plain conventional memory that the program writes; it is
// written back to video memory whenever the mapping changes and before each
// picture is built, and loaded from the new mapping:
// - linear: the window shows 64 KB from a bank offset (mode 0x13 at offset 0,
//   the VBE modes at their bank);
// - planar: the window shows plane addresses 0-0xFFFF, read from the lowest
//   plane of the sequencer's map mask; each byte the program changed there
//   reaches every plane of the mask (the unchained modes). A byte written
//   with the value it already showed counts as unchanged, which is exact for
//   one plane; through several planes whose bytes differ, such a write
//   leaves the other planes as they were.
// Plane p's byte at address a is byte a * 4 + p of video memory, so the
// chained and unchained views of the first 256 KB agree as on the VGA.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/zeroed_pages.h"

inline constexpr uint32_t kVideoMemoryBytes = 4u << 20;
inline constexpr uint32_t kVideoWindow = 0xA0000;
inline constexpr uint32_t kVideoWindowBytes = 0x10000;

class VideoMemory {
 public:
  /// `window` is the host address of conventional memory 0xA0000.
  explicit VideoMemory(uint8_t* window);

  /// Zeros the whole memory and the window.
  void Clear();
  /// Shows memory from `offset` on in the window (a bank switch).
  void MapLinear(uint32_t offset);
  /// Shows the planes of `plane_mask` in the window (a map mask change).
  void MapPlanar(uint8_t plane_mask);
  /// Writes the window back to the memory it shows, keeping the mapping.
  void Commit();

  bool planar() const { return planar_; }
  uint32_t bank_offset() const { return bank_offset_; }
  uint8_t plane_mask() const { return plane_mask_; }
  /// The memory as last committed.
  const uint8_t* bytes() const { return memory_.data(); }
  uint8_t* bytes() { return memory_.data(); }

 private:
  void Load();

  uint8_t* window_;
  ZeroedPages memory_;  // resident only where a program drew
  std::unique_ptr<uint8_t[]> loaded_window_;  // the window as last loaded (planar)
  bool planar_ = false;
  uint32_t bank_offset_ = 0;
  uint8_t plane_mask_ = 0x0F;
};
