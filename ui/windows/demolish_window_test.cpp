// The demolish window: its order (busy, the building's windows closed, the
// building destroyed, not busy, then closed itself), the flag mode, the
// go-to button, and other objects that disappear meanwhile.
#include "ui/windows/demolish_window.h"

#include <gtest/gtest.h>

#include "ui/windows/building_window.h"
#include "ui/windows/windows_desktop_test_support.h"
#include "world/hooks/ui_hooks.h"
#include "world/transport/flag_pool.h"

namespace {

constexpr uint8_t BAKERY = 11;

// What one call of the hook found before it closed anything: the object, the busy flag and which
// windows were open.
struct SEEN {
    uint16_t object;
    uint16_t busy;
    bool demolish_window_open;
    bool building_window_open;
};
std::vector<SEEN> SEEN_CLOSES;
// Borrowed from the fixture's first_; the hook is a static function and has no other way to reach
// the desktop.
GAME_DESKTOP* DESKTOP_OF_TEST = nullptr;

class DemolishWindowTest : public WINDOWS_DESKTOP_TEST {
protected:
    void SetUp() override
    {
        WINDOWS_DESKTOP_TEST::SetUp();
        SEEN_CLOSES.clear();
    }
    void TearDown() override
    {
        // Forgotten before the base class tears down, so that it does not outlive the desktop it
        // points to.
        DESKTOP_OF_TEST = nullptr;
        WINDOWS_DESKTOP_TEST::TearDown();
    }

    // As the session's hook: every desktop closes the object's windows;
    // what the desktop held open at that moment is recorded first.
    static void CloseWindowsOfObject(uint16_t object)
    {
        bool building_window = false;
        // The walk must end before anything is closed, since closing changes the list that First()
        // and Next() step through.
        for (void* w = DESKTOP_OF_TEST->Windows().First(); w != nullptr; w = DESKTOP_OF_TEST->Windows().Next()) {
            building_window = building_window || dynamic_cast<BUILDING_WINDOW*>(static_cast<GUI_WINDOW*>(w)) != nullptr;
        }
        SEEN_CLOSES.push_back({object, DEMOLISH_BUSY, DESKTOP_OF_TEST->FindWindow(window_kind::demolish) != nullptr,
                               building_window});
        // Comes last: recording after this call would show the windows already gone.
        DESKTOP_OF_TEST->CloseWindowsOfObject(object);
    }

    void HookTheDesktop()
    {
        DESKTOP_OF_TEST = first_.get();
        WORLD_UI.close_windows_of_object = CloseWindowsOfObject;
    }
};

// The hook's records prove the order of steps, which the final state alone could not show.
TEST_F(DemolishWindowTest, ConfirmingClosesTheBuildingsWindowsDestroysItAndThenClosesItself)
{
    StartDesktop();
    HookTheDesktop();
    const uint16_t bakery = Build(12, 12, BAKERY);
    first_->OpenBuildingWindow(bakery);
    ASSERT_EQ(first_->CreateWindow(window_kind::demolish, bakery, demolish_mode::building, 0), 1);
    auto* window = dynamic_cast<DEMOLISH_WINDOW*>(first_->FindWindow(window_kind::demolish));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Rect().w, 200);
    Send(*window, demolish_command::confirm);
    EXPECT_FALSE(WORLD_PTRS.buildings->IsInUse(bakery));
    EXPECT_EQ(DEMOLISH_BUSY, 0);
    // An assertion that stops the test, because the first element is read next.
    ASSERT_FALSE(SEEN_CLOSES.empty());
    // The first close comes while the window is busy: the building window
    // goes, the demolish window stays until its own close step.
    EXPECT_EQ(SEEN_CLOSES[0].object, bakery);
    EXPECT_EQ(SEEN_CLOSES[0].busy, 1);
    EXPECT_TRUE(SEEN_CLOSES[0].demolish_window_open);
    EXPECT_TRUE(SEEN_CLOSES[0].building_window_open);
    // Holds for later calls of the hook too, should destroying the building cause more of them:
    // none may find the demolish window already closed.
    for (const SEEN& seen : SEEN_CLOSES) EXPECT_TRUE(seen.demolish_window_open);
    // From here on the pointer serves only to ask whether the window is open; it is not
    // dereferenced again.
    EXPECT_FALSE(IsOpen(window));
    for (void* w = first_->Windows().First(); w != nullptr; w = first_->Windows().Next()) {
        EXPECT_EQ(dynamic_cast<BUILDING_WINDOW*>(static_cast<GUI_WINDOW*>(w)), nullptr);
    }
}

