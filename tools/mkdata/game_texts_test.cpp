// The game's and the editor's text tables as the data set holds them: both
// languages load through the engine's object loader and answer every id of
// the header through GetText; conversions are exactly the listed ones and
// no formatted result passes 101 characters; every text fits its control in
// the data set's own fonts and has a glyph in all three; the editor's
// defaults keep their limits; German differs from English.
#include "tools/mkdata/game_texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/storable.h"
#include "engine/core/string_table.h"
#include "engine/gfx/font.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gui/gui_texts.h"
#include "tools/mkdata/game_text_rows.h"
#include "tools/mkdata/generated_tree_test_support.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/text_files.h"

namespace {

struct TABLE_CASE {
    const char* base;
    uint16_t count;
    std::vector<TEXT_ROW> (*rows)();
    /// The printf conversions each id must hold; every other id holds none.
    std::map<uint16_t, std::string> conversions;
};

const TABLE_CASE kTables[] = {
    {kGameTextBase,
     kGameTextCount,
     GameTextRows,
     {{349, "%d"},
      {392, "%ld %s"},
      {422, "%d"},
      {463, "%s"},
      {471, "%d"},
      {472, "%d"},
      {476, "%d %d %d %02d %02d"},
      {551, "%d"},
      {566, "%ld"},
      {567, "%ld %ld %ld"},
      {568, "%ld"}}},
    {kEditorTextBase, kEditorTextCount, EditorTextRows, {{73, "%d"}, {74, "%d"}, {75, "%d %d"}}},
};

const TEXT_ROW* RowOf(const std::vector<TEXT_ROW>& rows, uint16_t index)
{
    for (const TEXT_ROW& row : rows)
        if (row.index == index) return &row;
    return nullptr;
}

const char* TextOf(const TEXT_ROW& row, bool german) { return german ? row.german : row.english; }

class GameTexts : public GeneratedTree {
protected:
    void TearDown() override
    {
        GUI_TEXT_TABLES[0] = nullptr;
        GeneratedTree::TearDown();
    }
};

TEST_F(GameTexts, BothLanguagesLoadAndEveryIdOfTheHeaderResolvesThroughGetText)
{
    for (const TABLE_CASE& table : kTables) {
        const std::vector<TEXT_ROW> rows = table.rows();
        // Exactly the ids 0 .. count - 1, each once.
        std::set<uint16_t> ids;
        for (const TEXT_ROW& row : rows) EXPECT_TRUE(ids.insert(row.index).second) << table.base << " " << row.index;
        ASSERT_EQ(ids.size(), table.count) << table.base;
        ASSERT_EQ(*ids.rbegin(), table.count - 1) << table.base;
        for (const bool german : {false, true}) {
            const std::string name = TextTableFile(table.base, german);
            SCOPED_TRACE(name);
            OWNED<STORABLE> object(LoadObjectFile(name.c_str()));
            auto* loaded = dynamic_cast<STRINGTABLE*>(object.get());
            ASSERT_NE(loaded, nullptr);
            EXPECT_EQ(loaded->Count(), table.count);
            GUI_TEXT_TABLES[0] = loaded;
            for (const TEXT_ROW& row : rows) {
                const char* text = GetText(row.index);
                EXPECT_NE(*text, '\0') << row.index;
                EXPECT_STREQ(text, TextOf(row, german)) << row.index;
            }
            EXPECT_STREQ(GetText(table.count), kNoTextForId);
            GUI_TEXT_TABLES[0] = nullptr;
        }
    }
}

/// The text with each conversion replaced by the widest thing it can print:
/// a 32-bit number with its sign, two digits for "%02d", and the longest of
/// the texts that the program inserts for "%s".
std::string WidestResult(const std::string& text, const std::string& widest_inserted)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i];
        } else if (text.compare(i, 4, "%02d") == 0) {
            result += "59";
            i += 3;
        } else if (text.compare(i, 2, "%s") == 0) {
            result += widest_inserted;
            i += 1;
        } else {
            result += "-2147483648";
            i += text.compare(i, 3, "%ld") == 0 ? 2 : 1;
        }
    }
    return result;
}

