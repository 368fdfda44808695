/*
 * Joins the subject tables of text rows into one list for the game and one for the editor, and
 * hands each list, with its base path and its id count, to the writer of the table files. The list
 * functions build a fresh vector on each call, so callers share no state.
 */
#include "tools/mkdata/game_texts.h"

#include "tools/mkdata/game_text_rows.h"
#include "tools/mkdata/text_files.h"

namespace {

// Copies `count` rows to the end of `rows`. The tables are declared extern without a size, so each
// needs its own count beside it; a count of 0 adds nothing.
void Append(std::vector<TEXT_ROW>& rows, const TEXT_ROW* table, size_t count)
{
    rows.insert(rows.end(), table, table + count);
}

}  // namespace

// A row carries its id in `index`, so its place in this list does not give the id. A new subject
// table needs its own Append here, or its ids are absent from both the written files and the list
// the tests walk.
std::vector<TEXT_ROW> GameTextRows()
{
    std::vector<TEXT_ROW> rows;
    Append(rows, START_MENU_TEXT_ROWS, START_MENU_TEXT_ROW_COUNT);
    Append(rows, DESKTOP_TEXT_ROWS, DESKTOP_TEXT_ROW_COUNT);
    Append(rows, WINDOW_TEXT_ROWS, WINDOW_TEXT_ROW_COUNT);
    Append(rows, MESSAGE_TEXT_ROWS, MESSAGE_TEXT_ROW_COUNT);
    Append(rows, SPARE_TEXT_ROWS, SPARE_TEXT_ROW_COUNT);
    return rows;
}

std::vector<TEXT_ROW> EditorTextRows()
{
    std::vector<TEXT_ROW> rows;
    Append(rows, EDITOR_TEXT_ROWS, EDITOR_TEXT_ROW_COUNT);
    Append(rows, EDITOR_CAPTION_ROWS, EDITOR_CAPTION_ROW_COUNT);
    Append(rows, EDITOR_SPARE_TEXT_ROWS, EDITOR_SPARE_TEXT_ROW_COUNT);
    return rows;
}

// The game's table goes first, then the editor's. Base, count and row function must belong to the
// same table, since the two have different numbers of ids (592 and 201).
void MakeGameTextTables()
{
    WriteTextTableFiles(kGameTextBase, kGameTextCount, GameTextRows());
    WriteTextTableFiles(kEditorTextBase, kEditorTextCount, EditorTextRows());
}
