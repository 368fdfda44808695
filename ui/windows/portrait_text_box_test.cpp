/*
 * Tests the portrait text box through the game desktop. Each case shows a text, finds the box by
 * its window kind and sends it a key or a click, then checks the pause flag, the open state, the
 * stored last text or the result of the desktop's update. The confirming key takes effect on the
 * flags at once, while the box itself is looked for only after the next update.
 */
#include "ui/windows/portrait_text_box.h"

#include <string>

#include "engine/gui/text_view.h"
#include "ui/windows/window_test_support.h"
#include "world/world_values.h"

namespace {

// SetUp gives text 5 a follow-up at 6 but sets nothing at 10, so 5 and 9 differ in whether a next
// text exists.
constexpr int32_t first_text = 5;
constexpr int32_t lone_text = 9;

class PortraitTextBoxTest : public WINDOW_TEST {
protected:
    void SetUp() override
    {
        WINDOW_TEST::SetUp();
        mission_->SetString(first_text, "First words");
        mission_->SetString(first_text + 1, "Then these");
        mission_->SetString(lone_text, "Alone");
    }
    // Null when no window of the kind is open or when it is of another class, so the tests assert
    // the result before using it.
    static PORTRAIT_TEXT_BOX* Box(GAME_DESKTOP& desktop, uint16_t kind)
    {
        return dynamic_cast<PORTRAIT_TEXT_BOX*>(desktop.FindWindow(kind));
    }
    // Each line ends in a bar, so an empty line shows as two bars together: "First words||Then
    // these|" is three lines.
    static std::string Lines(const PORTRAIT_TEXT_BOX& box)
    {
        std::string all;
        for (int i = 0; i < box.View()->Count(); ++i) all += std::string(box.View()->Line(i)) + "|";
        return all;
    }
};

TEST_F(PortraitTextBoxTest, AMissionTextPausesTheGameUntilItIsConfirmedAndAppendsItsFollowUp)
{
    GAME_DESKTOP& desktop = Game();
    desktop.ShowMissionText(first_text, -1, 0);
    PORTRAIT_TEXT_BOX* box = Box(desktop, 16);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->TextId(), portrait_box::mission_texts + first_text);
    EXPECT_EQ(GAME_PAUSED, 1);
    EXPECT_TRUE(desktop.MissionTextOpen());
    EXPECT_EQ(Lines(*box), "First words||Then these|");
    EXPECT_EQ(desktop.LastMissionText(), portrait_box::mission_texts + first_text + 1);
    // A result of 0 means that no other window opens while the mission text is up.
    EXPECT_EQ(desktop.CreateWindow(14, 0, 0, 0), 0);
    EXPECT_TRUE(desktop.Update());

    Key(box, 0x1C);
    EXPECT_EQ(GAME_PAUSED, 0);
    EXPECT_FALSE(desktop.MissionTextOpen());
    EXPECT_TRUE(desktop.Update());
    EXPECT_EQ(Box(desktop, 16), nullptr);
}

TEST_F(PortraitTextBoxTest, ATextWithoutFollowUpLeavesTheLastMissionTextAlone)
{
    GAME_DESKTOP& desktop = Game();
    desktop.SetLastMissionText(1234);
    desktop.ShowMissionText(lone_text, -1, 0);
    PORTRAIT_TEXT_BOX* box = Box(desktop, 16);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Lines(*box), "Alone|");
    EXPECT_EQ(desktop.LastMissionText(), 1234);
    Key(box, 1);  // Esc confirms as well
    EXPECT_EQ(GAME_PAUSED, 0);
}

TEST_F(PortraitTextBoxTest, TheSecondButtonEndsTheGame)
{
    GAME_DESKTOP& desktop = Game();
    // The last argument of 1 asks for the second button, which the cases above leave out with 0.
    desktop.ShowMissionText(first_text, -1, 1);
    PORTRAIT_TEXT_BOX* box = Box(desktop, 16);
    ASSERT_NE(box, nullptr);
    Key(box, 0x39);  // any other key is swallowed
    EXPECT_TRUE(desktop.MissionTextOpen());
    Click(box, portrait_box::quit_game);
    // Update turns false once the game is to end; after a plain confirmation it stays true.
    EXPECT_FALSE(desktop.Update());
}

TEST_F(PortraitTextBoxTest, TheLastTextShownAgainOnlyClosesAndLeavesThePause)
{
    GAME_DESKTOP& desktop = Game();
    // The stored number is that of text 6. Nothing follows it, so the box shows this one line.
    desktop.SetLastMissionText(portrait_box::mission_texts + first_text + 1);
    // Pausing beforehand lets the check after closing tell a pause left alone from one the box
    // lifted.
    PauseGame();
    desktop.ShowLastMissionText();
    PORTRAIT_TEXT_BOX* box = Box(desktop, 17);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Form(), portrait_box::plain_form);
    EXPECT_EQ(Lines(*box), "Then these|");
    EXPECT_FALSE(desktop.MissionTextOpen());
    EXPECT_TRUE(desktop.Update());
    Key(box, 1);
    EXPECT_EQ(GAME_PAUSED, 1);
    EXPECT_TRUE(desktop.Update());
    EXPECT_EQ(Box(desktop, 17), nullptr);
}

}  // namespace
