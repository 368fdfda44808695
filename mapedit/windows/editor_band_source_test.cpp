// The bands of the exported picture: the land as the main view draws it and
// what stands on it, each band showing the rows of the world it was asked
// for.
#include "mapedit/windows/editor_band_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/gfx/clip.h"
#include "engine/gfx/map_layers.h"
#include "mapedit/view/editor_object_painter.h"
#include "mapedit/windows/editor_desktop_test_fixture.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/map_view.h"
#include "world/map/map_object_type.h"

namespace {

constexpr uint16_t kSide = 32;
constexpr uint16_t kGrownTree = map_object::TREE | map_object::TREE_GROWN;

class EditorBandSourceTest : public EDITOR_DESKTOP_TEST {
protected:
    void SetUp() override
    {
        DESKTOP_TEST::SetUp();
        MakeEditorWorld(kSide);
        // Objects show as the editor's tree and object marks.
        EDITOR_TOOLS.viewOptions = uint16_t(~VIEW_OBJECT_SPRITES);
    }

    /// The pixels of the band at `top`, drawn anew, row after row.
    static std::vector<uint8_t> Band(const LANDSCAPE_PAINTER& view, int top)
    {
        EDITOR_BAND_SOURCE source(view);
        CLIP band(static_cast<int16_t>(source.PictureWidth()), kExportBandRows);
        band.Clear(0);
        source.DrawBand(top, band);
        std::vector<uint8_t> pixels;
        for (int r = 0; r < kExportBandRows; ++r)
            pixels.insert(pixels.end(), band.Pixels() + r * band.Pitch(), band.Pixels() + r * band.Pitch() + band.Width());
        return pixels;
    }

    static int Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
    {
        int count = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) count += a[i] != b[i];
        return count;
    }
};

TEST_F(EditorBandSourceTest, ABandShowsTheObjectsStandingInItsRowsAndNotTheBrush)
{
    EDITOR_DESKTOP_WINDOW& desktop = MakeEditorDesktop();
    const LANDSCAPE_PAINTER& view = *desktop.MainView()->Painter();
    EDITOR_BAND_SOURCE source(view);
    EXPECT_EQ(source.PictureWidth(), MapPixelWidth(*view.geometry));
    EXPECT_EQ(source.PictureHeight(), MapPixelHeight(*view.geometry));

    // Node (10, 6) stands at world row 6 x row height; its mark reaches up
    // from there into the band above.
    int16_t x = 10;
    int16_t y = 6;
    int32_t sx = 0;
    int32_t sy = 0;
    view.NodeToScreen(x, y, sx, sy);
    const int top = static_cast<int>(sy - 4) / 8 * 8;
    const std::vector<uint8_t> bare = Band(view, top);
    const std::vector<uint8_t> far_rows = Band(view, top + 64);
    SetNodeObject(10, 6, kGrownTree);
    const std::vector<uint8_t> with_tree = Band(view, top);
    ASSERT_EQ(bare.size(), with_tree.size());
    EXPECT_GT(Differences(bare, with_tree), 8) << "the tree's mark is missing from its band";
    // Only pixels near the node change.
    const int width = source.PictureWidth();
    for (size_t i = 0; i < bare.size(); ++i) {
        if (bare[i] == with_tree[i]) continue;
        EXPECT_LT(std::abs(int(i % width) - int(sx)), 40) << "a change at column " << i % width << ", node at " << sx;
    }
    EXPECT_EQ(Differences(far_rows, Band(view, top + 64)), 0) << "the tree reaches a band of other rows";

    // The brush of the tool marks the nodes under the pointer in the views;
    // a band leaves them unmarked, so no cursor shows in the picture.
    SetEditorCursorNode(20, 6);
    MarkBrush();
    ASSERT_EQ(GetNodeMark(20, 6), 1);
    Band(view, top);
    EXPECT_EQ(GetNodeMark(20, 6), 0);
}

}  // namespace
