// The editor's minimap window on the editor's desktop over a world: opened
// by the desktop's minimap command, one pixel a node without the game's
// minimum size, trees and terrain only, a click that sends the main view to
// the node under the pointer, and a right drag that moves nothing.
#include "mapedit/windows/editor_minimap.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/devices/event.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/map_layers.h"
#include "engine/gui/gui_element.h"
#include "mapedit/desktop/editor_actions.h"
#include "mapedit/windows/editor_desktop_test_fixture.h"
#include "mapedit/windows/editor_window_makers.h"
#include "ui/landscape/map_view.h"
#include "world/map/map_object_type.h"

namespace {

constexpr uint16_t kSide = 128;

uint16_t Tree(int species, uint16_t growth)
{
    return static_cast<uint16_t>(map_object::TREE | (species << map_object::TREE_SPECIES_SHIFT) | growth);
}

class EditorMinimapTest : public EDITOR_DESKTOP_TEST {
protected:
    void SetUp() override
    {
        DESKTOP_TEST::SetUp();
        MakeEditorWorld(kSide);
        RegisterEditorWindowMaker(editor_kind::minimap, MakeMinimapWindow);
    }

    /// The editor's desktop with its minimap opened by the minimap button.
    MINIMAP& OpenMinimap()
    {
        MakeEditorDesktop();
        window_->Command(nullptr, editor_command::minimap, 0, 0);
        EXPECT_NE(window_->MinimapWindow(), nullptr);
        return *window_->MinimapWindow()->Minimap();
    }

