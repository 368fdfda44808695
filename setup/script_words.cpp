/*
 * Turns a prepared script line into a token id, the index of a jump label, separate words or
 * integers. Lines are addressed by a zero-based index and only read here; splitting works on a
 * copy inside ScriptWords. Bad input ends in a numbered fatal error, while a failed lookup returns
 * -1 for the caller to handle.
 */
#include <cstring>

#include "setup/script.h"
#include "setup/setup_fatal.h"

int32_t SCR_FindToken(const InstallScript& script, int32_t index) {
  const char* line = SCR_LineText(script, index);
  if (line[0] == 0 || line[0] == ':') return 0;
  for (const ScriptToken* token = kScriptTokens; token->name; ++token) {
    size_t length = std::strlen(token->name);
    // A matching prefix is not enough: for CD_SOURCE the entry CD fails on the underscore and the
    // search goes on. Reading line[length] stays within the string, since the characters before it
    // matched.
    if (std::strncmp(line, token->name, length) != 0) continue;
    if (line[length] == ' ' || line[length] == 0) return token->id;
  }
  return -1;
}

int32_t SCR_FindLabel(const InstallScript& script, const char* name) {
  for (int32_t i = 0; i < script.line_count; ++i) {
    const char* line = SCR_LineText(script, i);
    if (line[0] == ':' && std::strcmp(line + 1, name) == 0) return i;
  }
  return -1;
}

void SCR_SplitWords(const InstallScript& script, int32_t index, ScriptWords* words) {
  char* copy = words->copy;
  std::strncpy(copy, SCR_LineText(script, index), sizeof(words->copy) - 1);
  copy[sizeof(words->copy) - 1] = 0;
  words->count = 0;
  auto add = [&](size_t start) {
    if (words->count == kScriptMaxWords) SCR_LineError(script, 1030, index);
    // Words are kept as offsets into the copy, not as pointers.
    words->start[words->count++] = static_cast<uint16_t>(start);
  };
  size_t p = 0;
  while (copy[p] != 0) {
    if (copy[p] == ' ') {
      ++p;
    } else if (copy[p] == '"') {
      char* close = std::strchr(copy + p + 1, '"');
      // SCR_LineError must not return here, as the next steps write through close.
      if (!close) SCR_LineError(script, 1011, index);
      add(p + 1);
      *close = 0;
      p = static_cast<size_t>(close - copy) + 1;
      // The character after a closing quote (normally the blank) goes too.
      if (copy[p] != 0) copy[p++] = 0;
    } else {
      add(p);
      while (copy[p] != 0 && copy[p] != ' ') ++p;
      if (copy[p] == ' ') copy[p++] = 0;
    }
  }
}

int32_t SCR_ParseInt(const char* word, int32_t index) {
  for (const char* p = word; *p; ++p) {
    if (*p != ' ' && *p != '+' && *p != '-' && (*p < '0' || *p > '9')) SETUP_FatalError(1019, static_cast<long>(index) + 1);
  }
  // The scan above lets signs through anywhere, but one leading sign is read here, so 1-2 ends
  // after the 1.
  const char* p = word;
  while (*p == ' ') ++p;
  bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    // Checking after each digit keeps value far below the 64-bit limit, however long the word is.
    value = value * 10 + (*p - '0');
    // A longer number would wrap; 2^31 itself is only allowed negated.
    if (value > int64_t{INT32_MAX} + (negative ? 1 : 0)) SETUP_FatalError(1019, static_cast<long>(index) + 1);
  }
  return static_cast<int32_t>(negative ? -value : value);
}
