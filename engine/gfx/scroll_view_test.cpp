// The scroll view over a small painted world: the regions drawn for a
// scroll, the seams of world and ring, and after any sequence of moves and
// invalidations the target must show exactly the world under the view,
// also when the view is larger than half the world or than the world.
#include "engine/gfx/scroll_view.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/gfx/sprite_test_support.h"

namespace {

struct Region {
    int32_t world_x, world_y, w, h;
    bool operator==(const Region&) const = default;
};

// A world whose pixel (x, y) is a hash of its position and of a version
// counter per pixel, so that a change shows only where it is redrawn.
class PaintedView : public SCROLL_VIEW {
public:
    PaintedView(int16_t w, int16_t h, int16_t border, int32_t world_w, int32_t world_h)
        : SCROLL_VIEW(w, h, border, world_w, world_h), version_(size_t(world_w) * world_h, 0)
    {
    }

    uint8_t WorldPixel(int32_t x, int32_t y) const
    {
        const uint32_t v = version_[size_t(y) * WorldWidth() + x];
        return uint8_t((uint32_t(x) * 7 + uint32_t(y) * 13 + v * 101) % 251 + 1);
    }
    void Change(int32_t x, int32_t y, int32_t w, int32_t h)
    {
        for (int32_t j = y; j < y + h; ++j)
            for (int32_t i = x; i < x + w; ++i)
                ++version_[size_t(j % WorldHeight()) * WorldWidth() + size_t(i % WorldWidth())];
    }

    void DrawWorldRegion(int32_t world_x, int32_t world_y, CLIP& surface) override
    {
        regions.push_back({world_x, world_y, surface.Width(), surface.Height()});
        ring_offsets.push_back(int32_t(surface.Pixels() - Ring()->Pixels()));
        EXPECT_GE(world_x, 0);
        EXPECT_GE(world_y, 0);
        EXPECT_LE(world_x + surface.Width(), WorldWidth()) << "region crosses the world's right seam";
        EXPECT_LE(world_y + surface.Height(), WorldHeight()) << "region crosses the world's bottom seam";
        for (int j = 0; j < surface.Height(); ++j)
            for (int i = 0; i < surface.Width(); ++i)
                surface.Pixels()[j * surface.Pitch() + i] = WorldPixel(world_x + i, world_y + j);
    }
    void OnMoving() override { ++moving_calls; }
    void OnShown() override { shown.push_back(1); }
    void OnShownLast() override { shown.push_back(2); }

    // True when the target shows the world from the origin on.
    ::testing::AssertionResult ShowsTheWorld() const
    {
        const CLIP* target = Target();
        for (int j = 0; j < ViewHeight(); ++j)
            for (int i = 0; i < ViewWidth(); ++i) {
                const int32_t wx = (OriginX() + i) % WorldWidth();
                const int32_t wy = (OriginY() + j) % WorldHeight();
                if (target->Pixels()[j * target->Pitch() + i] != WorldPixel(wx, wy))
                    return ::testing::AssertionFailure() << "view pixel (" << i << "," << j << ") world (" << wx
                                                         << "," << wy << ") origin (" << OriginX() << ","
                                                         << OriginY() << ")";
            }
        return ::testing::AssertionSuccess();
    }

    std::vector<Region> regions;
    std::vector<int32_t> ring_offsets;
    std::vector<int> shown;
    int moving_calls = 0;

private:
    std::vector<uint32_t> version_;
};

class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override { UseSpriteClasses(); }
};

TEST_F(ScrollViewTest, SmallScrollDrawsOnlyTheExposedStrip)
{
    PaintedView view(200, 100, 4, 1000, 600);
    view.SetPosition(0, 0);
    EXPECT_EQ(view.regions, (std::vector<Region>{{0, 0, 200, 100}}));
    view.regions.clear();
    view.ring_offsets.clear();
    view.shown.clear();

    view.ScrollBy(10, 0);
    EXPECT_EQ(view.regions, (std::vector<Region>{{200, 0, 10, 100}}));
    EXPECT_EQ(view.ring_offsets, (std::vector<int32_t>{0}));  // ring (0, 0)
    EXPECT_EQ(view.RingX(), 10);
    EXPECT_EQ(view.RingY(), 0);
    EXPECT_EQ(view.shown, (std::vector<int>{1, 2}));
    EXPECT_TRUE(view.ShowsTheWorld());
    // Target columns 190-199 come from ring columns 0-9.
    EXPECT_EQ(view.Target()->Pixels()[195], view.Ring()->Pixels()[5]);
    // The border columns of the own output stay 0.
    EXPECT_EQ(view.Output()->Pixels()[0], 0);
    EXPECT_EQ(view.Output()->Pixels()[207], 0);
}

