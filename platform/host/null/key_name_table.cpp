// Key names of the input scripts and their positions (USB HID usage).
#include "platform/host/null/key_name_table.h"

#include <algorithm>
#include <cctype>

namespace {

// Turns a key name into its position number, with 0 for a name that is no key. Single letters,
// digits and function keys are computed from their place in a run; other names are searched for in
// a table with a comparison that ignores the caller's case.
struct KeyName {
  const char* name;
  uint16_t position;
};

// Names must be in capitals, because SameName raises only the other side. Several names may share
// a position, as ENTER and RETURN do.
constexpr KeyName kNames[] = {
    {"ENTER", 0x28}, {"RETURN", 0x28}, {"ESC", 0x29}, {"ESCAPE", 0x29}, {"BACKSPACE", 0x2A}, {"TAB", 0x2B},
    {"SPACE", 0x2C}, {"MINUS", 0x2D}, {"EQUALS", 0x2E}, {"LEFTBRACKET", 0x2F}, {"RIGHTBRACKET", 0x30},
    {"BACKSLASH", 0x31}, {"SEMICOLON", 0x33}, {"APOSTROPHE", 0x34}, {"GRAVE", 0x35}, {"COMMA", 0x36},
    {"PERIOD", 0x37}, {"SLASH", 0x38}, {"CAPSLOCK", 0x39}, {"PRINTSCREEN", 0x46}, {"SCROLLLOCK", 0x47},
    {"PAUSE", 0x48}, {"INSERT", 0x49}, {"HOME", 0x4A}, {"PAGEUP", 0x4B}, {"DELETE", 0x4C}, {"END", 0x4D},
    {"PAGEDOWN", 0x4E}, {"RIGHT", 0x4F}, {"LEFT", 0x50}, {"DOWN", 0x51}, {"UP", 0x52}, {"NUMLOCK", 0x53},
    {"KP_DIVIDE", 0x54}, {"KP_MULTIPLY", 0x55}, {"KP_MINUS", 0x56}, {"KP_PLUS", 0x57}, {"KP_ENTER", 0x58},
    {"KP_1", 0x59}, {"KP_2", 0x5A}, {"KP_3", 0x5B}, {"KP_4", 0x5C}, {"KP_5", 0x5D}, {"KP_6", 0x5E},
    {"KP_7", 0x5F}, {"KP_8", 0x60}, {"KP_9", 0x61}, {"KP_0", 0x62}, {"KP_PERIOD", 0x63}, {"LESS", 0x64},
    {"LCTRL", 0xE0}, {"LSHIFT", 0xE1}, {"LALT", 0xE2}, {"RCTRL", 0xE4}, {"RSHIFT", 0xE5}, {"RALT", 0xE6},
};

bool SameName(std::string_view a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
  }
  // Both must end together, so a mere beginning such as "KP_" does not match.
  return i == a.size() && b[i] == '\0';
}

}  // namespace

uint16_t FindKeyByName(std::string_view name) {
  if (name.size() == 1) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (c >= 'A' && c <= 'Z') return static_cast<uint16_t>(0x04 + (c - 'A'));
    if (c >= '1' && c <= '9') return static_cast<uint16_t>(0x1E + (c - '1'));
    // Zero follows nine in this numbering: 1 to 9 take 1E to 26.
    if (c == '0') return 0x27;
  }
  // A lone F is the letter and was answered above.
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int number = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') {
        number = 0;
        break;
      }
      // Held at 13 once past F12, so that a long run of digits cannot overflow.
      number = std::min(number * 10 + (c - '0'), 13);
    }
    // F12 gives 3A + 12 - 1 = 45. Leading zeros do no harm, so "F01" is F1.
    if (number >= 1 && number <= 12) return static_cast<uint16_t>(0x3A + number - 1);
  }
  for (const KeyName& key : kNames) {
    if (SameName(name, key.name)) return key.position;
  }
  return 0;
}
