// A text table's two language files, each text checked first against the
// rules of its row in the font of its row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/text_table.h"

/// `base` with ".GER" or ".ENG".
std::string TextTableFile(const std::string& base, bool german);

/// Writes "BASE.ENG" and "BASE.GER" of `count` indexes into the current
/// game tree, making the folders of `base`. A text that breaks a rule of
/// its row stops the tool with the file, the index and the rule.
void WriteTextTableFiles(const std::string& base, uint16_t count, const std::vector<TEXT_ROW>& rows);
