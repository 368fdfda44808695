// The lines of a settings file ("SETUP.INI": KEY=VALUE lines under
// "[SECTION]" lines) as the installer writes them and every program reads
// them: a line is read in pieces of at most 198 characters, loses its
// leading blanks and ends at its first blank, tab, CR or LF; a section
// header is compared over its own inner length and a key line over the
// shorter of it and the key, both without regard to case.
#pragma once

#include <cstddef>
#include <functional>

namespace settings_file {

/// A line buffer: 198 characters and the end.
constexpr size_t kLineBytes = 199;

/// The characters a reader strips from a line's start: the installer's
/// blanks and tabs; the map editor's reader strips CR and LF as well.
struct LINE_RULES {
    const char* leading;
};
inline constexpr LINE_RULES kInstallerLines{" \t"};
inline constexpr LINE_RULES kEditorLines{" \t\r\n"};

/// The line without its leading characters, cut at its first blank, tab,
/// CR or LF (in place).
char* PrepareLine(char* line, const LINE_RULES& rules);
bool IsSectionLine(const char* line);
bool SectionMatches(const char* line, const char* section);
/// Empty lines never match.
bool KeyMatches(const char* line, const char* key);

/// Reads lines from `next_line` (a buffer and its size; false at the end)
/// and looks up `key`. A key line counts wherever it stands before the end
/// of `section`: the header only stops the search. On a match, the text
/// behind "=" (empty without one), cut to size - 1 characters, goes to
/// `buffer`, which is cleared first; true when the key was found.
bool FindValue(const std::function<bool(char* line, size_t size)>& next_line, const LINE_RULES& rules,
               const char* section, const char* key, char* buffer, size_t size);

}  // namespace settings_file
