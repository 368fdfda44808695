// The road-building arrows and the node marker with the data set's
// pictures: each neighbour of the road's end shows the arrow of its slope,
// a flag to end on or nothing, and the node under the pointer shows what
// may be built there.
#include "ui/landscape/road_building_marks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/gfx/clip.h"
#include "engine/gfx/map_layers.h"
#include "session/game_loop_values.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/object_drawing.h"
#include "ui/landscape/object_painters.h"
#include "ui/landscape/painter_suite_test_support.h"
#include "world/map/build_predicates.h"
#include "world/map/build_quality.h"
#include "world/territory/node_territory.h"

namespace {

constexpr uint8_t BACKGROUND = 250;
constexpr int VIEW_W = 640;
constexpr int VIEW_H = 480;

// Each test works with two clips of equal size: PaintRoadBuilding draws into painted_, and the
// test draws the pictures it expects into expected_ by number. Compare runs the painter and then
// matches the clips pixel by pixel, so marks, nodes and CHEAT_MODE must be set before it is
// called.
class ROAD_BUILDING_PAINTER_TEST : public PAINTER_SUITE_TEST {
protected:
    static void SetUpTestSuite()
    {
        UseOnePlayerControlBlock();
        LoadResources();
    }
    static void TearDownTestSuite() { FreeResources(); }
    void SetUp() override
    {
        UseResources();
        // A failed ASSERT inside UseResources only leaves that helper, so SetUp has to stop by
        // itself before it uses resources_.
        if (HasFatalFailure()) return;
        UseOnePlayerControlBlock();
        MakeWorld(16);
        OBJECT_PAINT = OBJECT_PAINT_CLOCK{};
        CHEAT_MODE = 0;
        // The records are global; one left filled would be painted in the next test as well.
        for (ROAD_BUILDING_MARKS& marks : ROAD_BUILDING_MARKS_OF) marks = ROAD_BUILDING_MARKS{};
        painted_ = std::make_unique<CLIP>(VIEW_W, VIEW_H);
        expected_ = std::make_unique<CLIP>(VIEW_W, VIEW_H);
        painter_ = std::make_unique<LANDSCAPE_PAINTER>(painted_.get(), resources_->region, nullptr, 0);
        painted_->Clear(BACKGROUND);
        expected_->Clear(BACKGROUND);
    }
    void TearDown() override
    {
        for (ROAD_BUILDING_MARKS& marks : ROAD_BUILDING_MARKS_OF) marks = ROAD_BUILDING_MARKS{};
        CHEAT_MODE = 0;
        // The painter was built on the raw pointer of painted_, so it goes first, while that clip
        // still exists.
        painter_.reset();
        TRANSPORT_TEST::TearDown();
    }

    // Takes positions from the painter's own NodeToView, so the tests check which picture lands on
    // which node, not the projection itself.
    void Vertex(int16_t x, int16_t y, int32_t& sx, int32_t& sy) const { painter_->NodeToView(x, y, sx, sy); }
    /// What the painter should have drawn: landscape picture n at the node.
    void Expect(uint16_t picture, int16_t x, int16_t y)
    {
        int32_t sx = 0;
        int32_t sy = 0;
        Vertex(x, y, sx, sy);
        ExpectAt(picture, sx, sy);
    }
    void ExpectAt(uint16_t picture, int32_t sx, int32_t sy)
    {
        BOB* bob = resources_->ClimateSprite(picture);
        ASSERT_NE(bob, nullptr) << picture;
        DrawPicture(bob, *expected_, sx, sy);
    }
    // Paints once and counts the pixels that differ. The count of pixels off the background must
    // be above zero, since two blank clips would match as well.
    void Compare()
    {
        PaintRoadBuilding(*painter_, *painted_);
        int differing = 0;
        int drawn = 0;
        for (int y = 0; y < VIEW_H; ++y)
            for (int x = 0; x < VIEW_W; ++x) {
                const uint8_t got = painted_->Pixels()[y * painted_->Pitch() + x];
                differing += got != expected_->Pixels()[y * expected_->Pitch() + x];
                drawn += got != BACKGROUND;
            }
        EXPECT_GT(drawn, 0);
        EXPECT_EQ(differing, 0);
    }

