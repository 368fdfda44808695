// The action popup on a game desktop: its rows, panel and size at a node,
// the pointer's trip onto its first button and back, the commands, and the
// world changing under the open popup.
#include "ui/desktop/action_popup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/devices/mouse.h"
#include "ui/desktop/desktop_test_support.h"
#include "ui/desktop/road_builder.h"
#include "ui/landscape/map_view.h"
#include "ui/landscape/view_window.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"

namespace {

// The tests open a real popup through the desktop, send it commands as its buttons would, with the
// table entry as last argument, and then read its rows and size or the state of the world. PopupAt
// gives the usual start, and Entries and Commands turn a row into numbers that can be compared. A
// closing command ends the popup's use, so tests that go on afterwards fetch it anew. Expected
// entry numbers are positions in the action table and have to follow it when entries are moved.
constexpr uint8_t WOODCUTTER = 0;

class ACTION_POPUP_TEST : public DESKTOP_TEST {
protected:
    /// The desktop's popup for the node, as a click on it opens it.
    ACTION_POPUP& PopupAt(GAME_DESKTOP& desktop, int16_t x, int16_t y)
    {
        // An open popup is closed first, so the one returned was opened for this node. Click comes
        // before OpenObjectWindow because the popup takes its node from the road builder.
        desktop.ClosePopup();
        desktop.RoadBuilder()->Click(x, y);
        desktop.OpenObjectWindow();
        EXPECT_NE(desktop.Popup(), nullptr);
        return *desktop.Popup();
    }
    static std::vector<int16_t> Entries(const std::vector<GUI_ELEMENT*>& row)
    {
        std::vector<int16_t> entries;
        // The cast leaves out the frame panel that fills a short row, as it has no entry.
        for (GUI_ELEMENT* element : row)
            if (const auto* button = dynamic_cast<ACTION_BUTTON*>(element)) entries.push_back(button->Entry());
        return entries;
    }
    static std::vector<uint16_t> Commands(const std::vector<GUI_ELEMENT*>& row)
    {
        std::vector<uint16_t> commands;
        // Casts to the wider BUTTON because the panel's buttons are plain picture buttons without
        // an entry; text labels are left out.
        for (GUI_ELEMENT* element : row)
            if (const auto* button = dynamic_cast<BUTTON*>(element)) commands.push_back(button->CommandNumber());
        return commands;
    }
    /// Player 1 takes the land around (x, y).
    static void LandChangesHands(int16_t x, int16_t y)
    {
        // Changes the owner of five by five nodes and nothing else, so an open popup keeps showing
        // what it offered before.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) SetNodeOwner(x + dx, y + dy, 1);
    }
};

TEST_F(ACTION_POPUP_TEST, AnOwnFreeNodeOffersBuildingsOfEverySizeThatFits)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    // A known pointer position, needed to check the popup's place and the pointer's return at the
    // end.
    SystemMouseAt(0, 200, 200);
    ACTION_POPUP& popup = PopupAt(desktop, 10, 10);
    EXPECT_EQ(Entries(popup.MainRow()), (std::vector<int16_t>{2, 3, 9}));
    EXPECT_EQ(popup.MainRow().size(), 4u);  // and the frame panel filling the row
    EXPECT_EQ(Entries(popup.SecondRow()), (std::vector<int16_t>{12, 13, 14}));
    EXPECT_EQ(popup.SelectedMain(), 2);
    EXPECT_EQ(popup.SelectedSub(), 12);
    // The small buildings, five to a row in two rows.
    EXPECT_EQ(Commands(popup.Panel()), (std::vector<uint16_t>{11121, 11122, 11123, 11124, 11125, 11146, 11147,
                                                              11150, 11151}));
    // Nine buildings take two lines of 36 and 8 pixels below them, so the window is 118 + 80 + 20
    // = 218 high.
    EXPECT_EQ(popup.Rect().h, 118 + 2 * 36 + 8 + 20);
    EXPECT_EQ(popup.Rect().w, ACTION_POPUP::width);
    // Beside the pointer, which went onto the first small-building tab.
    EXPECT_EQ(popup.Rect().x, 240);
    ASSERT_EQ(popup.PointerTarget(), popup.SecondRow().front());
    const RECT& tab = popup.SecondRow().front()->Rect();
    // The tab's rectangle is relative to the window: x is 240 + 11 + 18 = 269.
    EXPECT_EQ(MouseGetX(*SystemMouse(0)), popup.Rect().x + tab.x + tab.w / 2);
    EXPECT_EQ(MouseGetY(*SystemMouse(0)), popup.Rect().y + tab.y + tab.h / 2);

    // The large tab: its own panel and a lower window.
    popup.Command(nullptr, action_command::select_sub, 0, 14);
    EXPECT_EQ(popup.SelectedSub(), 14);
    EXPECT_EQ(Commands(popup.Panel()), (std::vector<uint16_t>{11127, 11128, 11129, 11149}));
    // Four buildings fit in one line, so the window shrinks by 36 to 182.
    EXPECT_EQ(popup.Rect().h, 118 + 36 + 8 + 20);