TEST_F(DemolishWindowTest, InFlagModeTheFlagGoesAndTheBuildingWithIt)
{
    StartDesktop();
    HookTheDesktop();
    const uint16_t bakery = Build(12, 12, BAKERY);
    // Read beforehand, because the building's record is free after the demolition and can no
    // longer name its flag.
    const uint16_t flag = Record(bakery).flag;
    ASSERT_EQ(first_->CreateWindow(window_kind::demolish, bakery, demolish_mode::flag, 0), 1);
    auto* window = dynamic_cast<DEMOLISH_WINDOW*>(first_->FindWindow(window_kind::demolish));
    ASSERT_NE(window, nullptr);
    Send(*window, demolish_command::confirm);
    EXPECT_FALSE(WORLD_PTRS.flags->IsUsed(flag));
    // Demolish removes only the flag in this mode, so this shows that the building goes as a
    // consequence of RemoveFlag.
    EXPECT_FALSE(WORLD_PTRS.buildings->IsInUse(bakery));
    EXPECT_FALSE(IsOpen(window));
}

// Needs no hook, as neither command destroys anything.
TEST_F(DemolishWindowTest, GoToKeepsTheWindowAndCancelDestroysNothing)
{
    StartDesktop();
    const uint16_t bakery = Build(12, 12, BAKERY);
    ASSERT_EQ(first_->CreateWindow(window_kind::demolish, bakery, 0, 0), 1);
    auto* window = dynamic_cast<DEMOLISH_WINDOW*>(first_->FindWindow(window_kind::demolish));
    ASSERT_NE(window, nullptr);
    Send(*window, demolish_command::go_to);
    // The view is updated once before its centre is read.
    first_->Update();
    uint16_t fx = 0, fy = 0;
    WORLD_PTRS.flags->GetPos(Record(bakery).flag, fx, fy);
    int16_t cx = -1, cy = -1;
    first_->MainView()->Painter()->CentreNode(cx, cy);
    // The flag's node is expected in the centre, not the building's own node at (12, 12).
    EXPECT_EQ(cx, fx);
    EXPECT_EQ(cy, fy);
    EXPECT_TRUE(IsOpen(window));
    Send(*window, demolish_command::cancel);
    EXPECT_FALSE(IsOpen(window));
    EXPECT_TRUE(WORLD_PTRS.buildings->IsInUse(bakery));
}

TEST_F(DemolishWindowTest, AnotherBuildingThatGoesClosesTheWindowAndAGoneBuildingIsNotTouched)
{
    StartDesktop();
    HookTheDesktop();
    const uint16_t bakery = Build(12, 12, BAKERY);
    const uint16_t other = Build(20, 12, BAKERY);
    ASSERT_EQ(first_->CreateWindow(window_kind::demolish, bakery, 0, 0), 1);
    auto* window = dynamic_cast<DEMOLISH_WINDOW*>(first_->FindWindow(window_kind::demolish));
    // Happens outside Demolish, so the busy flag is 0 and nothing keeps the window open, though it
    // shows the bakery and not the building that goes.
    world->RemoveFlag(Record(other).flag, 1, 1);
    EXPECT_FALSE(IsOpen(window));
    Settle();

    // A window left over a building that went meanwhile destroys nothing
    // when confirmed: the record may hold another building by then.
    ASSERT_EQ(first_->CreateWindow(window_kind::demolish, other, 0, 0), 1);
    window = dynamic_cast<DEMOLISH_WINDOW*>(first_->FindWindow(window_kind::demolish));
    const uint16_t again = Build(12, 20, BAKERY);
    // Covers both outcomes of Build: if the new building took over the old number, the owner check
    // in Demolish refuses it; if not, the old number has no record in use. Either way nothing may
    // be destroyed.
    WORLD_PTRS.flags->GetRecord(Record(again).flag)->owner = 1;  // another player's now
    Send(*window, demolish_command::confirm);
    EXPECT_TRUE(WORLD_PTRS.buildings->IsInUse(again));
    EXPECT_TRUE(WORLD_PTRS.buildings->IsInUse(bakery));
}

}  // namespace
