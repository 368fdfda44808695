/*
 * Ties the editor's texts and pictures to the life of one object and publishes them through
 * globals. The archive member is built first, then SetLanguage loads the texts and puts them in
 * slot 0 of GUI_TEXT_TABLES. A failed construction and the destructor both go through Release,
 * which clears a global only if it still points at this object's data.
 */
#include "mapedit/desktop/editor_startup_data.h"

#include "engine/core/string_table.h"
#include "engine/gui/gui_texts.h"
#include "mapedit/view/editor_object_painter.h"

namespace {

EDITOR_STARTUP_DATA* current_startup_data = nullptr;

constexpr const char* kArchiveName = "data\\io\\editio";
constexpr const char* kTextBase = "DATA\\TXT3\\ONGAME";

}  // namespace

EDITOR_STARTUP_DATA* CurrentEditorStartupData() { return current_startup_data; }

EDITOR_STARTUP_DATA::EDITOR_STARTUP_DATA(int16_t language)
    : archive_(kArchiveName, EDITOR_PICTURE_NAMES, EDITOR_PICTURE_COUNT)
{
    try {
        current_startup_data = this;
        SetLanguage(language);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws.
        Release();
        throw;
    }
}

EDITOR_STARTUP_DATA::~EDITOR_STARTUP_DATA() { Release(); }

void EDITOR_STARTUP_DATA::Release()
{
    if (texts_ != nullptr) {
        if (GUI_TEXT_TABLES[0] == texts_) GUI_TEXT_TABLES[0] = nullptr;
        texts_->Delete();
        texts_ = nullptr;
    }
    // The view's icons come from the archive, which goes after this.
    ReleaseEditorIcons();
    if (current_startup_data == this) current_startup_data = nullptr;
}

void EDITOR_STARTUP_DATA::SetLanguage(int16_t language)
{
    if (language == language_ && texts_ != nullptr) return;
    // Loaded before the old table is deleted, so a throw here leaves the old texts and language in
    // place.
    STRINGTABLE* loaded = LoadLanguageTable(kTextBase, language);
    if (texts_ != nullptr) {
        if (GUI_TEXT_TABLES[0] == texts_) GUI_TEXT_TABLES[0] = nullptr;
        texts_->Delete();
    }
    texts_ = loaded;
    language_ = language;
    GUI_TEXT_TABLES[0] = texts_;
}

STORABLE* EDITOR_STARTUP_DATA::Picture(int index) const { return archive_.Picture(index); }
