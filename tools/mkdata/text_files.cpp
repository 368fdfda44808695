/*
 * Turns one set of rows into an English and a German table file. Each text is first checked in its
 * row's font, and a language's file is not opened until all its texts have passed. English is
 * finished before German is checked, so a broken German text leaves the new English file in place.
 */
#include "tools/mkdata/text_files.h"

#include "engine/core/file.h"
#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/font_maker.h"
#include "tools/mkdata/mkdata_error.h"
#include "tools/mkdata/owned_object.h"

std::string TextTableFile(const std::string& base, bool german) { return base + (german ? ".GER" : ".ENG"); }

void WriteTextTableFiles(const std::string& base, uint16_t count, const std::vector<TEXT_ROW>& rows)
{
    // In the order of TEXT_FONT.
    const OWNED<FONT> fonts[] = {OWNED<FONT>(MakeFont11()), OWNED<FONT>(MakeFont14()), OWNED<FONT>(MakeFont09())};
    // A base of DATA\TXT\NAMES makes DATA, then DATA\TXT: parents come first, and the part after
    // the last backslash names no folder.
    for (size_t slash = base.find('\\'); slash != std::string::npos; slash = base.find('\\', slash + 1))
        MakeDosFolder(base.substr(0, slash));
    for (const bool german : {false, true}) {
        const std::string name = TextTableFile(base, german);
        for (const TEXT_ROW& row : rows) {
            const std::string broken =
                TextRuleBroken(row, german ? row.german : row.english, *fonts[static_cast<size_t>(row.font)]);
            if (!broken.empty())
                throw MKDATA_ERROR(broken.c_str(), name + ", " + std::to_string(row.index));
        }
        engine::FILE file(name.c_str());
        file.Rewrite();
        WriteTextTable(file, name, count, rows, german);
        file.Close();
    }
}
