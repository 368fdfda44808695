// End to end: a free game on "OMAP00" as the player plays it, after its
// loading picture with the map's title. One human clicks a free node, places a flag from the popup, lays a road from it to
// the headquarters' flag with the road builder and places a woodcutter at
// the new flag; the world runs until the woodcutter stands and a carrier
// lives on the road. Then two humans share a 1280 x 1024 screen, each with
// a mouse of their own, and do the same on their halves. Shots of each
// stage are compared with the pictures beside this test.
#include "game/play_e2e_test_support.h"

namespace {

constexpr uint16_t none = 0xFFFF;
constexpr uint8_t woodcutter = 0;
constexpr int most_steps = 6000;
constexpr uint16_t steps_per_frame = 100;

class PlayEndToEnd : public PLAY_E2E_TEST {
protected:
    /// A node 4 steps from the headquarters' flag where a flag may stand
    /// and a small building north-west of it, in the flag's row to the east
    /// first: the road back west along the row leaves the site free, and
    /// the headquarters hides nothing of it.
    static bool WoodcutterPlace(const MAPPOS& hq_flag, MAPPOS& flag, MAPPOS& site)
    {
        for (int dy : {0, 1, -1, 2, -2, 3, -3, 4, -4})
            for (int dx = 4; dx >= -4; --dx) {
                MAPPOS f(uint16_t((hq_flag.x + dx + MAP_SIZE.width) % MAP_SIZE.width),
                         uint16_t((hq_flag.y + dy + MAP_SIZE.height) % MAP_SIZE.height), MAP_SIZE.width,
                         MAP_SIZE.height);
                if (f.StepDistance(hq_flag.x, hq_flag.y) != 4 || !CanPlaceFlagAt(f.x, f.y))
                    continue;
                MAPPOS s = f;
                s.Step(DIR_BUILDING_OF_FLAG);
                if (s.StepDistance(hq_flag.x, hq_flag.y) < 3 || !CanBuildSmall(s.x, s.y))
                    continue;
                flag = f;
                site = s;
                return true;
            }
        return false;
    }

    /// The road leaving the flag, or none.
    uint16_t RoadOf(uint16_t flag) const
    {
        for (uint16_t road : World().flags->GetRecord(flag)->road)
            if (road != none)
                return road;
        return none;
    }

    /// The pointer stands on the middle of the button the popup chose for
    /// it, where the popup moved it when it opened.
    static void ExpectPointerOnPopupTarget(GAME_DESKTOP& desktop)
    {
        const ACTION_POPUP* popup = desktop.Popup();
        ASSERT_NE(popup, nullptr);
        const GUI_ELEMENT* target = popup->PointerTarget();
        ASSERT_NE(target, nullptr);
        int32_t x = 0;
        int32_t y = 0;
        DesktopToElement(*target, x, y);
        const MOUSE& mouse = *SystemMouse(desktop.Mouse());
        EXPECT_EQ(mouse.Position().x - desktop.ScreenOffset(), -x + target->Rect().w / 2);
        EXPECT_EQ(mouse.Position().y, -y + target->Rect().h / 2);
    }

    /// Opens the popup at the site and presses the woodcutter's button.
    void PlaceWoodcutter(GAME_DESKTOP& desktop, const MAPPOS& site)
    {
        ClickNode(desktop, site);
        ASSERT_NE(desktop.Popup(), nullptr);
        ClickPopupButton(desktop, static_cast<uint16_t>(action_command::first_building + woodcutter));
    }

