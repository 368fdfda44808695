// The object painters over the busy game: every building and every figure
// that stands on the map at the step has a picture in the data set, and
// painting the whole map view by view reads nothing it should not.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/dos_utils.h"
#include "engine/core/file.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/gfx_region.h"
#include "engine/gfx/map_layers.h"
#include "session/resources/resource_set.h"
#include "session/resources/resource_test_support.h"
#include "session/world_container.h"
#include "tools/economy_script/busy_world.h"
#include "tools/economy_script/scripted_game_test_support.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/object_painters.h"
#include "world/figures/figure_pool.h"
#include "world/map/map_object_type.h"
#include "world/pools/building_pool.h"
#include "world/world.h"

namespace {

constexpr uint32_t view_steps = 21000;  // past the first attacks
// A pixel counts as painted when it differs from this value, so a picture drawn wholly in colour
// 250 would pass for nothing.
constexpr uint8_t background = 250;

class BusyViewTest : public SCRIPTED_GAME_TEST {};

// Clears the whole clip first, so nothing from an earlier picture counts. Rows are found by the
// pitch, which may differ from the width.
bool DrawsSomething(CLIP& clip, const std::function<void()>& paint)
{
    clip.Clear(background);
    paint();
    for (int y = 0; y < clip.Height(); ++y)
        for (int x = 0; x < clip.Width(); ++x)
            if (clip.Pixels()[y * clip.Pitch() + x] != background) return true;
    return false;
}

TEST_F(BusyViewTest, EveryBuildingAndFigureOfTheBusyGameHasAPicture)
{
    UseTestDataSet();
    // A fatal failure inside a helper only leaves that helper, so the test has to ask for it and
    // stop here.
    ASSERT_FALSE(HasFatalFailure());
    // Drives are counted from 1 for A, so C is 3.
    ASSERT_TRUE(SetCurrentDrive('C' - 'A' + 1)) << "the map is written into the scratch directory";
    BUSY_WORLD busy;
    ASSERT_TRUE(busy.ok);
    busy.Run(view_steps);
    // Added before the resources are loaded and removed at the end. The checks in between are
    // EXPECTs, so a failed one still reaches the removal.
    engine::FILE::AddSearchDir("T:\\");
    auto palette = GreyRampPalette();
    RESOURCE_SET resources(*palette);
    // The painters' shared clock starts from its defaults, whatever an earlier test left in it.
    OBJECT_PAINT = OBJECT_PAINT_CLOCK{};
    CLIP clip(320, 240);
    const WORLD& world = *busy.container->world;

    int buildings = 0;
    // Goes over the pool's whole capacity, since free records can lie between used ones.
    for (uint16_t b = 0; b < world.buildings->GetCapacity(); ++b) {
        if (!world.buildings->IsInUse(b)) continue;
        ++buildings;
        EXPECT_TRUE(DrawsSomething(clip, [&] { PaintBuilding(b, clip, 160, 200); }))
            << "building " << b << " of type " << int(world.buildings->GetRecord(b)->type) << ", state "
            << world.buildings->GetRecord(b)->state;
    }
    // Without a least count, a game with no buildings would pass the loop above unchecked.
    EXPECT_GT(buildings, 50);

    int figures = 0;
    for (int16_t y = 0; y < busy_map::side; ++y) {
        for (int16_t x = 0; x < busy_map::side; ++x) {
            world.figures->ForEachOnNode(uint16_t(x), uint16_t(y), [&](uint16_t f, const FIGURE& record) {
                // Inside a building (no step to go on its node) nobody is seen.
                const bool inside = record.progress == 0 &&
                                    (GetNodeObject(x, y) & map_object::CLASS_MASK) == map_object::BUILDING;
                // Figures inside a building are neither painted nor counted, so the count below is
                // of figures that should be seen.
                if (!inside) {
                    ++figures;
                    EXPECT_TRUE(DrawsSomething(clip, [&] { PaintFigure(f, clip, 160, 150, x, y, true); }))
                        << "figure " << f << ", owner and kind " << int(record.owner_kind) << ", job "
                        << int(record.job);
                }
                return true;
            });
        }
    }
    EXPECT_GT(figures, 50);

    // The whole map, view by view, with everything shown.
    CLIP view(640, 480);
    LANDSCAPE_PAINTER painter(&view, resources.region, nullptr, 2);
    painter.view_flags = view_flag::show_everything | view_flag::record_numbers;
    const GFX_REGION& g = *resources.region;
    // The extra 4 columns and 9 rows reach past the view's edges. If nodes were 64 pixels apart,
    // 640 / 64 + 4 would give 14 columns.
    const int columns = view.Width() / g.description.node_spacing + 4;
    const int rows = view.Height() / g.row_height + 9;
    // Each step leaves out the extra rows and columns, so neighbouring views overlap and no node
    // is missed. The last views may reach past the map's side.
    for (int row = 0; row < busy_map::side; row += rows - 9)
        for (int column = 0; column < busy_map::side; column += columns - 4)
            PaintObjectRows(painter, columns, rows, column, row, view, -g.half_spacing, 0);
    // The pixels of these views are not compared; this count shows that the painting met objects
    // at all.
    EXPECT_GT(VISIBLE_KIND_COUNTS[2], 300) << "the forests";
    engine::FILE::RemoveSearchDir("T:\\");
}

}  // namespace
