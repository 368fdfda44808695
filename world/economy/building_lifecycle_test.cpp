// Construction sites from their creation to the complete building of each
// category.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/map_layers.h"
#include "world/economy/building_test_fixture.h"
#include "world/map/map_pos.h"
#include "world/messages/message_system.h"
#include "world/players/player_stats.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/store_pool.h"

namespace {

// The same numbers as the constants in building_lifecycle.cpp, which are local to that file.
// Change them together, or the request counts below will look for the wrong purpose.
constexpr uint8_t PURPOSE_BUILDER = 2;
constexpr uint8_t PURPOSE_LEVELLER = 4;

// Adds two helpers to the shared building fixture: one to spoil the ground before a placement, one
// to hand wares to a site.
class BuildingLifecycleTest : public BUILDING_TEST {
protected:
    /** Makes the node of the building at the flag uneven. */
    void RaiseNeighbourOfBuildingAt(uint16_t flag)
    {
        MAPPOS node(FlagRecord(flag).x, FlagRecord(flag).y, MAP_LAYERS.width, MAP_LAYERS.height);
        node.Step(DIR_BUILDING_OF_FLAG);
        // The west neighbour is raised, not the building's own node; the difference in height
        // between them makes the building's node uneven.
        node.Step(DIR_WEST);
        SetNodeHeight(node.x, node.y, 13);
    }

