/*
 * Checks the ledger of build requests directly, without a think: filing, using with its follow-up
 * requests, and cancelling. Each test works on a fresh ledger under personality 0, with statistics
 * that leave player 0 one site below the limit its land allows. The table tests replace the
 * ledger's data for each row, file the row's requests, set cooldowns after filing, and then
 * compare the result with the records and counts left behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ai/framework/ai_context.h"
#include "ai/modules/economy_module.h"
#include "ai/personality/ai_personality.h"
#include "world/players/player_stats.h"

namespace {

// One request to file or to look for; x = -1 stands for anywhere, as in the ledger.
struct FILED {
    uint8_t category;
    int16_t x;
    int16_t y;
};

class LEDGER_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The ledger takes its timer, cooldowns and land per site from this global, so it must be
        // set before the first request is filed.
        CURRENT_PERSONALITY = &PersonalityBlock(0);
        CURRENT_AI_NUMBER = 0;
        InitPlayerStats();
        PLAYER_STATISTICS[0].land_area = 800;  // 10 sites with 80 nodes a site
        PLAYER_STATISTICS[0].sites_total = 9;
    }
    void TearDown() override
    {
        InitPlayerStats();
        // The pointer is global and would otherwise carry over into later tests.
        CURRENT_PERSONALITY = nullptr;
    }

    void File(const std::vector<FILED>& requests)
    {
        // A fatal assertion leaves only this helper, not the test that called it.
        for (const FILED& r : requests)
            ASSERT_NE(ledger.AddRequest(r.category, r.x, r.y, false), AI_ECONOMY_MODULE::not_added);
    }

    int RecordsAt(uint8_t category, int16_t x, int16_t y) const
    {
        int n = 0;
        // The category must match as well as the place, because a freed record keeps its old
        // coordinates.
        for (const BUILD_REQUEST& r : ledger.data.requests)
            n += r.category == category && r.x == x && r.y == y ? 1 : 0;
        return n;
    }

    AI_ECONOMY_MODULE ledger;
};

TEST_F(LEDGER_TEST, AddRequestFilesUpToTenPerCategoryAndStartsTheTimer)
{
    // A nonzero cooldown shows that filing with reset_cooldown false leaves it alone.
    ledger.data.cooldown[3] = 7;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ledger.AddRequest(3, static_cast<int16_t>(i), 5, false), i);
    EXPECT_EQ(ledger.data.timer[3], 30);
    EXPECT_EQ(ledger.data.cooldown[3], 7);
    // Back to 0, so that a refused request that restarted the timer would show as 30.
    ledger.data.timer[3] = 0;
    EXPECT_EQ(ledger.AddRequest(3, 99, 99, true), AI_ECONOMY_MODULE::not_added);
    EXPECT_EQ(ledger.RequestCount(3), 10);
    EXPECT_EQ(ledger.data.timer[3], 0) << "a refused request changes nothing";
    EXPECT_EQ(ledger.data.cooldown[3], 7);
    EXPECT_EQ(RecordsAt(3, 99, 99), 0);
    // Another category takes the first free record and may end its cooldown.
    ledger.data.cooldown[4] = 9;
    // Records 0 to 9 hold category 3, so the first free one is 10, although category 4 had nothing
    // filed.
    EXPECT_EQ(ledger.AddRequest(4, 1, 1, true), 10);
    EXPECT_EQ(ledger.data.cooldown[4], 0);
}

TEST_F(LEDGER_TEST, UseRequestDecidesByCountCooldownSitesAndDistance)
{
    struct CASE {
        const char* what;
        std::vector<FILED> filed;
        uint8_t category;
        int16_t x;
        int16_t y;
        uint16_t sites;
        int16_t cooldown;
        bool used;
        FILED left;  // a request expected to remain (category 255: none to check)
    };
    // From (10, 10), the request at (13, 14) is 9 + 16 = 25 away squared and beats (20, 10) at
    // 100. (14, 13) is 25 as well and loses as the later record. (35, 11) gives 625 + 1 = 626,
    // just too far, and (40, 11) gives 901 against the 900 of category 6.
    const CASE cases[] = {
        {"nothing filed", {}, 1, 10, 10, 0, 0, false, {255, 0, 0}},
        {"cooling down", {{1, 10, 10}}, 1, 10, 10, 0, 1, false, {1, 10, 10}},
        {"sites at the land's limit", {{1, 10, 10}}, 1, 10, 10, 10, 0, false, {1, 10, 10}},
        {"one site below the limit", {{1, 10, 10}}, 1, 10, 10, 9, 0, true, {255, 0, 0}},
        {"category 0 ignores the sites", {{0, 10, 10}}, 0, 10, 10, 50, 0, true, {255, 0, 0}},
        {"category 4 ignores the sites", {{4, 10, 10}}, 4, 10, 10, 50, 0, true, {255, 0, 0}},
        {"anywhere comes first", {{1, 10, 10}, {1, -1, -1}}, 1, 10, 10, 0, 0, true, {1, 10, 10}},
        {"the nearest is used", {{1, 20, 10}, {1, 13, 14}}, 1, 10, 10, 0, 0, true, {1, 20, 10}},
        {"the first of equals", {{1, 13, 14}, {1, 14, 13}}, 1, 10, 10, 0, 0, true, {1, 14, 13}},
        {"25 away is near enough", {{1, 25, 10}}, 1, 10, 10, 0, 0, true, {255, 0, 0}},
        {"distance squared 626 is not", {{1, 35, 11}}, 1, 10, 10, 0, 0, false, {1, 35, 11}},
        {"category 6 looks 30 away", {{6, 40, 10}}, 6, 10, 10, 0, 0, true, {255, 0, 0}},
        {"but not 901", {{6, 40, 11}}, 6, 10, 10, 0, 0, false, {6, 40, 11}},
        {"no wrapping", {{1, 250, 10}}, 1, 5, 10, 0, 0, false, {1, 250, 10}},
    };
    for (const CASE& c : cases) {
        // Takes the data of a new module, so no record, count or cooldown of the row before
        // remains.
        ledger.data = AI_ECONOMY_MODULE().data;
        File(c.filed);
        PLAYER_STATISTICS[0].sites_total = c.sites;
        ledger.data.cooldown[c.category] = c.cooldown;
        const int16_t before = ledger.RequestCount(c.category);
        EXPECT_EQ(ledger.UseRequest(c.category, c.x, c.y), c.used) << c.what;
        EXPECT_EQ(ledger.RequestCount(c.category), before - (c.used ? 1 : 0)) << c.what;
        // The remaining request shows which record was used, which the count alone cannot tell.
        if (c.left.category != 255) {
            EXPECT_EQ(RecordsAt(c.left.category, c.left.x, c.left.y), 1) << c.what;
        }
        if (c.used) {
            EXPECT_EQ(ledger.data.cooldown[c.category], PersonalityBlock(0).RequestCooldown[c.category]) << c.what;
        }
    }
}

TEST_F(LEDGER_TEST, UsingARequestFilesTheRequestsThatFollowFromIt)
{
    struct CASE {
        uint8_t category;
        int farms;  // category 7 filed at the place
        int food;   // category 5 filed at the place
    };
    // Categories 2, 3 and 4 file both follow-ups and 7 files only food; the others file nothing.
    const CASE cases[] = {{2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {7, 0, 1}, {1, 0, 0}, {5, 0, 0}, {8, 0, 0}};
    for (const CASE& c : cases) {
        ledger.data = AI_ECONOMY_MODULE().data;
        // Filed for anywhere, so it is used whatever the distance, and a record at (40, 41) can
        // only be a follow-up.
        ASSERT_NE(ledger.AddRequest(c.category, -1, -1, false), AI_ECONOMY_MODULE::not_added);
        // The used category must keep cooldown 0, or UseRequest would refuse it; hence the
        // exception here and for category 5.
        if (c.category != 7)
            ledger.data.cooldown[7] = 3;
        if (c.category != 5)
            ledger.data.cooldown[5] = 4;
        ASSERT_TRUE(ledger.UseRequest(c.category, 40, 41)) << int(c.category);
        EXPECT_EQ(RecordsAt(7, 40, 41), c.farms) << int(c.category);
        EXPECT_EQ(RecordsAt(5, 40, 41), c.food) << int(c.category);
        // The requests it files leave the other categories' cooldowns alone.
        EXPECT_EQ(ledger.data.cooldown[5], c.category == 5 ? PersonalityBlock(0).RequestCooldown[5] : 4);
    }
}

TEST_F(LEDGER_TEST, CancelRequestFreesTheFirstOfItsCategory)
{
    // Category 2 lies between the two of category 5, so a cancel that took the wrong record would
    // show.
    File({{5, 1, 1}, {2, 2, 2}, {5, 3, 3}});
    ledger.CancelRequest(5);
    EXPECT_EQ(ledger.RequestCount(5), 1);
    EXPECT_EQ(RecordsAt(5, 1, 1), 0);
    EXPECT_EQ(RecordsAt(5, 3, 3), 1);
    EXPECT_EQ(RecordsAt(2, 2, 2), 1);
    // Cancelling with nothing filed must not take the count below 0.
    ledger.CancelRequest(8);
    EXPECT_EQ(ledger.RequestCount(8), 0);
}

}  // namespace
