/*
 * Drives a message window through a desktop and checks what it shows after clicks, keys and
 * changes to the world's list. Each test sets up the desktop and an empty message system, posts
 * for player 0 and then opens the window. Sequence numbers start at 1 and run on in posting order,
 * past deletions too, so an expected number names the nth message posted. Clicks that move through
 * the list are checked at once, while changes of the buttons and reloads of the list are checked
 * after desktop.Update or UpdateButtons.
 */
#include "ui/windows/message_window.h"

#include <memory>

#include "engine/gui/button.h"
#include "ui/windows/window_test_support.h"
#include "world/control/game_control_block.h"
#include "world/world_values.h"

namespace {

class MessageWindowTest : public WINDOW_TEST {
protected:
    /// The game with a message list for the human player 0.
    GAME_DESKTOP& GameWithMessages(uint16_t game_mode = game_mode_free)
    {
        GAME_DESKTOP& desktop = Game();
        // The mode has to stand before the window opens, because the mission button depends on it.
        GAME_CONTROL.game_mode = game_mode;
        GAME_CONTROL.slots[0] = PLAYER_SLOT{1, 0, control_human_mouse_1, 0, 0, {}};
        messages_ = std::make_unique<MESSAGE_SYSTEM>();
        return desktop;
    }
    void TearDown() override
    {
        // Without this reset the message system would live until the fixture is destroyed, which
        // is after the base class has torn the game down.
        messages_.reset();
        WINDOW_TEST::TearDown();
    }
    // Posts to player 0 with a fixed object. The default of -1, -1 gives a message without a
    // place, for which the window offers no go-to button.
    void Post(uint8_t kind, int16_t x = -1, int16_t y = -1)
    {
        MESSAGE_SUBJECT subject;
        subject.x = x;
        subject.y = y;
        subject.object = 3;
        messages_->Post(kind, 0, subject);
    }
    // The toggle opens the window only when it is closed; a second toggle closes it. The cast
    // gives null when no message window came up, so callers assert on the result before they use
    // it.
    static MESSAGE_WINDOW* OpenMessages(GAME_DESKTOP& desktop)
    {
        desktop.ToggleMessages();
        return dynamic_cast<MESSAGE_WINDOW*>(desktop.MessageWindow());
    }
    // Returns 0 for no message, which cannot be mistaken for a real one because the first message
    // posted has number 1.
    static uint32_t Shown(const MESSAGE_WINDOW& window)
    {
        const MESSAGE* message = window.Current();
        return message != nullptr ? message->sequence : 0;
    }

    std::unique_ptr<MESSAGE_SYSTEM> messages_;
};

TEST_F(MessageWindowTest, NavigationStopsAtBothEndsOfEveryList)
{
    GAME_DESKTOP& desktop = GameWithMessages();
    Post(0, 3, 4);   // 1: category 0
    Post(1);         // 2: category 1
    Post(3);         // 3: category 2
    Post(10, 5, 6);  // 4: category 3
    Post(0, 7, 8);   // 5: category 0
    MESSAGE_WINDOW* window = OpenMessages(desktop);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Shown(*window), 5u);
    EXPECT_EQ(window->Index(), 5u);
    EXPECT_EQ(window->Count(), 5u);

    // The window opens on the newest message, so a step forward has nowhere to go and must not
    // wrap round to 1.
    Click(window, message_command::next);
    EXPECT_EQ(Shown(*window), 5u);
    Click(window, message_command::first);
    EXPECT_EQ(window->Index(), 1u);
    Click(window, message_command::previous);
    EXPECT_EQ(Shown(*window), 1u);
    Click(window, message_command::next);
    EXPECT_EQ(Shown(*window), 2u);
    EXPECT_EQ(window->Panel()->Index(), 2u);
    // The keys take the same steps as the buttons: from 2 the keypad plus goes to 3, and 0x35 goes
    // back to 2.
    Key(window, 0x4E);  // keypad +
    EXPECT_EQ(Shown(*window), 3u);
    Key(window, 0x35);
    EXPECT_EQ(Shown(*window), 2u);
    Click(window, message_command::last);
    EXPECT_EQ(Shown(*window), 5u);

