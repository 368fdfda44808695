// Map views: the list and its broadcasts, the world's hooks, scrolling and
// centring.
#include "ui/landscape/map_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/devices/event.h"
#include "ui/landscape/landscape_test_support.h"
#include "world/hooks/ui_hooks.h"

namespace {

constexpr uint8_t MEADOW = 8;
constexpr uint8_t WATER = 5;  // its texels lie in columns 0xC1-0xF5

// The test page's colours carry the column's high digit in the low nibble and the row's high digit
// in the high nibble. Water's columns 0xC1-0xF5 thus give low nibbles 0xC to 0xF, which meadow's
// columns 0x30-0x4F cannot reach.
bool IsWaterTexel(uint8_t colour) { return (colour & 15) >= 0xC; }
// Meadow's texels: rows 0x60-0x7F, columns 0x30-0x4F.
bool IsMeadowTexel(uint8_t colour) { return (colour >> 4) >= 6 && (colour >> 4) <= 7 && (colour & 15) <= 4; }

class MapViewTest : public LandscapeTest {
protected:
    // The views are closed here rather than by the member's destructor, so they leave the view
    // list before the hooks and the base fixture's state go away.
    void TearDown() override
    {
        views_.clear();
        ResetWorldUiHooks();
        LandscapeTest::TearDown();
    }
    // The vector holds pointers, so the returned reference survives later AddView calls; it dies
    // with pop_back or clear.
    MAP_VIEW& AddView(int16_t w, int16_t h, bool main)
    {
        views_.push_back(std::make_unique<MAP_VIEW>(RECT{0, 0, w, h}, follow_mode::fixed, main));
        return *views_.back();
    }
    static uint8_t ViewPixel(const MAP_VIEW& view, int x, int y)
    {
        const CLIP& s = *view.Surface();
        return s.Pixels()[y * s.Pitch() + x];
    }
    std::vector<std::unique_ptr<MAP_VIEW>> views_;
};

TEST_F(MapViewTest, RedrawNodeRepaintsTheRectangleAroundTheRaisedVertexInEveryView)
{
    MakeMap(16, 16, MEADOW, 0);
    MAP_VIEW& first = AddView(896, 448, true);
    MAP_VIEW& second = AddView(896, 448, false);
    ASSERT_EQ(MapViewCount(), 2);
    // The views are as large as the 896 x 448 world, so at position (0, 0) a view pixel has the
    // same coordinates as the world pixel it shows.
    for (MAP_VIEW* view : {&first, &second}) {
        view->Painter()->viewer = 2;  // no fog
        view->Painter()->SetPosition(0, 0);
    }
    // The whole map turns to water, but only the views' rectangles around
    // node (8, 8), vertex (476, 224), radius 2, are painted again: 236 x 220
    // pixels from (358, 114).
    ForEachMapNode(0, 0, 16, 16, [](int16_t x, int16_t y, uint32_t) {
        SetTerrainA(x, y, WATER);
        SetTerrainB(x, y, WATER);
    });
    MapViewsRedrawNode(8, 8, 2);
    struct Probe {
        int x, y;
        bool water;
    };
    // The rectangle ends before x = 594 and y = 334. The outside probes lie a few pixels beyond
    // each edge, so a rectangle slightly too large fails as well as one too small.
    const Probe probes[] = {
        {360, 116, true}, {590, 330, true}, {476, 224, true},   // corners and middle, inside
        {354, 224, false}, {598, 224, false}, {476, 110, false}, {476, 336, false},
    };
    for (MAP_VIEW* view : {&first, &second}) {
        // The terrain is water everywhere by now, so an outside probe that still shows meadow
        // proves that nothing beyond the rectangle was painted.
        view->Painter()->Update();
        for (const Probe& p : probes) {
            const uint8_t colour = ViewPixel(*view, p.x, p.y);
            EXPECT_TRUE(p.water ? IsWaterTexel(colour) : IsMeadowTexel(colour)) << p.x << "," << p.y << ": " << int(colour);
        }
    }
    // This destroys the second view, so its reference must not be used from here on.
    views_.pop_back();
    EXPECT_EQ(MapViewCount(), 1) << "a closed view leaves the list";
}

TEST_F(MapViewTest, TheWorldsHooksReachTheMainView)
{
    MakeMap(16, 16, MEADOW, 0);
    InstallMapViewHooks();
    VIEW_AREA area;
    EXPECT_FALSE(WORLD_UI.visible_area(0, &area)) << "no view yet";
    MAP_VIEW& view = AddView(300, 200, true);
    // The second view has another size, so the 300 x 200 read back below can only come from the
    // main one.
    AddView(100, 100, false);
    // From x = 850 a 300 pixel wide view runs to 1150, past the world's 896; the hook is expected
    // to report the full size, not a part cut at the edge.
    view.Painter()->SetPosition(850, 440);
    ASSERT_TRUE(WORLD_UI.visible_area(0, &area));
    EXPECT_EQ(area.x, 850);
    EXPECT_EQ(area.y, 440);
    EXPECT_EQ(area.width, 300);
    EXPECT_EQ(area.height, 200);
    EXPECT_EQ(area.world_width, 896);
    EXPECT_EQ(area.world_height, 448);
    EXPECT_FALSE(WORLD_UI.visible_area(1, &area)) << "no second desktop";

    // One step of height lifts a vertex by 5 pixels, so height 4 puts node (3, 0) at y = -20,
    // which wraps to 428.
    SetNodeHeight(3, 0, 4);
    int32_t sx = 0;
    int32_t sy = 0;
    WORLD_UI.node_to_screen(3, 0, &sx, &sy);
    EXPECT_EQ(sx, 3 * 56 + 28);
    EXPECT_EQ(sy, 448 - 20) << "raised above the top edge: folded into the world";
}

TEST_F(MapViewTest, CentringOnANodePutsItsRaisedVertexInTheMiddle)
{
    MakeMap(16, 16, MEADOW, 0);
    MAP_VIEW& view = AddView(300, 200, true);
    SetNodeHeight(2, 3, 10);
    // The node travels in one argument, x in the low 16 bits and y in the high 16.
    view.Command(nullptr, MAP_VIEW_CENTRE_ON_NODE, 0, 2 | (3 << 16));
    // Node (2, 3) is drawn at (2 * 56 + 28 + 28 for its odd row, 3 * 28 - 10 * 5).
    EXPECT_EQ(view.ScrollX(), 2 * 56 + 28 + 28 - 150);
    // The vertex is at y = 84 - 50 = 34; less half the view's height that is -66, which wraps to
    // 382.
    EXPECT_EQ(view.ScrollY(), 3 * 28 - 50 - 100 + 448);
    MapViewsUpdate();
    // The painter gets the scroll position explicitly, so reading the node back does not depend on
    // when the view passes it on.
    view.Painter()->SetPosition(view.ScrollX(), view.ScrollY());
    int16_t x = 0;
    int16_t y = 0;
    view.Painter()->CentreNode(x, y);
    EXPECT_EQ(x, 2) << "the centre node read back is the node";
    EXPECT_EQ(y, 3);
    EXPECT_TRUE(view.RedrawRequested());
}

TEST_F(MapViewTest, TheStepScrollsEachFrameAndRightDraggingEndsWithoutAButton)
{
    MakeMap(16, 16, MEADOW, 0);
    MAP_VIEW& view = AddView(300, 200, true);
    view.SetScrollPosition(0, 0);
    // One update adds the step once: x goes from 0 to 5, and y from 0 to -3, which wraps to 445.
    view.SetScrollStep(5, -3);
    MapViewsUpdate();
    EXPECT_EQ(view.ScrollX(), 5);
    EXPECT_EQ(view.ScrollY(), 448 - 3);
    EXPECT_TRUE(view.RedrawRequested());

    // The press comes without event data, so starting a drag must not depend on a pointer
    // position.
    EXPECT_EQ(view.HandleEvent(nullptr, gui_event_right_pressed, nullptr, 0), 1);
    EXPECT_TRUE(view.Dragging());
    POINTER_EVENT held(1, 10, 10, false, true);
    view.HandleEvent(nullptr, gui_event_moved, &held, 0);
    EXPECT_TRUE(view.Dragging());
    // No release event is sent. A move that reports no button held has to end the drag by itself,
    // as when the release went elsewhere.
    POINTER_EVENT released(1, 12, 10, false, false);
    view.HandleEvent(nullptr, gui_event_moved, &released, 0);
    EXPECT_FALSE(view.Dragging());
}

TEST_F(MapViewTest, AfterALoadEveryViewTakesTheNewWorldSize)
{
    MakeMap(16, 16, MEADOW, 0);
    MAP_VIEW& view = AddView(300, 200, true);
    // This position would also be valid in the new 1792 x 560 world, so the zeros expected below
    // show a real reset and not a clamp.
    view.SetScrollPosition(500, 300);
    MakeMap(32, 20, MEADOW, 0);
    MapViewsReset();
    EXPECT_EQ(view.Painter()->WorldWidth(), 32 * 56);
    EXPECT_EQ(view.Painter()->WorldHeight(), 20 * 28);
    EXPECT_EQ(view.ScrollX(), 0);
    EXPECT_EQ(view.ScrollY(), 0);
}

}  // namespace
