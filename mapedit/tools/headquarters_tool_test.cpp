/*
 * Checks that a player's headquarters stays the same in its two records, the object on the map
 * node and the position in the header, when it is placed, moved or refused. Most tests call
 * PlaceHeadquarters directly; one goes through the brush, which takes its mode, player and size
 * from EDITOR_TOOLS.
 */
#include "mapedit/tools/headquarters_tool.h"

#include "mapedit/tools/tool_brush.h"
#include "mapedit/tools/tool_test_fixture.h"
#include "world/map/headquarters_rule.h"
#include "world/map/map_object_type.h"

namespace {

TEST_F(TOOL_TEST, PlacingAPlayersHeadquartersTwiceMovesIt)
{
    PlaceHeadquarters(header, 10, 12, 2);
    EXPECT_EQ(GetNodeObject(10, 12), HEADQUARTERS_MARK + 2);
    EXPECT_EQ(header.hq_x[2], 10);
    EXPECT_EQ(header.hq_y[2], 12);

    // The old node is found through the header, so it must be cleared before the new position
    // overwrites 10, 12.
    PlaceHeadquarters(header, 20, 9, 2);
    EXPECT_EQ(GetNodeObject(10, 12), map_object::NONE);
    EXPECT_EQ(GetNodeObject(20, 9), HEADQUARTERS_MARK + 2);
    EXPECT_EQ(header.hq_x[2], 20);
    EXPECT_EQ(header.hq_y[2], 9);
    // The other players are untouched.
    EXPECT_EQ(header.hq_x[1], MAP_NO_POSITION);
    EXPECT_EQ(header.hq_x[3], MAP_NO_POSITION);
}

TEST_F(TOOL_TEST, HeadquartersIsNotPlacedOnANodeWithAnObject)
{
    PlaceHeadquarters(header, 10, 12, 1);
    const uint16_t tree = map_object::TREE + 0x30;
    SetNodeObject(14, 14, tree);
    // The refusal comes before the old mark is lifted; otherwise the player would be left with no
    // headquarters on the map.
    PlaceHeadquarters(header, 14, 14, 1);
    EXPECT_EQ(GetNodeObject(14, 14), tree);
    EXPECT_EQ(GetNodeObject(10, 12), HEADQUARTERS_MARK + 1);
    EXPECT_EQ(header.hq_x[1], 10);
    // Nor on another player's mark.
    PlaceHeadquarters(header, 10, 12, 4);
    EXPECT_EQ(GetNodeObject(10, 12), HEADQUARTERS_MARK + 1);
    EXPECT_EQ(header.hq_x[4], MAP_NO_POSITION);
}

TEST_F(TOOL_TEST, MovingKeepsWhatStandsWhereTheHeaderNamedNoMark)
{
    // A header position whose node holds something else than the mark.
    header.hq_x[0] = 8;
    header.hq_y[0] = 8;
    SetNodeObject(8, 8, map_object::ROCK + 3);
    PlaceHeadquarters(header, 12, 12, 0);
    // The rock differs from player 0's mark, so the move leaves it standing.
    EXPECT_EQ(GetNodeObject(8, 8), map_object::ROCK + 3);
    EXPECT_EQ(GetNodeObject(12, 12), HEADQUARTERS_MARK);
}

TEST_F(TOOL_TEST, HeadquartersOfAPlayerBeyondTheHeaderIsRefused)
{
    // The count itself is the first index past the header's arrays, so it must be turned away
    // before they are read.
    PlaceHeadquarters(header, 12, 12, MAP_HEADER_PLAYERS);
    EXPECT_EQ(GetNodeObject(12, 12), map_object::NONE);
}

TEST_F(TOOL_TEST, HeadquartersBrushPlacesOnlyAtTheCentreInsideTheMargin)
{
    EDITOR_TOOLS.toolMode = TOOL_MODE_HEADQUARTERS;
    EDITOR_TOOLS.hqPlayer = 5;
    EDITOR_TOOLS.brushSize = 3;
    // Column 4 is too near the edge. Column 5 is checked too, as a brush of size 3 might have
    // marked a neighbour instead.
    ApplyTerrainTool(world, 4, 16);
    EXPECT_EQ(header.hq_x[5], MAP_NO_POSITION);
    EXPECT_EQ(GetNodeObject(5, 16), map_object::NONE);
    ApplyTerrainTool(world, 16, 16);
    EXPECT_EQ(header.hq_x[5], 16);
    EXPECT_EQ(GetNodeObject(16, 16), HEADQUARTERS_MARK + 5);
    EXPECT_EQ(GetNodeObject(17, 16), map_object::NONE);
}

TEST_F(TOOL_TEST, OnlyObjectCodesOfTheMarkRangeAreHeadquartersMarks)
{
    // The two top bits decide: 0x8000 to 0xBFFF count, even where the rest names no player.
    const struct {
        uint16_t code;
        bool mark;
    } cases[] = {{0x8000, true}, {0x8006, true}, {0xBFFF, true}, {0x7FFF, false}, {0xC000, false}, {0, false}};
    for (const auto& c : cases) {
        // Written directly, because PlaceHeadquarters refuses an occupied node and this one is
        // reused.
        SetNodeObject(9, 9, c.code);
        EXPECT_EQ(IsHeadquartersMark(9, 9), c.mark) << std::hex << c.code;
    }
}

}  // namespace
