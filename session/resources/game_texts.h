// The game's text tables and its GUI pictures, which live for the whole
// program: "ONGAME" and "NAMES" in the chosen language and the texts of the
// current mission, published as the toolkit's three text tables, and the
// GUI picture archive "data\io\io" with its button faces and bevels held
// open.
#pragma once

#include <cstdint>

#include "session/resources/held_gui_archive.h"

class STRINGTABLE;

class GAME_TEXTS {
public:
    static constexpr int16_t none = -1;
    /// The GUI pictures held open for the whole run.
    static constexpr int held_picture_count = 12;

    /// Opens and publishes the GUI picture archive, fetches its face and
    /// bevel pictures and loads the texts of GAME_LANGUAGE. A missing file
    /// throws the file error and leaves nothing published.
    GAME_TEXTS();
    /// Deletes the tables, gives the pictures back, closes the archive and
    /// clears what it published.
    ~GAME_TEXTS();
    GAME_TEXTS(const GAME_TEXTS&) = delete;
    GAME_TEXTS& operator=(const GAME_TEXTS&) = delete;

    /// Switches GAME_LANGUAGE and reloads "ONGAME", "NAMES" and the mission
    /// texts (when a mission is set) with ".GER" for 1, else ".ENG";
    /// nothing when the language is the one loaded.
    void LoadGameTexts(int16_t language);
    /// The mission whose texts "DATA\TXT\MISS_%3.3d" are loaded (none: -1).
    void SetMissionTexts(int16_t number);
    /// Reloads the mission texts of the mission set (or drops them).
    void LoadMissionTexts();

    STRINGTABLE* ongame = nullptr;
    STRINGTABLE* names = nullptr;
    int16_t mission_number = none;
    STRINGTABLE* mission = nullptr;
    int16_t language = none;

private:
    void Release();
    STRINGTABLE* LoadTable(const char* base) const;
    void PublishTables() const;

    /// The archive with the faces and bevels held for the whole run.
    HELD_GUI_ARCHIVE archive_;
};

/// The program's text holder; null before start-up and after shutdown.
extern GAME_TEXTS* CURRENT_TEXTS;
