// Writes the names text table in both languages, each text checked first
// against the rules of its row.
#pragma once

#include <string>

/// "DATA\TXT\NAMES.ENG" or "DATA\TXT\NAMES.GER".
std::string NameTableFile(bool german);

/// Writes both files into the current game tree. A text that breaks a rule
/// of its row stops the tool with the file, the index and the rule.
void MakeNameTables();
