// Writes the game's text table ("DATA\TXT\ONGAME") and the editor's
// ("DATA\TXT3\ONGAME"), each in English and German.
#pragma once

constexpr const char* kGameTextBase = "DATA\\TXT\\ONGAME";
constexpr const char* kEditorTextBase = "DATA\\TXT3\\ONGAME";

/// Writes the four files into the current game tree. A text that breaks a
/// rule of its row stops the tool with the file, the index and the rule.
void MakeGameTextTables();
