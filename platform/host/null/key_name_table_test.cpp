// Key names: letters, digits, function keys and the named keys, without
// regard to case; anything else is no key.
#include "platform/host/null/key_name_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(KeyNameTableTest, NamesGiveTheirKeyPositions) {
  const std::vector<std::pair<std::string, uint16_t>> cases = {
      {"a", 0x04},       {"Z", 0x1D},  {"1", 0x1E},     {"0", 0x27},   {"F1", 0x3A},
      {"f12", 0x45},     {"F01", 0x3A}, {"F13", 0},      {"F0", 0},     {"F1x", 0},
      {"enter", 0x28},   {"KP_ENTER", 0x58}, {"RALT", 0xE6}, {"NOPE", 0}, {"", 0},
      // A run of digits far past any int once overflowed while it was read.
      {"F" + std::string(70, '3') + "1", 0},
      {"F99999999999", 0},
  };
  for (const auto& [name, position] : cases) EXPECT_EQ(FindKeyByName(name), position) << name;
}

}  // namespace
