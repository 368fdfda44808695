#include <cstring>

#include "setup/qxlib/qxrtl.h"
#include "setup/script.h"
#include "setup/setup_fatal.h"

namespace {

bool IsLeadingSpace(char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; }
bool IsTrailingSpace(char c) { return IsLeadingSpace(c) || c == 26; }

// Cuts the comment, turns "\n" pairs into line feeds and trims both ends;
// the result is the offset of the trimmed line.
uint32_t PrepareLine(char* text, uint32_t start) {
  char* line = text + start;
  if (char* comment = std::strstr(line, "//")) *comment = 0;
  for (char* p = std::strstr(line, "\\n"); p; p = std::strstr(p, "\\n")) {
    *p = '\n';
    std::memmove(p + 1, p + 2, std::strlen(p + 2) + 1);
    ++p;
  }
  while (IsLeadingSpace(*line)) ++line;
  size_t length = std::strlen(line);
  while (length > 0 && IsTrailingSpace(line[length - 1])) line[--length] = 0;
  return static_cast<uint32_t>(line - text);
}

}  // namespace

void SCR_Prepare(InstallScript* script, std::string_view bytes) {
  script->text.assign(bytes.begin(), bytes.end());
  script->text.push_back(0);
  script->lines.clear();
  char* text = script->text.data();
  // Every carriage return ends a line; text after the last one is no line.
  uint32_t start = 0;
  for (uint32_t i = 0; i < bytes.size(); ++i) {
    if (text[i] != '\r') continue;
    text[i] = 0;
    script->lines.push_back(start);
    start = i + 1;
  }
  script->line_count = static_cast<int32_t>(script->lines.size());
  for (int32_t i = 0; i < script->line_count; ++i) {
    script->lines[i] = PrepareLine(text, script->lines[i]);
    // The interpreter copies a line into a buffer of this size.
    if (std::strlen(text + script->lines[i]) > kScriptMaxLine) SCR_LineError(*script, 1030, i);
  }
}

void SCR_Load(InstallScript* script, const char* name) {
  int handle = RTL_Open(name, kRtlRead);
  if (handle < 0) SETUP_FatalError(1002, name);
  int32_t length = RTL_FileLength(handle);
  if (length < 0) {
    RTL_Close(handle);
    SETUP_FatalError(1003, name);
  }
  std::vector<char> bytes(static_cast<size_t>(length));
  int32_t got = length > 0 ? RTL_Read(handle, bytes.data(), static_cast<uint32_t>(length)) : 0;
  RTL_Close(handle);
  if (got != length) SETUP_FatalError(1003, name);
  SCR_Prepare(script, std::string_view(bytes.data(), bytes.size()));
}

const char* SCR_LineText(const InstallScript& script, int32_t index) {
  return script.text.data() + script.lines[static_cast<size_t>(index)];
}

void SCR_LineError(const InstallScript& script, int32_t number, int32_t index) {
  SETUP_FatalError(number, static_cast<long>(index) + 1, SCR_LineText(script, index));
}
