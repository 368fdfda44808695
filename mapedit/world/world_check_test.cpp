// The world check: headquarters findings and the resource shares, line by
// line as the report window shows them.
#include "mapedit/world/world_check.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "mapedit/world/editor_build_quality.h"
#include "world/map/build_quality.h"
#include "mapedit/world/editor_world_test_fixture.h"
#include "mapedit/world/new_world_terrain.h"

namespace {

using Lines = std::vector<std::string>;

// Worlds with known headquarters and resources are put through CheckWorld, and its whole list of
// lines is compared, so a wrong order or an extra line fails as well. The cases start from
// MakeMeadow, which gives a fresh holder and buildable ground, and then set the player count and
// place headquarters. PlaceHeadquarters keeps the header position and the object on the map in
// step. The last test goes through SaveWorld instead and looks at the flag it leaves in the
// header.
class WorldCheckTest : public EDITOR_WORLD_TEST {
protected:
    // 48 x 48 meadow inside the water band, build quality computed.
    void MakeMeadow()
    {
        MakeHolder(48, 48);
        SetAllHeights(10, editor_terrain::MEADOW);
        UpdateBuildQualityAll();
        // The second pass settles nodes that read the byte of their flag place below, which the
        // first pass in row order had not computed yet.
        UpdateBuildQualityAll();
    }

    void PlaceHeadquarters(int player, uint16_t x, uint16_t y)
    {
        holder->header.hq_x[player] = x;
        holder->header.hq_y[player] = y;
        SetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint16_t>(0x8000 + player));
    }
};

TEST_F(WorldCheckTest, HeadquartersFindings)
{
    struct HQ {
        int player;
        uint16_t x;
        uint16_t y;
    };
    struct CASE {
        const char* name;
        uint8_t players;
        std::vector<HQ> headquarters;
        Lines lines;
        bool failed;
    };
    // Distance 10 is the smallest accepted. A pair that is too close gives two lines, one from
    // each player's side. In the diagonal case 4 across and 5 down make the 9. Player index 2
    // stands one node from player 0 but lies beyond a count of 2, so it is ignored.
    const CASE cases[] = {
        {"none placed", 3, {},
         {"Player 1 has no headquarters", "Player 2 has no headquarters", "Player 3 has no headquarters",
          "No resources"},
         true},
        {"distance 9", 2, {{0, 10, 10}, {1, 19, 10}},
         {"Players 1 and 2 are too close", "Players 2 and 1 are too close", "No resources"}, true},
        {"distance 10", 2, {{0, 10, 10}, {1, 20, 10}}, {"No resources", "The world is fine"}, false},
        {"distance 9 up and across", 2, {{0, 10, 10}, {1, 14, 15}},
         {"Players 1 and 2 are too close", "Players 2 and 1 are too close", "No resources"}, true},
        {"a player beyond the count is no partner", 2, {{0, 10, 10}, {1, 30, 30}, {2, 11, 10}},
         {"No resources", "The world is fine"}, false},
        {"headquarters in the water", 2, {{0, 1, 1}, {1, 30, 30}},
         {"Player 1: no room for headquarters", "No resources"}, true},
    };
    for (const CASE& c : cases) {
        // A new holder for each case starts with every headquarters position cleared, so none
        // carries over from the case before.
        MakeMeadow();
        holder->header.player_count = c.players;
        for (const HQ& hq : c.headquarters)
            PlaceHeadquarters(hq.player, hq.x, hq.y);
        const WORLD_CHECK_REPORT report = CheckWorld(holder->header);
        EXPECT_EQ(report.lines, c.lines) << c.name;
        EXPECT_EQ(report.failed, c.failed) << c.name;
    }
}

// Amounts by kind (coal, iron, gold, granite) on mining ground; the line
// names gold, iron, coal, granite, each share truncated.
TEST_F(WorldCheckTest, ResourceShares)
{
    struct CASE {
        std::array<int, 4> amounts;
        Lines lines;
    };
    // The last case has a total of 3, so each share is 1000 / 30 = 33 and the line adds up to 99,
    // not 100.
    const CASE cases[] = {
        {{25, 25, 25, 25}, {"Resources:", "Gold:25% Iron:25% Coal:25% Granite:25%"}},
        {{0, 2, 6, 0}, {"Resources:", "Gold:75% Iron:25% Coal:0% Granite:0%"}},
        {{1, 1, 1, 0}, {"Resources:", "Gold:33% Iron:33% Coal:33% Granite:0%"}},
    };
    for (const CASE& c : cases) {
        MakeMeadow();
        // With one player a single headquarters satisfies the check, and there is no partner to be
        // too close to.
        holder->header.player_count = 1;
        PlaceHeadquarters(0, 10, 10);
        // Kind k on row 20 + 2k of a mountain, a unit or more per node.
        for (int y = 18; y <= 28; ++y)
            for (int x = 18; x <= 30; ++x)
                PaintAroundNode(x, y, editor_terrain::MOUNTAIN);
        for (int kind = 0; kind < 4; ++kind) {
            int left = c.amounts[kind];
            for (int x = 20; left > 0; ++x) {
                // The amount has only three bits, so a larger sum is spread over nodes: 25 becomes
                // five nodes of 5 at x 20 to 24, still on the mountain.
                const int amount = left < 5 ? left : 5;
                SetNodeResources(static_cast<int16_t>(x), static_cast<int16_t>(20 + 2 * kind),
                                 static_cast<uint8_t>(kind << 3 | amount));
                left -= amount;
            }
        }
        // This byte is kind 2 with amount 7. If it were counted, gold in the first case would be
        // 32 of 107 and show 29%, not 25%.
        SetNodeResources(12, 30, 0x17);  // on meadow: not counted
        const WORLD_CHECK_REPORT report = CheckWorld(holder->header);
        const Lines want = [&] {
            Lines l = c.lines;
            l.push_back("The world is fine");
            return l;
        }();
        EXPECT_EQ(report.lines, want) << c.amounts[0] << " " << c.amounts[1] << " " << c.amounts[2];
        EXPECT_FALSE(report.failed) << "resources never fail the check";
    }
}

TEST_F(WorldCheckTest, SavedWorldRecordsTheCheck)
{
    MakeMeadow();
    ASSERT_TRUE(holder->SaveWorld("open.twd").Succeeded());
    // A failed check does not stop the save; it is only recorded in the header.
    EXPECT_EQ(holder->header.check_failed, 1) << "three players, no headquarters";
    holder->header.player_count = 1;
    PlaceHeadquarters(0, 20, 20);
    // The flag is computed anew at each save, so the 1 from the first save does not stick.
    ASSERT_TRUE(holder->SaveWorld("open.twd").Succeeded());
    EXPECT_EQ(holder->header.check_failed, 0);
}

}  // namespace
