// The editor's start-up data on the data set: every picture of its table
// is in its archive, the English texts are loaded once.
#include "mapedit/desktop/editor_startup_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/string_table.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gui/gui_texts.h"
#include "session/resources/resource_test_support.h"

namespace {

TEST(EditorPictureTable, HoldsItsNamesInOrderWithTheSixThatStandTwice)
{
    EXPECT_STREQ(EDITOR_PICTURE_NAMES[0], "back_00");
    EXPECT_STREQ(EDITOR_PICTURE_NAMES[12], "iocon_015");
    EXPECT_STREQ(EDITOR_PICTURE_NAMES[38], "iocon_251");
    EXPECT_STREQ(EDITOR_PICTURE_NAMES[EDITOR_PICTURE_COUNT - 1], "iocon_343");
    // The set drops repeats: 97 entries, six of them second copies, leave 91 names.
    std::set<std::string> unique;
    for (const char* name : EDITOR_PICTURE_NAMES) unique.insert(name);
    EXPECT_EQ(unique.size(), size_t(EDITOR_PICTURE_COUNT - 6));
}

TEST(EditorStartupData, LoadsEveryPictureOfItsTableAndTheEnglishTexts)
{
    UseTestDataSet();
    EDITOR_STARTUP_DATA data(0);
    EXPECT_EQ(GUI_PICTURE_ARCHIVE != nullptr, true);
    // The loop stops at the table's count because an index past the end gives null by design; a
    // null before it is a failure.
    for (int i = 0; i < EDITOR_PICTURE_COUNT; ++i)
        EXPECT_NE(data.Picture(i), nullptr) << EDITOR_PICTURE_NAMES[i];
    ASSERT_NE(data.Texts(), nullptr);
    EXPECT_EQ(GUI_TEXT_TABLES[0], data.Texts());
    EXPECT_EQ(data.Language(), 0);
    const STRINGTABLE* loaded = data.Texts();
    // Language 0 is already held with its texts, so SetLanguage returns before it loads or
    // deletes, and the pointer must be the same one.
    data.SetLanguage(0);
    EXPECT_EQ(data.Texts(), loaded) << "the language loaded already is not loaded again";
}

TEST(EditorStartupData, GoingAwayUnpublishesItsArchiveAndTexts)
{
    UseTestDataSet();
    {
        // The inner block ends the object's life before the checks. Release clears the text slot
        // and the current pointer; the archive pointer is checked as well because archive_ is
        // destroyed only after Release.
        EDITOR_STARTUP_DATA data(0);
        ASSERT_EQ(CurrentEditorStartupData(), &data);
    }
    EXPECT_EQ(GUI_PICTURE_ARCHIVE, nullptr);
    EXPECT_EQ(GUI_TEXT_TABLES[0], nullptr);
    EXPECT_EQ(CurrentEditorStartupData(), nullptr);
}

}  // namespace
