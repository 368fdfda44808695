/*
 * Drives whole thinks of the economist and checks what they order and file. NewEconomist builds a
 * player with known thresholds and land and leaves the think counter one short of its period, so
 * that the next Think acts. One group of tests sets stocks at a storehouse and compares the
 * planned orders as text; the other sets building counts and timers and compares the filed
 * requests in record order. Rows mostly come in pairs on either side of a threshold.
 */
#include "ai/modules/economy_module.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ai/modules/ai_world_test_fixture.h"
#include "ai/personality/ai_personality.h"
#include "world/players/player_stats.h"

namespace {

// The economist of player 0 thinks once with thresholds one apart from
// the stocks of the storehouse at a and the land of the rows.
class ECONOMIST_TEST : public AI_WORLD_TEST {
protected:
    void SetUp() override
    {
        AI_WORLD_TEST::SetUp();
        InitPlayerStats();
    }
    void TearDown() override
    {
        // Clears the statistics before the base fixture takes down the world, the reverse of the
        // order in SetUp.
        InitPlayerStats();
        AI_WORLD_TEST::TearDown();
    }

    /** A new economist, one think before its period, and the thresholds. */
    AI_ECONOMY_MODULE* NewEconomist(uint32_t land)
    {
        // Called once per table row, so the player of the row before is deleted first.
        delete ai;
        MakePlayer({14});
        // Starts from a copy of the player's personality, so values not set below keep their usual
        // settings.
        thresholds = CurrentPersonality();
        thresholds.EconomyPeriod = 3;
        thresholds.StockForType15 = 20;
        thresholds.StockForType20 = 10;
        thresholds.StockForType12 = 20;
        thresholds.Type14Chance = 50;
        thresholds.StockForType5 = 30;
        thresholds.StockForType11 = 15;
        thresholds.StockForType10 = 20;
        thresholds.LandPerType5 = 100;
        thresholds.LandPerType2And21 = 100;
        thresholds.LandPerType14 = 100;
        thresholds.LandPerType15 = 100;
        thresholds.LandPerType13 = 100;
        thresholds.LandPerType8 = 100;
        // The economist reads its personality through this global. The copy is a member of the
        // fixture so that it outlives this function.
        CURRENT_PERSONALITY = &thresholds;
        // Removes the land and building counts of the row before, so AddPlayerLand gives exactly
        // the row's land. Counts a test needs must be added after this call.
        InitPlayerStats();
        AddPlayerLand(PLAYER, land);
        auto* economist = CurrentEconomist();
        // With the period of 3 set above, the next Think is the one that acts.
        economist->data.think_counter = 2;
        return economist;
    }

    void SetStock(uint8_t ware, uint16_t count)
    {
        STORE* stock = Building(store).GetStoreRecord();
        // The counts sit in a packed record, so they are copied out, changed and copied back
        // instead of being reached through a pointer.
        uint16_t counts[31];
        std::memcpy(counts, stock->ware_counts, sizeof counts);
        counts[ware] = count;
        std::memcpy(stock->ware_counts, counts, sizeof counts);
    }

