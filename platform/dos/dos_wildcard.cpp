// DOS wildcard matching, done the way DOS does it: both sides are laid out
// as blank-padded 8 + 3 character fields and compared position by position.
#include "platform/dos/dos_wildcard.h"

#include <array>
#include <cctype>

namespace {

constexpr size_t kNameField = 8;
constexpr size_t kExtensionField = 3;
using Fields = std::array<char, kNameField + kExtensionField>;

void FillField(std::string_view text, char* field, size_t width) {
  size_t out = 0;
  for (char c : text) {
    if (out == width) break;
    if (c == '*') {
      while (out < width) field[out++] = '?';
      break;
    }
    // The cast to unsigned char matters because toupper is undefined for negative values other
    // than EOF.
    field[out++] = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  while (out < width) field[out++] = ' ';
}

Fields Layout(std::string_view text) {
  Fields fields{};
  std::string_view name = text;
  std::string_view extension;
  // The dots in "." and ".." are the name itself, so these two are not split. Other text splits at
  // its last dot, and without a dot the extension stays blank, which is why "*" rejects "A.TXT".
  if (text != "." && text != "..") {
    size_t dot = text.rfind('.');
    if (dot != std::string_view::npos) {
      name = text.substr(0, dot);
      extension = text.substr(dot + 1);
    }
  }
  FillField(name, fields.data(), kNameField);
  FillField(extension, fields.data() + kNameField, kExtensionField);
  return fields;
}

bool IsNameCharacter(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u > 0x20 && std::string_view("\"*+,./:;<=>?[\\]|").find(c) == std::string_view::npos;
}

}  // namespace

bool DosNameMatches(std::string_view pattern, std::string_view name) {
  Fields want = Layout(pattern);
  Fields have = Layout(name);
  for (size_t i = 0; i < want.size(); ++i) {
    // Only a '?' in the pattern is wild, and it accepts padding too: "A?.TXT" matches "A.TXT".
    if (want[i] != '?' && want[i] != have[i]) return false;
  }
  return true;
}

bool IsShortDosName(std::string_view name) {
  // Splitting at the first dot leaves a second one in the extension, where IsNameCharacter refuses
  // it: "A.B.C" gives "B.C", short enough but not allowed. Names that start with a dot fail on the
  // empty stem.
  size_t dot = name.find('.');
  std::string_view stem = name.substr(0, dot);
  std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (stem.empty() || stem.size() > kNameField || extension.size() > kExtensionField) return false;
  // A trailing dot, as in "NAME.", is refused because it would be lost in the padded fields.
  if (dot != std::string_view::npos && extension.empty()) return false;
  for (char c : stem) {
    if (!IsNameCharacter(c)) return false;
  }
  for (char c : extension) {
    if (!IsNameCharacter(c)) return false;
  }
  return true;
}
