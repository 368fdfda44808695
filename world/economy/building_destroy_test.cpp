// Destroying a building gives back every record it held and every count it
// added to its owner's.
#include <gtest/gtest.h>

#include <vector>

#include "world/economy/building_test_fixture.h"
#include "world/figures/figure_fields.h"
#include "world/map/build_predicates.h"
#include "world/map/build_quality.h"
#include "world/map/map_object_type.h"
#include "world/map/node_queries.h"
#include "world/players/player_stats.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/store_pool.h"
#include "world/transport/node_figures.h"

namespace {

constexpr uint8_t GRAIN = 4;
constexpr uint8_t FLOUR = 5;

// Adds cleared player counts to the shared building world, so a test can add what a building holds
// and expect the count to return to 0 after Destroy.
class BuildingDestroyTest : public BUILDING_TEST {
protected:
    void SetUp() override
    {
        BUILDING_TEST::SetUp();
        InitPlayerStats();
    }

    /** A complete building of the type at the flag, built through its site. */
    uint16_t Built(uint16_t flag, uint8_t type)
    {
        const uint16_t site = SiteWithBuilder(flag, type);
        // The construction wares come from the type's own row, so a type needs no special case
        // here. Twenty steps is a cap that keeps a building that cannot finish from looping
        // forever; the check below then fails.
        for (uint8_t slot = 0; slot < 2; ++slot) {
            for (int i = 0; i < BUILDING_TYPES[type].construction_wares[slot]; ++i)
                Building(site).AddInput(slot);
        }
        for (int step = 0; step < 20 && !Building(site).IsComplete(); ++step)
            world->buildings->ConstructionStep(site);
        EXPECT_TRUE(Building(site).IsComplete());
        return site;
    }

    /** The node of the building at the flag. */
    MAPPOS NodeOf(uint16_t flag) const
    {
        MAPPOS node(FlagRecord(flag).x, FlagRecord(flag).y, 32, 32);
        // The inverse of the step Destroy takes from building to flag, on a map of 32 by 32 nodes.
        node.Step(DIR_BUILDING_OF_FLAG);
        return node;
    }