    AI_PERSONALITY thresholds{};
};

TEST_F(ECONOMIST_TEST, StocksAboveTheirThresholdsOrderTheirBuildingsAtTheStorehouse)
{
    struct CASE {
        const char* what;
        uint32_t land;
        std::vector<std::pair<uint8_t, uint16_t>> stock;
        uint16_t draw;
        std::string ordered;
    };
    // Small land ends at 600, so 601 opens the rules that need more and 600 closes all but that of
    // ware 0. Ware 11 matters only together with ware 13: at 9 it adds type 20, at 10 it does not.
    // In an order such as "build 15 8" the second number is the weight passed to OrderBuilding.
    const CASE cases[] = {
        {"ware 13 above 20, ware 11 under 10", 601, {{13, 21}, {11, 9}}, 0, "build 15 8; build 20 12"},
        {"ware 11 at 10", 601, {{13, 21}, {11, 10}}, 0, "build 15 8"},
        {"ware 13 at 20", 601, {{13, 20}}, 0, ""},
        {"ware 13 above 20 on small land", 600, {{13, 21}}, 0, ""},
        {"ware 12 above 20 and a draw under 50", 601, {{12, 21}, {11, 10}}, 49, "build 12 8; build 14 8"},
        {"ware 12 above 20 and a draw of 50", 601, {{12, 21}, {11, 10}}, 50, "build 12 8; build 13 8"},
        {"ware 12 at 20", 601, {{12, 20}, {11, 10}}, 0, ""},
        {"ware 12 above 20 on small land", 600, {{12, 21}, {11, 10}}, 0, ""},
        {"ware 0 above 30", 601, {{0, 31}, {11, 10}}, 0, "build 5 8"},
        {"ware 0 at 30", 601, {{0, 30}, {11, 10}}, 0, ""},
        {"ware 0 above 30 on small land too", 600, {{0, 31}, {11, 10}}, 0, "build 5 8"},
        {"ware 5 above 15", 601, {{5, 16}, {11, 10}}, 0, "build 11 15; build 30 12"},
        {"ware 5 at 15", 601, {{5, 15}, {11, 10}}, 0, ""},
        {"ware 5 above 15 on small land", 600, {{5, 16}, {11, 10}}, 0, ""},
        {"ware 4 above 20", 601, {{4, 21}, {11, 10}}, 0, "build 10 15"},
        {"ware 4 at 20", 601, {{4, 20}, {11, 10}}, 0, ""},
        {"ware 4 above 20 on small land", 600, {{4, 21}, {11, 10}}, 0, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        AI_ECONOMY_MODULE* economist = NewEconomist(c.land);
        // The storehouse stays from row to row, so its stock is emptied before the row's wares go
        // in.
        for (uint8_t ware = 0; ware < 31; ++ware)
            SetStock(ware, 0);
        for (const auto& [ware, count] : c.stock)
            SetStock(ware, count);
        // Fixes the draw that chooses between types 14 and 13, so the rows at 49 and 50 test each
        // side of the chance of 50.
        ASSERT_TRUE(PinDraws({{100, c.draw, c.draw}}));
        economist->Think();
        // A counter of 0 proves that the think acted. Without this, the rows that expect no order
        // would also pass if it had returned early.
        EXPECT_EQ(economist->data.think_counter, 0);
        EXPECT_EQ(PlannedOrders(), c.ordered);
    }
}

TEST_F(ECONOMIST_TEST, NoSecondBuildingOfAStockRuleWhereItsRingsAreFull)
{
    // Five buildings of type 20 stand within 16 rings of the storehouse:
    // there is room for five.
    SetStock(13, 21);
    SetStock(11, 9);
    NewEconomist(601);
    // Placed at every second x from 4 to 12. The limit is fewer than five, so the fifth closes the
    // rule for type 20, while the order for type 15 still goes out.
    for (int i = 0; i < 5; ++i)
        PutBuilding(Flag(static_cast<uint16_t>(4 + 2 * i), ROW + 2), 20);
    CurrentEconomist()->Think();
    EXPECT_EQ(PlannedOrders(), "build 15 8") << "five of type 20 within 16 rings";
}

// Player 0's headquarters stands at flag b; categories under a timer file
// nothing new.
class REQUEST_FILING_TEST : public ECONOMIST_TEST {
protected:
    void SetUp() override
    {
        ECONOMIST_TEST::SetUp();
        PutBuilding(b, building_type::headquarters);
    }

    /** The filed requests in record order: "CATEGORY@hq" or "CATEGORY@any". */
    std::string Requests(const AI_ECONOMY_MODULE& economist) const
    {
        uint16_t hx = 0;
        uint16_t hy = 0;
        // The headquarters is looked up the same way as in Think, so "hq" means the very place the
        // economist passed on.
        EXPECT_TRUE(FindPlayerHeadquarters(PLAYER, &hx, &hy));
        std::string filed;
        for (const BUILD_REQUEST& request : economist.data.requests) {
            if (request.category == AI_ECONOMY_MODULE::free_record)
                continue;
            std::string where = std::to_string(request.x) + "," + std::to_string(request.y);
            // Tested before the headquarters, as -1 in both coordinates is the ledger's mark for
            // anywhere.
            if (request.x == -1 && request.y == -1)
                where = "any";
            else if (request.x == hx && request.y == hy)
                where = "hq";
            filed += (filed.empty() ? "" : "; ") + std::to_string(request.category) + "@" + where;
        }
        return filed;
    }
};

TEST_F(REQUEST_FILING_TEST, TheLandAndTheBuildingsFileTheRequestsTheyCallFor)
{
    // The counts go into the statistics only; nothing is placed on the map for them.
    struct CASE {
        const char* what;
        uint32_t land;
        std::vector<std::pair<uint8_t, uint16_t>> built;
        std::vector<uint8_t> busy;  // categories under a timer
        std::string filed;
    };
    // Rows without type 5 need no timers on 2, 3, 4 and 8, since filing stops before those rules.
    // In the row with land 301, "0@any" appears although 0 is under a timer, because the anywhere
    // rules look only at the count; "5@hq" appears for the same reason. With 100 nodes per
    // building, land of 250 gives 2, so two of types 13, 14 or 15 still file a request and three
    // do not, while type 8 files at one and stops at two.
    const CASE cases[] = {
        {"no sawmill: wood at the headquarters", 200, {}, {1}, "0@hq"},
        {"no sawmill, but wood under a timer", 200, {}, {0, 1}, ""},
        {"one sawmill on land above 300: wood anywhere", 301, {{5, 1}}, {0, 1, 2, 3, 4, 8}, "0@any; 5@hq"},
        {"one sawmill on land of 300", 300, {{5, 1}}, {0, 1, 2, 3, 4, 8}, "5@hq"},
        {"two sawmills on land above 800", 801, {{5, 2}}, {0, 1, 2, 3, 4, 8}, "0@any"},
        {"two sawmills on land of 800", 800, {{5, 2}}, {0, 1, 2, 3, 4, 8}, ""},
        {"four sawmills on land above 1400", 1401, {{5, 4}}, {0, 1, 2, 3, 4, 8}, "0@any"},
        {"four sawmills on land of 1400", 1400, {{5, 4}}, {0, 1, 2, 3, 4, 8}, ""},
        {"five sawmills on land above 1400", 1401, {{5, 5}}, {0, 1, 2, 3, 4, 8}, ""},
        {"food on land above 280", 281, {}, {0, 1}, "5@hq"},
        {"food on land of 280", 280, {}, {0, 1}, ""},
        {"food on land under 800, and wood anywhere above 300", 799, {}, {0, 1}, "0@any; 5@hq"},
        {"no quarry: stone at the headquarters", 200, {}, {0}, "1@hq"},
        {"a quarry stands", 200, {{2, 1}}, {0}, ""},
        {"land for another sawmill", 250, {{5, 2}}, {1, 2, 3, 4, 8}, "0@any"},
        {"no land for another sawmill", 250, {{5, 3}}, {1, 2, 3, 4, 8}, ""},
        {"land for another quarry or granite mine", 250, {{5, 1}, {2, 1}, {21, 1}}, {0, 2, 3, 4, 8}, "1@hq"},
        {"no land for another", 250, {{5, 1}, {2, 2}, {21, 1}}, {0, 2, 3, 4, 8}, ""},
        {"land for another type 14", 250, {{5, 1}, {2, 1}, {14, 2}}, {0, 1, 3, 4, 8}, "2@any"},
        {"no land for another type 14", 250, {{5, 1}, {2, 1}, {14, 3}}, {0, 1, 3, 4, 8}, ""},
        {"land for another type 15", 250, {{5, 1}, {2, 1}, {15, 2}}, {0, 1, 2, 3, 8}, "4@any"},
        {"no land for another type 15", 250, {{5, 1}, {2, 1}, {15, 3}}, {0, 1, 2, 3, 8}, ""},
        {"land for another type 13", 250, {{5, 1}, {2, 1}, {13, 2}}, {0, 1, 2, 4, 8}, "3@any"},
        {"no land for another type 13", 250, {{5, 1}, {2, 1}, {13, 3}}, {0, 1, 2, 4, 8}, ""},
        {"fewer type 8 than the land allows", 250, {{5, 1}, {2, 1}, {8, 1}}, {0, 1, 2, 3, 4}, "8@any"},
        {"as many type 8 as the land allows", 250, {{5, 1}, {2, 1}, {8, 2}}, {0, 1, 2, 3, 4}, ""},
        {"no sawmill: none of the land rules", 250, {{2, 1}}, {0, 1}, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        AI_ECONOMY_MODULE* economist = NewEconomist(c.land);
        // NewEconomist has emptied the statistics, so the headquarters is entered in the counts
        // again for each row.
        AddPlayerBuilding(PLAYER, building_type::headquarters, 1);
        for (const auto& [type, count] : c.built)
            AddPlayerBuilding(PLAYER, type, count);
        for (const uint8_t category : c.busy)
            economist->data.timer[category] = 5;
        economist->Think();
        // Records fill from the first free one, so the text also fixes the order in which the
        // rules file.
        EXPECT_EQ(Requests(*economist), c.filed);
    }
}

}  // namespace
