// The building window: its four layouts against pictures kept beside this
// test, the storehouse cells hit in the window's coordinates, each command,
// a site finished while its window is open, and change detection.
#include "ui/windows/building_window.h"

#include <gtest/gtest.h>

#include "engine/devices/event.h"
#include "engine/gui/button.h"
#include "engine/gui/value_controls.h"
#include "ui/windows/demolish_window.h"
#include "ui/windows/window_desktop.h"
#include "ui/windows/windows_desktop_test_support.h"
#include "world/economy/building_types.h"
#include "world/map/terrain_type.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/store_pool.h"
#include "world/transport/flag_pool.h"

namespace {

constexpr uint8_t BAKERY = 11;
constexpr uint8_t WATCHTOWER = 26;
// A ware number for CreateWareRequest, unlike BAKERY and WATCHTOWER above, which are building
// types for Build.
constexpr uint8_t COINS = 15;
// The building type whose window gets the mission mode button once the game mode is a mission.
constexpr uint8_t MISSION_MODE_TYPE = 16;

// Drives real building windows on the test desktop. Commands are sent straight to a window and
// results are read back from the world records, so a test covers the window's effect on the world
// as well as its controls.
class BuildingWindowTest : public WINDOWS_DESKTOP_TEST {
protected:
    // Opens the window through the desktop, then searches the desktop's list for it, since the
    // opening call hands nothing back here. Several building windows can be open at once, so the
    // building number is compared too. Null when no window for that building is in the list.
    BUILDING_WINDOW* OpenFor(uint16_t building)
    {
        first_->OpenBuildingWindow(building);
        for (void* w = first_->Windows().First(); w != nullptr; w = first_->Windows().Next()) {
            // The list hands out untyped pointers, and dynamic_cast cannot start from void*. The
            // static_cast to GUI_WINDOW has to come first; the dynamic_cast then drops windows of
            // other kinds.
            auto* window = dynamic_cast<BUILDING_WINDOW*>(static_cast<GUI_WINDOW*>(w));
            if (window != nullptr && window->Building() == building) return window;
        }
        return nullptr;
    }

    /// A left press at a point of the window (window coordinates).
    static void PressAt(BUILDING_WINDOW& window, int16_t x, int16_t y)
    {
        // The event carries desktop coordinates, so the window's origin is added. For a window at
        // x 100, a press at x 27 is sent as 127.
        POINTER_EVENT press(event_left_pressed, static_cast<int16_t>(window.Rect().x + x),
                            static_cast<int16_t>(window.Rect().y + y), true, false);
        // The handler is called directly with the parent as sender, so the desktop's own event
        // dispatch plays no part in these presses.
        window.HandleEvent(window.GetParent(), gui_event_left_pressed, &press, 0);
    }

    // Valid just for a building that has a store, such as the headquarters: the record is
    // dereferenced without a check.
    static STORE& StoreOf(uint16_t building)
    {
        return *WORLD_PTRS.stores->GetRecord(Record(building).GetStore());
    }
};

// Compares class, size and picture for one building of each window class. All world state is set
// before a window opens, so the pictures show the first layout and not a later refresh.
TEST_F(BuildingWindowTest, TheFourLayoutsLookAsKept)
{
    StartDesktop();
    LoadPictures();
    const uint16_t headquarters = headquarters_;
    const uint16_t bakery = Build(12, 12, BAKERY);
    Record(bakery).input_slots[0] = 4;  // four of six of the first input present
    // The level is the value the production bar shows, so the kept picture has it half full.
    Record(bakery).level = 50;
    const uint16_t tower = Build(20, 12, WATCHTOWER);
    const uint16_t site = Build(13, 20, BAKERY, false);
    StoreOf(headquarters).ware_counts[3] = 12;
    // A stop flag on ware 3 and a send-out flag on ware 5 put both kinds of mark into the
    // storehouse picture.
    StoreOf(headquarters).ToggleWareStop(3);
    StoreOf(headquarters).ToggleWareSendOut(5);

    struct CASE {
        uint16_t building;
        uint16_t window_class;
        int16_t w, h;
        const char* picture;
    };
    for (const CASE& c : {CASE{site, building_window_class::site, 226, 194, "building_window_site_expected.png"},
                          CASE{bakery, building_window_class::production, 226, 194,
                               "building_window_production_expected.png"},
                          CASE{headquarters, building_window_class::storehouse, 167, 416,
                               "building_window_storehouse_expected.png"},
                          CASE{tower, building_window_class::military, 226, 194,
                               "building_window_military_expected.png"}}) {
        SCOPED_TRACE(c.picture);
        BUILDING_WINDOW* window = OpenFor(c.building);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->WindowClass(), c.window_class);
        EXPECT_EQ(window->Rect().w, c.w);
        EXPECT_EQ(window->Rect().h, c.h);
        ExpectKeptPicture(PictureOf(*window), c.picture);
        // Each window is taken down and the desktop settled before the next case opens, so one
        // case leaves nothing behind for the next.
        first_->RemoveWindow(window);
        Settle();
    }
}

