// Text tables: the rules a text of the id header keeps (conversions, '@'
// and "@@", title length, glyphs, width in its font), and a table written in
// each language that loads back with each row's text at its index.
#include "tools/mkdata/text_table.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/memory_stream.h"
#include "engine/core/storable.h"
#include "engine/core/string_table.h"
#include "engine/gfx/sprite_test_support.h"
#include "engine/gfx/text_writer.h"
#include "tools/mkdata/font_maker.h"
#include "tools/mkdata/mkdata_error.h"
#include "tools/mkdata/owned_object.h"

namespace {

class TextTableTest : public ::testing::Test {
protected:
    // The framework builds a new fixture for each test, so no test sees a font another one has
    // used.
    void SetUp() override
    {
        UseSpriteClasses();
        font_.reset(MakeFont09());
    }

    // Measures with the same writer call as TextRuleBroken, so a width taken here agrees with the
    // one the rule compares.
    int Width(const char* text)
    {
        TEXT_WRITER writer(nullptr, font_.get());
        return writer.TextWidth(text);
    }

    OWNED<FONT> font_;
};

TEST_F(TextTableTest, TextsAreCheckedAgainstTheirRowsRules)
{
    const char* const fits = "Stock";
    // Measured from the font instead of written as a number, so the cases can sit exactly on the
    // limit and one pixel below it even if the glyphs change.
    const uint16_t exact = uint16_t(Width(fits));
    // The rows' own texts stay empty because TextRuleBroken takes the text as an argument. Most
    // cases come in pairs that differ in one detail: 39 against 40 characters, "%02d" against
    // "%2d", '@' in a centred label against a plain one. The literal ending in \xE1 is split
    // because the 'e' after it would be read as another hex digit.
    const struct {
        TEXT_ROW row;
        const char* text;
        bool kept;
    } cases[] = {
        {{1, "", "", TEXT_SHOWN::label, TEXT_FONT::font09, exact, ""}, fits, true},
        {{1, "", "", TEXT_SHOWN::label, TEXT_FONT::font09, uint16_t(exact - 1), ""}, fits, false},
        {{2, "", "", TEXT_SHOWN::label, TEXT_FONT::font09, 0, "%d"}, "Soldiers: %d", true},
        {{2, "", "", TEXT_SHOWN::label, TEXT_FONT::font09, 0, "%d"}, "Soldiers: %ld", false},
        {{2, "", "", TEXT_SHOWN::label, TEXT_FONT::font09, 0, "%d"}, "Soldiers", false},
        {{3, "", "", TEXT_SHOWN::label, TEXT_FONT::font09, 0, "%d %d %d %02d %02d"}, "Save %d of %d, %d:%02d:%02d", true},
        {{3, "", "", TEXT_SHOWN::label, TEXT_FONT::font09, 0, "%d %d %d %02d %02d"}, "Save %d of %d, %d:%02d:%2d", false},
        {{4, "", "", TEXT_SHOWN::label, TEXT_FONT::font09, 0, ""}, "100% sure", false},
        {{4, "", "", TEXT_SHOWN::label, TEXT_FONT::font09, 0, ""}, "100%% sure", false},
        {{5, "", "", TEXT_SHOWN::centred_label, TEXT_FONT::font09, exact, ""}, "Stock@Stock", true},
        {{5, "", "", TEXT_SHOWN::centred_label, TEXT_FONT::font09, exact, ""}, "Stock@Stocks", false},
        {{5, "", "", TEXT_SHOWN::label, TEXT_FONT::font09, 0, ""}, "Stock@Stock", false},
        {{5, "", "", TEXT_SHOWN::centred_label, TEXT_FONT::font09, 0, ""}, "Stock@@Stock", false},
        {{6, "", "", TEXT_SHOWN::text_view, TEXT_FONT::font09, 0, ""}, "One.@@Two.", true},
        {{7, "", "", TEXT_SHOWN::title, TEXT_FONT::font09, 0, ""}, "A title of exactly thirty-nine letters.", true},
        {{7, "", "", TEXT_SHOWN::title, TEXT_FONT::font09, 0, ""}, "A title of exactly forty letters, oh no!", false},
        {{8, "", "", TEXT_SHOWN::label, TEXT_FONT::font09, 0, ""}, "Gr\x81\xE1" "e", true},
        {{8, "", "", TEXT_SHOWN::label, TEXT_FONT::font09, 0, ""}, "tab\there", false},
        {{8, "", "", TEXT_SHOWN::label, TEXT_FONT::font09, 0, ""}, "no glyph \xFF", false},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.text);
        const std::string broken = TextRuleBroken(one.row, one.text, *font_);
        // An empty result means all rules were kept; otherwise the rule reported is printed with
        // the failure.
        EXPECT_EQ(broken.empty(), one.kept) << broken;
    }
}