    /** A figure of the kind and job owned by player 0 on a node away from
     *  the buildings, with the word at 14 set. */
    uint16_t Walker(uint8_t kind, uint8_t job, uint16_t word14)
    {
        const uint16_t figure = PutFigure(kind, 20, 28, job);
        // With 0xFFFF here the figure does not read as a fighting soldier. The fighting case in
        // the table overwrites it with 3.
        Figure(figure).SetWord(9, 0xFFFF);
        // The word ReleaseFiguresOutside compares with the building, or with its flag for a
        // leveller.
        Figure(figure).SetWord(14, word14);
        return figure;
    }
};

TEST_F(BuildingDestroyTest, SiteWithItsBuilderGivesBackEveryRecord)
{
    // The world already holds requests for the carriers of its roads. They are counted first, so
    // that the end can show they were left alone.
    const uint32_t road_requests = world->requests->GetCount();
    const uint16_t flag = Flag(16, 16);
    const uint16_t site = SiteWithBuilder(flag, 6);
    ASSERT_NE(+Building(site).extra, FIGURE_POOL::none) << "the builder at work is a figure of the site";
    // The site gets a cursor by hand, so that the final count of 0 proves StopAnimation gave it
    // back.
    Building(site).animation = world->anim_cursors->CreateRecord();
    *world->anim_cursors->GetRecord(Building(site).animation) = ANIMCURSOR{0, 0};
    // Gives DropRequests an ordinary request at the flag to remove.
    world->requests->CreateWareRequest(flag, 1, REQUEST_POOL::origin_ordinary);
    const MAPPOS node = NodeOf(flag);

    world->buildings->Destroy(site);
    EXPECT_EQ(world->buildings->GetCount(), 0u);
    EXPECT_EQ(world->requests->GetCount(), road_requests) << "only the carrier requests of the roads are left";
    // The builder at work is gone; the builder himself is homeless on the node.
    EXPECT_EQ(world->figures->GetCount(), 1u);
    std::vector<uint8_t> jobs_on_node;
    world->figures->ForEachOnNode(node.x, node.y, [&](uint16_t, const FIGURE& figure) {
        // 255 marks a figure without an owner, so a leftover figure of that sort would show up in
        // the list instead of passing for the builder.
        jobs_on_node.push_back(figure.IsOwned() ? figure.job : 255);
        return true;
    });
    // Exactly one figure, of the builder's job, must be on the node. A second entry would mean
    // that the working builder was not freed when the homeless one was made.
    EXPECT_EQ(jobs_on_node, std::vector<uint8_t>{19});
    EXPECT_EQ(world->anim_cursors->GetCount(), 0u);
    EXPECT_EQ(GetPlayerSiteCount(0, 6), 0);
    EXPECT_EQ(+GetNodeObject(node.x, node.y), 0) << "a site leaves no fire";
    EXPECT_FALSE(IsLargeFootprint(node.x - 1, node.y));
    EXPECT_TRUE(world->flags->IsUsed(flag));
}

TEST_F(BuildingDestroyTest, SiteWithoutItsBuilderFreesNoFigure)
{
    const uint16_t flag = Flag(16, 16);
    // Create alone leaves the builder still to come, unlike SiteWithBuilder, so the door_free bit
    // is not set and FreeBuilder must not run.
    const uint16_t site = world->buildings->Create(flag, 5);
    const uint16_t carrier = PutFigure(FIGURE::road_carrier, 3, ROW, 0);
    Building(site).extra = carrier;  // whatever the word holds, no builder stands here
    world->buildings->Destroy(site);
    EXPECT_TRUE(world->figures->IsInUse(carrier));
    EXPECT_EQ(Figure(carrier).GetKind(), FIGURE::road_carrier);
    // The site's own call for a builder must go with it, or a builder would set out for a building
    // that is gone.
    EXPECT_EQ(CountRequests(flag, REQUEST_POOL::job_builder, 2), 0);
}

TEST_F(BuildingDestroyTest, CompleteBuildingGivesBackItsWaresAndLeavesAFire)
{
    struct CASE {
        const char* what;
        uint8_t type;
        uint16_t fire;
    };
    // The three rows cover both fire sizes and both ways of counting stock: the storehouse through
    // its store record, the others through input and output slots. The big fire lies 0x100 above
    // the small one.
    const CASE cases[] = {
        {"small production", 0, map_object::FIRE_START},
        {"medium production", 10, map_object::FIRE_START + 0x100},
        {"storehouse", building_type::storehouse, map_object::FIRE_START + 0x100},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world and new counts for each row, so that nothing left by one building can hide
        // or cause a wrong total in the next.
        delete world;
        MakeWorld();
        InitPlayerStats();
        const uint32_t road_requests = world->requests->GetCount();
        const uint16_t flag = Flag(16, 16);
        const uint16_t building = Built(flag, c.type);
        if (c.type == building_type::storehouse) {
            // The store and the player's count are raised separately by 5, as Destroy takes the 5
            // off by reading the store's ware counts.
            for (int i = 0; i < 5; ++i)
                world->stores->AddWare(Building(building).GetStore(), GRAIN);
            AddPlayerWares(0, GRAIN, 5);
        } else if (c.type == 10) {
            for (int i = 0; i < 3; ++i)
                Building(building).AddInput(0);
            AddPlayerWares(0, GRAIN, 3);
        }
        // Two of the four output slots hold flour and count as one ware each, so 2 is added to the
        // owner. With the 3 grain of type 10 that makes 5 to take off.
        Building(building).output_slots[1] = FLOUR;
        Building(building).output_slots[3] = FLOUR;
        // The storehouse branch of Destroy does not look at output slots, so flour counted here
        // for a storehouse would stay in the total.
        if (c.type != building_type::storehouse)
            AddPlayerWares(0, FLOUR, 2);
        EXPECT_EQ(GetPlayerBuildingCount(0, c.type), 1);
        const MAPPOS node = NodeOf(flag);

        world->buildings->Destroy(building);
        EXPECT_EQ(world->buildings->GetCount(), 0u);
        EXPECT_EQ(world->stores->GetCount(), 0u);
        // Only the requests made for this building may be missing, so the count must match the one
        // taken before it was built.
        EXPECT_EQ(world->requests->GetCount(), road_requests) << "the worker request went; the roads' stay";
        EXPECT_EQ(GetPlayerWareTotal(0), 0);
        EXPECT_EQ(GetPlayerBuildingCount(0, c.type), 0);
        EXPECT_EQ(+GetNodeObject(node.x, node.y), c.fire);
    }
}

TEST_F(BuildingDestroyTest, BuildQualityAroundTheFireEqualsAFreshComputation)
{
    // A small and a large building: their fires and footprints differ.
    for (const uint8_t type : {uint8_t{0}, uint8_t{7}}) {
        // The plus turns the byte into an int, so that the trace shows a number and not a
        // character.
        SCOPED_TRACE(+type);
        delete world;
        MakeWorld();
        InitPlayerStats();
        // The layer must be complete before anything is built, because building and destroying
        // update only the nodes around them.
        UpdateBuildQualityAll();
        const uint16_t flag = Flag(16, 16);
        const uint16_t building = Built(flag, type);
        const std::vector<uint8_t> standing = Layer(MapLayer::BuildQuality);
        world->buildings->Destroy(building);
        const std::vector<uint8_t> burning = Layer(MapLayer::BuildQuality);
        // Guards the comparison below: if Destroy left the layer untouched, the test should fail
        // here and not pass by chance.
        EXPECT_NE(burning, standing);
        // The layer is wiped before the full computation, so that no value from the local update
        // can survive into the result it is compared with.
        ClearBuildQualityLayer();
        UpdateBuildQualityAll();
        EXPECT_EQ(Layer(MapLayer::BuildQuality), burning);
    }
}

TEST_F(BuildingDestroyTest, HeadquartersGivesBackItsStoreStockAndLand)
{
    GAME_CONTROL.game_mode = game_mode_free;
    FreeLandFrom(HQ_Y - 12);
    const uint16_t hq = world->PlaceBuilding(HQ_X, HQ_Y, building_type::headquarters, 0);
    ASSERT_NE(hq, BUILDING_POOL::none);
    // Land and wares must be there to begin with, or the zeros after Destroy would prove nothing.
    EXPECT_GT(GetPlayerLandArea(0), 0u);
    EXPECT_GT(GetPlayerWareTotal(0), 0);

    world->buildings->Destroy(hq);
    EXPECT_EQ(world->buildings->GetCount(), 0u);
    EXPECT_EQ(world->stores->GetCount(), 0u);
    EXPECT_EQ(GetPlayerWareTotal(0), 0);
    EXPECT_EQ(GetPlayerBuildingCount(0, building_type::headquarters), 0);
    // The node under the headquarters must be nobody's again, which shows that TerritoryLoss ran
    // and not just that the counts were lowered.
    EXPECT_EQ(GetNodeOwner(HQ_X, HQ_Y), territory::nobody);
    EXPECT_EQ(GetPlayerLandArea(0), 0u) << "the headquarters' land is gone";
}

TEST_F(BuildingDestroyTest, MilitaryBuildingGivesBackItsGarrisonAndCoins)
{
    const uint16_t flag = Flag(16, 16);
    const uint16_t tower = Built(flag, 25);
    const uint16_t garrison = Building(tower).GetGarrison();
    ASSERT_TRUE(world->garrisons->IsInUse(garrison)) << "completion made it";
    *world->garrisons->GetRecord(garrison) = GARRISON{tower, 0, 0, 0, 2, {1, 0, 1, 0, 0}, 2};
    // Without this state ReleaseFiguresInside would return early and the soldiers would not come
    // out, and the building would have no land to lose.
    Building(tower).SetState(building_state::occupied);
    // One ware goes into input slot 0 and one of kind 15 into the owner's count. SubtractHeldWares
    // has to bring them back together to 0.
    Building(tower).AddInput(0);
    AddPlayerWares(0, 15, 1);

    world->buildings->Destroy(tower);
    EXPECT_EQ(world->garrisons->GetCount(), 0u);
    EXPECT_EQ(world->buildings->GetCount(), 0u);
    EXPECT_EQ(GetPlayerWareCount(0, 15), 0);
    EXPECT_EQ(GetPlayerBuildingCount(0, 25), 0);
}

TEST_F(BuildingDestroyTest, FiguresWorkingForTheBuildingBecomeHomeless)
{
    const uint16_t building = PutBuilding(c, 3);
    const uint16_t other = PutBuilding(a, 3);
    struct CASE {
        const char* what;
        uint8_t kind;
        uint8_t job;
        uint16_t word14;
        bool fighting;
        bool homeless;
    };
    // Each row changes one thing that decides: kind, job, the home word or fighting. The leveller
    // carries the flag c where the others carry a building index, and the carrier, explorer and
    // soldier stay as they are although their word names this building.
    const CASE cases[] = {
        {"its worker out in its work area", FIGURE::cross_country, 2, building, false, true},
        {"its worker at work", FIGURE::working, 2, building, false, true},
        {"its leveller, bound by the flag", FIGURE::cross_country, 20, c, false, true},
        {"another building's worker", FIGURE::cross_country, 2, other, false, false},
        {"a carrier", FIGURE::cross_country, 0, building, false, false},
        {"an explorer", FIGURE::cross_country, 21, building, false, false},
        {"a fighting soldier", FIGURE::cross_country, 23, building, true, false},
    };
    uint16_t figures[std::size(cases)] = {};
    for (size_t i = 0; i < std::size(cases); ++i) {
        figures[i] = Walker(cases[i].kind, cases[i].job, cases[i].word14);
        if (cases[i].fighting)
            Figure(figures[i]).SetWord(9, 3);
    }
    // All the figures are on the map at once, so one call must pick the right ones out of a mixed
    // crowd.
    world->buildings->Destroy(building);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Figure(figures[i]).GetKind() == FIGURE::homeless, cases[i].homeless) << cases[i].what;
    }
}

