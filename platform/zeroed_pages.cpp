// Anonymous private mappings: zero-filled on first touch by the system.
#include "platform/zeroed_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace {

size_t RoundToSystemPages(size_t size_bytes) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return (size_bytes + page - 1) / page * page;
}

}  // namespace

ZeroedPages::ZeroedPages(size_t size_bytes) {
  if (size_bytes == 0) return;
  const size_t rounded = RoundToSystemPages(size_bytes);
  void* memory = mmap(nullptr, rounded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return;
  data_ = static_cast<uint8_t*>(memory);
  size_ = rounded;
}

ZeroedPages::ZeroedPages(ZeroedPages&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

ZeroedPages& ZeroedPages::operator=(ZeroedPages&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

ZeroedPages::~ZeroedPages() { Release(); }

void ZeroedPages::Clear() {
  if (data_ == nullptr) return;
  // A private anonymous mapping reads as zeros again after its pages are
  // dropped; should the system refuse, the bytes are zeroed by hand.
  if (madvise(data_, size_, MADV_DONTNEED) != 0) std::memset(data_, 0, size_);
}

void ZeroedPages::Release() {
  if (data_ != nullptr) munmap(data_, size_);
  data_ = nullptr;
  size_ = 0;
}
