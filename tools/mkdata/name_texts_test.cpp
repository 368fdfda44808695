// The names table as the data set holds it: both languages load back with a
// text at exactly the name ids, each the row's own; every name fits the
// control that shows it; German differs from English but for the names the
// two languages share.
#include "tools/mkdata/name_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/core/memory_stream.h"
#include "engine/core/storable.h"
#include "engine/core/string_table.h"
#include "engine/gfx/sprite_test_support.h"
#include "tools/mkdata/font_maker.h"
#include "test_support/mkdata_run_test_support.h"
#include "tools/mkdata/name_table.h"
#include "tools/mkdata/owned_object.h"

namespace {

namespace fs = std::filesystem;

/// The name ids by group, written out apart from the table: first index and
/// number of names.
const struct {
    uint16_t first;
    uint16_t count;
} kGroups[] = {
    {kFirstWareName, 31}, {kFirstBuildingName, 32}, {kFirstJobName, 30},       {kFirstControlName, 4},
    {kFirstGroupName, 14}, {kFirstShipName, 39},    {kFirstCharacterName, 12},
};

std::set<uint16_t> NameIds()
{
    std::set<uint16_t> ids;
    for (const auto& group : kGroups)
        for (uint16_t i = 0; i < group.count; ++i) ids.insert(uint16_t(group.first + i));
    return ids;
}

const TEXT_ROW* RowOf(uint16_t index)
{
    for (size_t i = 0; i < NAME_ROW_COUNT; ++i)
        if (NAME_ROWS[i].index == index) return &NAME_ROWS[i];
    return nullptr;
}

TEST(NameTexts, BothLanguagesLoadBackFromTheDataSetWithTextsAtExactlyTheNameIds)
{
    UseSpriteClasses();
    const std::set<uint16_t> ids = NameIds();
    // 162 names in a table of 262 indexes: the groups leave gaps between them.
    ASSERT_EQ(ids.size(), 162u);
    ASSERT_EQ(*ids.rbegin(), kNameCount - 1);
    ASSERT_EQ(RowOf(142)->english, std::string("Recruit"));  // job 22, soldier rank 0
    TEMP_FOLDER out;
    ASSERT_EQ(CopyDataSet(out).exit_code, 0);
    for (const bool german : {false, true}) {
        SCOPED_TRACE(NameTableFile(german));
        std::ifstream in(out.path() / "game" / "DATA" / "TXT" / (german ? "NAMES.GER" : "NAMES.ENG"), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty());
        MEMORY_STREAM stream("NAMES", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        STORABLE* object = LOADOBJECT(stream);
        auto* table = dynamic_cast<STRINGTABLE*>(object);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->Count(), kNameCount);
        for (uint16_t index = 0; index < kNameCount; ++index) {
            const char* text = table->GetString(index);
            if (ids.count(index) == 0) {
                EXPECT_EQ(text, nullptr) << index;
                continue;
            }
            const TEXT_ROW* row = RowOf(index);
            ASSERT_NE(row, nullptr) << index;
            ASSERT_NE(text, nullptr) << index;
            EXPECT_NE(*text, '\0') << index;
            EXPECT_STREQ(text, german ? row->german : row->english) << index;
        }
        object->Delete();
    }
    EXPECT_EQ(NAME_ROW_COUNT, ids.size());
}

TEST(NameTexts, EveryNameKeepsTheRulesOfTheControlThatShowsIt)
{
    UseSpriteClasses();
    const OWNED<FONT> font(MakeFont11());
    const OWNED<FONT> small_font(MakeFont09());
    for (size_t i = 0; i < NAME_ROW_COUNT; ++i) {
        const TEXT_ROW& row = NAME_ROWS[i];
        EXPECT_GT(row.width, 0) << row.index;
        for (const char* text : {row.english, row.german}) {
            EXPECT_EQ(TextRuleBroken(row, text, *font), "") << row.index << " " << text;
            // The distribution tabs list building types 7-21 in font09 rows
            // as wide as the building rows.
            const bool in_distribution_tab = row.index >= kFirstBuildingName + 7 && row.index <= kFirstBuildingName + 21;
            if (in_distribution_tab) {
                EXPECT_EQ(TextRuleBroken(row, text, *small_font), "") << row.index << " " << text;
            }
        }
    }
}

TEST(NameTexts, GermanDiffersFromEnglishButForTheNamesBothLanguagesShare)
{
    // Gold (ware and transport group), Hammer, General and Computer.
    const std::set<uint16_t> shared = {13, 20, 146, 172, 188};
    for (size_t i = 0; i < NAME_ROW_COUNT; ++i) {
        const TEXT_ROW& row = NAME_ROWS[i];
        EXPECT_EQ(std::strcmp(row.english, row.german) == 0, shared.count(row.index) == 1) << row.index;
    }
}

}  // namespace
