/*
 * Checks that GetText reads only the editor's table once it is installed, and gives the
 * placeholder text for every id without a string.
 */
#include "mapedit/windows/editor_texts.h"

#include <gtest/gtest.h>

#include "engine/core/string_table.h"
#include "engine/core/test_heap.h"
#include "engine/gui/gui_texts.h"

namespace {

TEST(EditorTexts, OnlyTheFirstTableIsReadAndGapsReadNoString)
{
    UseTestHeap();
    STRINGTABLE editor(100);
    ASSERT_EQ(editor.SetString(0, "Save"), 1);
    ASSERT_EQ(editor.SetString(99, "last"), 1);
    STRINGTABLE other(10);
    ASSERT_EQ(other.SetString(0, "game text"), 1);
    // Fills the second slot beforehand, so the test shows that it gets emptied.
    GUI_TEXT_TABLES[1] = &other;

    UseEditorTextTable(&editor);

    struct CASE {
        int32_t id;
        const char* text;
    };
    const CASE cases[] = {
        {0, "Save"},       {99, "last"}, {50, "NO STRING WITH THIS ID"}, {100, "NO STRING WITH THIS ID"},
        {65535, "NO STRING WITH THIS ID"}, {65536, "NO STRING WITH THIS ID"}, {-1, "NO STRING WITH THIS ID"},
    };
    for (const CASE& c : cases) EXPECT_STREQ(GetText(c.id), c.text) << c.id;
    // Also takes the local table out of the global slots before it is destroyed.
    UseEditorTextTable(nullptr);
    EXPECT_STREQ(GetText(0), "NO STRING WITH THIS ID");
}

}  // namespace