    /// Flag, road to the headquarters and woodcutter for the desktop's
    /// player, with a shot after each stage named `prefix` + stage (split
    /// screen takes its shots itself: "" for none).
    void FlagRoadAndWoodcutter(GAME_DESKTOP& desktop, const std::string& prefix, MAPPOS& site, uint16_t& flag)
    {
        const MAPPOS hq_flag = HeadquartersFlag(desktop.Player());
        MAPPOS flag_node;
        ASSERT_TRUE(WoodcutterPlace(hq_flag, flag_node, site));

        ClickNode(desktop, flag_node);
        ASSERT_NE(desktop.Popup(), nullptr) << "a free own node opens the popup";
        ExpectPointerOnPopupTarget(desktop);
        ExpectMarkerUnderPointer(desktop);
        if (!prefix.empty())
            Shot(prefix + "popup.png");
        ClickPopupButton(desktop, action_command::place_flag);
        flag = GetFlagAt(flag_node.x, flag_node.y);
        ASSERT_NE(flag, none);
        Frames(2, 0);
        ExpectMarkerUnderPointer(desktop);
        if (!prefix.empty())
            Shot(prefix + "flag.png");

        ClickNode(desktop, flag_node);
        ClickPopupButton(desktop, action_command::build_road);
        ASSERT_TRUE(desktop.RoadBuilder()->IsActive());
        ClickNode(desktop, hq_flag);
        EXPECT_FALSE(desktop.RoadBuilder()->IsActive()) << "the road ends on the headquarters' flag";
        const uint16_t road = RoadOf(flag);
        ASSERT_NE(road, none);
        Frames(2, 0);
        ExpectMarkerUnderPointer(desktop);
        if (!prefix.empty())
            Shot(prefix + "road.png");

        PlaceWoodcutter(desktop, site);
        const uint16_t building = GetBuildingAt(site.x, site.y);
        ASSERT_NE(building, none);
        EXPECT_EQ(World().buildings->GetRecord(building)->type, woodcutter);
        Frames(2, 0);
        ExpectMarkerUnderPointer(desktop);
        if (!prefix.empty())
            Shot(prefix + "site.png");
    }

    /// Runs frames with world steps until every site's building is finished
    /// and a carrier lives on its flag's road.
    void RunUntilBuiltAndServed(const std::vector<std::pair<MAPPOS, uint16_t>>& sites)
    {
        auto done = [&] {
            for (const auto& [site, flag] : sites) {
                const uint16_t building = GetBuildingAt(site.x, site.y);
                const uint16_t road = RoadOf(flag);
                if (building == none || !World().buildings->GetRecord(building)->IsComplete() || road == none ||
                    World().roads->GetRecord(road)->carriers == 0)
                    return false;
            }
            return true;
        };
        int steps = 0;
        while (!done() && steps < most_steps) {
            Frames(1, steps_per_frame);
            steps += steps_per_frame;
        }
        ASSERT_TRUE(done()) << "after " << steps << " steps";
        Frames(2, 0);
    }
};

TEST_F(PlayEndToEnd, OneHumanBuildsAWoodcutterOnANewRoadThatACarrierServes)
{
    StartGame(0, {{0, control_human_mouse_1}}, "one_loading.png");
    GAME_DESKTOP& desktop = *session_->Desktop1();
    ASSERT_EQ(session_->Desktop2(), nullptr);
    Shot("one_start.png");
    MAPPOS site;
    uint16_t flag = none;
    FlagRoadAndWoodcutter(desktop, "one_", site, flag);
    RunUntilBuiltAndServed({{site, flag}});
    ExpectMarkerUnderPointer(desktop);
    Shot("one_built.png");
}

TEST_F(PlayEndToEnd, TwoHumansOnASplitScreenEachBuildOnTheirOwnHalfWithTheirOwnMouse)
{
    StartGame(3, {{0, control_human_mouse_1}, {1, control_human_mouse_2}}, "split_loading.png");
    GAME_DESKTOP& left = *session_->Desktop1();
    ASSERT_NE(session_->Desktop2(), nullptr);
    GAME_DESKTOP& right = *session_->Desktop2();
    ASSERT_EQ(left.Player(), 0);
    ASSERT_EQ(right.Player(), 1);
    ASSERT_EQ(right.Mouse(), 1);
    Shot("split_start.png");

    MAPPOS left_site;
    MAPPOS right_site;
    uint16_t left_flag = none;
    uint16_t right_flag = none;
    FlagRoadAndWoodcutter(right, "", right_site, right_flag);
    FlagRoadAndWoodcutter(left, "", left_site, left_flag);
    EXPECT_EQ(World().flags->GetRecord(left_flag)->owner, 0);
    EXPECT_EQ(World().flags->GetRecord(right_flag)->owner, 1);
    ExpectMarkerUnderPointer(left);
    ExpectMarkerUnderPointer(right);
    Shot("split_sites.png");
    RunUntilBuiltAndServed({{left_site, left_flag}, {right_site, right_flag}});
    ExpectMarkerUnderPointer(left);
    ExpectMarkerUnderPointer(right);
    Shot("split_built.png");
}

}  // namespace
