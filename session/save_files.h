// The seven files of a save game as bytes in memory: taken from the running
// game, written to the "SAVE\" folder so that a failure never costs the
// previous save, and read back whole before any of them is used.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class WORLD_CONTAINER;

/// The files of one save number, in the order they are written.
enum SAVE_FILE : uint8_t {
    save_world = 0,  // the landscape, packed
    save_trans,      // the world with its record tables
    save_conti,      // the region table
    save_cntrl,      // the game control block
    save_deskt,      // the desktops' windows; a save without it still loads
    save_mails,      // the players' messages
    save_compy,      // the computer players
    save_file_count,
};

struct SAVE_SET {
    uint16_t number = 0;  // names the files in errors
    std::vector<uint8_t> bytes[save_file_count];
    bool present[save_file_count] = {};
};

/// "SAVE\WORLD910.DAT": the file's name for the save number, with the
/// extension given ("DAT", or "TMP" while it is being written).
std::string SaveFileName(SAVE_FILE file, uint16_t number, const char* extension = "DAT");

/// Every file but the desktops' of the running game.
SAVE_SET CaptureWorldFiles(WORLD_CONTAINER& container);

/// All seven files of the running game.
SAVE_SET CaptureGame(WORLD_CONTAINER& container);

/// Writes the set's files under temporary names, checking every write, and
/// puts them in the place of the save's files only when all are complete.
/// A failure removes the temporaries and throws the file error; the
/// previous save's files are then untouched.
void WriteSaveSet(const SAVE_SET& set, uint16_t number);

/// Reads every file of a save whole; a missing or short file throws the
/// file error. A missing desktops' file is left out.
SAVE_SET ReadSaveSet(uint16_t number);
