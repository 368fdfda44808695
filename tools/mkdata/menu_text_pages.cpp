/*
 * Turns the table of menu pages into files: for each page, the paragraphs of each language are
 * joined into one string and written under the page's base name with that language's ending.
 */
#include "tools/mkdata/menu_text_pages.h"

#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/text_file.h"

std::string MenuTextPageBytes(const char* const* paragraphs)
{
    std::string bytes;
    for (const char* const* line = paragraphs; *line != nullptr; ++line) bytes += std::string(*line) + "\r\n";
    return bytes;
}

void WriteMenuTextPages(const std::string& game_root)
{
    // Parent before child, and all folders before the first file is written.
    for (const char* folder : {"DATA", "DATA\\ONLINE", "DATA\\TXT2"}) MakeDosFolder(game_root + folder);
    for (size_t i = 0; i < MENU_TEXT_PAGES_COUNT; ++i) {
        const MENU_TEXT_PAGE& page = MENU_TEXT_PAGES[i];
        const std::string base = game_root + page.base;
        WriteBytesFile((base + ".ENG").c_str(), MenuTextPageBytes(page.english));
        WriteBytesFile((base + ".GER").c_str(), MenuTextPageBytes(page.german));
    }
}