    // Category 0 holds messages 1 and 5 only. The newest, 5, is therefore at index 2 of 2, and one
    // step back passes over 2, 3 and 4 to reach 1.
    Click(window, message_command::first_category);  // category 0
    EXPECT_EQ(window->Category(), 0);
    EXPECT_EQ(window->Count(), 2u);
    EXPECT_EQ(window->Index(), 2u);
    Click(window, message_command::previous);
    EXPECT_EQ(Shown(*window), 1u);
    Click(window, message_command::previous);
    EXPECT_EQ(Shown(*window), 1u);
    Click(window, message_command::first_category + 4);  // category 4: none
    EXPECT_EQ(window->Current(), nullptr);
    EXPECT_FALSE(window->Panel()->HasMessage());
    // With no message shown, stepping and deleting must do nothing: all five messages are still in
    // the full list afterwards.
    Click(window, message_command::next);
    Click(window, message_command::delete_message);
    EXPECT_EQ(messages_->GetMessageList(0)->all.Count(), 5u);
    window->UpdateButtons();
    EXPECT_EQ(window->DeleteButton(), nullptr);
    EXPECT_EQ(window->GoToButton(), nullptr);
    EXPECT_TRUE(desktop.Update());
    Click(window, message_command::all);
    EXPECT_EQ(Shown(*window), 5u);
    EXPECT_EQ(window->Category(), -1);
}

TEST_F(MessageWindowTest, DeletingTheNewestOrTheOldestShowsTheNewestThatIsLeft)
{
    GAME_DESKTOP& desktop = GameWithMessages();
    for (int i = 0; i < 4; ++i) Post(0, 1, 1);
    MESSAGE_WINDOW* window = OpenMessages(desktop);
    ASSERT_NE(window, nullptr);
    // The window opened on 4, so 4 goes and 3 becomes the newest of three.
    Click(window, message_command::delete_message);
    EXPECT_EQ(Shown(*window), 3u);
    EXPECT_EQ(window->Count(), 3u);
    EXPECT_EQ(window->Index(), 3u);
    // Now 1 is shown and deleted. The window goes to the newest left, 3 at index 2 of 2, and not
    // to the neighbour 2, which is now the oldest.
    Click(window, message_command::first);
    Key(window, 0x6E);  // Delete
    EXPECT_EQ(Shown(*window), 3u);
    EXPECT_EQ(window->Count(), 2u);
    EXPECT_EQ(window->Index(), 2u);
    const MESSAGE* oldest = static_cast<MESSAGE*>(messages_->GetMessageList(0)->all.First());
    const uint32_t oldest_sequence = oldest->sequence;  // a packed field: copied out
    EXPECT_EQ(oldest_sequence, 2u);
    EXPECT_TRUE(desktop.Update());
}

TEST_F(MessageWindowTest, AMessageTheWorldFreesWhileItIsShownIsNeverReadAgain)
{
    GAME_DESKTOP& desktop = GameWithMessages();
    Post(0, 1, 1);
    Post(3);
    MESSAGE_WINDOW* window = OpenMessages(desktop);
    ASSERT_NE(window, nullptr);
    Click(window, message_command::first);
    EXPECT_EQ(Shown(*window), 1u);
    // Twenty more: the oldest, the one shown, is dropped.
    for (int i = 0; i < 20; ++i) Post(3);
    // The list keeps twenty of the 22 messages posted, numbers 3 to 22. The window still remembers
    // number 1, and looking it up finds nothing.
    EXPECT_EQ(window->Current(), nullptr);
    // With its message gone, a step cannot start from it, so the window falls back to the newest,
    // 22.
    Click(window, message_command::next);
    EXPECT_EQ(Shown(*window), 22u);
    Click(window, message_command::first);
    EXPECT_EQ(Shown(*window), 3u);
    // Kinds deleted before a save, without a word to the window.
    DeleteMessagesOfKind(3, 0);
    // Every message left was of kind 3, so the list is now empty, and the next two clicks must
    // cope with that.
    EXPECT_EQ(window->Current(), nullptr);
    Click(window, message_command::delete_message);
    Click(window, message_command::previous);
    EXPECT_EQ(window->Current(), nullptr);
    EXPECT_TRUE(desktop.Update());
    // The desktop's frame reloads the list after a change.
    Post(0, 2, 2);
    EXPECT_TRUE(desktop.Update());
    // The numbering goes on from 22 although the list was emptied, so the new message cannot be
    // taken for a freed one the window still remembers.
    EXPECT_EQ(Shown(*window), 23u);
    EXPECT_EQ(window->Count(), 1u);
    EXPECT_NE(window->DeleteButton(), nullptr);
}

