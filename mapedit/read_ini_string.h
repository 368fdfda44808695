// The editor's reader of one key of the installer's "SETUP.INI", with the
// leniency the file has always been read with: a key line counts wherever
// it stands before the end of the wanted section, a key matches over the
// shorter of the two lengths, and a section header matches over its own.
#pragma once

#include <cstddef>

/// Fills `value` with `length` zero bytes, then looks for `key` of
/// `section`; 1 when found (the text behind "=", at most length - 1
/// characters, or empty without "="), else 0. No file: 0.
int ReadIniString(const char* section, const char* key, char* value, size_t length);
