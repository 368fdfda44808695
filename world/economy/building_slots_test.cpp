// A building's slots and how urgently it takes a ware.
#include <gtest/gtest.h>

#include "world/pools/garrison_pool.h"
#include "world/transport/economy_test_fixture.h"

namespace {

// Follows the slot bytes and the demand figure through small, worked cases. The first test reads
// the packed bytes in hexadecimal after orders, arrivals and takings, some of which must have no
// effect. The second sets priorities first, then changes one building at a time and compares the
// demand, ending with request rounds that must order a coin just when the demand allows it.
class BuildingSlotsTest : public ECONOMY_TEST {};

TEST_F(BuildingSlotsTest, SlotsCountPresentAndOrderedApart)
{
    const uint16_t mill_index = PutBuilding(c, 7);  // inputs 4 and 9
    BUILDING& mill = Building(mill_index);
    EXPECT_EQ(mill.SlotOfWare(9), 1);
    EXPECT_EQ(mill.SlotOfWare(1), 255);
    mill.OrderPlaced(1);
    mill.OrderPlaced(1);
    mill.AddInput(1);
    // The high nibble holds the 2 orders, the low one the 1 ware present.
    EXPECT_EQ(+mill.input_slots[1], 0x21);
    mill.OrderArrived(1);
    mill.TakeInput(1);
    // The slot is empty by now, so this second taking changes nothing.
    mill.TakeInput(1);
    EXPECT_EQ(+mill.input_slots[1], 0x10);
    EXPECT_EQ(+mill.ordered_total, 1);
    // Slot 0 has no order to lower, yet the building's total still falls from 1 to 0.
    mill.OrderArrived(0);
    EXPECT_EQ(+mill.ordered_total, 0);
    EXPECT_EQ(+mill.input_slots[0], 0) << "no order below 0";
    mill.AddInput(7);
    // Ware 4 lands in slot 0. Ware 5 is no input of the mill, gets slot 255 and is dropped.
    world->buildings->AddWareToInput(mill_index, 4);
    world->buildings->AddWareToInput(mill_index, 5);
    EXPECT_EQ(+mill.input_slots[0], 0x01);
    EXPECT_EQ(+mill.input_slots[1], 0x10);
    mill.ResetSlots();
    EXPECT_EQ(+mill.output_slots[3], 255);
    BUILDING& site = Building(PutSite(b, 5));
    EXPECT_EQ(site.SlotOfWare(2), 1);
    EXPECT_EQ(site.SlotOfWare(4), 255);
}

TEST_F(BuildingSlotsTest, DemandBySiteFillPriorityAndGarrison)
{
    Settings().site_priority[2] = 60;
    Settings().input_priority[7][9] = 80;
    Settings().input_priority[25][15] = 50;
    const uint16_t site = PutSite(a, 5);         // needs 2 of ware 1 and 2 of ware 2
    const uint16_t mill = PutBuilding(b, 7);     // capacity 6 each
    const uint16_t tower = PutBuilding(c, 25);   // coins, capacity 1
    uint16_t garrison = world->garrisons->CreateRecord();
    *world->garrisons->GetRecord(garrison) = GARRISON{tower, 2, 0, 0, 1, {1, 0, 0, 0, 0}, 2};
    // The garrison index is split over the first two output slots, low byte first.
    Building(tower).output_slots[0] = static_cast<uint8_t>(garrison);
    Building(tower).output_slots[1] = 0;
    EXPECT_EQ(Building(site).GetWareDemand(2), 60);
    Building(site).OrderPlaced(1);
    Building(site).OrderPlaced(1);
    EXPECT_EQ(Building(site).GetWareDemand(2), 0) << "both ordered";
    EXPECT_EQ(Building(site).GetWareDemand(4), 0);
    EXPECT_EQ(Building(mill).GetWareDemand(9), (3 * 80 + 100) / 4);
    Building(mill).AddInput(1);
    Building(mill).AddInput(1);
    // Two of 6 make a fill of 33, so the demand drops from 340 / 4 = 85 to 307 / 4 = 76.
    EXPECT_EQ(Building(mill).GetWareDemand(9), (3 * 80 - 33 + 100) / 4);
    Building(mill).state |= building_state::stopped;
    EXPECT_EQ(Building(mill).GetWareDemand(9), 0);
    EXPECT_EQ(Building(tower).GetWareDemand(15), 100) << "(150 + 100) / 4 + 80, at most 100";
    world->garrisons->GetRecord(garrison)->threat = 0;
    EXPECT_EQ(Building(tower).GetWareDemand(15), 62);
    world->garrisons->GetRecord(garrison)->ranks[0] = 0;
    world->garrisons->GetRecord(garrison)->ranks[4] = 1;
    EXPECT_EQ(Building(tower).GetWareDemand(15), 0) << "only the top rank";
    // At demand 0 the round must order nothing. Once a soldier of rank 3 joins, the demand is
    // above 0 again and the next round orders the one coin the tower has room for.
    world->requests->Tick240();
    EXPECT_EQ(+Building(tower).ordered_total, 0);
    world->garrisons->GetRecord(garrison)->ranks[3] = 1;
    world->requests->Tick240();
    EXPECT_EQ(+Building(tower).ordered_total, 1);
}

}  // namespace
