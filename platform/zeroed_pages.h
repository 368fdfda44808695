// Memory taken from the system as an anonymous mapping: it reads as zeros
// until written and occupies the machine only where it has been touched, so
// large stand-ins for hardware memory cost nothing until the program uses
// them, and clearing one gives its pages back instead of writing zeros.
#pragma once

#include <cstddef>
#include <cstdint>

class ZeroedPages {
 public:
  ZeroedPages() = default;
  /// Maps `size_bytes` (rounded up to whole pages); on failure holds nothing.
  explicit ZeroedPages(size_t size_bytes);
  ZeroedPages(ZeroedPages&& other) noexcept;
  ZeroedPages& operator=(ZeroedPages&& other) noexcept;
  ZeroedPages(const ZeroedPages&) = delete;
  ZeroedPages& operator=(const ZeroedPages&) = delete;
  ~ZeroedPages();

  /// Every byte reads as zero again; the touched pages go back to the system.
  void Clear();

  uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  explicit operator bool() const { return data_ != nullptr; }

 private:
  void Release();

  uint8_t* data_ = nullptr;
  size_t size_ = 0;
};
