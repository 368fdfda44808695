/*
 * Checks the settings lookup against small in-memory files. Found feeds a list of lines to
 * FindValue and turns the outcome into one string, so a table can state the expected result for
 * both sets of line rules. Each table row runs once with the installer's rules and once with the
 * editor's, and a last check covers a value longer than its buffer.
 */
#include "platform/settings_file_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

/// Looks the key up in the lines under the rules.
std::string Found(const std::vector<std::string>& lines, const settings_file::LINE_RULES& rules, const char* section,
                  const char* key, size_t size = 16)
{
    size_t next = 0;
    // Filled with 'x' so that a buffer left uncleared would show up in the result.
    std::vector<char> buffer(size, 'x');
    const bool found = settings_file::FindValue(
        [&](char* line, size_t bytes) {
            if (next == lines.size()) return false;
            // Copies at most bytes - 1 characters and sets the end itself, since strncpy adds none
            // when the text fills the space.
            std::strncpy(line, lines[next++].c_str(), bytes - 1);
            line[bytes - 1] = 0;
            return true;
        },
        rules, section, key, buffer.data(), buffer.size());
    // The prefix tells a key found with an empty value ("found:") from a key not found ("none").
    return found ? "found:" + std::string(buffer.data()) : "none";
}

TEST(SettingsFileLines, KeysSectionsAndTheLeadingCharactersOfEachReader)
{
    using settings_file::kEditorLines;
    using settings_file::kInstallerLines;
    struct CASE {
        const char* what;
        std::vector<std::string> lines;
        const char* section;
        const char* key;
        const char* installer;
        const char* editor;
    };
    // In the "[SYS]" row the first header already matches SYSTEM over three letters, so "[SYSTEM]"
    // counts as the next header and stops the search before the key.
    const CASE cases[] = {
        {"the key of the section", {"[SYSTEM]", "EDIT_SCREEN=2"}, "SYSTEM", "EDIT_SCREEN", "found:2", "found:2"},
        {"any case, blanks around", {"  [system]  ", "\tedit_screen=1 more"}, "SYSTEM", "EDIT_SCREEN", "found:1",
         "found:1"},
        {"the next section ends the search", {"[SYSTEM]", "[OTHER]", "EDIT_SCREEN=3"}, "SYSTEM", "EDIT_SCREEN",
         "none", "none"},
        {"a key before its section counts", {"EDIT_SCREEN=4", "[SYSTEM]"}, "SYSTEM", "EDIT_SCREEN", "found:4",
         "found:4"},
        {"the shorter length decides", {"[SYSTEM]", "EDIT_SCREEN=5"}, "SYSTEM", "EDIT", "found:5", "found:5"},
        {"a line that begins the key", {"[SYSTEM]", "EDIT"}, "SYSTEM", "EDIT_SCREEN", "found:", "found:"},
        {"a header over its own length", {"[SYS]", "[SYSTEM]", "[X]", "EDIT_SCREEN=6"}, "SYSTEM", "EDIT_SCREEN",
         "none", "none"},
        {"without = the value is empty", {"[SYSTEM]", "EDIT_SCREEN"}, "SYSTEM", "EDIT_SCREEN", "found:", "found:"},
        {"a line led by CR: only the editor strips it", {"[SYSTEM]", "\rEDIT_SCREEN=7"}, "SYSTEM", "EDIT_SCREEN",
         "none", "found:7"},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(Found(c.lines, kInstallerLines, c.section, c.key), c.installer) << c.what;
        EXPECT_EQ(Found(c.lines, kEditorLines, c.section, c.key), c.editor) << c.what;
    }
    // Size 4 leaves room for three characters and the end.
    EXPECT_EQ(Found({"[SYSTEM]", "KEY=123456"}, kEditorLines, "SYSTEM", "KEY", 4), "found:123")
        << "cut to the buffer less its end";
}

}  // namespace