    // The flag tab: one command below it and no panel.
    popup.Command(nullptr, action_command::select_main, 0, 3);
    EXPECT_EQ(Entries(popup.SecondRow()), (std::vector<int16_t>{10}));
    EXPECT_TRUE(popup.Panel().empty());
    // Without a panel the height is 138. A panel height left over from the large tab would show
    // here.
    EXPECT_EQ(popup.Rect().h, 118 + 20);

    // Closing gives the pointer back.
    desktop.ClosePopup();
    EXPECT_EQ(desktop.Popup(), nullptr);
    EXPECT_EQ(MouseGetX(*SystemMouse(0)), 200);
    EXPECT_EQ(MouseGetY(*SystemMouse(0)), 200);
}

TEST_F(ACTION_POPUP_TEST, ABuildingCommandBuildsAndClosesThePopup)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    ACTION_POPUP& popup = PopupAt(desktop, 10, 10);
    // The entry 0 has no effect, since a building command finds its entry by the size class of the
    // type.
    popup.Command(nullptr, static_cast<uint16_t>(action_command::first_building + WOODCUTTER), 0, 0);
    // The popup reference is not used after this point, because the command has closed the popup.
    EXPECT_EQ(desktop.Popup(), nullptr);
    const uint16_t building = GetBuildingAt(10, 10);
    ASSERT_NE(building, 0xFFFF);
    EXPECT_EQ(world->buildings->GetRecord(building)->type, WOODCUTTER);
}

// The popup does not stop the world: what it offered when it opened is
// asked again when the command runs.
TEST_F(ACTION_POPUP_TEST, NothingIsBuiltOrFlaggedOnLandThatChangedHandsMeanwhile)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    ACTION_POPUP& building_popup = PopupAt(desktop, 10, 10);
    // The change comes after opening, so the popup offered the building and the refusal has to
    // come from the second check.
    LandChangesHands(10, 10);
    building_popup.Command(nullptr, static_cast<uint16_t>(action_command::first_building + WOODCUTTER), 0, 0);
    EXPECT_EQ(desktop.Popup(), nullptr);
    EXPECT_EQ(GetBuildingAt(10, 10), 0xFFFF);
    // A refused building must not leave a flag at the neighbouring node either.
    EXPECT_EQ(GetFlagAt(11, 11), 0xFFFF);

    ACTION_POPUP& flag_popup = PopupAt(desktop, 20, 20);
    LandChangesHands(20, 20);
    // Entry 10 is the one below the flag tab that sends place_flag, so the pair is valid and the
    // lost land alone is the cause of the refusal.
    flag_popup.Command(nullptr, action_command::place_flag, 0, 10);
    EXPECT_EQ(GetFlagAt(20, 20), 0xFFFF);

    // An own flag, and the land under it lost: no road starts there.
    const uint16_t flag = Flag(6, 24);
    ACTION_POPUP& road_popup = PopupAt(desktop, 6, 24);
    EXPECT_EQ(Entries(road_popup.MainRow()).front(), 22);
    LandChangesHands(6, 24);
    road_popup.Command(nullptr, action_command::build_road, 0, 23);
    EXPECT_FALSE(desktop.RoadBuilder()->IsActive());
    // Nor is a command accepted from an entry that does not send it.
    SetNodeOwner(6, 24, 0);
    ACTION_POPUP& again = PopupAt(desktop, 6, 24);
    // Entry 23 sends build_road, as used above, so remove_flag does not match it and the flag must
    // stay.
    again.Command(nullptr, action_command::remove_flag, 0, 23);
    EXPECT_TRUE(world->flags->IsUsed(flag));
}

TEST_F(ACTION_POPUP_TEST, RoadBuildingFromTheFlagOffersOnlyFlagsAndCancelling)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    Flag(10, 10);
    ACTION_POPUP& popup = PopupAt(desktop, 10, 10);
    EXPECT_EQ(Entries(popup.SecondRow()), (std::vector<int16_t>{23, 25, 26, 27}));
    popup.Command(nullptr, action_command::build_road, 0, 23);
    EXPECT_EQ(desktop.Popup(), nullptr);
    ROAD_BUILDER& builder = *desktop.RoadBuilder();
    ASSERT_TRUE(builder.IsActive());
    // Two steps from the flag at (10, 10) give the road a length before its end is flagged.
    builder.Click(11, 10);
    builder.Click(12, 10);

    desktop.OpenObjectWindow();
    ASSERT_NE(desktop.Popup(), nullptr);
    // With a road in progress the main row comes from the road chain, so buildings and the other
    // offers of a free node are gone.
    EXPECT_EQ(Entries(desktop.Popup()->MainRow()), (std::vector<int16_t>{19, 21}));
    desktop.Popup()->Command(nullptr, action_command::place_flag, 0, 19);
    // The flag at the end finishes the road: building mode is over, the flag exists and one road
    // is counted.
    EXPECT_FALSE(builder.IsActive());
    const uint16_t end = GetFlagAt(12, 10);
    ASSERT_NE(end, 0xFFFF);
    EXPECT_EQ(world->roads->GetCount(), 1);
}