TEST_F(BuildingDestroyTest, ItsWorkerAtWorkOutsideGivesBackItsAnimationCursor)
{
    const uint16_t building = PutBuilding(c, 3);
    // Building and worker get a cursor each. The building's goes back through StopAnimation, the
    // worker's when he is made homeless, and the last check needs both to be gone.
    Building(building).animation = world->anim_cursors->Create(89);
    const uint16_t worker = Walker(FIGURE::working, 2, building);
    const uint16_t cursor = world->anim_cursors->Create(89);
    ASSERT_NE(cursor, ANIMCURSOR_POOL::none);
    Figure(worker).SetWord(working_figure::cursor, cursor);
    world->buildings->Destroy(building);
    EXPECT_EQ(Figure(worker).GetKind(), FIGURE::homeless);
    EXPECT_FALSE(world->anim_cursors->IsInUse(cursor));
    EXPECT_EQ(world->anim_cursors->GetCount(), 0u);
}

TEST_F(BuildingDestroyTest, CarrierInTheDoorLosesItsWareAndItsRoadAsksAgain)
{
    const uint16_t building = PutBuilding(a, 3);
    // The road starts without a request, so ReleaseDoorFigure has to make a new one and cannot
    // reuse an old one.
    Road(ab).request = 0xFFFF;
    Road(ab).carriers = 1;  // the carrier in the door is the road's
    const uint16_t ware = world->wares->Create(0xFFFF, WARE::waiting, GRAIN);
    AddPlayerWares(0, GRAIN, 1);
    const uint16_t carrier = PutFigure(FIGURE::at_door, FlagRecord(a).x, FlagRecord(a).y, 0);
    // Bytes 12 to 16 are the door fields: the action at 12, the road at 13 and the ware at 15.
    // Action 1 is the carrier with a ware.
    Figure(carrier).SetByte(12, 1);
    Figure(carrier).SetWord(13, ab);
    Figure(carrier).SetWord(15, ware);

    world->buildings->Destroy(building);
    EXPECT_EQ(Figure(carrier).GetKind(), FIGURE::homeless);
    // Ware and count must go together: the record is freed and the 1 grain added above is taken
    // off.
    EXPECT_FALSE(world->wares->IsInUse(ware));
    EXPECT_EQ(GetPlayerWareCount(0, GRAIN), 0);
    ASSERT_TRUE(world->requests->IsInUse(Road(ab).request));
    EXPECT_EQ(Request(Road(ab).request).what, REQUEST_POOL::job_carrier);
    EXPECT_EQ(Request(Road(ab).request).purpose, REQUEST_POOL::purpose_road);
    EXPECT_EQ(Road(ab).carriers, 0) << "the homeless carrier no longer counts as the road's";
}

