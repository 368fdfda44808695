#include "mapedit/desktop/editor_startup_data.h"

#include <cstdio>

#include "engine/core/string_table.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gui/gui_texts.h"
#include "mapedit/view/editor_object_painter.h"
#include "session/resources/typed_file.h"

namespace {

EDITOR_STARTUP_DATA* current_startup_data = nullptr;

constexpr const char* kArchiveName = "data\\io\\editio";
constexpr const char* kTextBase = "DATA\\TXT3\\ONGAME";
constexpr int16_t kGerman = 1;

}  // namespace

EDITOR_STARTUP_DATA* CurrentEditorStartupData() { return current_startup_data; }

EDITOR_STARTUP_DATA::EDITOR_STARTUP_DATA(int16_t language)
{
    try {
        archive_ = new RESOURCE_ARCHIVE(kArchiveName, false);
        GUI_PICTURE_ARCHIVE = archive_;
        for (int i = 0; i < EDITOR_PICTURE_COUNT; ++i)
            CopyName(pictures_[i].name, EDITOR_PICTURE_NAMES[i], sizeof pictures_[i].name);
        GetGuiPictures(pictures_);
        current_startup_data = this;
        SetLanguage(language);
    } catch (...) {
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
    if (archive_ != nullptr) {
        ReleaseEditorIcons();
        ReleaseGuiPictures(pictures_);
        if (GUI_PICTURE_ARCHIVE == archive_) GUI_PICTURE_ARCHIVE = nullptr;
        archive_->Delete();
        archive_ = nullptr;
    }
    if (current_startup_data == this) current_startup_data = nullptr;
}

void EDITOR_STARTUP_DATA::SetLanguage(int16_t language)
{
    if (language == language_ && texts_ != nullptr) return;
    char name[40];
    std::snprintf(name, sizeof name, "%s%s", kTextBase, language == kGerman ? ".GER" : ".ENG");
    STRINGTABLE* loaded = LoadFileAs<STRINGTABLE>(name);
    if (texts_ != nullptr) {
        if (GUI_TEXT_TABLES[0] == texts_) GUI_TEXT_TABLES[0] = nullptr;
        texts_->Delete();
    }
    texts_ = loaded;
    language_ = language;
    GUI_TEXT_TABLES[0] = texts_;
}

STORABLE* EDITOR_STARTUP_DATA::Picture(int index) const
{
    return index >= 0 && index < EDITOR_PICTURE_COUNT ? pictures_[index].picture : nullptr;
}
