// DOS name patterns: '*' and '?' matched field by field over the 8.3 name
// and extension, without regard to case.
#pragma once

#include <string_view>

/// True when the 8.3 name (or "." / "..") matches the pattern as DOS find
/// first matches it: '*' fills the rest of its field with '?', '?' matches
/// any character or the blank padding, "*" alone matches names without an
/// extension, "*.*" matches every name.
bool DosNameMatches(std::string_view pattern, std::string_view name);

/// True when a host name can be shown to DOS: at most 8 characters, an
/// optional dot and at most 3 more, no characters DOS forbids in names.
bool IsShortDosName(std::string_view name);
