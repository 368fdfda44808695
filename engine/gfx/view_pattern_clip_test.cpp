// The view pattern: 8 x 8 pixels of colour 0, although a fresh surface's
// pixels hold something else.
#include "engine/gfx/view_pattern_clip.h"

#include <gtest/gtest.h>

#include "engine/core/test_heap.h"

namespace {

TEST(ViewPatternClip, IsEightByEightPixelsOfColourZero)
{
    UseTestHeap();
    CreateViewPatternClip();
    ASSERT_NE(VIEW_PATTERN_CLIP, nullptr);
    ASSERT_EQ(VIEW_PATTERN_CLIP->Width(), 8);
    ASSERT_EQ(VIEW_PATTERN_CLIP->Height(), 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(VIEW_PATTERN_CLIP->Pixels()[y * VIEW_PATTERN_CLIP->Pitch() + x], 0) << x << "," << y;
    }
    DeleteAndClear(VIEW_PATTERN_CLIP);
}

}  // namespace
