// The trigger table's operations: a new record's defaults, a full table,
// finding by number, activation into the 40 slots and counting up.
#include "world/missions/trigger_pool.h"

#include <gtest/gtest.h>

#include "world/missions/trigger_test_fixture.h"

namespace {

// Checks the trigger table through its public calls alone, on the fresh table and cleared slots
// that the fixture sets up for each test. Records are handed out from index 0 upward, which lets
// the tests foretell each index that Make or Create returns. Two kinds of value must be kept
// apart: ActivateTrigger, FindByNumber and CountUp take trigger numbers, while the watched slots
// and Free work with record indexes.
class TriggerPoolTest : public TRIGGER_TEST {};

TEST_F(TriggerPoolTest, NewRecordsUntilTheTableIsFull)
{
    const uint8_t first = triggers->Create();
    ASSERT_EQ(first, 0);
    const TRIGGER& t = *triggers->GetRecord(first);
    EXPECT_EQ(+t.first_text, -1);
    EXPECT_EQ(+t.second_text, -1);
    EXPECT_EQ(+t.final, 0);
    EXPECT_EQ(t.count_up, 255);
    for (const uint8_t a : t.activates)
        EXPECT_EQ(a, 255);
    for (const uint8_t b : t.building_types)
        EXPECT_EQ(b, 255);
    EXPECT_TRUE(t.IsUsed());
    // Record 0 is taken already, so these 99 calls fill indexes 1 to 99 and the next one must
    // fail.
    for (int i = 1; i < 100; ++i)
        EXPECT_EQ(triggers->Create(), i);
    EXPECT_EQ(triggers->Create(), TRIGGER::none) << "100 records is the table's maximum";
    uint8_t index = 37;
    triggers->Free(index);
    EXPECT_EQ(index, TRIGGER::none);
    EXPECT_FALSE(triggers->IsInUse(37));
    // The freed record is the only hole in a full table, so it has to be given out again.
    EXPECT_EQ(triggers->Create(), 37);
}

TEST_F(TriggerPoolTest, FindByNumberGivesTheLowestRecordInUse)
{
    Make(5, 14);
    Make(9, 14);
    uint8_t third = Make(9, 14);
    EXPECT_EQ(triggers->FindByNumber(9), 1);
    EXPECT_EQ(triggers->FindByNumber(5), 0);
    EXPECT_EQ(triggers->FindByNumber(6), TRIGGER::none);
    uint8_t second = 1;
    triggers->Free(second);
    EXPECT_EQ(triggers->FindByNumber(9), third);
    triggers->Free(third);
    EXPECT_EQ(triggers->FindByNumber(9), TRIGGER::none);
    EXPECT_EQ(triggers->FindByNumber(255), TRIGGER::none) << "255 marks free records";
}

TEST_F(TriggerPoolTest, ActivationFillsTheFirstEmptySlotOnce)
{
    // One trigger more than there are slots. Number and record index agree here, so the slot
    // checks below can compare with either.
    for (int n = 0; n < 41; ++n)
        Make(static_cast<uint8_t>(n), 7);
    triggers->ActivateTrigger(3);
    triggers->ActivateTrigger(3);
    EXPECT_EQ(Watched(), 1) << "a second activation is ignored";
    EXPECT_EQ(ACTIVE_TRIGGERS.Get(0), 3);
    triggers->ActivateTrigger(200);
    EXPECT_EQ(Watched(), 1) << "no such trigger";
    // The watch is moved by hand from slot 0 to slot 1: an activation that took the first empty
    // slot before looking through the later ones would watch the trigger twice.
    ACTIVE_TRIGGERS.Set(0, ACTIVE_TRIGGER_SLOTS::empty);
    ACTIVE_TRIGGERS.Set(1, 3);
    triggers->ActivateTrigger(3);
    EXPECT_EQ(Watched(), 1) << "watched in a later slot";

    ACTIVE_TRIGGERS.Clear();
    for (int n = 0; n < 40; ++n)
        triggers->ActivateTrigger(static_cast<uint8_t>(n));
    EXPECT_EQ(Watched(), 40);
    EXPECT_EQ(ACTIVE_TRIGGERS.Get(39), 39);
    triggers->ActivateTrigger(40);
    for (size_t slot = 0; slot < ACTIVE_TRIGGER_SLOTS::slot_count; ++slot)
        EXPECT_NE(ACTIVE_TRIGGERS.Get(slot), 40) << "the 41st activation is lost";
}

TEST_F(TriggerPoolTest, CountUpRaisesTheCounterOfTheNumber)
{
    // 254 is one below the most a byte holds, so the single count gives 255; number 13 has no
    // record and must leave this counter alone.
    const uint8_t index = Make(12, 0, [](TRIGGER& t) { t.parameters[0] = 254; });
    triggers->CountUp(12);
    EXPECT_EQ(triggers->GetRecord(index)->Counter(), 255);
    triggers->CountUp(13);
    EXPECT_EQ(triggers->GetRecord(index)->Counter(), 255);
}

}  // namespace
