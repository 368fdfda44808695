// Every text id the editor's windows, desktop and world check show is a
// worded row of the editor's table, not one of the numbered rows that only
// keep the table whole; the cells of one tool window are named apart. That
// each text fits its control is the text tables' own test.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tools/mkdata/game_text_rows.h"

namespace {

std::vector<uint16_t> Run(uint16_t first, uint16_t count)
{
    std::vector<uint16_t> ids;
    for (uint16_t i = 0; i < count; ++i) ids.push_back(uint16_t(first + i));
    return ids;
}

/// The window titles, buttons and labels, the defaults and the report lines.
const std::vector<uint16_t> kWindowTexts = {2,  3,  6,  7,  8,  10, 26, 30, 31, 32, 33, 34, 35, 37, 38, 41, 43,
                                            44, 45, 46, 47, 48, 49, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61,
                                            62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 77, 78, 79};

/// The captions of each tool window's cells, per climate.
const std::vector<std::vector<uint16_t>> kCaptions = {
    Run(80, 17),  Run(97, 16),  Run(114, 17),  // terrain
    Run(131, 11), Run(142, 4),  Run(153, 5),   // trees
    Run(164, 9),  Run(173, 9),  Run(182, 6),   // rocks and decorations
    Run(191, 6),  Run(197, 4),                 // animals, resources
};

const TEXT_ROW* WordedRow(uint16_t id)
{
    for (size_t i = 0; i < EDITOR_TEXT_ROW_COUNT; ++i)
        if (EDITOR_TEXT_ROWS[i].index == id) return &EDITOR_TEXT_ROWS[i];
    for (size_t i = 0; i < EDITOR_CAPTION_ROW_COUNT; ++i)
        if (EDITOR_CAPTION_ROWS[i].index == id) return &EDITOR_CAPTION_ROWS[i];
    return nullptr;
}

TEST(EditorTextUse, EveryIdTheEditorShowsIsWordedAndTheTableHoldsItOnce)
{
    std::vector<uint16_t> used = kWindowTexts;
    for (const std::vector<uint16_t>& window : kCaptions) used.insert(used.end(), window.begin(), window.end());
    const std::vector<TEXT_ROW> table = EditorTextRows();
    for (uint16_t id : used) {
        const TEXT_ROW* row = WordedRow(id);
        ASSERT_NE(row, nullptr) << "text " << id << " has no words of its own";
        EXPECT_NE(std::strlen(row->english), 0u) << id;
        EXPECT_NE(std::strlen(row->german), 0u) << id;
        int copies = 0;
        for (const TEXT_ROW& entry : table) copies += entry.index == id;
        EXPECT_EQ(copies, 1) << id;
        EXPECT_LT(id, kEditorTextCount);
    }
}

TEST(EditorTextUse, TheCellsOfAToolWindowHaveDistinctCaptions)
{
    for (const std::vector<uint16_t>& window : kCaptions) {
        std::set<std::string> names;
        for (uint16_t id : window) {
            const TEXT_ROW* row = WordedRow(id);
            ASSERT_NE(row, nullptr) << id;
            EXPECT_TRUE(names.insert(row->english).second) << id << " repeats " << row->english;
        }
    }
}

}  // namespace
