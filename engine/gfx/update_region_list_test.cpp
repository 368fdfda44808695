// UPDATE_REGION_LIST: the cut order of the pieces, and against a map of
// owners painted pixel by pixel: regions never overlap, stay inside the
// bounds, and every pixel belongs to the newest rectangle covering it.
#include "engine/gfx/update_region_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/storable_test_support.h"

namespace {

// Checks the region list through snapshots: Regions walks the list into a vector of plain values,
// and the tests compare that vector with expected pieces or paint it into a pixel map. Owners are
// small integers disguised as pointers by Owner and turned back when a snapshot is taken. The
// fixture sets up the test heap first, since regions are allocated through Malloc.
struct REGION_VIEW {
    intptr_t owner;
    int x, y, w, h;
    bool operator==(const REGION_VIEW&) const = default;
};

// Next takes no argument, so the list itself keeps the position of the walk; a second walk must
// not start inside this loop. Copying the values out also keeps the snapshot valid after the
// regions are deleted.
std::vector<REGION_VIEW> Regions(UPDATE_REGION_LIST& list)
{
    std::vector<REGION_VIEW> out;
    for (void* e = list.Regions().First(); e != nullptr; e = list.Regions().Next()) {
        const UPDATE_REGION* region = static_cast<const UPDATE_REGION*>(e);
        out.push_back({reinterpret_cast<intptr_t>(region->owner), region->rect.x, region->rect.y, region->rect.w,
                       region->rect.h});
    }
    return out;
}

// The result is a tag to compare and must not be dereferenced.
void* Owner(intptr_t tag)
{
    return reinterpret_cast<void*>(tag);
}

RECT Rect(int x, int y, int w, int h)
{
    RECT rect;
    rect.Set(x, y, w, h);
    return rect;
}

class UpdateRegionListTest : public ::testing::Test {
protected:
    void SetUp() override { UseTestHeap(); }
};

TEST_F(UpdateRegionListTest, ASmallerRectangleCutsFourPiecesOutOfTheOlderOne)
{
    UPDATE_REGION_LIST list(Rect(0, 0, 640, 480));
    list.Add(Rect(0, 0, 100, 100), Owner(1));
    list.Add(Rect(20, 30, 10, 10), Owner(2));
    // The order follows from each piece being added at the head: top (0,0,100,30), bottom
    // (0,40,100,60), left and right are cut in that order, then the new rectangle goes in front,
    // so the list reads backwards.
    const std::vector<REGION_VIEW> expected = {
        {2, 20, 30, 10, 10}, {1, 30, 30, 70, 10}, {1, 0, 30, 20, 10}, {1, 0, 40, 100, 60}, {1, 0, 0, 100, 30},
    };
    EXPECT_EQ(Regions(list), expected);
}

TEST_F(UpdateRegionListTest, RectanglesOutsideOrTouchingTheBoundsChangeNothing)
{
    // The bounds cover x and y from 10 to 109. The first rectangle ends at x 10, the second starts
    // at 110 and the third has no width, so none leaves an area after the cut.
    UPDATE_REGION_LIST list(Rect(10, 10, 100, 100));
    list.Add(Rect(0, 0, 10, 200), Owner(1));
    list.Add(Rect(110, 10, 5, 5), Owner(1));
    list.Add(Rect(20, 20, 0, 5), Owner(1));
    EXPECT_TRUE(Regions(list).empty());
    list.Add(Rect(0, 0, 20, 15), Owner(3));
    EXPECT_EQ(Regions(list), (std::vector<REGION_VIEW>{{3, 10, 10, 10, 5}}));
}

TEST_F(UpdateRegionListTest, SameRectangleTwiceKeepsOneRegionWithTheSecondOwner)
{
    UPDATE_REGION_LIST list(Rect(0, 0, 100, 100));
    list.Add(Rect(5, 5, 10, 10), Owner(1));
    list.Add(Rect(5, 5, 10, 10), Owner(2));
    EXPECT_EQ(Regions(list), (std::vector<REGION_VIEW>{{2, 5, 5, 10, 10}}));
    list.Add(Rect(0, 0, 50, 50), Owner(3));
    EXPECT_EQ(Regions(list), (std::vector<REGION_VIEW>{{3, 0, 0, 50, 50}}));
}

TEST_F(UpdateRegionListTest, RegionsMatchAnOwnerMapPaintedPixelByPixel)
{
    constexpr int kW = 48;
    constexpr int kH = 40;
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        // Declared outside the inner block so that the list and the vectors are destroyed before
        // the balance is checked.
        HEAP_BALANCE balance;
        {
            UPDATE_REGION_LIST list(Rect(4, 3, kW - 8, kH - 6));
            std::vector<intptr_t> owner_map(kW * kH, 0);
            for (int add = 1; add <= 12; ++add) {
                // The cast to int comes before the subtraction, because the unsigned remainder
                // would wrap below zero; x runs from -8 to 39.
                const int x = int(random() % kW) - 8;
                const int y = int(random() % kH) - 8;
                const int w = int(random() % 30) + 1;
                const int h = int(random() % 25) + 1;
                list.Add(Rect(x, y, w, h), Owner(add));
                for (int py = std::max(y, 3); py < std::min(y + h, kH - 3); ++py) {
                    for (int px = std::max(x, 4); px < std::min(x + w, kW - 4); ++px) owner_map[py * kW + px] = add;
                }
            }
            std::vector<intptr_t> from_list(kW * kH, 0);
            for (const REGION_VIEW& region : Regions(list)) {
                ASSERT_GT(region.w, 0);
                ASSERT_GT(region.h, 0);
                for (int py = region.y; py < region.y + region.h; ++py) {
                    for (int px = region.x; px < region.x + region.w; ++px) {
                        ASSERT_TRUE(px >= 4 && px < kW - 4 && py >= 3 && py < kH - 3) << "outside the bounds";
                        // Tags start at 1, so 0 means that no region has painted this pixel yet.
                        ASSERT_EQ(from_list[py * kW + px], 0) << "two regions share " << px << "," << py;
                        from_list[py * kW + px] = region.owner;
                    }
                }
            }
            ASSERT_EQ(from_list, owner_map) << "round " << round;
            list.Clear();
            EXPECT_TRUE(Regions(list).empty());
        }
        EXPECT_TRUE(balance.Balanced());
    }
}

}  // namespace
