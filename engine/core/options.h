// Queries of the DOS command tail, through which the heap, the system log and
// the mice are configured. The tail is taken in upper case (its first 198
// characters), and a match may lie inside a longer word.
#pragma once

#include <cstdint>
#include <string_view>

/// True when `text` (upper case) occurs in the program's command tail.
bool HasOption(const char* text);

/// -1 when `text` does not occur; otherwise the decimal number right behind
/// its first occurrence (leading blanks, optional sign, digits; 0 when no
/// digit follows). `text` normally ends in "=".
int32_t GetOptionValue(const char* text);

/// HasOption on a given command tail.
bool HasOptionIn(std::string_view tail, const char* text);
/// GetOptionValue on a given command tail.
int32_t GetOptionValueIn(std::string_view tail, const char* text);
