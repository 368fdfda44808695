/*
 * Derives both language files of the names table from one base path, and writes them from the rows
 * of NAME_ROWS.
 */
#include "tools/mkdata/name_texts.h"

#include <vector>

#include "tools/mkdata/name_table.h"
#include "tools/mkdata/text_files.h"

namespace {

constexpr const char* kNameTextBase = "DATA\\TXT\\NAMES";

}  // namespace

std::string NameTableFile(bool german) { return TextTableFile(kNameTextBase, german); }

void MakeNameTables()
{
    // kNameCount counts indexes, gaps included, and so exceeds the number of rows.
    WriteTextTableFiles(kNameTextBase, kNameCount, std::vector<TEXT_ROW>(NAME_ROWS, NAME_ROWS + NAME_ROW_COUNT));
}
