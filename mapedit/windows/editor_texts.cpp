/*
 * Puts the given table in the first text slot and empties the others.
 */
#include "mapedit/windows/editor_texts.h"

#include "engine/gui/gui_texts.h"

void UseEditorTextTable(STRINGTABLE* table)
{
    GUI_TEXT_TABLES[0] = table;
    for (int i = 1; i < kGuiTextTableCount; ++i) GUI_TEXT_TABLES[i] = nullptr;
}
