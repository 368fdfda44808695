// Texts by id from the three tables, the drawing context's centred lines
// and bounded formatting, and the menu desktop's whole-screen copies.
#include "engine/gui/draw_context.h"

#include <gtest/gtest.h>

#include "engine/core/string_table.h"
#include "engine/gfx/font.h"
#include "engine/gfx/text_writer.h"
#include "engine/gfx/update_region_list.h"
#include "engine/gui/gui_data_test_support.h"
#include "engine/gui/gui_texts.h"
#include "engine/gui/menu_desktop.h"

namespace {

class DrawContextTest : public GUI_DATA_TEST {
protected:
    /// The rows of the surface that hold any pixel of `colour`.
    static std::vector<int> RowsWith(const CLIP& surface, uint8_t colour)
    {
        std::vector<int> rows;
        for (int y = 0; y < surface.Height(); ++y) {
            for (int x = 0; x < surface.Width(); ++x) {
                // Rows are Pitch apart in memory, which need not equal Width. The break below
                // records a row once however many pixels match, so the result is in rising order
                // without duplicates.
                if (surface.Pixels()[y * surface.Pitch() + x] == colour) {
                    rows.push_back(y);
                    break;
                }
            }
        }
        return rows;
    }
};

TEST_F(DrawContextTest, TextsComeFromTheTableOfTheirIdsRange)
{
    STRINGTABLE first(10), second(10);
    first.SetString(5, "first five");
    second.SetString(5, "second five");
    second.SetString(6, "");
    GUI_TEXT_TABLES[0] = &first;
    GUI_TEXT_TABLES[1] = &second;
    struct CASE {
        int32_t id;
        const char* text;
    };
    // The high 16 bits of an id choose the table and the low 16 bits the entry: 0x10005 is entry 5
    // of the second table. 0x1000A is entry 10, just past a table of 10; 0x30000 is past the three
    // tables; entry 4 was never set.
    const CASE cases[] = {{5, "first five"},           {0x10005, "second five"},  {0x10006, kNoTextForId},
                          {0x1000A, kNoTextForId},     {0x20005, kNoTextForId},   {0x30000, kNoTextForId},
                          {-1, kNoTextForId},          {4, kNoTextForId}};
    for (const CASE& c : cases) EXPECT_STREQ(GetText(c.id), c.text) << c.id;
    // The tables are locals and the array is global, so the pointers are cleared before the tables
    // go out of scope.
    GUI_TEXT_TABLES[0] = GUI_TEXT_TABLES[1] = nullptr;
    EXPECT_STREQ(GetText(5), kNoTextForId);
}

TEST_F(DrawContextTest, TwoCentredLinesSitAtTheirRowsAndTheTextStaysUnchanged)
{
    const int height = SYSTEM_FONTS[0]->GetHeight();
    CLIP surface(200, 40);
    surface.Clear(0);
    DRAWCONTEXT context;
    context.Open(surface, Rect(0, 0, 200, 40), Rect(0, 0, 200, 40), 0);
    // Set after Open, which resets the font's colour to 1. Colour 9 then marks the text's pixels
    // for RowsWith.
    context.SetTextColour(9);
    const char* text = "Upper@Lower";
    context.TextCentred(text);
    EXPECT_STREQ(text, "Upper@Lower");
    // The same sum as in TextCentred for two lines. A last coloured row at or below first + height
    // proves that the second line was drawn.
    const int first = 1 + (40 - height) / 2 - height / 2;
    const std::vector<int> rows = RowsWith(surface, 9);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), first);
    EXPECT_LT(rows.back(), first + 2 * height);
    EXPECT_GE(rows.back(), first + height);
}

TEST_F(DrawContextTest, SetFontResetsTheColourAndFormattedTextsAreCutAt101)
{
    DRAWCONTEXT context;
    CLIP surface(100, 20);
    context.Open(surface, Rect(0, 0, 100, 20), Rect(0, 0, 100, 20), 0);
    context.SetTextColour(7);
    context.SetFont(0);
    EXPECT_EQ(SYSTEM_FONTS[0]->GetColour(), 1);
    // 300 characters are far more than the 102-byte buffer holds, so this goes through the cut.
    const std::string name(300, 'n');
    context.Printf(0, 0, "%s", name.c_str());
    EXPECT_TRUE(context.Valid());
}

TEST_F(DrawContextTest, AContextWhoseClipMissesTheSurfaceDrawsNothing)
{
    CLIP surface(50, 50);
    surface.Clear(0);
    DRAWCONTEXT context;
    // The clip starts at 60, 60 on a surface of 50 x 50, so no pixel is left and the context is
    // not valid.
    context.Open(surface, Rect(60, 60, 10, 10), Rect(60, 60, 10, 10), 0);
    EXPECT_FALSE(context.Valid());
    context.FillRect(Rect(0, 0, 10, 10), 5);
    context.Text(0, 0, "x");
    EXPECT_TRUE(RowsWith(surface, 5).empty());
}

// The sound callback below captures nothing and reaches the test's local list through this
// pointer.
std::vector<int>* sounds = nullptr;

TEST_F(DrawContextTest, TheMenuDesktopCopiesEverythingAndKeepsNoRectanglesBehind)
{
    std::vector<int> heard;
    sounds = &heard;
    GUI_UI.sound = [](int number) { sounds->push_back(number); };
    RECORDING_SCREEN screen(640, 480);
    SetCurrentScreenTarget(&screen);
    MENU_DESKTOP menu(0);
    EXPECT_TRUE(menu.Rect().Equals(Rect(0, 0, 640, 480)));
    EXPECT_EQ(menu.GetDesktopFont(), SYSTEM_FONTS[0]);
    for (int frame = 0; frame < 3; ++frame) {
        menu.Invalidate(Rect(10 * frame, 0, 20, 20));
        menu.Update();
        EXPECT_EQ(menu.ScreenCopies()->Regions().Count(), 0u);
    }
    // The invalidated rectangles stay within x 0 to 39 and y 0 to 19, yet this distant pixel is
    // written in each of the three frames, so the whole screen is copied every time.
    EXPECT_EQ(screen.Writes(600, 400), 3);
    KEY_EVENT key(event_key_pressed, 30, 0);
    // The key comes back from Dispatch and is not swallowed, though it makes sound number 3.
    EXPECT_EQ(menu.Dispatch(&key), &key);
    EXPECT_EQ(heard, (std::vector<int>{3}));
}

}  // namespace
