// The headquarters' soldier reserve against its store.
#include <gtest/gtest.h>

#include <array>

#include "world/transport/economy_test_fixture.h"

namespace {

// Plays the headquarters' reserve against the soldiers in its store. The set-up makes a store
// building into a headquarters with the default wish of one soldier per rank, and the tests then
// move the wish, fill the reserve and take from it. Two rules run through them: a soldier kept
// back is missing from the store's count, and wish and presence share a byte without disturbing
// each other.
class HqReserveTest : public ECONOMY_TEST {
protected:
    void SetUp() override
    {
        ECONOMY_TEST::SetUp();
        uint16_t store = 0;
        hq = PutStore(b, &store);
        Building(hq).type = building_type::headquarters;
        Building(hq).SetDefaultReserve();
        store_ = &Store(store);
    }

    BUILDING& Hq() const { return Building(hq); }

    uint16_t hq = 0;
    STORE* store_ = nullptr;
};

TEST_F(HqReserveTest, NewHeadquartersWantsOneOfEachRankAndHoldsNone)
{
    for (uint8_t job = 22; job <= 26; ++job) {
        EXPECT_EQ(Hq().GetReserveWanted(job), 1) << +job;
        EXPECT_EQ(Hq().GetReservePresent(job), 0) << +job;
    }
    // 0x10 is a wish of 1 in the high nibble and 0 present in the low one.
    EXPECT_EQ(+Hq().reserve_rank4, 0x10) << "rank 4 lies past the output slots";
    EXPECT_EQ(Hq().WeakestReserveRank(), 255);
}

TEST_F(HqReserveTest, OnlySoldierJobsOfAHeadquartersHaveAReserve)
{
    // The jobs just below and just above the soldiers, 22 to 26.
    for (uint8_t job : {uint8_t{21}, uint8_t{27}}) {
        EXPECT_EQ(Hq().GetReserveWanted(job), 0) << +job;
        EXPECT_EQ(Hq().IncReserveWanted(job), 0) << +job;
        EXPECT_EQ(Hq().DecReserveWanted(job), 0) << +job;
    }
    BUILDING& tower = Building(PutBuilding(c, 25));
    // Read as a reserve byte this would be 3 wanted and 4 present, so a call that ignored the
    // building's type would show up below.
    tower.output_slots[0] = 0x34;  // its garrison index
    EXPECT_EQ(tower.GetReservePresent(22), 0);
    EXPECT_EQ(tower.IncReserveWanted(22), 0);
    tower.SetDefaultReserve();
    tower.TakeReserve(22);
    EXPECT_EQ(+tower.output_slots[0], 0x34) << "a garrison index is no reserve";
}

TEST_F(HqReserveTest, WantedRisesToFifteenAndFallsToZero)
{
    // The wish starts at 1, so fourteen rises bring it to 15, the most a nibble can hold.
    for (int step = 2; step <= 15; ++step)
        EXPECT_EQ(Hq().IncReserveWanted(26), 1) << step;
    EXPECT_EQ(Hq().GetReserveWanted(26), 15);
    EXPECT_EQ(Hq().IncReserveWanted(26), 0) << "15 is the most";
    EXPECT_EQ(Hq().GetReserveWanted(26), 15);
    EXPECT_EQ(Hq().GetReserveWanted(25), 1) << "the neighbour rank keeps its wish";
    EXPECT_EQ(Hq().DecReserveWanted(23), 1);
    EXPECT_EQ(Hq().DecReserveWanted(23), 0) << "0 is the least";
    EXPECT_EQ(Hq().GetReserveWanted(23), 0);
}

TEST_F(HqReserveTest, FillTakesOneSoldierPerRankAndPassUpToTheWish)
{
    // Rank by rank: more in the store than wanted, none in the store, none wanted, fewer than
    // wanted, and a wish met in one pass.
    const std::array<uint8_t, 5> wanted = {2, 1, 0, 3, 1};
    const std::array<uint16_t, 5> in_store = {5, 0, 4, 1, 2};
    for (int rank = 0; rank < 5; ++rank) {
        const auto job = static_cast<uint8_t>(22 + rank);
        // Both loops are needed, since the default wish of 1 lies below some targets and above the
        // 0 of rank 2.
        while (Hq().GetReserveWanted(job) < wanted[rank])
            Hq().IncReserveWanted(job);
        while (Hq().GetReserveWanted(job) > wanted[rank])
            Hq().DecReserveWanted(job);
        store_->job_counts[job] = in_store[rank];
    }
    // Rank 0 wants 2 and gets one a pass, so it is full after the second. Rank 3 wants 3 but stops
    // at 1, when the store has run out. The third pass must change nothing.
    const std::array<std::array<uint8_t, 5>, 3> present_after = {{{1, 0, 0, 1, 1}, {2, 0, 0, 1, 1}, {2, 0, 0, 1, 1}}};
    for (size_t pass = 0; pass < present_after.size(); ++pass) {
        Hq().FillReserve();
        for (int rank = 0; rank < 5; ++rank) {
            const auto job = static_cast<uint8_t>(22 + rank);
            EXPECT_EQ(Hq().GetReservePresent(job), present_after[pass][rank]) << "pass " << pass << " job " << +job;
            EXPECT_EQ(store_->job_counts[job] + Hq().GetReservePresent(job), in_store[rank]) << "soldiers only move";
        }
    }
}

TEST_F(HqReserveTest, LoweringTheWishSendsASoldierBeyondItBackToTheStore)
{
    Hq().IncReserveWanted(24);
    store_->job_counts[24] = 2;
    Hq().FillReserve();
    // A second call is needed because each one moves at most one soldier per rank.
    Hq().FillReserve();
    ASSERT_EQ(Hq().GetReservePresent(24), 2);
    // The wish falls from 2 to 1 with 2 present, so one soldier is over and goes back to the
    // store.
    EXPECT_EQ(Hq().DecReserveWanted(24), 1);
    EXPECT_EQ(Hq().GetReserveWanted(24), 1);
    EXPECT_EQ(Hq().GetReservePresent(24), 1);
    EXPECT_EQ(+store_->job_counts[24], 1);

    store_->job_counts[22] = 0;
    Hq().IncReserveWanted(22);
    // The wish falls from 2 to 1 with nobody present, so the store must not gain a soldier from
    // nothing.
    EXPECT_EQ(Hq().DecReserveWanted(22), 1) << "none kept, none returned";
    EXPECT_EQ(+store_->job_counts[22], 0);
}

TEST_F(HqReserveTest, WeakestRankAndTaking)
{
    store_->job_counts[23] = 1;
    store_->job_counts[26] = 1;
    Hq().FillReserve();
    // Ranks 23 and 26 are held, and the search runs upwards from 22, so the lower one is found
    // first.
    EXPECT_EQ(Hq().WeakestReserveRank(), 23);
    Hq().TakeReserve(23);
    EXPECT_EQ(Hq().WeakestReserveRank(), 26);
    Hq().TakeReserve(26);
    EXPECT_EQ(Hq().WeakestReserveRank(), 255);
    // The rank is already empty; a plain subtraction would go below 0 and spoil the wish in the
    // same byte.
    Hq().TakeReserve(26);
    EXPECT_EQ(Hq().GetReservePresent(26), 0) << "never below 0";
    EXPECT_EQ(Hq().GetReserveWanted(26), 1) << "taking leaves the wish";
}

}  // namespace
