// For tests of memory taken from the system: whether a range is still mapped.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

/// True when every page of the range (page-aligned start) is mapped.
inline bool IsMapped(const void* start, size_t size_bytes) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> residency((size_bytes + page - 1) / page);
  return mincore(const_cast<void*>(start), size_bytes, residency.data()) == 0;
}
