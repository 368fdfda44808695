// Loading and switching the game's texts.
#include "session/resources/game_texts.h"

#include <cstdio>

#include "engine/core/game_values.h"
#include "engine/core/string_table.h"
#include "engine/gui/gui_texts.h"

GAME_TEXTS* CURRENT_TEXTS = nullptr;

namespace {

constexpr const char* held_picture_names[GAME_TEXTS::held_picture_count] = {
    "back_00", "back_01", "back_02", "back_03", "back_04", "back_05",
    "back_06", "back_07", "rahm_00", "rahm_01", "rahm_02", "rahm_03",
};

constexpr const char* ongame_base = "DATA\\TXT\\ONGAME";
constexpr const char* names_base = "DATA\\TXT\\NAMES";
constexpr const char* mission_pattern = "DATA\\TXT\\MISS_%3.3d";

// Takes the pointer by reference so that the holder's own member becomes null, which makes a
// second call harmless.
void DeleteTable(STRINGTABLE*& table)
{
    if (table == nullptr) return;
    table->Delete();
    table = nullptr;
}

}  // namespace

GAME_TEXTS::GAME_TEXTS() : archive_("data\\io\\io", held_picture_names, held_picture_count)
{
    try {
        CURRENT_TEXTS = this;
        LoadGameTexts(int16_t(GAME_LANGUAGE));
    } catch (...) {
        // A constructor that throws gets no destructor call, so tables already loaded and the
        // published pointers are cleared here; the archive member is destroyed by the language's
        // own rules.
        Release();
        throw;
    }
}

GAME_TEXTS::~GAME_TEXTS()
{
    Release();
}

void GAME_TEXTS::Release()
{
    DeleteTable(names);
    DeleteTable(ongame);
    DeleteTable(mission);
    for (int i = 0; i < kGuiTextTableCount; ++i) GUI_TEXT_TABLES[i] = nullptr;
    // Another holder may have taken the pointer since, so it is cleared when it still names this
    // one.
    if (CURRENT_TEXTS == this) CURRENT_TEXTS = nullptr;
}

STRINGTABLE* GAME_TEXTS::LoadTable(const char* base) const { return LoadLanguageTable(base, language); }

void GAME_TEXTS::PublishTables() const
{
    GUI_TEXT_TABLES[0] = ongame;
    GUI_TEXT_TABLES[1] = names;
    GUI_TEXT_TABLES[2] = mission;
}

void GAME_TEXTS::LoadGameTexts(int16_t new_language)
{
    if (new_language == language) return;
    GAME_LANGUAGE = uint16_t(new_language);
    // Set before the loads below, because LoadTable picks the file by this member.
    language = new_language;
    DeleteTable(ongame);
    DeleteTable(names);
    // Publishes the nulls left by the deletes, so that a load that throws leaves no pointer to a
    // deleted table in the toolkit.
    PublishTables();
    ongame = LoadTable(ongame_base);
    PublishTables();
    names = LoadTable(names_base);
    PublishTables();
    LoadMissionTexts();
}

void GAME_TEXTS::SetMissionTexts(int16_t number)
{
    mission_number = number;
    LoadMissionTexts();
}

void GAME_TEXTS::LoadMissionTexts()
{
    DeleteTable(mission);
    PublishTables();
    if (mission_number == none) return;
    // Mission 3 gives "DATA\TXT\MISS_003"; the longest 16-bit number, -32768, needs 21 bytes with
    // the final zero.
    char base[24];
    std::snprintf(base, sizeof base, mission_pattern, mission_number);
    mission = LoadTable(base);
    PublishTables();
}
