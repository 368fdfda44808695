// The screen mode the editor opens in, by the settings file and the heap.
#include "mapedit/editor_resolution.h"

#include <gtest/gtest.h>

#include "session/saved_resolution.h"

namespace {

TEST(EditorResolution, TheSettingIsLoweredToWhatTheHeapAllows)
{
    const uint16_t small_heap = MaxResolutionIndexForHeap(6000000);
    const uint16_t large_heap = MaxResolutionIndexForHeap(64000000);
    ASSERT_EQ(small_heap, 0);
    ASSERT_EQ(large_heap, 2);
    const struct {
        bool file;
        const char* value;
        uint16_t max_index;
        uint16_t index;
    } cases[] = {
        {false, "2", large_heap, 0},  // no file: 640 x 480, whatever else
        {false, "", large_heap, 0},
        {true, "0", large_heap, 0},
        {true, "1", large_heap, 1},
        {true, "2", small_heap, 0},  // clamped to the small heap's 0
        {true, "3", large_heap, 2},  // 1280 x 1024 lowered to 1024 x 768
        {true, "", large_heap, 2},   // no key: the highest allowed
        {true, "", small_heap, 0},
        {true, "/", large_heap, 2},  // below '0' wraps to a large number
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditorResolutionIndex(c.file, c.value, c.max_index), c.index)
            << c.file << " '" << c.value << "' " << c.max_index;
}

}  // namespace