TEST_F(TextTableTest, EachLanguageLoadsBackWithEveryRowsTextAtItsIndex)
{
    // Seven indexes with rows at 0, 5 and 6 cover the first slot, the last slot and a gap at 1 to
    // 4. The empty text at 6 must load back as "", which is different from the null of an index
    // without a row.
    const std::vector<TEXT_ROW> rows = {
        {0, "Logs", "Baumst\x84mme", TEXT_SHOWN::label, TEXT_FONT::font09, 0, ""},
        {5, "Boards", "Bretter", TEXT_SHOWN::label, TEXT_FONT::font09, 0, ""},
        {6, "", "", TEXT_SHOWN::label, TEXT_FONT::font09, 0, ""},
    };
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german);
        MEMORY_STREAM out("NAMES", nullptr, 0);
        WriteTextTable(out, "NAMES", 7, rows, german);
        // Reads the very bytes that `out` holds, so `out` has to stay alive until the load is
        // done.
        MEMORY_STREAM in("NAMES", out.Written().data(), out.Written().size());
        STORABLE* object = LOADOBJECT(in);
        auto* table = dynamic_cast<STRINGTABLE*>(object);
        // A failed cast gives null here, and ASSERT leaves the test before the table is used.
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->Count(), 7);
        for (const TEXT_ROW& row : rows) EXPECT_STREQ(table->GetString(row.index), german ? row.german : row.english);
        // 1 and 4 are the ends of the gap between the rows, and 7 is the first index past the
        // table.
        for (const uint32_t absent : {1u, 4u, 7u}) EXPECT_EQ(table->GetString(absent), nullptr) << absent;
        object->Delete();
    }
}

TEST_F(TextTableTest, AnIndexPastTheTableOrGivenTwiceNamesTableAndIndex)
{
    const TEXT_ROW seven = {7, "x", "x", TEXT_SHOWN::label, TEXT_FONT::font09, 0, ""};
    const TEXT_ROW three = {3, "x", "x", TEXT_SHOWN::label, TEXT_FONT::font09, 0, ""};
    // With 7 indexes the valid ones are 0 to 6, so 7 is the nearest that must fail. In the second
    // set the first 3 is accepted and the repeat refused, so in both sets the last row is the one
    // to be named.
    const std::vector<std::vector<TEXT_ROW>> bad = {{seven}, {three, three}};
    for (const auto& rows : bad) {
        MEMORY_STREAM out("T", nullptr, 0);
        try {
            // The stream is called "T" and the table has another name, so the match below proves
            // that the error uses the name passed in.
            WriteTextTable(out, "DATA\\TXT\\NAMES.ENG", 7, rows, false);
            // Reached when nothing was thrown; without it a table that accepts the bad row would
            // pass silently.
            ADD_FAILURE() << "no error";
        } catch (const MKDATA_ERROR& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("DATA\\TXT\\NAMES.ENG, " + std::to_string(rows.back().index)), std::string::npos)
                << text;
        }
    }
}

}  // namespace