    std::unique_ptr<CLIP> painted_;
    std::unique_ptr<CLIP> expected_;
    std::unique_ptr<LANDSCAPE_PAINTER> painter_;
};

TEST_F(ROAD_BUILDING_PAINTER_TEST, EachNeighbourOfTheEndShowsItsSlopeAFlagToEndOnOrNothing)
{
    // The end at (4, 8), height 10; it came from the west.
    SetNodeHeight(5, 8, 11);  // east: up one
    SetNodeHeight(4, 9, 14);  // south-east: up four
    SetNodeHeight(3, 9, 8);   // south-west: down two
    UpdateBuildQualityAll();
    Flag(3, 7);                  // north-west: an own flag, level
    // No picture is expected at this node, so an arrow painted there makes Compare fail.
    SetNodeObject(4, 7, 0x4001);  // north-east: a building
    // Present, active, mode 1, back direction west, then the road's end and the pointer, both on
    // (4, 8).
    ROAD_BUILDING_MARKS_OF[0] = ROAD_BUILDING_MARKS{1, 1, 1, DIR_WEST, 4, 8, 4, 8};

    // Arrows count from 60 for level. East climbs 1 and gives 61; south-east climbs 4, capped at
    // 3, so 61 + 3 - 1 = 63; south-west falls 2, so 64 + 2 - 1 = 65.
    Expect(61, 5, 8);
    Expect(63, 4, 9);
    Expect(65, 3, 9);
    Expect(67, 3, 8);  // back
    int32_t ex = 0, ey = 0, nx = 0, ny = 0;
    Vertex(4, 8, ex, ey);
    Vertex(3, 7, nx, ny);
    // The arrow toward a flag stands halfway to it, leaving the node itself to the flag picture.
    // The integer division is the painter's own, so both round alike.
    ExpectAt(60, (ex + nx) / 2, (ey + ny) / 2);
    Expect(20, 3, 7);
    // Both pictures stand on (4, 8) and may overlap, so they are drawn in the painter's order: the
    // road's end first, the pointer's marker over it.
    Expect(21, 4, 8);
    Expect(22, 4, 8);  // the pointer's node while road building
    Compare();
}

TEST_F(ROAD_BUILDING_PAINTER_TEST, OutsideRoadBuildingTheMarkerShowsWhatMayBeBuilt)
{
    ROAD_BUILDING_MARKS& marks = ROAD_BUILDING_MARKS_OF[0];
    // With no road active and cheat mode off, the node last clicked, (3, 3), must stay bare.
    marks = ROAD_BUILDING_MARKS{1, 0, 1, ROAD_BUILDING_MARKS::no_direction, 3, 3, 5, 8};
    // Checks the world first: level 4 without the harbour bit is what leads to picture 44.
    ASSERT_EQ(GetBuildQualityLevel(5, 8), 4);
    Expect(44, 5, 8);  // a large building
    Compare();
}

TEST_F(ROAD_BUILDING_PAINTER_TEST, MarkerCasesByLevelOwnerAndCheatMode)
{
    ROAD_BUILDING_MARKS& marks = ROAD_BUILDING_MARKS_OF[0];
    marks = ROAD_BUILDING_MARKS{1, 0, 1, ROAD_BUILDING_MARKS::no_direction, 3, 3, 5, 8};
    struct CASE {
        const char* what;
        uint8_t quality;
        uint8_t owner;
        bool harbour;
        uint16_t picture;
    };
    // Levels and pictures do not run in the same order: mine is level 5 but the second picture,
    // 41. The foreign node has level 4 and still gets the plain marker 22, because the owner is
    // tested before the level.
    const CASE cases[] = {
        {"flag only", 1, 0, false, 40}, {"small", 2, 0, false, 42}, {"medium", 3, 0, false, 43},
        {"harbour", 4, 0, true, 45},    {"mine", 5, 0, false, 41},  {"nothing", 0, 0, false, 22},
        {"foreign", 4, 1, false, 22},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        SetBuildQuality(5, 8, c.quality);
        SetNodeOwner(5, 8, c.owner);
        SetTerrainB(5, 8, static_cast<uint8_t>(c.harbour ? MEADOW | 0x40 : MEADOW));
        // Without this, markers of earlier cases would stay in both clips and count as drawn.
        painted_->Clear(BACKGROUND);
        expected_->Clear(BACKGROUND);
        Expect(c.picture, 5, 8);
        Compare();
    }
    // Cheat mode marks the node last clicked.
    CHEAT_MODE = 1;
    painted_->Clear(BACKGROUND);
    expected_->Clear(BACKGROUND);
    Expect(20, 3, 3);
    // The last case left the node with owner 1, so its marker is still the plain one.
    Expect(22, 5, 8);
    Compare();
}

TEST_F(ROAD_BUILDING_PAINTER_TEST, NothingWithoutARoadBuilderOfTheViewer)
{
    // Only player 1 has a road builder here. The viewer's own record is still as SetUp reset it,
    // with present 0, so the painter returns before drawing. Compare can't be used because it
    // demands drawn pixels.
    ROAD_BUILDING_MARKS_OF[1] = ROAD_BUILDING_MARKS{1, 1, 1, DIR_WEST, 4, 8, 4, 8};
    PaintRoadBuilding(*painter_, *painted_);
    for (int y = 0; y < VIEW_H; ++y)
        for (int x = 0; x < VIEW_W; ++x) ASSERT_EQ(painted_->Pixels()[y * painted_->Pitch() + x], BACKGROUND);
}

}  // namespace