TEST_F(BuildingWindowTest, TheHeadquartersHasNoDemolishButtonAndThreePagesAnotherStoreTwo)
{
    StartDesktop();
    const uint16_t headquarters = headquarters_;
    const uint16_t bakery = Build(12, 12, BAKERY);
    BUILDING_WINDOW* window = OpenFor(headquarters);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->DemolishButton(), nullptr);
    // A storehouse window opens on the wares page, with one cell per ware.
    EXPECT_EQ(window->Cells().size(), 31u);
    // What each of three next_page commands should reach from the wares page: 0 to 1, 1 to 2, then
    // from 2 round to 0 again.
    const std::vector<uint8_t> pages = {building_page::people, building_page::reserve, building_page::wares};
    const std::vector<size_t> cells = {30, 0, 31};
    for (size_t i = 0; i < pages.size(); ++i) {
        Send(*window, building_command::next_page);
        EXPECT_EQ(window->Info()->Page(), pages[i]);
        EXPECT_EQ(window->Cells().size(), cells[i]);
        // Ten buttons are one down and one up for each of the five ranks. They exist on the
        // reserve page alone and are deleted when the page turns.
        EXPECT_EQ(window->ReserveButtons().size(), pages[i] == building_page::reserve ? 10u : 0u);
        // The reserve page has no cells to flag, so the choice of flag set is disabled there and
        // comes back with the wares page.
        EXPECT_EQ(window->FlagSetButton(0)->IsDisabled(), pages[i] == building_page::reserve);
    }
    BUILDING_WINDOW* other = OpenFor(bakery);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->DemolishButton(), nullptr);
}

TEST_F(BuildingWindowTest, APressOnACellTogglesThatItemsFlagOfTheChosenSet)
{
    StartDesktop();
    const uint16_t headquarters = headquarters_;
    BUILDING_WINDOW* window = OpenFor(headquarters);
    ASSERT_NE(window, nullptr);
    STORE& store = StoreOf(headquarters);
    // Ware 13 is the fifth of the second row: the lower, shifted line.
    const RECT cell = StorehouseCellRect(13);
    // Offset 27 is the last column inside the cell; the press at 28 further down already misses
    // it. The right edge is therefore exclusive.
    PressAt(*window, static_cast<int16_t>(cell.x + 27), static_cast<int16_t>(cell.y + 39));
    // No flag set was chosen yet, so the press acts on set 0, the send-out flags.
    EXPECT_TRUE(store.IsWareSentOut(13));
    EXPECT_FALSE(store.IsWareStopped(13));
    for (int w = 0; w < 31; ++w) {
        EXPECT_EQ(store.IsWareSentOut(static_cast<uint8_t>(w)), w == 13) << w;
    }
    // Just outside the cell: nothing.
    PressAt(*window, static_cast<int16_t>(cell.x + 28), static_cast<int16_t>(cell.y + 39));
    // A press toggles, so a second hit would have cleared the flag. That it is still set shows the
    // press missed.
    EXPECT_TRUE(store.IsWareSentOut(13));

    Send(*window, building_command::stop_flags);
    EXPECT_EQ(window->FlagSet(), 1);
    EXPECT_TRUE(window->FlagSetButton(1)->IsSelected());
    EXPECT_FALSE(window->FlagSetButton(0)->IsSelected());
    // The top left corner belongs to the cell.
    PressAt(*window, cell.x, cell.y);
    EXPECT_TRUE(store.IsWareStopped(13));

    // The people page: the cell's job follows the display order.
    Send(*window, building_command::next_page);
    const RECT third = StorehouseCellRect(2);
    // The stop set chosen on the wares page is still in force after the page turn, so this press
    // stops a job without choosing a set again.
    PressAt(*window, static_cast<int16_t>(third.x + 5), static_cast<int16_t>(third.y + 5));
    EXPECT_TRUE(store.IsJobStopped(BUILDING_PEOPLE_ORDER[2]));
    EXPECT_EQ(BUILDING_PEOPLE_ORDER[2], 20);
    // Cell 2 shows job 20. Using the cell number as the job number would have stopped job 2
    // instead.
    EXPECT_FALSE(store.IsJobStopped(2));

    // All flags: the job stops of the page, on and off again.
    Send(*window, building_command::all_flags);
    // Only job 20 was stopped before the command, so a partly set page is first filled completely;
    // the next command clears it.
    for (int j = 0; j < 30; ++j) EXPECT_TRUE(store.IsJobStopped(static_cast<uint8_t>(j))) << j;
    // The command touches the shown page's items alone. Ware 12 is checked because ware 13 was
    // already stopped by hand above.
    EXPECT_FALSE(store.IsWareStopped(12));
    Send(*window, building_command::all_flags);
    for (int j = 0; j < 30; ++j) EXPECT_FALSE(store.IsJobStopped(static_cast<uint8_t>(j))) << j;
}

