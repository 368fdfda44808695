// Wrapping and splitting of the text view, the 600-line limit, scrolling,
// the viewer's keys and buttons, and the input field's commands.
#include "engine/gui/text_view.h"

#include <gtest/gtest.h>

#include "engine/devices/keyboard.h"
#include "engine/gui/desktop.h"
#include "engine/gui/gui_data_test_support.h"
#include "engine/gui/input_field.h"

namespace {

// Feeds text to views and reads back their lines and top line, then drives the viewer window with
// key events sent through a desktop and with direct commands, and an input field with events sent
// to its window. Lines() turns a view's contents into strings, so a whole result is compared at
// once. FIELD_WINDOW is the receiving end for the input field: it collects the texts reported to
// it, in order.
class TextViewTest : public GUI_DATA_TEST {};

// Every index below Count() has a line, so the null that Line() gives for other indexes never
// reaches the string constructor.
std::vector<std::string> Lines(const TEXT_VIEW& view)
{
    std::vector<std::string> lines;
    for (int i = 0; i < view.Count(); ++i) lines.push_back(view.Line(i));
    return lines;
}

TEST_F(TextViewTest, TextIsSplitAtBreaksAndWrappedAtSpacesOrAtTheWidth)
{
    struct CASE {
        int width;
        int16_t flags;
        const char* text;
        std::vector<std::string> lines;
    };
    const std::string forty(40, 'x');
    // At width 400 there are 50 cells of 8 pixels, yet the 85 characters come out as 40, 40 and 5:
    // ten cells are not available to the text. At width 40 the limit falls to its minimum of one
    // character, and the two spaces are dropped without leaving empty lines.
    const CASE cases[] = {
        {400, 0, "first@@second\r\nthird", {"first", "second", "third"}},
        {400, 0, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
         {forty, forty, "xxxxx"}},
        {96, 1, "one two three", {"one two", "three"}},
        {96, 4, "one two three", {"one two", "three"}},
        {40, 0, "abc  de", {"a", "b", "c", "d", "e"}},
    };
    for (const CASE& c : cases) {
        TEXT_VIEW view(Rect(0, 0, static_cast<int16_t>(c.width), 200), c.flags);
        view.AddText(c.text);
        EXPECT_EQ(Lines(view), c.lines) << c.text;
    }
}

TEST_F(TextViewTest, AddingTextLeavesTheCallersTextAsItWas)
{
    TEXT_VIEW view(Rect(0, 0, 400, 200));
    const char text[] = "a@@b";
    view.AddText(text);
    EXPECT_STREQ(text, "a@@b");
}

TEST_F(TextViewTest, ClearingDropsTheLinesButKeepsThePlaceAndTheWidth)
{
    GUI_WINDOW window;
    window.Init(Rect(0, 0, 300, 200), nullptr);
    auto* view = new TEXT_VIEW(Rect(10, 20, 200, 121), text_view_plain);
    window.AddChild(view);
    for (int i = 0; i < 30; ++i) view->AddText("line");
    view->ScrollDown(5);
    view->Clear();
    EXPECT_EQ(view->Count(), 0);
    EXPECT_EQ(view->Top(), 0);
    EXPECT_EQ(view->Rect().x, 10);
    EXPECT_EQ(view->Rect().w, 200);
    EXPECT_EQ(view->GetParent(), &window);
    // Nine characters stay on one line only if the width of 200 survived the clearing; with the
    // smallest limit they would be split into single letters.
    view->AddText("two words");
    EXPECT_EQ(view->Count(), 1);
    EXPECT_STREQ(view->Line(0), "two words");
}

TEST_F(TextViewTest, The601stLineDropsTheOldestAndPlainViewsKeepTheirPlace)
{
    TEXT_VIEW view(Rect(0, 0, 400, 121));
    // The lines are numbered 0 to 600, so the loss of exactly the oldest shows as "1" at index 0
    // and "600" at index 599.
    for (int i = 0; i < 601; ++i) view.AddText(std::to_string(i).c_str());
    EXPECT_EQ(view.Count(), 600);
    EXPECT_STREQ(view.Line(0), "1");
    EXPECT_STREQ(view.Line(599), "600");
    // 121 / 11 - 1 = 10 visible lines, so the last possible top line is 600 - 10 = 590. Scrolling
    // by 1000 must stop there and at 0.
    EXPECT_EQ(view.VisibleLines(), 10);
    EXPECT_EQ(view.Top(), 590);
    view.ScrollUp(1000);
    EXPECT_EQ(view.Top(), 0);
    view.ScrollDown(1000);
    EXPECT_EQ(view.Top(), 590);
    TEXT_VIEW plain(Rect(0, 0, 400, 121), text_view_plain);
    for (int i = 0; i < 30; ++i) plain.AddText("line");
    EXPECT_EQ(plain.Top(), 0);
}

TEST_F(TextViewTest, TheViewersKeysAndButtonsScrollAndEscClosesOnlyTheViewer)
{
    RECORDING_SCREEN screen(640, 480);
    SetCurrentScreenTarget(&screen);
    DESKTOP desktop(Rect(0, 0, 640, 480), "desk", SYSTEM_FONTS[0], 0);
    DIALOG_WINDOW* dialog = new DIALOG_WINDOW(Rect(10, 10, 200, 100), 1, 0, nullptr);
    desktop.AddWindow(dialog);
    TEXT_VIEWER_WINDOW* viewer = new TEXT_VIEWER_WINDOW(Rect(0, 0, 400, 200), 2, 0);
    // Centred, whatever position was asked for: (640 - 400) / 2 = 120 and (480 - 200) / 2 = 140.
    EXPECT_TRUE(viewer->Rect().Equals(Rect(120, 140, 400, 200)));
    desktop.AddWindow(viewer);
    for (int i = 0; i < 40; ++i) viewer->AddText("a line of the long text");
    TEXT_VIEW* view = viewer->View();
    const int bottom = view->Count() - view->VisibleLines();
    EXPECT_EQ(view->Top(), bottom);
    struct STEP {
        uint8_t key;
        int top;
    };
    const STEP steps[] = {{key_page_up, bottom - 10}, {key_cursor_up, bottom - 11}, {key_cursor_down, bottom - 10},
                          {key_page_down, bottom}};
    // The keys go in at the desktop, not at the viewer, so their way to the window added last is
    // tested too. The steps build on each other, each starting from the top line the one before
    // left.
    for (const STEP& step : steps) {
        KEY_EVENT key(event_key_pressed, step.key, 0);
        desktop.Dispatch(&key);
        EXPECT_EQ(view->Top(), step.top);
    }
    viewer->Command(nullptr, viewer_page_up, 0, 0);
    viewer->Command(nullptr, viewer_line_down, 0, 0);
    EXPECT_EQ(view->Top(), bottom - 10);
    KEY_EVENT esc(event_key_pressed, 1, 0);
    desktop.Dispatch(&esc);
    // The dialog below must survive and get the focus back, which shows that one Esc does not
    // close both windows.
    EXPECT_EQ(desktop.Windows().Count(), 1u);
    EXPECT_EQ(desktop.FocusedWindow(), dialog);
}

// A window that records the texts of command 102.
class FIELD_WINDOW : public GUI_WINDOW {
public:
    // The leading :: names the free function; inside the class, plain Rect would find the member
    // function of that name.
    FIELD_WINDOW() : GUI_WINDOW(::Rect(0, 0, 300, 100), nullptr) {}
    intptr_t Command(GUI_ELEMENT*, uint16_t command, intptr_t, intptr_t b) override
    {
        // The text arrives as a pointer in b. It is copied into a string here, so the later
        // comparison does not depend on the field's own buffer.
        if (command == kInputFinished) texts.push_back(reinterpret_cast<const char*>(b));
        return 0;
    }
    std::vector<std::string> texts;
};

TEST_F(TextViewTest, AnInputFieldTakesEveryKeyTheCKeyTooAndReportsItsTextOnEnter)
{
    FIELD_WINDOW window;
    INPUT_FIELD* field = new INPUT_FIELD(Rect(10, 10, 100, 20), "ab", 0, 10, false);
    window.AddChild(field);
    EXPECT_STREQ(field->GetText(), "ab");
    POINTER_EVENT press = PointerAt(0, 20, 20);
    window.HandleEvent(nullptr, gui_event_left_pressed, &press, 0);
    EXPECT_EQ(window.Focus(), field);
    EXPECT_EQ(field->GetState(), gui_state_focused);
    // Scan codes: C makes "abc", Backspace takes it back to "ab", C makes "abc" again and Enter
    // (28) reports it.
    for (uint8_t code : {uint8_t(46), uint8_t(14), uint8_t(46), uint8_t(28)}) {
        KEY_EVENT key(event_key_pressed, code, 0);
        window.HandleEvent(nullptr, gui_event_key, &key, 0);
    }
    EXPECT_EQ(window.texts, (std::vector<std::string>{"abc"}));
    EXPECT_EQ(window.Focus(), nullptr);
    EXPECT_EQ(field->GetState(), gui_state_passive);
    window.HandleEvent(nullptr, gui_event_left_pressed, &press, 0);
    // A finish request reports the text without an Enter key. The second "abc" also shows that the
    // field kept its text after the first report.
    field->HandleEvent(&window, kInputFinishRequest, nullptr, 0);
    EXPECT_EQ(window.texts, (std::vector<std::string>{"abc", "abc"}));
}

}  // namespace
