// Code page 437: the character set of the programs' texts.
#pragma once

/// The Unicode character of each code page 437 byte (0x01-0x1F and 0x7F as
/// their graphic characters).
extern const char16_t kCp437ToUnicode[256];

/// The code page 437 byte that shows `character`; 0 when none does.
unsigned char Cp437Of(char32_t character);