TEST_F(MessageWindowTest, GoToCentresTheMainViewOnlyForAMessageWithAPlace)
{
    GAME_DESKTOP& desktop = GameWithMessages();
    Post(4);  // no place, asks for a save
    MESSAGE_WINDOW* window = OpenMessages(desktop);
    ASSERT_NE(window, nullptr);
    window->UpdateButtons();
    EXPECT_NE(window->DeleteButton(), nullptr);
    EXPECT_EQ(window->GoToButton(), nullptr);
    ASSERT_NE(window->SaveButton(), nullptr);
    EXPECT_EQ(window->SaveButton()->Rect().x, 213 - 24);
    // Enter is the key for go-to. Without a place it must leave the main view alone, so no
    // previous view position is recorded.
    Key(window, 0x1C);
    EXPECT_EQ(desktop.PreviousViewX(), -1);

    Post(10, 20, 14);
    EXPECT_TRUE(desktop.Update());
    EXPECT_EQ(Shown(*window), 1u);  // the list reloaded keeps the message shown
    // Message 2 has a place and asks for no save. After the update the go-to button stands at the
    // x where the save button stood.
    Click(window, message_command::last);
    EXPECT_TRUE(desktop.Update());
    ASSERT_NE(window->GoToButton(), nullptr);
    EXPECT_EQ(window->SaveButton(), nullptr);
    EXPECT_EQ(window->GoToButton()->Rect().x, 213 - 24);
    Key(window, 0x1C);
    EXPECT_TRUE(desktop.Update());
    int16_t x = 0;
    int16_t y = 0;
    desktop.MainView()->Painter()->CentreNode(x, y);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 14);
    // Back on message 1, which has no place, the go-to button has to go again.
    Click(window, message_command::previous);
    EXPECT_TRUE(desktop.Update());
    EXPECT_EQ(window->GoToButton(), nullptr);
}

TEST_F(MessageWindowTest, TheMissionButtonIsOnlyInMissionsAndABadBuildingTypeDrawsNoPicture)
{
    GAME_DESKTOP& desktop = GameWithMessages(game_mode_mission);
    Post(0, 1, 1);
    auto* message = static_cast<MESSAGE*>(messages_->GetMessageList(0)->all.First());
    message->object = -1;  // as a damaged message file may hold it
    MESSAGE_WINDOW* window = OpenMessages(desktop);
    ASSERT_NE(window, nullptr);
    // Probes a single point where the mission button is expected. The cast gives null both for an
    // empty spot and for a child of another type.
    auto* mission = dynamic_cast<PICTURE_BUTTON*>(window->ChildAt(RECT{210, 30, 1, 1}));
    ASSERT_NE(mission, nullptr);
    EXPECT_STREQ(mission->Picture(), "io061");
    EXPECT_TRUE(desktop.Update());
    // Closes the window, so that OpenMessages below builds a new one under the free mode instead
    // of closing the old one.
    desktop.ToggleMessages();
    EXPECT_TRUE(desktop.Update());
    GAME_CONTROL.game_mode = game_mode_free;
    window = OpenMessages(desktop);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(dynamic_cast<PICTURE_BUTTON*>(window->ChildAt(RECT{210, 30, 1, 1})), nullptr);
}

}  // namespace