TEST_F(BuildingWindowTest, TheReserveButtonsChangeWhatTheHeadquartersWantsPerRank)
{
    StartDesktop();
    const uint16_t headquarters = headquarters_;
    BUILDING_WINDOW* window = OpenFor(headquarters);
    ASSERT_NE(window, nullptr);
    BUILDING& hq = Record(headquarters);
    // The reserve is asked for by job number: rank 0 is job 22, so rank 1 is 23 and rank 4 is 26.
    const uint8_t wanted_1 = hq.GetReserveWanted(23);
    const uint8_t wanted_4 = hq.GetReserveWanted(26);
    // The rank is the offset from the first command, here 10959 + 1 for rank 1. The window is
    // still on the wares page: the command works without its button being shown.
    Send(*window, static_cast<uint16_t>(building_command::first_reserve_up + 1));
    Send(*window, static_cast<uint16_t>(building_command::first_reserve_up + 1));
    Send(*window, static_cast<uint16_t>(building_command::first_reserve_down + 4));
    EXPECT_EQ(+hq.GetReserveWanted(23), wanted_1 + 2);
    // The count stops at zero instead of wrapping round to 255. The unary plus widens the byte to
    // int, so a failure prints a number and not a character.
    EXPECT_EQ(+hq.GetReserveWanted(26), wanted_4 > 0 ? wanted_4 - 1 : 0);
    // Rank 0 received no command and keeps its default, which shows that the offsets do not spill
    // into a neighbouring rank.
    EXPECT_EQ(+hq.GetReserveWanted(22), HQ_DEFAULT_RESERVE[0]);
}

TEST_F(BuildingWindowTest, StopProductionTogglesTheBitAndThePicture)
{
    StartDesktop();
    const uint16_t bakery = Build(12, 12, BAKERY);
    const uint16_t tower = Build(20, 12, WATCHTOWER);
    // Stopped before the window opens, so the first picture must come from the building's state
    // and the first command resumes production.
    Record(bakery).SetState(building_state::stopped);
    BUILDING_WINDOW* window = OpenFor(bakery);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->StopButton(), nullptr);
    EXPECT_STREQ(window->StopButton()->Picture(), "io179");
    Send(*window, building_command::stop);
    EXPECT_EQ(+Record(bakery).TestState(building_state::stopped), 0);
    EXPECT_STREQ(window->StopButton()->Picture(), "io178");
    Send(*window, building_command::stop);
    EXPECT_NE(+Record(bakery).TestState(building_state::stopped), 0);
    EXPECT_STREQ(window->StopButton()->Picture(), "io179");

    BUILDING_WINDOW* military = OpenFor(tower);
    ASSERT_NE(military, nullptr);
    // A military building uses the same command and state bit but its own pair of pictures: io301
    // while running, io300 once stopped.
    EXPECT_STREQ(military->StopButton()->Picture(), "io301");
    Send(*military, building_command::stop);
    EXPECT_NE(+Record(tower).TestState(building_state::stopped), 0);
    EXPECT_STREQ(military->StopButton()->Picture(), "io300");
}

