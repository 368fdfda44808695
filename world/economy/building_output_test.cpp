// A product leaves its building onto the flag, or goes back into a slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "world/economy/building_test_fixture.h"

namespace {

constexpr uint8_t GRAIN = 4;  // what a mill (type 10) grinds

class BuildingOutputTest : public BUILDING_TEST {};

// Follows the links both ways: from the flag to its ware, from the ware to its request, and from
// there to the mill's flag and order counts.
TEST_F(BuildingOutputTest, ProductGoesOnTheFlagBoundForItsTaker)
{
    const uint16_t farm = PutBuilding(a, 6);
    const uint16_t mill = PutBuilding(c, 10);
    EXPECT_EQ(world->buildings->EmitWare(farm, GRAIN), 1);
    // An assertion, because first_ware means nothing on a flag without wares.
    ASSERT_EQ(FlagRecord(a).ware_count, 1);
    const WARE& ware = Ware(FlagRecord(a).first_ware);
    EXPECT_EQ(ware.kind, GRAIN);
    EXPECT_EQ(ware.state, WARE::waiting);
    ASSERT_TRUE(world->requests->IsInUse(ware.request));
    EXPECT_EQ(Request(ware.request).flag, c);
    EXPECT_EQ(Request(ware.request).kind, REQUEST_POOL::kind_served);
    EXPECT_EQ(Building(mill).GetOrdered(0), 1);
    EXPECT_EQ(Building(mill).ordered_total, 1);
}

// No mill stands here, so nobody takes the grain. EmitWare still succeeds, as the product has left
// the farm.
TEST_F(BuildingOutputTest, ProductWithoutTakerLiesAtTheFlag)
{
    const uint16_t farm = PutBuilding(a, 6);
    EXPECT_EQ(world->buildings->EmitWare(farm, GRAIN), 1);
    ASSERT_EQ(FlagRecord(a).ware_count, 1);
    const WARE& ware = Ware(FlagRecord(a).first_ware);
    // The ware was put out as carried_out_no_destination; laying it on the flag turned that into
    // no_destination.
    EXPECT_EQ(ware.state, WARE::no_destination);
    EXPECT_EQ(ware.next_flag, a);
    EXPECT_EQ(ware.request, 0xFFFF);
}

// The mill would take the grain, so an order is placed before the flag turns out to be full. All
// of it must be undone.
TEST_F(BuildingOutputTest, FullFlagTakesNothingAndTheTakersOrderIsUndone)
{
    const uint16_t farm = PutBuilding(a, 6);
    const uint16_t mill = PutBuilding(c, 10);
    // Eight wares fill the flag.
    for (int i = 0; i < 8; ++i)
        LayWare(a, b);
    // Counted after the flag was filled, so equal numbers later mean that the new ware and its
    // request are both gone.
    const uint32_t wares_before = world->wares->GetCount();
    const uint32_t requests_before = world->requests->GetCount();
    EXPECT_EQ(world->buildings->EmitWare(farm, GRAIN), 0);
    EXPECT_EQ(world->wares->GetCount(), wares_before);
    EXPECT_EQ(world->requests->GetCount(), requests_before);
    EXPECT_EQ(Building(mill).GetOrdered(0), 0);
    EXPECT_EQ(Building(mill).ordered_total, 0);
}

// Works on a bare record without a world, as ReturnOutput reads nothing but its own slots and
// state.
TEST_F(BuildingOutputTest, ReturnedOutputTakesTheFirstEmptySlot)
{
    struct CASE {
        uint8_t slots[4];
        int filled;           // the slot that takes the product
        bool still_waiting;   // state bit 2 stays set
    };
    // The bit is cleared in the first two cases, where a slot stays free after the return, and
    // kept in the last two, where the ware took the last one.
    const CASE cases[] = {
        {{255, 255, 255, 255}, 0, false},
        {{7, 255, 7, 255}, 1, false},
        {{7, 7, 7, 255}, 3, true},
        {{7, 7, 255, 7}, 2, true},
    };
    for (const CASE& c : cases) {
        BUILDING building{};
        // The complete bit is set as well, to show that clearing output_waiting leaves other bits
        // alone.
        building.state = building_state::output_waiting | building_state::complete;
        std::copy(std::begin(c.slots), std::end(c.slots), std::begin(building.output_slots));
        building.ReturnOutput(9);
        EXPECT_EQ(building.output_slots[c.filled], 9) << c.filled;
        EXPECT_EQ(building.TestState(building_state::output_waiting) != 0, c.still_waiting) << c.filled;
        EXPECT_NE(building.TestState(building_state::complete), 0);
    }
}

}  // namespace