TEST_F(GameTexts, ConversionsAreExactlyTheListedOnesAndNoResultPasses101Characters)
{
    for (const TABLE_CASE& table : kTables) {
        const std::vector<TEXT_ROW> rows = table.rows();
        for (const TEXT_ROW& row : rows) {
            const auto listed = table.conversions.find(row.index);
            EXPECT_EQ(row.conversions, listed == table.conversions.end() ? "" : listed->second)
                << table.base << " " << row.index;
        }
        for (const bool german : {false, true}) {
            // 392 inserts a resolution (212-215), 463 a resource (464-468).
            std::string widest;
            for (uint16_t inserted = 212; inserted <= 468; ++inserted) {
                if (inserted > 215 && inserted < 464) continue;
                const TEXT_ROW* row = RowOf(rows, inserted);
                if (row != nullptr && std::strlen(TextOf(*row, german)) > widest.size()) widest = TextOf(*row, german);
            }
            for (const auto& [index, conversions] : table.conversions) {
                const std::string result = WidestResult(TextOf(*RowOf(rows, index), german), widest);
                EXPECT_LE(result.size(), 101u) << table.base << " " << index << ": " << result;
            }
        }
    }
}

TEST_F(GameTexts, EveryTextFitsItsControlInTheDataSetsFontsWithAGlyphInEachFont)
{
    OWNED<RESOURCE_ARCHIVE> archive(new RESOURCE_ARCHIVE("data\\resource", false));
    // In the order of TEXT_FONT.
    FONT* fonts[] = {static_cast<FONT*>(archive->GetOfClass("font11", class_id_font)),
                     static_cast<FONT*>(archive->GetOfClass("font14", class_id_font)),
                     static_cast<FONT*>(archive->GetOfClass("font09", class_id_font))};
    for (const TABLE_CASE& table : kTables) {
        for (const TEXT_ROW& row : table.rows()) {
            for (const bool german : {false, true}) {
                const char* text = TextOf(row, german);
                EXPECT_EQ(TextRuleBroken(row, text, *fonts[static_cast<size_t>(row.font)]), "")
                    << table.base << " " << row.index << " " << text;
                for (const char* p = text; *p != '\0'; ++p) {
                    const uint8_t code = static_cast<uint8_t>(*p);
                    if (code == '@') continue;
                    for (FONT* font : fonts)
                        EXPECT_TRUE(code >= FONT::first_char && font->CharWidth(code) > 0)
                            << table.base << " " << row.index << " byte " << int(code);
                }
            }
        }
    }
    for (FONT* font : fonts) archive->Release(font);
}

TEST(GameTextRows, TheEditorsDefaultNamesKeepTheirLimits)
{
    const std::vector<TEXT_ROW> rows = EditorTextRows();
    for (const bool german : {false, true}) {
        // The default world name and second text fill 19-character fields.
        for (const uint16_t index : {58, 43}) EXPECT_LE(std::strlen(TextOf(*RowOf(rows, index), german)), 19u) << index;
        // The default picture name becomes a DOS file name.
        const std::string picture = TextOf(*RowOf(rows, 69), german);
        EXPECT_FALSE(picture.empty());
        EXPECT_LE(picture.size(), 8u);
        EXPECT_EQ(picture.find_first_of(" ."), std::string::npos) << picture;
    }
}

bool HasLetter(const char* text)
{
    for (const char* p = text; *p != '\0'; ++p)
        if (std::isalpha(static_cast<unsigned char>(*p)) || static_cast<uint8_t>(*p) >= 0x80) return true;
    return false;
}

TEST(GameTextRows, GermanDiffersFromEnglishButForTheProductNameAndNumbers)
{
    for (const TABLE_CASE& table : kTables) {
        for (const TEXT_ROW& row : table.rows()) {
            // Game text 0 is the product's name.
            const bool may_be_equal = !HasLetter(row.english) || (table.count == kGameTextCount && row.index == 0);
            if (may_be_equal) continue;
            EXPECT_STRNE(row.english, row.german) << table.base << " " << row.index;
        }
    }
}

}  // namespace
