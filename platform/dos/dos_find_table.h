// The searches of find first/next: each keeps its matches here, and the find
// record's reserved bytes name the search.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct DosFindRecord;

struct DosFindEntry {
  std::string name;  // upper case 8.3
  uint8_t attribute = 0;
  uint16_t file_time = 0;
  uint16_t file_date = 0;
  uint32_t size = 0;
};

class DosFindTable {
 public:
  /// Keeps the matches of a new search (the oldest search gives way) and
  /// writes the first into the record; false when there are none.
  bool Start(std::vector<DosFindEntry> entries, DosFindRecord* record);
  /// Writes the search's next match; false at its end or when the record
  /// names no live search.
  bool Next(DosFindRecord* record);

 private:
  struct Search {
    uint32_t generation = 0;
    std::vector<DosFindEntry> entries;
    size_t next = 0;
  };
  static constexpr size_t kSearches = 64;

  std::array<Search, kSearches> searches_{};
  size_t newest_ = 0;
  uint32_t generation_ = 0;
};
