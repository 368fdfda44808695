// The installer's numbered messages: 1000-1033 end the program, 60-80 are
// the dialogs' own words.
#pragma once

#include <cstdint>

constexpr int kMessageFirst = 1000;
constexpr int kMessageCount = 81;

/// The English text of message number (1000-1080, or 60-80 for the dialog
/// words), or null when the number has none.
const char* SETUP_MessageText(int number);
