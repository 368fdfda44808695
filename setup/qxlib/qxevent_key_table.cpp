// Key codes of the keys without a character, by scan code (low 7 bits).
#include "setup/qxlib/qxevent_key_table.h"

namespace {

constexpr KeyCodeTable Build() {
  KeyCodeTable table{};
  constexpr uint8_t kFunctionKeyRows[] = {0x3B, 0x54, 0x5E, 0x68};  // plain, Shift, Ctrl, Alt
  for (uint8_t first : kFunctionKeyRows) {
    for (int i = 0; i < 10; ++i) table[first + i] = static_cast<int16_t>(kQxKeyF1 + i);
  }
  table[0x57] = kQxKeyF11;
  table[0x58] = kQxKeyF12;
  table[0x52] = kQxKeyInsert;
  table[0x53] = kQxKeyDelete;
  table[0x47] = kQxKeyHome;
  table[0x4F] = kQxKeyEnd;
  table[0x49] = kQxKeyPageUp;
  table[0x51] = kQxKeyPageDown;
  table[0x4B] = kQxKeyLeft;
  table[0x48] = kQxKeyUp;
  table[0x4D] = kQxKeyRight;
  table[0x50] = kQxKeyDown;
  return table;
}

}  // namespace

const KeyCodeTable kKeyCodeByScan = Build();
