/*
 * Checks the scanner's classes and cursor movement, then the search order of the keyword list that
 * is tested beside it. The scanner test runs as one sequence, in which each call starts from the
 * cursor the call before it left. The keyword test needs the global heap, so it sets that up
 * first.
 */
#include "engine/core/text_scanner.h"

#include "engine/core/keyword_list.h"
#include "engine/core/test_heap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextScanner, ClassesLookAtTheLowSevenBits)
{
    EXPECT_TRUE(TEXTSCANNER::IsWordStart('_'));
    EXPECT_FALSE(TEXTSCANNER::IsWordStart('5'));
    EXPECT_TRUE(TEXTSCANNER::IsWordChar('5'));
    EXPECT_TRUE(TEXTSCANNER::IsSeparator('('));
    EXPECT_FALSE(TEXTSCANNER::IsSeparator(')'));
    EXPECT_FALSE(TEXTSCANNER::IsSeparator('\0'));
    EXPECT_TRUE(TEXTSCANNER::IsWordStart(static_cast<char>('A' | 0x80)));
    EXPECT_TRUE(TEXTSCANNER::IsSeparator(static_cast<char>(0x84)));  // 0x84 & 0x7F is a control code
}

TEST(TextScanner, ReadNumberAndWordMoveOnlyWhenFound)
{
    const char* text = "ab 42, cd";
    TEXTSCANNER scanner;
    scanner.Init(text);
    uint32_t number = 0;
    ASSERT_TRUE(scanner.ReadNumber(number));
    EXPECT_EQ(number, 42u);
    // The digits stand at indexes 3 and 4, so the cursor rests on the comma at 5, and the failed
    // read after it must not move it.
    EXPECT_EQ(scanner.Cursor(), text + 5);
    EXPECT_FALSE(scanner.ReadNumber(number));
    EXPECT_EQ(scanner.Cursor(), text + 5);

    char word[4];
    size_t length = 0;
    ASSERT_TRUE(scanner.ReadWord(word, sizeof word, &length));
    EXPECT_STREQ(word, "cd");
    // The cursor is at the end of the text after "cd", so there is no further word.
    EXPECT_FALSE(scanner.ReadWord(word, sizeof word));

    scanner.Init("x1y2z3 next");
    ASSERT_TRUE(scanner.ReadWord(word, sizeof word, &length));
    EXPECT_STREQ(word, "x1y");  // cut to the buffer
    EXPECT_EQ(length, 6u);      // but the whole word was read
    EXPECT_EQ(std::string(scanner.Cursor()), " next");
    EXPECT_EQ(scanner.FindChar('q'), nullptr);
    // The failed search for "q" left the cursor on the blank before "next", which is itself a
    // separator.
    EXPECT_NE(scanner.SkipToSeparator(), nullptr);
}

TEST(KeywordList, TablesGoToTheHeadAndAddedWordsToTheTail)
{
    UseTestHeap();
    static const KEYWORD table[] = {{"QUIET", 1}, {"LOWMEM", 2}, {"QUIET", 3}};
    KEYWORDLIST list;
    list.Add("QUIET", 9);
    list.Add("EXTRA", 4);
    list.AddTable(table, 3);
    EXPECT_EQ(list.Count(), 5u);
    // Table records go in front one by one, so the ids now run 3, 2, 1, 9, 4.
    EXPECT_EQ(list.FindId("QUIET"), 3);  // the table's last record comes first
    EXPECT_EQ(list.FindId("EXTRA"), 4);
    EXPECT_EQ(list.FindId("quiet"), 0);  // exact comparison
    EXPECT_EQ(list.FindId("LOW"), 0);
    ASSERT_NE(list.FindRecord(2), nullptr);
    EXPECT_STREQ(list.FindRecord(2)->name, "LOWMEM");
    // Looking up by id still reaches a record whose name is hidden behind an earlier "QUIET".
    EXPECT_EQ(list.FindRecord(9)->name, std::string("QUIET"));
    EXPECT_EQ(list.FindRecord(7), nullptr);
}

}  // namespace
