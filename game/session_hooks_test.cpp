// The world's calls to the interface reach the session's desktops once the
// hooks are in, and do nothing harmful without a session.
#include "game/session_hooks.h"

#include <gtest/gtest.h>

#include "engine/core/memory_stream.h"
#include "game/game_session.h"
#include "ui/desktop/desktop_test_support.h"
#include "world/control/game_control_block.h"
#include "world/hooks/ui_hooks.h"

namespace {

class SessionHooksTest : public DESKTOP_TEST {
protected:
    // The hooks go in while session_ is still empty, so a test can call them both before and after
    // it creates a session.
    void SetUp() override
    {
        DESKTOP_TEST::SetUp();
        MakeWorld(32);
        CURRENT_CLIMATE = 0;
        store_ = std::make_unique<TEST_TEXTURE_STORE>();
        GAME_CONTROL = InitialGameControlBlock();
        // Every slot is made inactive before slot 2 is filled, so player 2 is the one the first
        // desktop gets.
        for (PLAYER_SLOT& slot : GAME_CONTROL.slots)
            slot.active = 0;
        GAME_CONTROL.slots[2] = PLAYER_SLOT{1, 0, control_human_mouse_1, 0, 0, {}};
        InstallGameSessionHooks();
    }
    void TearDown() override
    {
        // The session is destroyed first, while the world and the base fixture it was built on
        // still exist.
        session_.reset();
        ResetWorldUiHooks();
        GAME_CONTROL = InitialGameControlBlock();
        DESKTOP_TEST::TearDown();
    }
    std::unique_ptr<GAME_SESSION> session_;
};

TEST_F(SessionHooksTest, TheDesktopFileAndThePlayerGoThroughTheHooksToTheSessionsDesktops)
{
    // No session exists yet, so the write must leave the stream empty and the text query must
    // answer false.
    MEMORY_STREAM nothing("DESKT", nullptr, 0);
    WORLD_UI.write_desktops(nothing);
    EXPECT_TRUE(nothing.Written().empty());
    EXPECT_FALSE(WORLD_UI.mission_text_open());

    session_ = std::make_unique<GAME_SESSION>();
    session_->BuildDesktops();
    session_->Desktop1()->MakeCurrent();
    EXPECT_EQ(WORLD_UI.current_player(), 2);

    session_->Desktop1()->KindRecord(9) = WINDOW_KIND_RECORD{1, 0, 11, 12, 130, 140, {}};
    MEMORY_STREAM written("DESKT", nullptr, 0);
    WORLD_UI.write_desktops(written);
    // A wrong size ends the test here, because the bytes are read back below.
    ASSERT_EQ(written.Written().size(), 916u);
    // Overwriting x after the write means the 11 expected below can only have come from the
    // stream.
    session_->Desktop1()->KindRecord(9).x = 0;
    MEMORY_STREAM read("DESKT", written.Written().data(), written.Written().size());
    WORLD_UI.read_desktops(read);
    EXPECT_EQ(session_->Desktop1()->KindRecord(9).x, 11);
    EXPECT_FALSE(WORLD_UI.mission_text_open());
    EXPECT_NE(DESKTOP_SESSION.reset_second_mouse, nullptr);
}

}  // namespace
