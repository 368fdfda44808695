// A GUI picture archive held open as the toolkit's archive, with a table of
// its pictures fetched, for as long as a program's texts and pictures live;
// and the text tables of a language. The game's texts and the editor's
// start-up data are made of both.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gui/gui_pictures.h"

class RESOURCE_ARCHIVE;
class STRINGTABLE;

class HELD_GUI_ARCHIVE {
public:
    /// Opens and publishes the archive and fetches the pictures of `names`.
    /// A missing file throws the file error and leaves nothing published.
    HELD_GUI_ARCHIVE(const char* archive, const char* const* names, int count);
    /// Gives the pictures back, closes the archive and unpublishes it.
    ~HELD_GUI_ARCHIVE();
    HELD_GUI_ARCHIVE(const HELD_GUI_ARCHIVE&) = delete;
    HELD_GUI_ARCHIVE& operator=(const HELD_GUI_ARCHIVE&) = delete;

    /// The picture of `names`[index] (null past the end).
    STORABLE* Picture(int index) const;

private:
    void Release();

    RESOURCE_ARCHIVE* archive_ = nullptr;
    /// The fetched pictures, ended by an empty name.
    std::vector<GUI_PICTURE_RECORD> pictures_;
};

/// `base` with the suffix of the language: ".GER" for 1, else ".ENG".
std::string LanguageFileName(const char* base, int16_t language);
/// The string table of `base` in the language; a missing file throws.
STRINGTABLE* LoadLanguageTable(const char* base, int16_t language);
