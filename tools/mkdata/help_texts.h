// The game's help, key and read-me texts: plain code page 437 files with
// CR LF line ends, one paragraph a line, which the text viewers wrap.
// "DATA\ONLINE\HELP0000"-"HELP0031" hold one page per building type (what
// it needs, makes and who works there, taken from the world's building
// table); "HELP1000"-"HELP1010" one short page per window that asks for
// help; "DATA\TXT2\KEYS" the desktop's keys; "README.TXT" both languages.
#pragma once

#include <cstdint>
#include <string>

/// "DATA\ONLINE\HELP<page>.ENG" or ".GER".
std::string HelpFile(uint16_t page, bool german);

/// The text of a building type's help page (0-31).
std::string BuildingHelpText(uint8_t type, bool german);

/// A window's help page (1000-1010); empty for another page.
std::string WindowHelpText(uint16_t page, bool german);

/// Writes every help page, the key lists and the read-me below the current
/// directory, making the folders that are missing.
void MakeHelpTexts();