    // Puts wares straight into the input slot, without a ware record, request or carrier, so a
    // test decides exactly when a site has what it needs.
    void Deliver(uint16_t site, uint8_t slot, int count)
    {
        for (int i = 0; i < count; ++i)
            Building(site).AddInput(slot);
    }
};

// Checks which worker is asked for first, by size and ground. Levelling and construction exclude
// each other, so every expectation follows from the leveller column.
TEST_F(BuildingLifecycleTest, SiteAsksForABuilderOrFirstForALeveller)
{
    struct CASE {
        const char* what;
        uint8_t type;
        bool uneven;
        bool leveller;
    };
    // Medium and large types on uneven land need the leveller. The small type, the mine and the
    // harbour don't, though their land is just as uneven.
    const CASE cases[] = {
        {"medium on flat land", 5, false, false},   {"medium on uneven land", 5, true, true},
        {"large on uneven land", 6, true, true},    {"small on uneven land", 0, true, false},
        {"mine on uneven land", 18, true, false},   {"harbour on uneven land", building_type::harbour, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each case, since the same flag position is used again and older
        // requests or sites would spoil the counts.
        delete world;
        MakeWorld();
        const uint16_t flag = Flag(16, 16);
        // Must come before Create, which looks at the ground once and decides there.
        if (c.uneven)
            RaiseNeighbourOfBuildingAt(flag);
        const uint16_t site = world->buildings->Create(flag, c.type);
        ASSERT_NE(site, BUILDING_POOL::none);
        EXPECT_EQ(CountRequests(flag, REQUEST_POOL::job_leveller, PURPOSE_LEVELLER), c.leveller ? 1 : 0);
        EXPECT_EQ(CountRequests(flag, REQUEST_POOL::job_builder, PURPOSE_BUILDER), c.leveller ? 0 : 1);
        EXPECT_EQ(Building(site).TestState(building_state::levelling) != 0, c.leveller);
        EXPECT_EQ(Building(site).IsConstructionSite(), !c.leveller);
        // The builder's request is counted in ordered_total, the leveller's is not.
        EXPECT_EQ(Building(site).ordered_total, c.leveller ? 0 : 1);
        EXPECT_EQ(GetPlayerSiteCount(0, c.type), 1);
        // The plus makes a plain value of the packed word, because EXPECT_EQ binds its arguments
        // to references.
        EXPECT_EQ(+Building(site).extra, 0xFFFF);
        EXPECT_EQ(+Building(site).animation, 0xFFFF);
    }
}

// Calls StartConstruction in place of a leveller who has finished, and checks that the site then
// looks like one placed on level ground.
TEST_F(BuildingLifecycleTest, LevelledSiteStartsItsConstruction)
{
    const uint16_t flag = Flag(16, 16);
    RaiseNeighbourOfBuildingAt(flag);
    const uint16_t site = world->buildings->Create(flag, 5);
    world->buildings->StartConstruction(site);
    // Compares the whole word, so a levelling or door_free bit left behind would fail.
    EXPECT_EQ(+Building(site).state, building_state::site);
    EXPECT_EQ(CountRequests(flag, REQUEST_POOL::job_builder, PURPOSE_BUILDER), 1);
    for (const uint8_t used : Building(site).output_slots)
        EXPECT_EQ(used, 0) << "nothing used yet";
}

// Follows a site that needs 3 and 3 wares through each step, including a wait in the middle when
// the first kind runs out.
TEST_F(BuildingLifecycleTest, BuilderUsesOneWarePerStepThreePlusThreeForType6)
{
    // Sets up the player counts that are compared at the end: no site left and one building.
    InitPlayerStats();
    const uint16_t flag = Flag(16, 16);
    const uint16_t site = world->buildings->Create(flag, 6);
    Deliver(site, 0, 2);
    world->buildings->BuilderArrived(site);  // uses the first ware of kind 1
    EXPECT_NE(Building(site).TestState(building_state::door_free), 0) << "builder present";
    EXPECT_EQ(Building(site).output_slots[0], 1);
    EXPECT_EQ(Building(site).GetInputCount(0), 1);
    EXPECT_EQ(Building(site).timer, 1);

    world->buildings->ConstructionStep(site);
    EXPECT_EQ(Building(site).output_slots[0], 2);
    // Both delivered wares are used by now, so this step finds the slot empty and must leave the
    // count at 2.
    world->buildings->ConstructionStep(site);
    EXPECT_EQ(Building(site).timer, 255) << "waits for its third ware 1";
    EXPECT_EQ(Building(site).output_slots[0], 2);

    // One more of the first kind and three of the second are just what is missing: 2 used plus 4
    // makes 6.
    Deliver(site, 0, 1);
    Deliver(site, 1, 3);
    // The first turn uses the third ware of kind 1, the other three use kind 2, and the sum goes
    // 3, 4, 5, 6.
    for (int used = 3; used <= 6; ++used) {
        world->buildings->ConstructionStep(site);
        EXPECT_EQ(Building(site).timer, 1) << used;
        EXPECT_EQ(Building(site).output_slots[0] + Building(site).output_slots[1], used);
    }
    EXPECT_EQ(Building(site).output_slots[1], 3);
    EXPECT_TRUE(Building(site).IsConstructionSite()) << "all wares used; the next step finishes it";

    // The seventh successful step uses no ware; it finds both counts full and completes the
    // building, which then asks for its worker.
    world->buildings->ConstructionStep(site);
    EXPECT_TRUE(Building(site).IsComplete());
    EXPECT_FALSE(Building(site).IsConstructionSite());
    EXPECT_EQ(GetPlayerSiteCount(0, 6), 0);
    EXPECT_EQ(GetPlayerBuildingCount(0, 6), 1);
    EXPECT_EQ(CountRequests(flag, BUILDING_TYPES[6].job, REQUEST_POOL::purpose_worker), 1);
}

// Drives the site through the pool's own pass instead of calling the steps, to fix the rhythm:
// nine passes between steps, but a try on every pass while waiting.
TEST_F(BuildingLifecycleTest, BuildingPassUsesOneWareEveryNinePassesAndRetriesEveryPassWhileWaiting)
{
    const uint16_t flag = Flag(16, 16);
    const uint16_t site = world->buildings->Create(flag, 6);
    Deliver(site, 0, 1);
    world->buildings->BuilderArrived(site);
    ASSERT_EQ(Building(site).output_slots[0], 1);
    // Wares of both kinds used so far, read from the output slots while the building is a site.
    auto used = [&] { return Building(site).output_slots[0] + Building(site).output_slots[1]; };

    int pass = 0;
    // The limit of 20 ends the loop even if the site never starts to wait, so a wrong rhythm fails
    // the check below instead of hanging.
    while (Building(site).timer != 255 && pass < 20) {
        world->buildings->Tick48(false);
        ++pass;
    }
    EXPECT_EQ(pass, 9) << "the ninth pass finds no ware";
    EXPECT_EQ(used(), 1);
    for (int waiting = 0; waiting < 3; ++waiting)
        world->buildings->Tick48(false);
    EXPECT_EQ(Building(site).timer, 255);
    Deliver(site, 0, 1);
    world->buildings->Tick48(false);
    EXPECT_EQ(used(), 2) << "a waiting site takes the ware on the next pass";

    // Two wares are used, so four are missing, and all four are delivered now. From here no wait
    // can disturb the rhythm.
    Deliver(site, 0, 1);
    Deliver(site, 1, 3);
    std::vector<int> use_passes;
    for (pass = 1; pass <= 50 && !Building(site).IsComplete(); ++pass) {
        const int before = used();
        world->buildings->Tick48(false);
        // Completion resets the slots, which may change the sum without a ware being used, so the
        // finishing pass is kept out of the list.
        if (used() != before && Building(site).IsConstructionSite())
            use_passes.push_back(pass);
    }
    // Four wares at nine passes each: 9, 18, 27 and 36.
    EXPECT_EQ(use_passes, (std::vector<int>{9, 18, 27, 36}));
    EXPECT_TRUE(Building(site).IsComplete());
    // Completion follows nine passes after the last ware, 36 + 9 = 45. The loop raises pass once
    // more before it sees the finished building, hence the minus one.
    EXPECT_EQ(pass - 1, 45) << "the step after the last ware finishes it";
}

// Completes one building of each kind and compares its state, its requests and the records made
// for it.
TEST_F(BuildingLifecycleTest, CompleteByCategory)
{
    struct CASE {
        const char* what;
        uint8_t type;
        uint16_t state;
        uint16_t word16;  // the store of a storehouse kind
        bool worker_asked;
    };
    // Door open and not yet occupied: the building still waits for its worker or soldiers.
    constexpr uint16_t complete_open = building_state::complete | building_state::door_open;
    // Occupied from the start, as with a storehouse, whose builder moves in.
    constexpr uint16_t complete_occupied =
        building_state::complete | building_state::occupied | building_state::door_free;
    const CASE cases[] = {
        {"production", 0, complete_open, 0, true},
        {"type 16", 16, complete_open, 0, true},
        {"storehouse", building_type::storehouse, complete_occupied, 0, false},
        {"harbour", building_type::harbour, complete_occupied, 0, false},
        {"military", 25, complete_open, 0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        delete world;
        MakeWorld();
        // Made anew in each turn, so a message from the storehouse case can't be found in a later
        // one.
        MESSAGE_SYSTEM messages;
        const uint16_t flag = Flag(16, 16);
        const uint16_t site = world->buildings->Create(flag, c.type);
        // Called directly on the new site, with no wares and no builder, because Complete doesn't
        // ask for either.
        ASSERT_TRUE(world->buildings->Complete(site));
        const BUILDING& building = Building(site);
        EXPECT_EQ(+building.state, c.state);
        const uint8_t job = BUILDING_TYPES[c.type].job;
        EXPECT_EQ(CountRequests(flag, job, REQUEST_POOL::purpose_worker), c.worker_asked ? 1 : 0);
        const bool storehouse = BUILDING_TYPES[c.type].category == building_category::storehouse;
        EXPECT_EQ(building.GetStoreRecord() != nullptr, storehouse);
        EXPECT_EQ(HasMessageOfKind(10, 0), storehouse) << "message 10 tells a store is ready";
        if (storehouse) {
            EXPECT_EQ(+building.GetStoreRecord()->job_counts[REQUEST_POOL::job_builder], 1) << "its builder moves in";
        }
        // Type 16 must keep its own start values; for the other types both words are cleared, so
        // the 0xFFFF from Create must be gone.
        if (c.type == 16) {
            EXPECT_EQ(building.mode, 1);
            EXPECT_EQ(+building.extra, 0xFFFF);
            EXPECT_EQ(+building.extra2, 0xFFFF);
        } else {
            EXPECT_EQ(+building.extra, 0);
            EXPECT_EQ(+building.extra2, 0);
        }
        // A harbour has a store and a harbour record as well, and that record must point back to
        // the building.
        if (c.type == building_type::harbour) {
            ASSERT_TRUE(world->harbours->IsInUse(building.GetHarbour())) << "a harbour record of its own";
            EXPECT_EQ(world->harbours->GetRecord(building.GetHarbour())->building, site);
        }
        // Completion makes the garrison and at once asks for one soldier, who counts as away until
        // he arrives.
        if (c.type == 25) {
            ASSERT_TRUE(world->garrisons->IsInUse(building.GetGarrison()));
            const GARRISON& garrison = *world->garrisons->GetRecord(building.GetGarrison());
            EXPECT_EQ(+garrison.building, site);
            EXPECT_EQ(garrison.capacity, 2);
            EXPECT_EQ(garrison.away, 1) << "its first soldier is asked for";
            EXPECT_EQ(CountRequests(flag, 26, REQUEST_POOL::purpose_worker), 1) << "a strong one by default";
        }
    }
}

// Fills up the stores after the site was placed, so the refusal comes at completion and not in
// Create.
TEST_F(BuildingLifecycleTest, StorehouseWithoutRoomForItsStoreWaitsWithItsBuilder)
{
    const uint16_t flag = Flag(16, 16);
    const uint16_t site = SiteWithBuilder(flag, building_type::storehouse);
    Deliver(site, 0, 4);
    Deliver(site, 1, 3);
    // Four and three wares make seven steps, after which the site lacks nothing but a store.
    for (int step = 0; step < 7; ++step)
        world->buildings->ConstructionStep(site);
    while (world->stores->GetCount() < BUILDING_POOL::store_limit)
        world->stores->Create(1000);
    const uint16_t state = Building(site).state;
    EXPECT_FALSE(world->buildings->Complete(site));
    EXPECT_EQ(+Building(site).state, state) << "a refused completion changes nothing";
    // The same refusal through the normal step: the site stays, its timer waits, and the player's
    // building count is not raised.
    world->buildings->ConstructionStep(site);
    EXPECT_TRUE(Building(site).IsConstructionSite());
    EXPECT_EQ(Building(site).timer, 255) << "tries again on the next pass";
    EXPECT_EQ(GetPlayerBuildingCount(0, building_type::storehouse), 0);

    uint16_t store = 0;
    // One store less brings the count below the limit, and the next step completes the site
    // without another ware.
    world->stores->Free(store);
    world->buildings->ConstructionStep(site);
    EXPECT_TRUE(Building(site).IsComplete());
    EXPECT_NE(Building(site).GetStoreRecord(), nullptr);
}

}  // namespace
