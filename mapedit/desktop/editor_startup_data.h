// The editor's texts and GUI pictures, loaded before its desktop: the text
// table "DATA\TXT3\ONGAME" and the picture archive "data\io\editio" with
// the pictures of the editor's picture table, held for the whole run.
#pragma once

#include <cstdint>

#include "session/resources/held_gui_archive.h"

class STORABLE;
class STRINGTABLE;

/// The names of the editor's GUI picture table, in its order.
inline constexpr int EDITOR_PICTURE_COUNT = 97;
extern const char* const EDITOR_PICTURE_NAMES[EDITOR_PICTURE_COUNT];

class EDITOR_STARTUP_DATA {
public:
    /// Opens and publishes the picture archive, fetches every picture of
    /// the table and loads the texts of `language`. A missing file throws
    /// the file error and leaves nothing published.
    explicit EDITOR_STARTUP_DATA(int16_t language);
    ~EDITOR_STARTUP_DATA();
    EDITOR_STARTUP_DATA(const EDITOR_STARTUP_DATA&) = delete;
    EDITOR_STARTUP_DATA& operator=(const EDITOR_STARTUP_DATA&) = delete;

    /// Loads the text table of the language (".GER" for 1, else ".ENG");
    /// nothing when that language is loaded.
    void SetLanguage(int16_t language);

    int16_t Language() const { return language_; }
    STRINGTABLE* Texts() const { return texts_; }
    /// The table's picture of a record (null past the end).
    STORABLE* Picture(int index) const;

private:
    void Release();

    HELD_GUI_ARCHIVE archive_;
    STRINGTABLE* texts_ = nullptr;
    int16_t language_ = -1;
};

/// The editor's start-up data while it exists.
EDITOR_STARTUP_DATA* CurrentEditorStartupData();