TEST_F(BuildingDestroyTest, AFigureLeavingTheStoreForARoadElsewhereGivesTheRoadsRequestBackOpen)
{
    const uint16_t store = PutStore(a);
    // The request belongs to flag b, not to the store's flag a. DropRequests therefore passes it
    // by, and the leaver has to hand it back.
    const uint16_t request =
        world->requests->CreateWorkerRequest(b, REQUEST_POOL::job_carrier, REQUEST_POOL::purpose_road, 0);
    // Served and assigned to the leaver is what ReopenLeaverRequest asks for; if either were
    // missing it would leave the request alone.
    Request(request).kind = REQUEST_POOL::kind_served;
    const uint16_t leaver = world->figures->CreateStoreLeaver(store, REQUEST_POOL::job_carrier, request);
    ASSERT_NE(leaver, FIGURE_POOL::none);
    Request(request).assigned = leaver;

    world->buildings->Destroy(store);
    EXPECT_EQ(Figure(leaver).GetKind(), FIGURE::homeless);
    ASSERT_TRUE(world->requests->IsInUse(request)) << "the road at b still wants its carrier";
    // Reopened means both fields: the kind is back to asking for a figure and nobody is assigned.
    // A request still marked as served would wait for a figure that is now homeless.
    EXPECT_EQ(Request(request).kind, REQUEST_POOL::kind_figure) << "another figure may answer it";
    EXPECT_EQ(Request(request).assigned, REQUEST_POOL::none);
}

