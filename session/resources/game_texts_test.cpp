// The text holder on the data set: what it publishes, a language switch
// that reloads every table and one that changes nothing.
#include "session/resources/game_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/file.h"
#include "engine/core/game_values.h"
#include "engine/core/storable.h"
#include "engine/core/file_error.h"
#include "engine/core/string_table.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/gui_texts.h"
#include "session/resources/resource_test_support.h"

namespace {

using GAME_TEXTS_TEST = RESOURCE_DATA_TEST;

/// Writes a mission text table of one text into the data set's tree.
void WriteMissionTable(const char* name, const char* text)
{
    STRINGTABLE table(1);
    table.SetString(0, text);
    engine::FILE file(name);
    file.Rewrite();
    SAVEOBJECT(&table, file);
    file.Close();
}

TEST_F(GAME_TEXTS_TEST, ItPublishesTheArchiveAndTheTablesOfTheLanguage)
{
    // Set before the holder is built, since its constructor reads the language from here.
    GAME_LANGUAGE = 0;
    {
        GAME_TEXTS texts;
        EXPECT_EQ(CURRENT_TEXTS, &texts);
        EXPECT_NE(GUI_PICTURE_ARCHIVE, nullptr);
        EXPECT_EQ(GUI_TEXT_TABLES[0], texts.ongame);
        EXPECT_EQ(GUI_TEXT_TABLES[1], texts.names);
        EXPECT_EQ(GUI_TEXT_TABLES[2], nullptr) << "no mission texts yet";
        EXPECT_STRNE(GetText(0x10000 + 50 + 7), kNoTextForId);
        EXPECT_EQ(LanguageFileName("DATA\\TXT\\NAMES", texts.language), "DATA\\TXT\\NAMES.ENG");
    }
    // The inner block has ended, so the destructor has run and must have cleared what the
    // constructor published.
    EXPECT_EQ(CURRENT_TEXTS, nullptr);
    EXPECT_EQ(GUI_PICTURE_ARCHIVE, nullptr);
    for (STRINGTABLE* table : GUI_TEXT_TABLES) EXPECT_EQ(table, nullptr);
}

// Follows one mission through a call for the loaded language, a real switch and the dropping of
// its texts.
TEST_F(GAME_TEXTS_TEST, SwitchingTheLanguageReloadsEveryTableWithTheMissionTexts)
{
    // Both languages need a file for mission 3, since the switch loads the same number again with
    // the other extension.
    WriteMissionTable("DATA\\TXT\\MISS_003.ENG", "Hold the pass");
    WriteMissionTable("DATA\\TXT\\MISS_003.GER", "Haltet den Pass");
    GAME_LANGUAGE = 0;
    GAME_TEXTS texts;
    texts.SetMissionTexts(3);
    ASSERT_NE(texts.mission, nullptr);
    // Text 0 of table 2, the mission slot: the table number stands in the upper 16 bits of the id.
    EXPECT_STREQ(GetText(0x20000), "Hold the pass");
    // Kept to compare addresses: an unchanged pointer shows that the call for the same language
    // did not replace the table.
    const STRINGTABLE* english_ongame = texts.ongame;
    texts.LoadGameTexts(0);
    EXPECT_EQ(texts.ongame, english_ongame) << "the language loaded already";
    // Copied into a string, because the switch deletes the table that holds the characters.
    const std::string english = GetText(0x10000 + 50 + 7);

    texts.LoadGameTexts(1);
    EXPECT_EQ(GAME_LANGUAGE, 1);
    EXPECT_NE(texts.mission, nullptr);
    EXPECT_EQ(GUI_TEXT_TABLES[2], texts.mission);
    EXPECT_STREQ(GetText(0x20000), "Haltet den Pass");
    EXPECT_NE(std::string(GetText(0x10000 + 50 + 7)), english);
    texts.SetMissionTexts(GAME_TEXTS::none);
    EXPECT_EQ(GUI_TEXT_TABLES[2], nullptr);
    // The switch left the global at 1; it is put back so that later tests don't inherit it.
    GAME_LANGUAGE = 0;
}

TEST_F(GAME_TEXTS_TEST, AMissingMissionTableThrowsAndShowsNoStaleTexts)
{
    GAME_LANGUAGE = 0;
    GAME_TEXTS texts;
    // The data set ships the tables of missions 0 to 9 only.
    EXPECT_THROW(texts.SetMissionTexts(42), FILE_ERROR);
    EXPECT_EQ(texts.mission, nullptr);
    EXPECT_EQ(GUI_TEXT_TABLES[2], nullptr);
    EXPECT_STREQ(GetText(0x20000), kNoTextForId);
}

}  // namespace