TEST_F(BuildingWindowTest, GoToHelpAndDemolish)
{
    StartDesktop();
    const uint16_t bakery = Build(12, 12, BAKERY);
    BUILDING_WINDOW* window = OpenFor(bakery);
    ASSERT_NE(window, nullptr);
    uint16_t fx = 0, fy = 0;
    // The view is expected to centre on the building's flag, not on the building's own node.
    WORLD_PTRS.flags->GetPos(Record(bakery).flag, fx, fy);
    Send(*window, building_command::go_to);
    // A frame is run before the centre is read. The start values of -1 match no flag position, so
    // an unwritten result would fail.
    first_->Update();
    int16_t cx = -1, cy = -1;
    first_->MainView()->Painter()->CentreNode(cx, cy);
    EXPECT_EQ(cx, fx);
    EXPECT_EQ(cy, fy);

    Send(*window, building_command::help);
    EXPECT_NE(first_->FindWindow(window_kind::help), nullptr) << "the bakery's help page";

    Send(*window, building_command::demolish);
    auto* demolish = dynamic_cast<DEMOLISH_WINDOW*>(first_->FindWindow(window_kind::demolish));
    ASSERT_NE(demolish, nullptr);
    EXPECT_EQ(demolish->Building(), bakery);
    EXPECT_EQ(demolish->Mode(), demolish_mode::building);
    // Asking for demolition closes the building window, while go_to and help leave it open for the
    // next command.
    EXPECT_FALSE(IsOpen(window));
}

TEST_F(BuildingWindowTest, ASiteFinishedWhileItsWindowIsOpenTakesTheBuildingsLayout)
{
    StartDesktop();
    const uint16_t site = Build(12, 12, BAKERY, false);
    BUILDING_WINDOW* window = OpenFor(site);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->WindowClass(), building_window_class::site);
    EXPECT_EQ(window->StopButton(), nullptr);
    // A frame without a change must leave the site layout alone.
    first_->Update();
    EXPECT_EQ(window->WindowClass(), building_window_class::site);
    ASSERT_TRUE(WORLD_PTRS.buildings->Complete(site));
    // The frame's refresh sees a different hash and calls OnBuildingChanged, which swaps the
    // layout inside the same window object. The controls are replaced, so their pointers have to
    // be fetched again after this.
    first_->Update();
    EXPECT_EQ(window->WindowClass(), building_window_class::production);
    ASSERT_NE(window->StopButton(), nullptr);
    ASSERT_NE(window->ProductionBar(), nullptr);
    Send(*window, building_command::stop);
    EXPECT_NE(+Record(site).TestState(building_state::stopped), 0);
}

TEST_F(BuildingWindowTest, TheWindowFollowsTheBuildingOnlyWhenItsHashChanges)
{
    StartDesktop();
    const uint16_t bakery = Build(12, 12, BAKERY);
    const uint16_t headquarters = headquarters_;
    BUILDING_WINDOW* window = OpenFor(bakery);
    BUILDING_WINDOW* store_window = OpenFor(headquarters);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(store_window, nullptr);
    // The stored hash starts at 0; one frame gives both windows a real one to compare against.
    first_->Update();
    const uint32_t hash = window->Info()->LastHash();
    const uint32_t store_hash = store_window->Info()->LastHash();
    first_->Update();
    EXPECT_EQ(window->Info()->LastHash(), hash);
    Record(bakery).level = 37;
    first_->Update();
    EXPECT_NE(window->Info()->LastHash(), hash);
    // The change reaches the bar through the same refresh, without any command to the window.
    EXPECT_EQ(window->ProductionBar()->Value(), 37);
    // Both windows are refreshed each frame, yet a change in the bakery must not count as one in
    // the headquarters.
    EXPECT_EQ(store_window->Info()->LastHash(), store_hash);
    // Ware 30 is the last of the 31, so the hash has to cover the whole array of counts.
    StoreOf(headquarters).ware_counts[30] += 1;
    first_->Update();
    EXPECT_NE(store_window->Info()->LastHash(), store_hash);
}

