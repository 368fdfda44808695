/*
 * Holds the English wording and finds it by number. One array serves two ranges: 1000 to 1033 sit
 * at entries 0 to 33, the dialog words 60 to 80 at their own number, and entries 34 to 59 between
 * them are null. A text's place is its number, so an entry added or removed in the middle would
 * shift those that follow.
 */
#include "setup/setup_messages.h"

namespace {

// Entry k is message 1000 + k; the dialog words 60-80 are entries 60-80.
constexpr const char* kEnglish[kMessageCount] = {
    "No VGA-card detected.",
    "Setup allows one command-line parameter only.",
    "Cannot open scriptfile:%s.",
    "Cannot read script:%s.",
    "Not enough memory.",
    "Invalid memory requirement.",
    "Unknown token in line %li:%s.",
    "Jump to unknown label in line %li:%s.",
    "Error at DSA_InitSystem.",
    "Cannot load picture:%s",
    "Token has not been implemented in line %li:%s.",
    "Open string in line %li:%s.",
    "Invalid number of parameters in line %li:%s.",
    "Cannot change to drive %c.",
    "Canot change to directory %s.",
    "Cannot open copy-file: %s.",
    "Cannot write %s . Capacity?",
    "Cannot rename file in line %i:%s",
    "Cannot create empty file %s.",
    "Integer expected in line %li.",
    "Invalid language entry in line %li:%s.",
    "ELSE without IF in line %li:%s.",
    "ENDIF without IF in line %li:%s.",
    "Found second ELSE in line %li :%s",
    "EOF found instead of ENDIF.",
    "Could not create directory %s.",
    "<ERROR>-text too long.",
    "No menu defined in line %li:%s.",
    "Too many menu entries in line %li:%s",
    "Cannot display %s.",
    "Syntax error in line %li:%s.",
    "Read error.",
    "No CD-ROM drive could be found!",
    "Menu without options in line %li:%s.",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "Yes",
    "No",
    "O.K.",
    "Drive",
    "Done",
    "Copying files...",
    "Page %li/%li",
    "Cancel",
    "Note",
    "Question",
    "Error!",
    "Select the target drive:",
    "Select your CD-ROM drive:",
    "You need %liKb of free disk space to install the game!",
    "Please enter target path:",
    "Drive %c is write-protected. Installation aborted.",
    "No disk found in drive %c . Installation aborted.",
    "Cannot read from drive %c. Installation aborted.",
    "If you are installing from a CD, please carefully remove fingerprints and other stains.",
    "",
    "",
};

}  // namespace

// Returns a constant string that the caller must not change or free, or null for a number without
// a text; the fatal error path turns null into an empty message. 1012 becomes entry 12, while 64
// stays 64.
const char* SETUP_MessageText(int number) {
  int entry = number >= kMessageFirst ? number - kMessageFirst : number;
  if (entry < 0 || entry >= kMessageCount) return nullptr;
  // A plain number below 60 is refused even where the array has a text: 1005 finds entry 5, but 5
  // alone gives null.
  if (number < kMessageFirst && entry < 60) return nullptr;
  return kEnglish[entry];
}
