// The game session over the data set: the screens of the four resolutions
// and the refused ones, the desktops built from the player slots, the
// restart, and the desktop file of one desktop read into split screen.
#include "game/game_session.h"

#include <gtest/gtest.h>

#include "engine/core/game_values.h"
#include "engine/core/memory_stream.h"
#include "engine/gfx/screen.h"
#include "ui/desktop/desktop_test_support.h"
#include "world/control/game_control_block.h"

namespace {

// Runs real sessions over a small test world and checks what they build from two globals,
// SCREEN_RESOLUTION and the slots of GAME_CONTROL. Each test sets those first, then constructs the
// session, and calls BuildDesktops where it needs desktops. SetUp leaves no slot active and
// resolution 0, so a test names just the players it wants through Slot. Since both globals outlive
// a test, TearDown puts them back.
class GameSessionTest : public DESKTOP_TEST {
protected:
    void SetUp() override
    {
        DESKTOP_TEST::SetUp();
        MakeWorld(32);
        CURRENT_CLIMATE = 0;
        store_ = std::make_unique<TEST_TEXTURE_STORE>();
        NoPlayers();
        SCREEN_RESOLUTION = 0;
    }
    void TearDown() override
    {
        // The session goes first, while the control block and the world it was built on are still
        // in place.
        session_.reset();
        GAME_CONTROL = InitialGameControlBlock();
        SCREEN_RESOLUTION = 0;
        DESKTOP_TEST::TearDown();
    }

    /// A control block whose slots all take no part.
    static void NoPlayers()
    {
        GAME_CONTROL = InitialGameControlBlock();
        for (PLAYER_SLOT& slot : GAME_CONTROL.slots)
            slot.active = 0;
    }

    static void Slot(uint8_t player, uint8_t control_type)
    {
        GAME_CONTROL.slots[player].active = 1;
        GAME_CONTROL.slots[player].control_type = control_type;
    }

    static RECT ScreenArea() { return CurrentScreen()->Area(); }

