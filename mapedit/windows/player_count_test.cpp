/*
 * Checks the player count rule on a bare header, without a window or a map. The callback records
 * or counts the positions it is given, which shows which marks would be cleared and in what order.
 */
#include "mapedit/windows/player_count.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Player p stands at (10 + p, 20 + p), except player 1, who has no headquarters.
MAP_HEADER FivePlayers()
{
    MAP_HEADER header = EmptyMapHeader(64, 64, 5);
    for (int player = 0; player < 5; ++player) {
        header.hq_x[player] = static_cast<uint16_t>(10 + player);
        header.hq_y[player] = static_cast<uint16_t>(20 + player);
    }
    header.hq_x[1] = MAP_NO_POSITION;
    return header;
}

TEST(PlayerCount, LoweringTheCountClearsTheMarksOfThePlayersBeyondIt)
{
    MAP_HEADER header = FivePlayers();
    uint8_t chosen = 4;
    std::vector<std::pair<uint16_t, uint16_t>> cleared;
    ASSERT_TRUE(SetPlayerCount(header, 3, chosen, [&](uint16_t x, uint16_t y) { cleared.emplace_back(x, y); }));
    EXPECT_EQ(header.player_count, 3);
    EXPECT_EQ(chosen, 2);
    // Players 3 and 4 drop out, in ascending order; the slots above them were empty and cause no
    // call.
    EXPECT_EQ(cleared, (std::vector<std::pair<uint16_t, uint16_t>>{{13, 23}, {14, 24}}));
    EXPECT_EQ(header.hq_x[3], MAP_NO_POSITION);
    EXPECT_EQ(header.hq_x[4], MAP_NO_POSITION);
    EXPECT_EQ(header.hq_y[4], 24) << "y keeps its value";
    EXPECT_EQ(header.hq_x[2], 12) << "players below the count keep theirs";

    cleared.clear();
    // The chosen player stays 2, as only a choice at or beyond the count is clamped.
    ASSERT_TRUE(SetPlayerCount(header, 5, chosen, [&](uint16_t x, uint16_t y) { cleared.emplace_back(x, y); }));
    EXPECT_EQ(header.hq_x[3], MAP_NO_POSITION) << "raising the count does not bring them back";
    EXPECT_EQ(chosen, 2);
    EXPECT_TRUE(cleared.empty());
}

TEST(PlayerCount, TheCountStaysWithin1And7)
{
    // The nearest values outside the range on either side; both must leave header and choice
    // untouched.
    for (uint8_t count : {uint8_t{0}, uint8_t{8}}) {
        MAP_HEADER header = FivePlayers();
        uint8_t chosen = 4;
        int clears = 0;
        EXPECT_FALSE(SetPlayerCount(header, count, chosen, [&](uint16_t, uint16_t) { ++clears; }));
        EXPECT_EQ(header.player_count, 5);
        EXPECT_EQ(chosen, 4);
        EXPECT_EQ(clears, 0);
    }
    MAP_HEADER header = FivePlayers();
    uint8_t chosen = 0;
    EXPECT_TRUE(SetPlayerCount(header, 7, chosen, [](uint16_t, uint16_t) {}));
    EXPECT_EQ(header.player_count, 7);
}

}  // namespace
