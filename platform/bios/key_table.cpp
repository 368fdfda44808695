// Set-1 scan codes to US-layout characters, as the BIOS keyboard handler
// translates them.
#include "platform/bios/key_table.h"

namespace {

// Translates between keys and US-layout characters through one constant table: forwards from scan
// code and prefix to an entry, backwards from a character to the key that types it. Both lookups
// walk the table from the top and return a pointer into it, so the pointer stays valid for the
// whole run and must not be freed. The order of the entries decides which key wins when several
// type the same character.
constexpr BiosKey kKeys[] = {
    {0x1E, false, 'a', 'A'}, {0x30, false, 'b', 'B'}, {0x2E, false, 'c', 'C'}, {0x20, false, 'd', 'D'},
    {0x12, false, 'e', 'E'}, {0x21, false, 'f', 'F'}, {0x22, false, 'g', 'G'}, {0x23, false, 'h', 'H'},
    {0x17, false, 'i', 'I'}, {0x24, false, 'j', 'J'}, {0x25, false, 'k', 'K'}, {0x26, false, 'l', 'L'},
    {0x32, false, 'm', 'M'}, {0x31, false, 'n', 'N'}, {0x18, false, 'o', 'O'}, {0x19, false, 'p', 'P'},
    {0x10, false, 'q', 'Q'}, {0x13, false, 'r', 'R'}, {0x1F, false, 's', 'S'}, {0x14, false, 't', 'T'},
    {0x16, false, 'u', 'U'}, {0x2F, false, 'v', 'V'}, {0x11, false, 'w', 'W'}, {0x2D, false, 'x', 'X'},
    {0x15, false, 'y', 'Y'}, {0x2C, false, 'z', 'Z'},
    {0x02, false, '1', '!'}, {0x03, false, '2', '@'}, {0x04, false, '3', '#'}, {0x05, false, '4', '$'},
    {0x06, false, '5', '%'}, {0x07, false, '6', '^'}, {0x08, false, '7', '&'}, {0x09, false, '8', '*'},
    {0x0A, false, '9', '('}, {0x0B, false, '0', ')'},
    {0x1C, false, '\r', '\r'}, {0x01, false, 0x1B, 0x1B}, {0x0E, false, 0x08, 0x08}, {0x0F, false, '\t', 0},
    {0x39, false, ' ', ' '}, {0x0C, false, '-', '_'}, {0x0D, false, '=', '+'}, {0x1A, false, '[', '{'},
    {0x1B, false, ']', '}'}, {0x2B, false, '\\', '|'}, {0x27, false, ';', ':'}, {0x28, false, '\'', '"'},
    {0x29, false, '`', '~'}, {0x33, false, ',', '<'}, {0x34, false, '.', '>'}, {0x35, false, '/', '?'},
    {0x3B, false, 0, 0}, {0x3C, false, 0, 0}, {0x3D, false, 0, 0}, {0x3E, false, 0, 0}, {0x3F, false, 0, 0},
    {0x40, false, 0, 0}, {0x41, false, 0, 0}, {0x42, false, 0, 0}, {0x43, false, 0, 0}, {0x44, false, 0, 0},
    {0x57, false, 0, 0}, {0x58, false, 0, 0},
    {0x52, true, 0, 0}, {0x47, true, 0, 0}, {0x49, true, 0, 0}, {0x53, true, 0, 0}, {0x4F, true, 0, 0},
    {0x51, true, 0, 0}, {0x4D, true, 0, 0}, {0x4B, true, 0, 0}, {0x50, true, 0, 0}, {0x48, true, 0, 0},
    {0x35, true, '/', '/'}, {0x37, false, '*', '*'}, {0x4A, false, '-', '-'}, {0x4E, false, '+', '+'},
    {0x1C, true, '\r', '\r'},
    {0x4F, false, '1', '1'}, {0x50, false, '2', '2'}, {0x51, false, '3', '3'}, {0x4B, false, '4', '4'},
    {0x4C, false, '5', '5'}, {0x4D, false, '6', '6'}, {0x47, false, '7', '7'}, {0x48, false, '8', '8'},
    {0x49, false, '9', '9'}, {0x52, false, '0', '0'}, {0x53, false, '.', '.'}, {0x56, false, '\\', '|'},
};

}  // namespace

const BiosKey* FindBiosKey(uint8_t scan_code, bool extended) {
  for (const BiosKey& key : kKeys) {
    // The prefix is part of the key's identity: 0x35 without it gives '/' or '?', while 0x35 after
    // 0xE0 is a separate entry that gives '/' with or without Shift.
    if (key.scan_code == scan_code && key.extended == extended) return &key;
  }
  return nullptr;
}

const BiosKey* FindKeyForCharacter(char character, bool* shifted) {
  // Zero marks a missing character; without this test a search for 0 would stop at Tab, whose
  // shifted character is 0.
  if (character == 0) return nullptr;
  for (const BiosKey& key : kKeys) {
    // The main block comes first, so keypad keys never stand for a character.
    if (key.plain == character) {
      *shifted = false;
      return &key;
    }
    // Plain is tested first, so Enter and the blank, alike in both columns, report no Shift. '*'
    // matches here at 0x09 with Shift, ahead of keypad 0x37.
    if (key.shifted == character) {
      *shifted = true;
      return &key;
    }
  }
  return nullptr;
}
