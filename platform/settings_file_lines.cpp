/*
 * Finds the value of one key in settings lines that a callback supplies. FindValue pulls raw lines
 * one by one, has PrepareLine trim and cut each in place, then tests it as a section header or as
 * a key line. Nothing is kept between calls.
 */
#include "platform/settings_file_lines.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

namespace settings_file {

char* PrepareLine(char* line, const LINE_RULES& rules)
{
    line += std::strspn(line, rules.leading);
    // A leading character the rules do not strip can be a cut character itself: "\rKEY=1" under
    // kInstallerLines becomes empty.
    line[std::strcspn(line, " \t\r\n")] = 0;
    return line;
}

bool IsSectionLine(const char* line)
{
    const size_t length = std::strlen(line);
    return length >= 2 && line[0] == '[' && line[length - 1] == ']';
}

bool SectionMatches(const char* line, const char* section)
{
    // Needs a line that passed IsSectionLine, or the length minus 2 could wrap around. "[SYS]"
    // compares three characters and so matches "SYSTEM".
    return strncasecmp(line + 1, section, std::strlen(line) - 2) == 0;
}

bool KeyMatches(const char* line, const char* key)
{
    const size_t length = std::min(std::strlen(line), std::strlen(key));
    return line[0] != 0 && strncasecmp(line, key, length) == 0;
}

bool FindValue(const std::function<bool(char* line, size_t size)>& next_line, const LINE_RULES& rules,
               const char* section, const char* key, char* buffer, size_t size)
{
    std::memset(buffer, 0, size);
    bool entered = false;
    char raw[kLineBytes];
    while (next_line(raw, sizeof raw)) {
        const char* line = PrepareLine(raw, rules);
        if (line[0] == 0) continue;
        if (IsSectionLine(line)) {
            if (entered) return false;
            entered = SectionMatches(line, section);
        } else if (KeyMatches(line, key)) {
            const char* equals = std::strchr(line, '=');
            // The last byte stays 0 from the memset, which ends a cut value.
            if (equals != nullptr && size > 0) std::strncpy(buffer, equals + 1, size - 1);
            return true;
        }
    }
    return false;
}

}  // namespace settings_file
