/*
 * Opens a picture archive, puts it in the toolkit's global GUI_PICTURE_ARCHIVE and fetches the
 * named pictures into a table that lives as long as the object. Release undoes this both for the
 * destructor and for a constructor that fails midway. Two free functions build a language's file
 * name and load the string table from it.
 */
#include "session/resources/held_gui_archive.h"

#include "engine/core/string_table.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gui/gui_texts.h"
#include "session/resources/typed_file.h"

namespace {
constexpr int16_t kGerman = 1;
}  // namespace

HELD_GUI_ARCHIVE::HELD_GUI_ARCHIVE(const char* archive, const char* const* names, int count)
    : pictures_(size_t(count) + 1)
{
    try {
        archive_ = new RESOURCE_ARCHIVE(archive, false);
        GUI_PICTURE_ARCHIVE = archive_;
        for (int i = 0; i < count; ++i) CopyName(pictures_[size_t(i)].name, names[i], sizeof pictures_[size_t(i)].name);
        GetGuiPictures(pictures_.data());
    } catch (...) {
        Release();
        throw;
    }
}

HELD_GUI_ARCHIVE::~HELD_GUI_ARCHIVE() { Release(); }

void HELD_GUI_ARCHIVE::Release()
{
    if (archive_ == nullptr) return;
    ReleaseGuiPictures(pictures_.data());
    if (GUI_PICTURE_ARCHIVE == archive_) GUI_PICTURE_ARCHIVE = nullptr;
    archive_->Delete();
    archive_ = nullptr;
}

STORABLE* HELD_GUI_ARCHIVE::Picture(int index) const
{
    // With 3 names the table has 4 records: indices 0 to 2 pass, and 3, the end record, gives
    // null.
    return index >= 0 && size_t(index) + 1 < pictures_.size() ? pictures_[size_t(index)].picture : nullptr;
}

std::string LanguageFileName(const char* base, int16_t language)
{
    return std::string(base) + (language == kGerman ? ".GER" : ".ENG");
}

STRINGTABLE* LoadLanguageTable(const char* base, int16_t language)
{
    return LoadFileAs<STRINGTABLE>(LanguageFileName(base, language).c_str());
}