    /// A pointer event at picture point (x, y) of the minimap.
    static std::unique_ptr<POINTER_EVENT> At(const MINIMAP& minimap, int x, int y, bool left, bool right)
    {
        int32_t ox = 0;
        int32_t oy = 0;
        DesktopToElement(minimap, ox, oy);
        return std::make_unique<POINTER_EVENT>(0, static_cast<int16_t>(x - ox), static_cast<int16_t>(y - oy), left,
                                               right);
    }
};

TEST_F(EditorMinimapTest, TheWindowFitsTheWorldAtOnePixelANode)
{
    const MINIMAP& minimap = OpenMinimap();
    const MINIMAP_WINDOW& window = *window_->MinimapWindow();
    EXPECT_EQ(window_->FindWindow(editor_kind::minimap), &window);
    // The game's minimap would make a 144 x 144 picture of a world this
    // narrow.
    EXPECT_EQ(minimap.Picture()->Width(), kSide);
    EXPECT_EQ(minimap.Picture()->Height(), kSide);
    EXPECT_EQ(window.Rect().w, kSide + 16);
    EXPECT_EQ(window.Rect().h, kSide + 35);
    EXPECT_EQ(minimap.Rect().x, 8);
    EXPECT_EQ(minimap.Rect().y, 22);
    EXPECT_EQ(window.TitleId(), 10);
    // No option buttons: the minimap is the window's only control beside
    // the frame's.
    EXPECT_EQ(dynamic_cast<const EDITOR_MINIMAP*>(&minimap), &minimap);

    // The button again leaves the one window open.
    window_->Command(nullptr, editor_command::minimap, 0, 0);
    EXPECT_EQ(window_->MinimapWindow(), &window);
}

TEST_F(EditorMinimapTest, GrownTreesShowTheirColourAndEverythingElseTheTerrain)
{
    const uint8_t meadow = MinimapTerrainColour(40, 40);
    struct CASE {
        int16_t x, y;
        uint16_t object;
        uint8_t ownership, road_marks;
        bool tree_colour;
        uint8_t colour;
    };
    const CASE cases[] = {
        {5, 7, Tree(0, map_object::TREE_GROWN), 7, 0, true, 41},
        {6, 7, Tree(7, map_object::TREE_GROWN), 7, 0, true, 42},
        {7, 7, Tree(8, map_object::TREE_GROWN), 7, 0, true, 40},
        // A tree still growing, a grown tree of a species without colour,
        // one of a species beyond the table: the ground.
        {9, 3, Tree(0, map_object::TREE_GROWTH_STEP), 7, 0, false, 0},
        {9, 9, Tree(3, map_object::TREE_GROWN), 7, 0, false, 0},
        {9, 11, Tree(12, map_object::TREE_GROWN), 7, 0, false, 0},
        // Owned land, roads and buildings, which the game's minimap marks.
        {20, 31, 0, 2, 0, false, 0},
        {21, 31, 0, 7, 0x15, false, 0},
        {22, 31, static_cast<uint16_t>(map_object::BUILDING + 3), 7, 0, false, 0},
    };
    for (const CASE& c : cases) {
        SetNodeObject(c.x, c.y, c.object);
        SetNodeOwnership(c.x, c.y, c.ownership);
        SetMapByte(MapLayer::RoadMarks, c.x, c.y, c.road_marks);
    }
    CURRENT_CLIMATE = 2;
    const MINIMAP& minimap = OpenMinimap();
    const CLIP& picture = *minimap.Picture();
    for (const CASE& c : cases) {
        const uint8_t expected = c.tree_colour ? c.colour : meadow;
        EXPECT_EQ(picture.Pixels()[c.y * picture.Pitch() + c.x], expected) << c.x << ", " << c.y;
    }
    // A tree grown after the window opened shows after the desktop's full
    // refresh.
    SetNodeObject(50, 60, Tree(2, map_object::TREE_GROWN));
    EXPECT_EQ(picture.Pixels()[60 * picture.Pitch() + 50], meadow);
    window_->RefreshMinimap();
    EXPECT_EQ(picture.Pixels()[60 * picture.Pitch() + 50], 40);
    CURRENT_CLIMATE = 0;
}

TEST_F(EditorMinimapTest, TheBackgroundStepRendersSixteenRowsAFrame)
{
    MINIMAP& minimap = OpenMinimap();
    const CLIP& picture = *minimap.Picture();
    SetNodeObject(3, 15, Tree(1, map_object::TREE_GROWN));
    SetNodeObject(3, 16, Tree(1, map_object::TREE_GROWN));
    window_->Update();
    EXPECT_EQ(minimap.NextRow(), 16);
    EXPECT_EQ(picture.Pixels()[15 * picture.Pitch() + 3], 42) << "row 15 is in the first step";
    EXPECT_NE(picture.Pixels()[16 * picture.Pitch() + 3], 42) << "row 16 waits for the second";
    window_->Update();
    EXPECT_EQ(picture.Pixels()[16 * picture.Pitch() + 3], 42);
    for (int step = 2; step < kSide / 16; ++step) window_->Update();
    EXPECT_EQ(minimap.NextRow(), 0);
}

TEST_F(EditorMinimapTest, AClickSendsTheMainViewToTheNodeAndTheRightButtonDragsNothing)
{
    MINIMAP& minimap = OpenMinimap();
    MAP_VIEW& view = *window_->MainView();
    view.CentreOnNode(10, 20);
    const int32_t wanted_x = view.ScrollX();
    const int32_t wanted_y = view.ScrollY();
    view.CentreOnNode(90, 100);
    ASSERT_NE(view.ScrollX(), wanted_x);

    const auto click = At(minimap, 10, 20, true, false);
    minimap.HandleEvent(nullptr, gui_event_left_pressed, click.get(), 0);
    EXPECT_EQ(view.ScrollX(), wanted_x);
    EXPECT_EQ(view.ScrollY(), wanted_y);

    const auto press = At(minimap, 30, 30, false, true);
    minimap.HandleEvent(nullptr, gui_event_right_pressed, press.get(), 0);
    SystemMouse(0)->Feed(false, true, 12, 7);
    POINTER_EVENT drag(0);
    ASSERT_EQ(drag.Dx(), 12);
    minimap.HandleEvent(nullptr, gui_event_moved, &drag, 0);
    EXPECT_EQ(minimap.OriginX(), 0);
    EXPECT_EQ(minimap.OriginY(), 0);
}

TEST_F(EditorMinimapTest, AResizedWindowResizesTheMinimapUnlessIconified)
{
    MINIMAP& minimap = OpenMinimap();
    MINIMAP_WINDOW& window = *window_->MinimapWindow();
    window.Resize(200, 180);
    EXPECT_EQ(minimap.Rect().w, 184);
    EXPECT_EQ(minimap.Rect().h, 146);
    window.Resize(200, 32);
    EXPECT_EQ(minimap.Rect().w, 184);
    EXPECT_EQ(minimap.Rect().h, 146);
}

}  // namespace
