// The local descriptor table. Selectors carry the table bit and privilege
// level 3 as under a DPMI host, so index i is selector i * 8 + 7; entry 0
// stays unused so that no selector is 7 or 0.
#include "platform/dos/descriptor_table.h"

namespace {

constexpr uint16_t kSelectorBits = 7;

}  // namespace

DescriptorTable::DescriptorTable() : entries_(kEntries) { entries_[0].in_use = true; }

bool DescriptorTable::Allocate(uint16_t count, uint16_t* first_selector) {
  if (count == 0) return false;
  size_t run = 0;
  for (size_t index = 1; index < entries_.size(); ++index) {
    run = entries_[index].in_use ? 0 : run + 1;
    if (run == count) {
      size_t first = index + 1 - count;
      for (size_t i = first; i <= index; ++i) entries_[i] = Descriptor{true, 0, 0};
      *first_selector = static_cast<uint16_t>((first << 3) | kSelectorBits);
      return true;
    }
  }
  return false;
}

bool DescriptorTable::Free(uint16_t selector) {
  Descriptor* descriptor = Find(selector);
  if (descriptor == nullptr) return false;
  *descriptor = Descriptor{};
  return true;
}

DescriptorTable::Descriptor* DescriptorTable::Find(uint16_t selector) {
  size_t index = selector >> 3;
  if ((selector & kSelectorBits) != kSelectorBits || index == 0 || index >= entries_.size() ||
      !entries_[index].in_use) {
    return nullptr;
  }
  return &entries_[index];
}
