// Spin controls stepping within bounds, percent bars in their colours,
// labels too wide for their font, hot-area tooltips.
#include "engine/gui/value_controls.h"

#include <gtest/gtest.h>

#include "engine/gfx/font.h"
#include "engine/gfx/text_writer.h"
#include "engine/gui/gui_data_test_support.h"

namespace {

// Calls the controls directly and checks their numbers, the pixels they draw and the calls they
// make. A spin callback is a plain function that can capture nothing, so Record reaches the
// running test's vector through this pointer, which SetUp sets before a control is made. The
// hot-area hooks use hot_log in the same way. Bars and labels draw on small surfaces cleared to 0,
// so what they wrote can be told from what they left alone.
std::vector<int>* callback_log = nullptr;

class ValueControlsTest : public GUI_DATA_TEST {
protected:
    void SetUp() override
    {
        GUI_DATA_TEST::SetUp();
        // The vector belongs to the fixture object, and each test gets a new one, so the pointer
        // has to be set again every time.
        callback_log = &calls;
    }
    std::vector<int> calls;
};

void Record(int16_t value, intptr_t user)
{
    // Packs both arguments into one number: value 6 with user data 7 is logged as 6007, and value
    // 0 as 7.
    callback_log->push_back(value * 1000 + static_cast<int>(user));
}

TEST_F(ValueControlsTest, ASpinControlStepsWithinItsBoundsAndReportsOnlyChanges)
{
    GUI_WINDOW window(Rect(0, 0, 200, 100), nullptr);
    // The start value 50 lies outside 0 to 10 on purpose: it is kept as given until the first
    // step.
    SPIN_CONTROL spin(&window, Rect(10, 10, 100, 20), 50, 0, 10, 4, Record, 7);
    EXPECT_EQ(window.ChildCount(), 3u);
    EXPECT_TRUE(spin.DownArrow()->Rect().Equals(Rect(10, 10, 20, 20)));
    EXPECT_TRUE(spin.UpArrow()->Rect().Equals(Rect(90, 10, 20, 20)));
    EXPECT_TRUE(spin.Display()->Rect().Equals(Rect(30, 10, 60, 20)));
    EXPECT_EQ(spin.Value(), 50);
    POINTER_EVENT at_down = PointerAt(0, 15, 15);
    // (15, 15) lies in the down arrow, which covers 10 to 29 both ways. The click steps 50 to 46,
    // which is clamped to 10.
    window.HandleEvent(nullptr, gui_event_left_pressed, &at_down, 0);
    window.HandleEvent(nullptr, gui_event_left_released, &at_down, 0);
    EXPECT_EQ(spin.Value(), 10);
    spin.StepUp();
    spin.StepDown();
    spin.StepDown();
    spin.StepDown();
    spin.StepDown();
    // Six steps, four reports: 10, then a silent step up against the maximum, then 6, 2 and 0
    // (clamped from -2), and a silent step at the minimum.
    EXPECT_EQ(calls, (std::vector<int>{10007, 6007, 2007, 7}));
    spin.Remove();
    EXPECT_EQ(window.ChildCount(), 0u);
}

TEST_F(ValueControlsTest, APercentBarFillsInTheColourOfItsValue)
{
    struct CASE {
        int value;
        // Start plus width minus 1. Value 14 fills 94 * 14 / 100 = 13 pixels, columns 3 to 15;
        // value 100 fills all 94, up to column 96.
        int last_bar_x;  // -1: no bar
        uint8_t colour;
    };
    // Inner width 100 - 6 = 94 from x = 3.
    const CASE cases[] = {{0, -1, 0}, {14, 3 + 94 * 14 / 100 - 1, 137}, {15, 3 + 94 * 15 / 100 - 1, 5},
                          {50, 3 + 47 - 1, 45}, {100, 96, 45}};
    for (const CASE& c : cases) {
        CLIP surface(100, 20);
        surface.Clear(0);
        // Drawn without its text, as digits in the middle could cover the pixels that are read.
        PERCENT_BAR bar(Rect(0, 0, 100, 20), true);
        bar.SetValue(c.value, false);
        bar.Draw(surface, Rect(0, 0, 100, 20));
        // Row 10 is halfway down the 20 rows and so inside the bar, clear of the frame and its
        // margins.
        const uint8_t* row = surface.Pixels() + 10 * surface.Pitch();
        if (c.last_bar_x < 0) {
            EXPECT_NE(row[3], 137);
            EXPECT_NE(row[3], 5);
            EXPECT_NE(row[3], 45);
        } else {
            EXPECT_EQ(row[3], c.colour) << c.value;
            EXPECT_EQ(row[c.last_bar_x], c.colour) << c.value;
            EXPECT_NE(row[c.last_bar_x + 1], c.colour) << c.value;
        }
    }
    EXPECT_EQ(PERCENT_BAR::BarColour(255), 45);
}

TEST_F(ValueControlsTest, ALabelTooNarrowForItsTextSwitchesToTheSmallFontUnlessTold)
{
    TEXT_WRITER writer(nullptr, SYSTEM_FONTS[0]);
    const char* text = "A rather long label text";
    // The text's measured width is the boundary: a label exactly that wide keeps font 0, and one a
    // pixel narrower changes to font 2.
    const int16_t width = writer.TextWidth(text);
    TEXT_LABEL wide(Rect(0, 0, width, 20), -1, 0, 0);
    TEXT_LABEL narrow(Rect(0, 0, static_cast<int16_t>(width - 1), 20), -1, 0, 0);
    TEXT_LABEL kept(Rect(0, 0, static_cast<int16_t>(width - 1), 20), -1, 0, panel_keep_font);
    EXPECT_EQ(wide.FontFor(text), 0);
    EXPECT_EQ(narrow.FontFor(text), 2);
    EXPECT_EQ(kept.FontFor(text), 0);
}

TEST_F(ValueControlsTest, ALabelWithoutTextShowsItsBackgroundUnlessFlag0x10)
{
    struct CASE {
        uint16_t flags;
        bool drawn;
    };
    for (const CASE& c : {CASE{0x01, true}, CASE{0x11, false}}) {
        CLIP surface(40, 20);
        surface.Clear(0);
        TEXT_LABEL label(Rect(0, 0, 40, 20), -1, 0, c.flags);
        label.Draw(surface, Rect(0, 0, 40, 20));
        // The two cases differ only in bit 0x10. As the surface starts at 0, one non-zero pixel is
        // enough to show that the background was drawn.
        int coloured = 0;
        for (int i = 0; i < 40 * 20; ++i) coloured += surface.Pixels()[i] != 0;
        EXPECT_EQ(coloured > 0, c.drawn) << c.flags;
    }
}

std::vector<std::string>* hot_log = nullptr;

TEST_F(ValueControlsTest, AHotAreaShowsItsTooltipUnderItsIdPlusOneOnlyWithTooltipsOn)
{
    std::vector<std::string> log;
    hot_log = &log;
    GUI_UI.show_tooltip = [](DESKTOP*, int32_t id, uint16_t key) {
        hot_log->push_back("show " + std::to_string(id) + " " + std::to_string(key));
    };
    GUI_UI.hide_tooltip_of = [](DESKTOP*, uint16_t key) { hot_log->push_back("hide " + std::to_string(key)); };
    HOT_AREA area(Rect(0, 0, 10, 10), 0x2FFFF);
    // Entered once before the tooltips_on hook is replaced. This call must leave no entry, so the
    // log starts with the second one.
    area.HandleEvent(nullptr, gui_event_entered, nullptr, 0);
    GUI_UI.tooltips_on = [] { return uint16_t(1); };
    area.HandleEvent(nullptr, gui_event_entered, nullptr, 0);
    area.HandleEvent(nullptr, gui_event_left_element, nullptr, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"show 196607 0", "hide 0"}));
}

}  // namespace

namespace {

TEST_F(ValueControlsTest, StringLabelsAndButtonsKeepTheirOwnCopyEvenOfTheirOwnText)
{
    char text[] = "first";
    STRING_LABEL label(Rect(0, 0, 40, 20), text, 0, 0);
    STRING_BUTTON button(Rect(0, 0, 40, 20), text, 0, 1, -1);
    // Changing the source after construction shows whether label and button still point into it.
    text[0] = 'F';
    EXPECT_STREQ(label.Text(), "first");
    // Passes the label its own buffer: a SetText that freed the old text before copying would read
    // freed memory here.
    label.SetText(label.Text());
    button.SetText(button.Text());
    EXPECT_STREQ(label.Text(), "first");
    EXPECT_STREQ(button.Text(), "first");
    label.SetText(nullptr);
    EXPECT_STREQ(label.Text(), "");
}

}  // namespace
