// The DPMI host's local descriptor table: selectors with a base and a limit.
// Nothing on this host goes through them; they hold what the programs set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class DescriptorTable {
 public:
  struct Descriptor {
    bool in_use = false;
    uintptr_t base = 0;
    uint32_t limit = 0;
  };

  DescriptorTable();
  /// Allocates count consecutive descriptors; false when there is no run
  /// that long.
  bool Allocate(uint16_t count, uint16_t* first_selector);
  /// Frees a descriptor; false for a selector not in use.
  bool Free(uint16_t selector);
  /// The descriptor of an in-use selector, or null.
  Descriptor* Find(uint16_t selector);

 private:
  static constexpr size_t kEntries = 8192;
  std::vector<Descriptor> entries_;
};
