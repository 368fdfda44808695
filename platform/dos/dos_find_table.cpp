// Live searches of find first/next, named by slot and generation in the
// find record's reserved bytes so that a stale record finds nothing.
#include "platform/dos/dos_find_table.h"

#include <cstring>

#include "platform/dos/dos_services.h"

namespace {

// Hands out prepared matches one at a time through a caller's find record. Start stores the whole
// list in a ring of slots, stamps slot and generation into the record and calls Next for the first
// match. Later calls of Next read those bytes back to find the list and its position.
void WriteEntry(const DosFindEntry& entry, DosFindRecord* record) {
  record->attribute = entry.attribute;
  record->file_time = entry.file_time;
  record->file_date = entry.file_date;
  record->size = entry.size;
  std::memset(record->name, 0, sizeof(record->name));
  std::memcpy(record->name, entry.name.data(), std::min(entry.name.size(), sizeof(record->name) - 1));
}

}  // namespace

bool DosFindTable::Start(std::vector<DosFindEntry> entries, DosFindRecord* record) {
  // Cleared first, so a search without matches leaves generation 0, which Next refuses.
  std::memset(record->reserved, 0, sizeof(record->reserved));
  if (entries.empty()) return false;
  newest_ = (newest_ + 1) % kSearches;
  Search& search = searches_[newest_];
  // The first search takes slot 1 with generation 1; the 65th takes slot 1 again with generation
  // 65, so the first record no longer matches.
  search.generation = ++generation_;
  search.entries = std::move(entries);
  search.next = 0;
  uint16_t slot = static_cast<uint16_t>(newest_);
  std::memcpy(record->reserved, &slot, sizeof(slot));
  std::memcpy(record->reserved + sizeof(slot), &search.generation, sizeof(search.generation));
  return Next(record);
}

bool DosFindTable::Next(DosFindRecord* record) {
  uint16_t slot = 0;
  uint32_t generation = 0;
  std::memcpy(&slot, record->reserved, sizeof(slot));
  std::memcpy(&generation, record->reserved + sizeof(slot), sizeof(generation));
  if (slot >= kSearches || generation == 0) return false;
  Search& search = searches_[slot];
  if (search.generation != generation || search.next >= search.entries.size()) return false;
  WriteEntry(search.entries[search.next++], record);
  // The matches are released with the last one; the empty list then makes a further call return
  // false.
  if (search.next == search.entries.size()) {
    search.entries.clear();
    search.entries.shrink_to_fit();
    search.next = 0;
  }
  return true;
}
