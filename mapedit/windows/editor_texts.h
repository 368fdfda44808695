// The editor's texts: one table, so every id of 65536 or more, and every id
// the table has no text for, reads "NO STRING WITH THIS ID".
#pragma once

class STRINGTABLE;

/// Makes `table` the only table GetText reads (the game's second and third
/// tables are not the editor's).
void UseEditorTextTable(STRINGTABLE* table);
