// The German layout by rows of the main block, as the keycaps show the
// characters without Shift (code page 437: 0xE1 sharp s, 0x81, 0x94, 0x84
// the small umlauts); the US layout is the BIOS's own table.
#include "platform/bios/key_layouts.h"

#include <string_view>

#include "platform/bios/key_table.h"
#include "platform/cp437_table.h"
#include "platform/hardware/scan_code_table.h"

namespace {

struct KeyRow {
  uint8_t first_make;
  std::string_view characters;
};

constexpr KeyRow kGermanRows[] = {
    {0x02, "1234567890\xE1'"},
    {0x10, "qwertzuiop\x81+"},
    {0x1E, "asdfghjkl\x94\x84^"},
    {0x2B, "#yxcvbnm,.-"},
    {0x56, "<"},
};

uint8_t GermanMakeCode(uint8_t character) {
  for (const KeyRow& row : kGermanRows) {
    const size_t at = row.characters.find(static_cast<char>(character));
    if (at != std::string_view::npos) return static_cast<uint8_t>(row.first_make + at);
  }
  return 0;
}

uint8_t UsMakeCode(uint8_t character) {
  bool shifted = false;
  const BiosKey* key = FindKeyForCharacter(static_cast<char>(character), &shifted);
  if (key == nullptr || shifted || key->extended) return 0;
  return key->scan_code;
}

// Blank, Enter, Tab and the other controls are the same keys everywhere.
bool Printable(char32_t character) { return character > 0x20 && character != 0x7F; }

}  // namespace

uint16_t KeyPositionTyping(KeyLayout layout, uint8_t character) {
  const uint8_t make = layout == KeyLayout::German ? GermanMakeCode(character) : UsMakeCode(character);
  return make == 0 ? 0 : FindKeyPositionOf(make, false);
}

uint16_t KeyPositionFor(KeyLayout layout, uint16_t position, char32_t character) {
  if (!Printable(character)) return position;
  const uint8_t byte = Cp437Of(character);
  if (byte == 0) return position;
  const uint16_t typing = KeyPositionTyping(layout, byte);
  return typing == 0 ? position : typing;
}