    std::unique_ptr<GAME_SESSION> session_;
};

TEST_F(GameSessionTest, EachResolutionMakesItsScreenAndAHigherIndexIsRefused)
{
    session_ = std::make_unique<GAME_SESSION>();
    EXPECT_EQ(CURRENT_SESSION, session_.get());
    ASSERT_NE(CurrentScreen(), nullptr);
    EXPECT_EQ(ScreenArea().w, 640);
    EXPECT_EQ(session_->CurrentResolution(), 0);

    const struct {
        uint16_t index;
        // Each index differs from the one before it, starting from the 0 the session opened with,
        // because a request for the wanted index returns false. Ending on 0 sets up the refusals
        // below.
        int16_t w, h;
    } sizes[] = {{3, 1280, 1024}, {1, 800, 600}, {2, 1024, 768}, {0, 640, 480}};
    for (const auto& s : sizes) {
        ASSERT_TRUE(session_->RequestResolution(s.index)) << s.index;
        EXPECT_NE(session_->RestartRequested(), 0);
        session_->Restart();
        EXPECT_EQ(session_->RestartRequested(), 0);
        EXPECT_EQ(session_->CurrentResolution(), s.index);
        EXPECT_EQ(ScreenArea().w, s.w) << s.index;
        EXPECT_EQ(ScreenArea().h, s.h) << s.index;
    }
    // Refused for two different reasons: 0 is already the wanted index, and 4 is out of range.
    // Neither may raise the restart request.
    EXPECT_FALSE(session_->RequestResolution(0));
    EXPECT_FALSE(session_->RequestResolution(4));
    EXPECT_EQ(session_->RestartRequested(), 0);
    EXPECT_EQ(session_->Resolution(), 0);
    EXPECT_EQ(ResolutionMode(4), 0);

    session_.reset();
    EXPECT_EQ(CURRENT_SESSION, nullptr);
}

TEST_F(GameSessionTest, ASavedIndexWithoutAScreenStartsAt640x480)
{
    // The constructor finds no screen to keep, so the fallback in SetResolution must turn 7 into 0
    // and open that.
    SCREEN_RESOLUTION = 7;
    session_ = std::make_unique<GAME_SESSION>();
    ASSERT_NE(CurrentScreen(), nullptr);
    EXPECT_EQ(ScreenArea().w, 640);
    EXPECT_EQ(session_->Resolution(), 0);
    EXPECT_EQ(session_->CurrentResolution(), 0);
}

TEST_F(GameSessionTest, CancellingARestartKeepsWhatIsBuilt)
{
    Slot(0, control_human_mouse_1);
    session_ = std::make_unique<GAME_SESSION>();
    session_->BuildDesktops();
    EXPECT_TRUE(session_->RequestResolution(2));
    EXPECT_TRUE(session_->RequestHumanCount(2));
    // Both wanted values have moved to 2 without a Restart; cancelling must bring back resolution
    // 0 and one human, the values that were built.
    session_->CancelRestart();
    EXPECT_EQ(session_->RestartRequested(), 0);
    EXPECT_EQ(session_->Resolution(), 0);
    EXPECT_EQ(session_->HumanCount(), 1);
}

TEST_F(GameSessionTest, TheSlotsDecideTheDesktopsAndTheirPlayers)
{
    struct CASE {
        const char* what;
        std::vector<std::pair<uint8_t, uint8_t>> slots;  // player, control type
        bool split;
        int left_player;
        // A 0 beside a split screen means that no slot was bound to the right desktop, which then
        // keeps the player it was created with.
        int right_player;  // -1: no second desktop
    } cases[] = {
        {"one human in slot 3", {{1, control_computer}, {3, control_human_mouse_2}}, false, 3, -1},
        {"types 0 and 1", {{2, control_human_mouse_2}, {5, control_human_mouse_1}}, true, 5, 2},
        {"two of type 0: the later one wins the left", {{1, control_human_mouse_1}, {4, control_human_mouse_1}}, true, 4, 0},
        {"nobody human", {{0, control_computer}}, true, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        NoPlayers();
        for (const auto& [player, type] : c.slots)
            Slot(player, type);
        session_ = std::make_unique<GAME_SESSION>();
        session_->BuildDesktops();
        ASSERT_NE(session_->Desktop1(), nullptr);
        EXPECT_EQ(session_->Desktop1()->Player(), c.left_player);
        if (!c.split) {
            EXPECT_EQ(session_->Desktop2(), nullptr);
            EXPECT_EQ(session_->Desktop1()->Area(), desktop_area::whole);
            EXPECT_EQ(session_->BuiltHumanCount(), 1);
        } else {
            ASSERT_NE(session_->Desktop2(), nullptr);
            EXPECT_EQ(session_->Desktop1()->Area(), desktop_area::left);
            EXPECT_EQ(session_->Desktop2()->Area(), desktop_area::right);
            EXPECT_EQ(session_->Desktop2()->Player(), c.right_player);
            // BuildDesktops sets a mask on the right desktop alone; the left one keeps the mask it
            // was created with.
            EXPECT_EQ(session_->Desktop2()->Mask(), 0x2FC);
            EXPECT_EQ(session_->Desktop1()->Mask(), 0x1FF);
        }
        // Skips -1, where there is no second desktop, and 0, because with nobody human both
        // desktops hold player 0 and the lookup gives desktop 1.
        if (c.right_player > 0) {
            EXPECT_EQ(session_->DesktopOfPlayer(uint8_t(c.right_player)), session_->Desktop2());
        }
        EXPECT_EQ(session_->DesktopOfPlayer(7), nullptr);
        // Ends this session before the next case resets the slots and constructs another.
        session_.reset();
    }
}

TEST_F(GameSessionTest, TheDesktopFileOfOneDesktopLoadsIntoSplitScreenWithoutReadingPastItsEnd)
{
    Slot(0, control_human_mouse_1);
    session_ = std::make_unique<GAME_SESSION>();
    session_->BuildDesktops();
    session_->Desktop1()->KindRecord(6) = WINDOW_KIND_RECORD{1, 0, 40, 50, 200, 150, {}};
    MEMORY_STREAM one("DESKT", nullptr, 0);
    session_->WriteDesktops(one);
    // One desktop takes 916 bytes, so the size tells how many desktops a file holds; the
    // split-screen file below must be twice that.
    ASSERT_EQ(one.Written().size(), 916u);

    // The slot has to be filled before Restart, since BuildDesktops counts the slots and ignores
    // the requested 2.
    Slot(1, control_human_mouse_2);
    ASSERT_TRUE(session_->RequestHumanCount(2));
    session_->Restart();
    ASSERT_NE(session_->Desktop2(), nullptr);
    // An x of 7 is not in the one-desktop file, whose record 6 has 40. Finding 7 after the read
    // shows that the second desktop was left alone.
    session_->Desktop2()->KindRecord(6) = WINDOW_KIND_RECORD{1, 0, 7, 8, 100, 90, {}};
    MEMORY_STREAM read("DESKT", one.Written().data(), one.Written().size());
    session_->ReadDesktops(read);
    EXPECT_EQ(session_->Desktop1()->KindRecord(6).x, 40);
    EXPECT_EQ(session_->Desktop1()->KindRecord(6).h, 150);
    EXPECT_EQ(session_->Desktop2()->KindRecord(6).x, 7);

    MEMORY_STREAM two("DESKT", nullptr, 0);
    session_->WriteDesktops(two);
    ASSERT_EQ(two.Written().size(), 2 * 916u);
    // Overwrites the x that was just saved as 7; getting 7 back shows that the second desktop's
    // records are read when the file has them.
    session_->Desktop2()->KindRecord(6).x = 99;
    MEMORY_STREAM both("DESKT", two.Written().data(), two.Written().size());
    session_->ReadDesktops(both);
    EXPECT_EQ(session_->Desktop2()->KindRecord(6).x, 7);
}

}  // namespace
