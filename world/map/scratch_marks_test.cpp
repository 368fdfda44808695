// The scratch marks: a clear zeroes every mark since the last one, also
// when a node was marked, unmarked and marked again more often than the
// list holds, and zeroes a newly published layer whole.
#include "world/map/scratch_marks.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "world/map/map_test_fixture.h"

namespace {

class ScratchMarksTest : public MAP_TEST {
protected:
    static size_t NonZeroBytes()
    {
        const uint8_t* layer = MapLayerBase(MapLayer::Scratch);
        size_t count = 0;
        for (size_t i = 0; i < static_cast<size_t>(MAP_LAYERS.width) * MAP_LAYERS.height; ++i)
            count += layer[i] != 0 ? 1 : 0;
        return count;
    }
};

TEST_F(ScratchMarksTest, AClearZeroesEveryMarkAndNothingElse)
{
    MakeMap(32, 32);
    ClearScratchMarks();
    SetScratchMark(MAP_NODE{3, 4}, 9);
    SetScratchMark(MAP_NODE{3, 4}, 12);
    SetScratchMark(MAP_NODE{5, 6}, 7);
    SetScratchMark(MAP_NODE{5, 6}, 0);
    SetScratchMark(MAP_NODE{5, 6}, 200);
    // Folded like the layer's own setter: (-1, 33) is (31, 1).
    SetScratchMark(int16_t{-1}, int16_t{33}, 255);
    EXPECT_EQ(GetNodeScratch(31, 1), 255);
    EXPECT_EQ(NonZeroBytes(), 3u);
    SetNodeHeight(3, 4, 21);
    ClearScratchMarks();
    EXPECT_EQ(NonZeroBytes(), 0u);
    EXPECT_EQ(GetNodeHeight(3, 4), 21) << "another layer of the node is left alone";
}

TEST_F(ScratchMarksTest, MarksBeyondWhatTheListHoldsAreClearedToo)
{
    MakeMap(256, 256);
    ClearScratchMarks();
    for (uint32_t i = 0; i < MAP_MAX_NODES; ++i)
        SetScratchMarkAt(i, 1);
    // Unmarked and marked again: one listing more than the list holds.
    SetScratchMarkAt(70, 0);
    SetScratchMarkAt(70, 2);
    ClearScratchMarks();
    EXPECT_EQ(NonZeroBytes(), 0u);
    SetScratchMarkAt(100, 3);
    ClearScratchMarks();
    EXPECT_EQ(NonZeroBytes(), 0u);
}

TEST_F(ScratchMarksTest, ANewlyPublishedMapIsZeroedWhole)
{
    MakeMap(32, 32);
    ClearScratchMarks();
    MakeMap(64, 64);
    // Bytes that no mark listed, as a map of another size left them.
    for (int16_t x = 0; x < 64; ++x)
        SetNodeScratch(x, 40, 5);
    ClearScratchMarks();
    EXPECT_EQ(NonZeroBytes(), 0u);
}

}  // namespace