TEST_F(BuildingWindowTest, StoppingAMilitaryBuildingCancelsItsOpenCoinOrders)
{
    StartDesktop();
    const uint16_t tower = Build(20, 12, WATCHTOWER);
    const uint16_t bakery = Build(12, 12, BAKERY);
    REQUEST_POOL& requests = *WORLD_PTRS.requests;
    const uint16_t tower_coins = requests.CreateWareRequest(Record(tower).flag, COINS, REQUEST_POOL::origin_ordinary);
    // An order lives in two places, the request pool and the building's own count for the slot.
    // Both must be cleared when the tower stops, as checked below.
    Record(tower).OrderPlaced(0);
    // A coin order at the bakery's flag only tells the two kinds apart.
    const uint16_t bakery_coins = requests.CreateWareRequest(Record(bakery).flag, COINS, REQUEST_POOL::origin_ordinary);
    ASSERT_TRUE(requests.IsInUse(tower_coins));
    ASSERT_TRUE(requests.IsInUse(bakery_coins));

    BUILDING_WINDOW* production = OpenFor(bakery);
    ASSERT_NE(production, nullptr);
    Send(*production, building_command::stop);
    EXPECT_TRUE(requests.IsInUse(bakery_coins)) << "stopping production cancels nothing";

    BUILDING_WINDOW* military = OpenFor(tower);
    ASSERT_NE(military, nullptr);
    Send(*military, building_command::stop);
    EXPECT_FALSE(requests.IsInUse(tower_coins)) << "a stopped garrison wants no coins";
    EXPECT_EQ(Record(tower).GetOrdered(0), 0);
    // Placed while the tower is stopped, so the next stop command resumes it and must leave this
    // request alone.
    const uint16_t later = requests.CreateWareRequest(Record(tower).flag, COINS, REQUEST_POOL::origin_ordinary);
    Send(*military, building_command::stop);
    EXPECT_EQ(+Record(tower).TestState(building_state::stopped), 0);
    EXPECT_TRUE(requests.IsInUse(later)) << "resuming cancels nothing";
}

TEST_F(BuildingWindowTest, TheMissionModeButtonShowsOnlyInAMissionAndTogglesTheModeByte)
{
    StartDesktop();
    const uint16_t building = Build(12, 12, MISSION_MODE_TYPE);
    BUILDING_WINDOW* free_game = OpenFor(building);
    ASSERT_NE(free_game, nullptr);
    EXPECT_EQ(free_game->MissionModeButton(), nullptr) << "a free game has no mission mode";
    // The first window is closed so that OpenFor builds a new one after the game mode changes,
    // instead of finding the old one.
    CloseWindow(*free_game);
    Settle();

    GAME_CONTROL.game_mode = game_mode_mission;
    Record(building).mode = 1;
    BUILDING_WINDOW* window = OpenFor(building);
    ASSERT_NE(window, nullptr);
    // The same pointer is used through both toggles: the picture changes on the existing button,
    // with io201 for mode 1 and io200 for mode 2.
    PICTURE_BUTTON* button = window->MissionModeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->Picture(), "io201");
    Send(*window, building_command::mission_mode);
    EXPECT_EQ(+Record(building).mode, 2);
    EXPECT_STREQ(button->Picture(), "io200");
    Send(*window, building_command::mission_mode);
    EXPECT_EQ(+Record(building).mode, 1);
    EXPECT_STREQ(button->Picture(), "io201");
}

TEST_F(BuildingWindowTest, TheExpeditionButtonPreparesOneAndIsDisabledExactlyWhileOneIsPrepared)
{
    StartDesktop();
    // The harbour bit is added to the terrain byte with its other bits kept. Build quality is then
    // recomputed, before the harbour is placed on that node.
    SetTerrainB(20, 20, static_cast<uint8_t>(GetTerrainB(20, 20) | TERRAIN_B_HARBOUR_SITE));
    UpdateBuildQualityAll();
    const uint16_t harbour = Build(20, 20, building_type::harbour);
    ASSERT_NE(harbour, BUILDING_POOL::none);
    HARBOUR& record = *WORLD_PTRS.harbours->GetRecord(Record(harbour).GetHarbour());
    BUILDING_WINDOW* window = OpenFor(harbour);
    ASSERT_NE(window, nullptr);
    PICTURE_BUTTON* button = window->ExpeditionButton();
    ASSERT_NE(button, nullptr);
    first_->Update();
    EXPECT_FALSE(button->IsDisabled());

    Send(*window, building_command::expedition);
    EXPECT_NE(record.expedition, 0) << "the harbour prepares an expedition";
    // Disabled by the command itself, with no frame run in between.
    EXPECT_TRUE(button->IsDisabled());
    // The ship takes the expedition away: the next frame offers a new one.
    record.expedition = 0;
    // The record was changed behind the window's back, so the button follows only through the
    // refresh, whose hash takes in the harbour record.
    first_->Update();
    EXPECT_FALSE(button->IsDisabled());
    // One prepared meanwhile from elsewhere disables it again.
    record.expedition = 1;
    first_->Update();
    EXPECT_TRUE(button->IsDisabled());
}

}  // namespace
