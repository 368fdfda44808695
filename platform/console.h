// The text console: output in code page 437 shown on the terminal as UTF-8,
// and the BIOS keyboard read the way kbhit/getch read it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Writes code page 437 bytes to the console (converted to UTF-8 for the
/// terminal; the raw bytes are kept for ConsoleRawOutput()).
void ConsoleWrite(std::string_view cp437);

/// printf-style console output in code page 437.
void ConsolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Every byte written to the console since start-up or the last
/// ConsoleClearRawOutput(), unconverted.
const std::string& ConsoleRawOutput();

/// Forgets the kept console bytes.
void ConsoleClearRawOutput();

/// Converts code page 437 text to UTF-8. Bell, backspace, tab, line feed and
/// carriage return stay controls for the terminal; the other bytes below
/// 0x20 and 0x7F show as their graphic characters, 0x00 as a blank.
std::string Cp437ToUtf8(std::string_view cp437);

/// True when a key waits in the BIOS keyboard buffer (a poll point).
bool kbhit();

/// Takes the next key from the BIOS keyboard buffer, waiting for one: its
/// character, or 0 for an extended key whose scan code the next call returns.
int getch();
