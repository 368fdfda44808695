#include "tools/mkdata/name_texts.h"

#include <vector>

#include "engine/core/file.h"
#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/font_maker.h"
#include "tools/mkdata/mkdata_error.h"
#include "tools/mkdata/name_table.h"
#include "tools/mkdata/owned_object.h"

std::string NameTableFile(bool german) { return german ? "DATA\\TXT\\NAMES.GER" : "DATA\\TXT\\NAMES.ENG"; }

void MakeNameTables()
{
    const OWNED<FONT> font(MakeFont11());
    const std::vector<TEXT_ROW> rows(NAME_ROWS, NAME_ROWS + NAME_ROW_COUNT);
    MakeDosFolder("DATA");
    MakeDosFolder("DATA\\TXT");
    for (const bool german : {false, true}) {
        const std::string name = NameTableFile(german);
        for (const TEXT_ROW& row : rows) {
            const std::string broken = TextRuleBroken(row, german ? row.german : row.english, *font);
            if (!broken.empty())
                throw MKDATA_ERROR(broken.c_str(), name + ", " + std::to_string(row.index));
        }
        engine::FILE file(name.c_str());
        file.Rewrite();
        WriteTextTable(file, name, kNameCount, rows, german);
        file.Close();
    }
}