TEST_F(ACTION_POPUP_TEST, RetargetRebuildsForTheNewNode)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    ACTION_POPUP& popup = PopupAt(desktop, 10, 10);
    // The flag is set while the popup shows another node, so its new rows can come only from the
    // rebuild.
    Flag(20, 20);
    popup.Retarget(20, 20);
    EXPECT_EQ(popup.NodeX(), 20);
    EXPECT_EQ(popup.NodeY(), 20);
    EXPECT_EQ(Entries(popup.MainRow()), (std::vector<int16_t>{22, 9}));
    // Retarget must move the road builder too, since the popup's flag and road commands work at
    // the builder's position.
    EXPECT_EQ(desktop.RoadBuilder()->Position().x, 20);
}

TEST_F(ACTION_POPUP_TEST, AForeignGuardHouseOutOfReachShowsThatNoSoldierCanAttack)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    LandChangesHands(20, 20);
    const uint16_t tower = world->PlaceBuilding(20, 20, 25, 1);
    ASSERT_NE(tower, 0xFFFF);
    // The state is written directly so that the house counts as finished and manned without the
    // world having to run.
    world->buildings->GetRecord(tower)->state = building_state::complete | building_state::occupied;
    ACTION_POPUP& popup = PopupAt(desktop, 20, 20);
    EXPECT_EQ(Entries(popup.MainRow()), (std::vector<int16_t>{8, 9}));
    // The attack entry shows its panel directly below the main row, which is why the second row is
    // empty and the height starts from 78.
    EXPECT_EQ(popup.SelectedSub(), ACTION_POPUP::own_panel);
    EXPECT_TRUE(popup.SecondRow().empty());
    ASSERT_EQ(popup.Panel().size(), 1u);
    EXPECT_EQ(popup.SoldiersAvailable(), 0);
    EXPECT_EQ(popup.Rect().h, 78 + 30 + 20);
    // With nobody available the test asks only that the popup closes.
    popup.Command(nullptr, action_command::attack, 0, 8);
    EXPECT_EQ(desktop.Popup(), nullptr);
}

TEST_F(ACTION_POPUP_TEST, TheViewCommandFollowsTheNearestFigureOnAFreeNodeAndStaysFixedOnABuilding)
{
    MakeGame(640, 480, 64);
    // One step from the clicked node (20, 20); the second figure stands much farther off and must
    // not be chosen.
    const uint16_t near = PutFigure(1, 21, 20);
    PutFigure(1, 12, 31);
    for (int y = 36; y <= 44; ++y)
        for (int x = 36; x <= 44; ++x) SetNodeOwner(x, y, 1);
    // The build quality is brought up to date after the owners change and before player 1 places
    // the building on that land.
    UpdateBuildQualityAll();
    ASSERT_NE(world->PlaceBuilding(40, 40, WOODCUTTER, 1), 0xFFFF);
    GAME_DESKTOP& desktop = OneDesktop();
    struct CASE {
        const char* what;
        int16_t x, y;
        uint16_t kind;  // the first free of the two view windows
        uint16_t mode;
        uint16_t followed;
    };
    // The order counts: the window of the first case stays open, so the second case gets the
    // second view window.
    const CASE cases[] = {
        {"a free node", 20, 20, window_kind::first_view, follow_mode::figure, near},
        {"another player's building", 40, 40, window_kind::second_view, follow_mode::fixed, NO_FIGURE},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        PopupAt(desktop, c.x, c.y).Command(nullptr, action_command::view_window, 0, 16);
        const auto* window = dynamic_cast<VIEW_WINDOW*>(desktop.FindWindow(c.kind));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Rect().w, 302);
        EXPECT_EQ(window->Rect().h, 248);
        ASSERT_NE(window->View(), nullptr);
        EXPECT_EQ(window->View()->FollowMode(), c.mode);
        EXPECT_EQ(window->View()->FollowedFigure(), c.followed);
    }
    desktop.DeleteClosedWindows();
}

TEST_F(ACTION_POPUP_TEST, TheLabelCommandSwitchesNamesAndStatesTogether)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    uint16_t& flags = desktop.MainView()->Painter()->view_flags;
    flags = 0x0400;  // names only: both go off
    // The command closes the popup, so each switch opens a new one. The reference to the painter's
    // flags stays in use across both.
    PopupAt(desktop, 10, 10).Command(nullptr, action_command::labels, 0, 17);
    EXPECT_EQ(flags & 0x0C00, 0);
    PopupAt(desktop, 10, 10).Command(nullptr, action_command::labels, 0, 17);
    // From both off, both go on together, including the bit that was not set at the start.
    EXPECT_EQ(flags & 0x0C00, 0x0C00);
}

}  // namespace