TEST_F(BuildingDestroyTest, CarrierInTheDoorNoLongerCountsForItsRoad)
{
    struct CASE {
        uint16_t flag;
        uint16_t road;
        uint8_t carriers;
        uint8_t after;
    };
    // A road with a second carrier keeps that one; a count already at 0
    // stays there.
    for (const CASE test : {CASE{a, ab, 2, 1}, CASE{c, bc, 0, 0}}) {
        const uint16_t building = PutBuilding(test.flag, 3);
        Road(test.road).carriers = test.carriers;
        const uint16_t carrier = PutFigure(FIGURE::at_door, FlagRecord(test.flag).x, FlagRecord(test.flag).y, 0);
        Figure(carrier).SetByte(door_figure::action, door_figure::carrier);
        Figure(carrier).SetWord(door_figure::subject, test.road);
        // No ware is carried, so the ware branch is passed over and the road count is tested by
        // itself.
        Figure(carrier).SetWord(door_figure::cargo, 0xFFFF);
        world->buildings->Destroy(building);
        EXPECT_EQ(Figure(carrier).GetKind(), FIGURE::homeless);
        EXPECT_EQ(Road(test.road).carriers, test.after) << +test.carriers;
    }
}

TEST_F(BuildingDestroyTest, DroppedRequestsLetTheirWaresLieAndKeepRoadAndPlayerRequests)
{
    const uint16_t mill = PutBuilding(c, 10);
    // A request that nothing serves yet; it is just freed.
    const uint16_t open = world->requests->CreateWareRequest(c, GRAIN, REQUEST_POOL::origin_ordinary);
    // The ware lies at b and is bound for c, which lets the test tell the flag that holds it from
    // the flag it was going to.
    const uint16_t lying = LayWare(b, c);
    world->requests->CreateForWare(c, lying, REQUEST_POOL::origin_ordinary);
    const uint16_t carried_out = world->wares->Create(0xFFFF, WARE::carried_out, GRAIN);
    world->requests->CreateForWare(c, carried_out, REQUEST_POOL::origin_ordinary);
    // Same flag as the others but made by the player, which alone makes RequestOutlivesBuilding
    // true here.
    const uint16_t sent = world->requests->CreateWorkerRequest(c, 5, REQUEST_POOL::purpose_worker,
                                                               REQUEST_POOL::origin_player);
    // Road requests are counted at both flags, so it does not matter at which end a road has
    // placed its request.
    const uint16_t roads_before = static_cast<uint16_t>(CountRequests(c, 0, REQUEST_POOL::purpose_road) +
                                                        CountRequests(b, 0, REQUEST_POOL::purpose_road));

    // Called directly, so the building and its figures stay and the changes seen below come from
    // dropping the requests alone.
    world->buildings->DropRequests(mill);
    EXPECT_FALSE(world->requests->IsInUse(open));
    EXPECT_TRUE(world->requests->IsInUse(sent)) << "a player's request outlives the building";
    EXPECT_EQ(CountRequests(c, 0, REQUEST_POOL::purpose_road) + CountRequests(b, 0, REQUEST_POOL::purpose_road),
              roads_before);
    EXPECT_EQ(CountRequests(c, GRAIN, REQUEST_POOL::purpose_ware), 0);
    EXPECT_EQ(+Ware(lying).state, WARE::no_destination);
    EXPECT_EQ(+Ware(lying).next_flag, b) << "it lies where it is";
    EXPECT_EQ(+Ware(lying).request, 0xFFFF);
    // The ware in the door takes the matching state without a destination, not the one of a ware
    // lying at a flag, and it too forgets its request.
    EXPECT_EQ(+Ware(carried_out).state, WARE::carried_out_no_destination);
    EXPECT_EQ(+Ware(carried_out).request, 0xFFFF);
}

}  // namespace
