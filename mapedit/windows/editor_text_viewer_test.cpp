/*
 * Checks the editor's text view alone for wrapping and its line limit, then the whole report
 * window for scrolling and closing by keys. The window test sends its keys through a desktop, so
 * it also covers the way from there to the view.
 */
#include "mapedit/windows/editor_text_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/devices/keyboard.h"
#include "engine/gui/desktop.h"
#include "engine/gui/gui_data_test_support.h"

namespace {

class EditorTextViewer : public GUI_DATA_TEST {};

// Copies the wrapped lines out, so that a whole view can be compared at once.
std::vector<std::string> Lines(const TEXT_VIEW& view)
{
    std::vector<std::string> lines;
    for (int i = 0; i < view.Count(); ++i) lines.push_back(view.Line(i));
    return lines;
}

TEST_F(EditorTextViewer, ReportLinesWrapAtTheLastBlankOrAtTheColumnLimit)
{
    // 420 / 8 = 52 cells, 10 kept free for the buttons: 42 columns.
    EDITOR_TEXT_VIEW view(Rect(0, 0, 420, 154), 0);
    const std::string word(70, 'w');
    // The first 39 characters fit; adding " two" would make 43, so the line breaks at the blank
    // before it. The @@ starts a new line, and the 70 letters without a blank are cut into 42 and
    // 28.
    view.AddText(("Player 1 has no headquarters and player two is missing too@@" + word).c_str());
    view.AddText("one\r\ntwo");
    EXPECT_EQ(Lines(view), (std::vector<std::string>{"Player 1 has no headquarters and player", "two is missing too",
                                                     std::string(42, 'w'), std::string(28, 'w'), "one", "two"}));
}

TEST_F(EditorTextViewer, The401stLineDropsTheFirstAndShortTextsDoNotScroll)
{
    EDITOR_TEXT_VIEW view(Rect(0, 0, 420, 154), 0);
    ASSERT_EQ(view.VisibleLines(), 13);
    for (int i = 0; i < 5; ++i) view.AddText("short");
    // Five lines in 13 visible rows leave nothing to scroll to.
    view.ScrollDown(1);
    EXPECT_EQ(view.Top(), 0);
    for (int i = 5; i < 401; ++i) view.AddText(std::to_string(i).c_str());
    EXPECT_EQ(view.Count(), 400);
    EXPECT_STREQ(view.Line(0), "short");
    EXPECT_STREQ(view.Line(399), "400");
    EXPECT_EQ(view.Top(), 400 - 13);
}

TEST_F(EditorTextViewer, TheReportScrollsByKeysIgnoresLettersAndClosesOnEsc)
{
    RECORDING_SCREEN screen(640, 480);
    SetCurrentScreenTarget(&screen);
    DESKTOP desktop(Rect(0, 0, 640, 480), "desk", SYSTEM_FONTS[0], 0);
    EDITOR_TEXT_VIEWER_WINDOW* report = CreateWorldCheckReportWindow();
    EXPECT_TRUE(report->Rect().Equals(Rect(100, 100, 420, 180))) << "placed, not centred";
    desktop.AddWindow(report);
    for (int i = 0; i < 40; ++i) report->AddText("a line of the report");
    TEXT_VIEW* view = report->View();
    const int bottom = view->Count() - view->VisibleLines();
    // Leaves room above, so that no step below is cut off at the first line.
    ASSERT_GT(bottom, 20);
    struct STEP {
        uint8_t key;
        int top;
    };
    // Each step starts where the one before ended; the first starts at the bottom, where adding
    // lines left the view.
    const STEP steps[] = {{key_page_up, bottom - 10}, {key_cursor_up, bottom - 11}, {0x1E /* A */, bottom - 11},
                          {key_cursor_down, bottom - 10}, {key_page_down, bottom}};
    for (const STEP& step : steps) {
        KEY_EVENT key(event_key_pressed, step.key, 0);
        desktop.Dispatch(&key);
        EXPECT_EQ(view->Top(), step.top) << int(step.key);
    }
    // The button's command moves two lines, where the cursor key moves one.
    report->Command(nullptr, viewer_line_up, 0, 0);
    EXPECT_EQ(view->Top(), bottom - 2);
    EXPECT_EQ(desktop.Windows().Count(), 1u);
    KEY_EVENT esc(event_key_pressed, 1, 0);
    desktop.Dispatch(&esc);
    EXPECT_EQ(desktop.Windows().Count(), 0u);
}

}  // namespace
