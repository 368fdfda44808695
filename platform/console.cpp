// Console output: code page 437 bytes kept raw and shown on the terminal as
// UTF-8.
#include "platform/console.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/cp437_table.h"
#include "platform/pc.h"

namespace {

// The kept bytes are for tests and scripted runs; a long run keeps only the
// recent half once this much has piled up.
constexpr size_t kKeptBytes = 1 << 20;

// Built on first use, so a write made while other static objects are still being constructed finds
// a live string.
std::string& KeptOutput() {
  static std::string kept;
  return kept;
}

bool IsActedOnControl(unsigned char byte) {
  return byte == '\a' || byte == '\b' || byte == '\t' || byte == '\n' || byte == '\r';
}

// One char16_t needs at most three bytes: 0xFC becomes C3 BC, and 0x2554 becomes E2 95 94.
void AppendUtf8(char16_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) {
    // Plain char may be signed; without the cast, bytes from 0x80 up would index the table with
    // negative numbers.
    unsigned char byte = static_cast<unsigned char>(c);
    if (IsActedOnControl(byte)) {
      out += c;
    } else {
      AppendUtf8(kCp437ToUnicode[byte], out);
    }
  }
  return out;
}

void ConsoleWrite(std::string_view cp437) {
  std::string& kept = KeptOutput();
  kept.append(cp437);
  // At 1,048,577 bytes the oldest go and the last 524,288 stay, so the costly move is rare.
  if (kept.size() > kKeptBytes) kept.erase(0, kept.size() - kKeptBytes / 2);
  // The raw bytes are already kept here, so a silent machine still records its output.
  // PlatformRunning() is asked first because output may come before a machine exists.
  if (PlatformRunning() && !Machine().settings().console_to_stdout) return;
  std::string text = Cp437ToUtf8(cp437);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void ConsolePrintf(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  // The measuring pass uses up its argument list, so it works on a copy and the second pass reads
  // the original.
  va_list measuring;
  va_copy(measuring, arguments);
  int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  // Empty text and a formatting error (negative length) write nothing. The extra byte holds the
  // terminator, which is not passed on.
  if (length > 0) {
    std::vector<char> text(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    ConsoleWrite(std::string_view(text.data(), static_cast<size_t>(length)));
  }
  va_end(arguments);
}

// A reference to the live buffer: later writes, trimming and clearing show through it.
const std::string& ConsoleRawOutput() { return KeptOutput(); }

void ConsoleClearRawOutput() { KeptOutput().clear(); }