TEST_F(ScrollViewTest, FarMovesAndWorldSizeChangesRedrawEverything)
{
    PaintedView view(200, 100, 0, 1000, 600);
    int32_t x = 5, y = 5;
    view.ScrollTo(x, y);  // the first scroll redraws everything
    EXPECT_EQ(view.regions, (std::vector<Region>{{5, 5, 200, 100}}));

    view.regions.clear();
    view.ScrollBy(200, 0);  // exactly W
    EXPECT_EQ(view.regions, (std::vector<Region>{{205, 5, 200, 100}}));
    EXPECT_EQ(view.RingX(), 0);

    view.SetWorldSize(1000, 600);
    view.regions.clear();
    view.ScrollBy(1, 0);
    EXPECT_EQ(view.regions, (std::vector<Region>{{206, 5, 200, 100}}));
    EXPECT_FALSE(view.FullRedrawPending());
    EXPECT_TRUE(view.ShowsTheWorld());
}

TEST_F(ScrollViewTest, RegionsAreCutAtTheWorldSeam)
{
    PaintedView view(50, 40, 0, 1000, 600);
    view.SetPosition(955, 0);
    EXPECT_EQ(view.regions, (std::vector<Region>{{955, 0, 45, 40}, {0, 0, 5, 40}}));
    view.regions.clear();
    int32_t x = 1010, y = -3;  // folded in place
    view.ScrollTo(x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 597);
    EXPECT_TRUE(view.ShowsTheWorld());
}

TEST_F(ScrollViewTest, InvalidationIsCutToTheView)
{
    PaintedView view(100, 80, 0, 1000, 600);
    view.SetPosition(300, 200);
    view.regions.clear();
    view.InvalidateWorldRect(600, 100, 50, 50);  // outside
    EXPECT_TRUE(view.regions.empty());
    view.Change(290, 210, 20, 10);
    view.InvalidateWorldRect(290, 210, 20, 10);  // over the left edge
    EXPECT_EQ(view.regions, (std::vector<Region>{{300, 210, 10, 10}}));
    view.Update();
    EXPECT_TRUE(view.ShowsTheWorld());
}

// Random scrolls and changes on worlds of every size against the view;
// the target must always show the world.
TEST_F(ScrollViewTest, StripsAcrossTheSeamsKeepTheViewExact)
{
    struct Case {
        int16_t w, h;
        int32_t world_w, world_h;
    };
    const std::vector<Case> cases = {
        {64, 48, 400, 300},   // view well inside the world
        {120, 90, 200, 160},  // view more than half the world
        {120, 90, 100, 70},   // view larger than the world
        {37, 29, 41, 31},     // odd sizes, view just under the world
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " on " +
                                 std::to_string(c.world_w) + "x" + std::to_string(c.world_h);
        PaintedView view(c.w, c.h, 2, c.world_w, c.world_h);
        std::mt19937 rng(uint32_t(c.w * 31 + c.world_w));
        view.SetPosition(int32_t(rng() % uint32_t(c.world_w)), int32_t(rng() % uint32_t(c.world_h)));
        for (int step = 0; step < 400; ++step) {
            const int roll = int(rng() % 10);
            if (roll < 6) {
                const int32_t dx = int32_t(rng() % 31) - 15, dy = int32_t(rng() % 25) - 12;
                view.ScrollBy(dx, dy);
            } else {
                // A change anywhere in the world, also beyond the seams.
                const int32_t x = int32_t(rng() % uint32_t(c.world_w)), y = int32_t(rng() % uint32_t(c.world_h));
                const int32_t w = 1 + int32_t(rng() % 40), h = 1 + int32_t(rng() % 30);
                view.Change(x, y, w, h);
                view.InvalidateWorldRect(x, y, w, h);
                view.Update();
            }
            ASSERT_TRUE(view.ShowsTheWorld()) << what << " step " << step;
        }
    }
}

TEST_F(ScrollViewTest, ChangesLowAndRightOnASmallMapAreRepainted)
{
    // A 160 x 120 view on a 200 x 150 world: the lower right of the view lies
    // more than half the world away from its origin.
    PaintedView view(160, 120, 0, 200, 150);
    view.SetPosition(0, 0);
    view.Change(150, 110, 5, 5);
    view.InvalidateWorldRect(150, 110, 5, 5);
    view.Update();
    EXPECT_TRUE(view.ShowsTheWorld());
    EXPECT_FALSE(view.regions.empty());
}

TEST_F(ScrollViewTest, ViewOnACallersClip)
{
    CLIP* clip = new CLIP(30, 20);
    {
        struct OnClip : PaintedView {
            explicit OnClip(CLIP* c) : PaintedView(1, 1, 0, 100, 100) { InitOnClip(c, 100, 100); }
        } view(clip);
        view.SetPosition(90, 95);
        EXPECT_EQ(view.Target(), clip);
        EXPECT_EQ(view.Border(), 0);
        EXPECT_TRUE(view.ShowsTheWorld());
    }
    EXPECT_EQ(clip->Width(), 30);  // still the caller's
    clip->Delete();
}

}  // namespace
