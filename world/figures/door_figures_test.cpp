// Figures at building doors: bearers that find the flag full, carriers that
// hand in a ware and return to their road, soldiers taking up their place,
// and the held figures a door releases.
#include "world/figures/door_figures.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/economy/building_types.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/map/map_pos.h"
#include "world/players/player_stats.h"
#include "world/pools/fight_pool.h"
#include "world/transport/route_pool.h"
#include "world/pools/ware_table.h"
#include "world/territory/node_territory.h"
#include "world/transport/economy_test_fixture.h"
#include "world/transport/node_figures.h"
#include "world/world_values.h"

namespace {

// Sets up buildings, figures, wares, requests and fights around the fixture's flags a, b and c,
// advances the world and compares what the door step left behind. A figure either comes from one
// of the pool's create methods, which start its walk, or is placed by hand with its kind, action
// byte and subject written directly. StepUntilActed then carries it through one leg: a first call
// usually ends with the action at the flag, a second with the action inside the building. Where a
// test loops over cases in one world, the end of each pass removes what would disturb the next.
// PLAYER_STATISTICS and GAME_TIME are globals, so tests set the entries they depend on themselves.
constexpr uint8_t PRODUCTION_TYPE = 7;  // worker job 13, output ware 3
constexpr uint8_t MILITARY_TYPE = 25;
constexpr uint8_t PRODUCT = 3;

class DoorFiguresTest : public ECONOMY_TEST {
protected:
    void SetUp() override
    {
        ECONOMY_TEST::SetUp();
        InitPlayerStats();
    }

    // Steps the world until the figure has finished its walk, and once more
    // for its action; the steps taken.
    int StepUntilActed(uint16_t figure, int limit = 300)
    {
        // The action runs in the tick after the walk has ended, hence the extra Tick behind the
        // loop. A figure that is not walking gets just that one tick and the result is 1. If the
        // action starts another walk, the figure is left walking, so a second call covers the next
        // leg. The limit ends the loop for a figure that keeps walking.
        int steps = 0;
        // IsInUse is tested before the record is read, because a figure may be freed during the
        // steps.
        while (world->figures->IsInUse(figure) && Figure(figure).IsWalking() && steps < limit) {
            world->figures->Tick(1);
            ++steps;
        }
        world->figures->Tick(1);
        return steps + 1;
    }

    MAPPOS NodeOf(uint16_t figure) const
    {
        // The record's own x and y cannot be used here: on a shared node they may hold a link to
        // the next figure, so GetPos follows the chain to the coordinates.
        uint16_t x = 0;
        uint16_t y = 0;
        world->figures->GetPos(Figure(figure), x, y);
        return MAPPOS(x, y, 32, 32);
    }

    MAPPOS BuildingNode(uint16_t flag) const
    {
        MAPPOS node(FlagRecord(flag).x, FlagRecord(flag).y, 32, 32);
        // The building stands one step from its flag, so the door node is derived from the flag
        // record instead of being stored.
        node.Step(DIR_BUILDING_OF_FLAG);
        return node;
    }
};

TEST_F(DoorFiguresTest, AProductBearerAtAFullFlagWalksBackInWithTheProduct)
{
    const uint16_t building = PutBuilding(b, PRODUCTION_TYPE);
    // Eight wares fill the flag, so the bearer's product would be the ninth and finds no room.
    for (int i = 0; i < 8; ++i)
        LayWare(b, c);
    const uint16_t bearer = world->figures->CreateProductBearer(0, 13, PRODUCT, building);
    ASSERT_NE(bearer, FIGURE_POOL::none);
    // The bearer is already entered at the flag although its walk has only begun: a walking figure
    // stands on the node it is heading for.
    EXPECT_EQ(+NodeOf(bearer).x, +FlagRecord(b).x);
    EXPECT_EQ(Figure(bearer).GetDirection(), DIR_FLAG_OF_BUILDING);
    EXPECT_NE(Building(building).state & building_state::door_open, 0);
    EXPECT_EQ(Building(building).state & building_state::door_free, 0) << "the worker is out";

    EXPECT_EQ(StepUntilActed(bearer), 19) << "18 walking steps, then the action";
    ASSERT_TRUE(world->figures->IsInUse(bearer));
    EXPECT_EQ(Figure(bearer).GetDirection(), DIR_BUILDING_OF_FLAG) << "the flag is full: back in";
    EXPECT_EQ(+NodeOf(bearer).y, +BuildingNode(b).y);
    // The product sits in the low byte of the cargo word, so the high byte is masked off before
    // comparing.
    EXPECT_EQ(Figure(bearer).GetWord(door_figure::cargo) & 0xFF, PRODUCT);
    EXPECT_EQ(+FlagRecord(b).ware_count, 8);
    EXPECT_EQ(world->wares->GetCount(), 8u) << "the ware offered to the full flag was not kept";

    // This second leg ends inside, where the bearer is freed and its product goes back to the
    // output slot.
    StepUntilActed(bearer);
    EXPECT_FALSE(world->figures->IsInUse(bearer));
    EXPECT_EQ(Building(building).output_slots[0], PRODUCT) << "the product is back in the output";
    EXPECT_NE(Building(building).state & building_state::door_free, 0) << "the worker is home";
}

TEST_F(DoorFiguresTest, AProductBearerPutsItsProductOnAFlagWithRoom)
{
    const uint16_t building = PutBuilding(b, PRODUCTION_TYPE);
    const uint16_t bearer = world->figures->CreateProductBearer(0, 13, PRODUCT, building);
    StepUntilActed(bearer);
    EXPECT_EQ(+FlagRecord(b).ware_count, 1);
    // With the product put down the low byte reads 255, the mark for empty hands, and the figure
    // still has to walk back in.
    EXPECT_EQ(Figure(bearer).GetWord(door_figure::cargo) & 0xFF, door_figure::no_product);
    EXPECT_EQ(Figure(bearer).job, 13) << "empty-handed it is the type's worker again";
    StepUntilActed(bearer);
    EXPECT_FALSE(world->figures->IsInUse(bearer));
    // 255 is an empty output slot: the product stayed at the flag and nothing came back with the
    // worker.
    EXPECT_EQ(Building(building).output_slots[0], 255);
}

TEST_F(DoorFiguresTest, ACarrierThatBringsAWareInReturnsToItsRoadAtTheSameFlag)
{
    // Both roads meet at flag b, which is the end of ab and the start of bc. Position 4 as n + 1
    // means that ab has 3 nodes between its flags; on bc the same flag is position 0.
    struct CASE {
        const char* name;
        uint16_t road;
        uint8_t position;  // the flag is the road's end (n + 1) or its start (0)
    };
    const uint16_t building = PutBuilding(b, PRODUCTION_TYPE);
    for (const CASE test : {CASE{"end of the road", ab, 4}, CASE{"start of the road", bc, 0}}) {
        SCOPED_TRACE(test.name);
        const uint16_t request = world->requests->CreateWareRequest(b, 4, REQUEST_POOL::origin_ordinary);
        const uint16_t ware = world->wares->Create(request, WARE::chosen_by_carrier, 4);
        // No store serves this request, so the test links the two by hand: the request is marked
        // served and names the ware that the carrier brings.
        Request(request).kind = REQUEST_POOL::kind_served;
        Request(request).assigned = ware;
        const MAPPOS door = BuildingNode(b);
        const uint16_t carrier = PutFigure(FIGURE::at_door, door.x, door.y, 7);
        // 0xC1 is inside_bit 0x80, carrying_bit 0x40 and action 1, carrier: the step ends at the
        // building node with a ware in hand.
        Figure(carrier).SetByte(door_figure::action, 0xC1);
        // For a carrier the subject is the road it came from, which is how it finds its way back
        // to the right one of the two roads at this flag.
        Figure(carrier).SetWord(door_figure::subject, test.road);
        Figure(carrier).SetWord(door_figure::cargo, ware);
        Figure(carrier).StartWalk(DIR_BUILDING_OF_FLAG);
        // The count is read anew in each case, since both deliver to the same building and the
        // first has already raised it.
        const uint8_t before = Building(building).GetInputCount(0);

        StepUntilActed(carrier);
        EXPECT_FALSE(world->wares->IsInUse(ware)) << "delivered";
        EXPECT_EQ(Building(building).GetInputCount(0), before + 1);
        // Job 255 on a carrier means that it carries nothing, which is its state once the ware is
        // handed in.
        EXPECT_EQ(Figure(carrier).job, 255);
        EXPECT_EQ(+NodeOf(carrier).x, +FlagRecord(b).x);
        EXPECT_EQ(+NodeOf(carrier).y, +FlagRecord(b).y);

        StepUntilActed(carrier);
        EXPECT_EQ(Figure(carrier).GetKind(), FIGURE::road_carrier);
        EXPECT_EQ(Figure(carrier).GetWord(road_figure::road), test.road);
        EXPECT_EQ(Figure(carrier).GetByte(road_figure::position), test.position);
        EXPECT_EQ(Figure(carrier).GetByte(road_figure::carrier_state), 0);
        EXPECT_EQ(Figure(carrier).GetWord(road_figure::carrier_ware), 0xFFFF);
        // The carrier now stands at flag b, where the next case ends too, so it is removed first.
        world->figures->Free(carrier);
    }
}

TEST_F(DoorFiguresTest, TheFirstSoldierClaimsLandAndNumbersTheBuildingTheSecondOnlyEnters)
{
    const uint16_t building = PutBuilding(c, MILITARY_TYPE, building_state::complete);
    // The number is read before any soldier enters. The first soldier gives it to the building and
    // moves the counter on by one; the second finds the building occupied and changes neither, so
    // both cases expect the same values.
    const uint16_t number = world->buildings->GetNextOccupationNumber();
    const MAPPOS door = BuildingNode(c);
    struct CASE {
        const char* name;
        uint16_t occupation_number;
        bool claims;
    };
    for (const CASE test : {CASE{"first", number, true}, CASE{"second", number, false}}) {
        SCOPED_TRACE(test.name);
        // The mark is cleared before each soldier. Otherwise the one set by the first claim would
        // still be there and the second case could not show that entering alone claims nothing.
        SetCoreMark(door.x, door.y, false);
        const uint16_t request = world->requests->CreateWorkerRequest(c, 22, REQUEST_POOL::purpose_worker, 0);
        const uint16_t soldier = PutFigure(FIGURE::at_door, door.x, door.y, 22);
        // 0xFFFF says that the soldier has no fight. Its job 22 is a soldier's, so any other value
        // here would be taken for a fight record.
        Figure(soldier).SetWord(figure_field::fight, 0xFFFF);
        Figure(soldier).SetByte(door_figure::action, door_figure::inside_bit | door_figure::take_place);
        Figure(soldier).SetWord(door_figure::subject, request);
        // The soldier was placed without a walk, so a single tick reaches its action.
        world->figures->Tick(1);
        EXPECT_FALSE(world->figures->IsInUse(soldier));
        EXPECT_FALSE(world->requests->IsInUse(request)) << "its request is dropped";
        EXPECT_EQ(+Building(building).occupation_number, test.occupation_number);
        EXPECT_EQ(world->buildings->GetNextOccupationNumber(), number + 1);
        EXPECT_EQ(HasCoreMark(door.x, door.y), test.claims) << "the claimed land's core is the building's site";
        EXPECT_NE(Building(building).state & building_state::occupied, 0);
    }
}

TEST_F(DoorFiguresTest, AWorkerTakingUpItsPlaceStartsTheBuildingsProductivity)
{
    const uint16_t building = PutBuilding(b, PRODUCTION_TYPE, building_state::complete);
    // An arbitrary value that is easy to recognise: the building's level must show this same 37
    // after the worker has entered.
    PLAYER_STATISTICS[0].productivity[PRODUCTION_TYPE] = 37;
    const uint16_t request = world->requests->CreateWorkerRequest(b, 13, REQUEST_POOL::purpose_worker, 0);
    const MAPPOS door = BuildingNode(b);
    const uint16_t worker = PutFigure(FIGURE::at_door, door.x, door.y, 13);
    Figure(worker).SetByte(door_figure::action, door_figure::inside_bit | door_figure::take_place);
    Figure(worker).SetWord(door_figure::subject, request);
    world->figures->Tick(1);
    EXPECT_FALSE(world->figures->IsInUse(worker));
    // door_open is part of the mask although it is not expected, so the comparison also proves
    // that the door is shut behind the worker.
    EXPECT_EQ(Building(building).state & (building_state::occupied | building_state::door_free | building_state::door_open),
              building_state::occupied | building_state::door_free);
    EXPECT_EQ(Building(building).level, 37);
    EXPECT_EQ(+Building(building).occupation_number, 0) << "only military buildings are numbered";
}

TEST_F(DoorFiguresTest, AWareBearerPutsTheWareOutAndTheStoresDoorIsFreeAgain)
{
    uint16_t store = 0;
    const uint16_t building = PutStore(a, &store);
    const uint16_t request = world->requests->CreateWareRequest(c, 4, REQUEST_POOL::origin_ordinary);
    // The ware starts as waiting; creating its bearer is what turns it into carried_out.
    const uint16_t ware = world->wares->Create(request, WARE::waiting, 4);
    const uint16_t bearer = world->figures->CreateWareBearer(building, ware);
    ASSERT_NE(bearer, FIGURE_POOL::none);
    EXPECT_EQ(Ware(ware).state, WARE::carried_out);
    // 0x42 is carrying_bit 0x40 and action 2, ware_bearer. The inside bit is clear because this
    // leg ends at the flag.
    EXPECT_EQ(Figure(bearer).GetByte(door_figure::action), 0x42);
    StepUntilActed(bearer);
    EXPECT_EQ(+FlagRecord(a).ware_count, 1);
    EXPECT_EQ(Ware(ware).state, WARE::waiting) << "at the flag it waits for a carrier";
    EXPECT_EQ(Figure(bearer).job, 255);
    // The bearer walks back in empty-handed. Its leg ends with the figure gone, the door shut and
    // free for the next one.
    StepUntilActed(bearer);
    EXPECT_FALSE(world->figures->IsInUse(bearer));
    EXPECT_NE(Building(building).state & building_state::door_free, 0) << "the door opened for the bearer coming in";
    EXPECT_EQ(Building(building).state & building_state::door_open, 0);
}

TEST_F(DoorFiguresTest, AWareRequestIsServedEndToEndThroughTheStoresDoor)
{
    uint16_t store = 0;
    const uint16_t building = PutStore(a, &store);
    // With two wares in stock the count must drop to 1 as soon as the request is served, before
    // the bearer has reached the flag.
    Store(store).ware_counts[4] = 2;
    PutBuilding(c, 10);
    const uint16_t request = world->requests->CreateWareRequest(c, 4, REQUEST_POOL::origin_ordinary);
    world->requests->ServeWare(request);

    EXPECT_EQ(+Store(store).ware_counts[4], 1);
    ASSERT_EQ(Request(request).kind, REQUEST_POOL::kind_served);
    const uint16_t ware = Request(request).assigned;
    ASSERT_TRUE(world->wares->IsInUse(ware));
    EXPECT_EQ(Ware(ware).state, WARE::carried_out) << "on its bearer";
    uint16_t bearer = FIGURE_POOL::none;
    // The callback returns true to go on along the node's figures and false to stop. Other kinds
    // of figure may stand at the flag, so it goes on until a door figure is found.
    world->figures->ForEachOnNode(FlagRecord(a).x, FlagRecord(a).y, [&](uint16_t index, const FIGURE& figure) {
        if (figure.GetKind() == FIGURE::at_door)
            bearer = index;
        return bearer == FIGURE_POOL::none;
    });
    ASSERT_NE(bearer, FIGURE_POOL::none) << "the bearer steps out onto the store's flag";
    EXPECT_EQ(Figure(bearer).GetWord(door_figure::cargo), ware);
    EXPECT_EQ(Figure(bearer).job, WARE_TABLE[4].picture & 0xFF) << "it shows the ware it carries";
    EXPECT_EQ(Building(building).state & building_state::door_free, 0) << "the door is busy";

    // At the end of this leg the ware passes from the bearer to the flag and gets its next flag.
    // The store is at a and the goal at c, so the way leads over b.
    StepUntilActed(bearer);
    EXPECT_EQ(+FlagRecord(a).ware_count, 1);
    EXPECT_EQ(+FlagRecord(a).first_ware, ware);
    EXPECT_EQ(Ware(ware).state, WARE::waiting) << "at the flag it waits for the carrier";
    EXPECT_EQ(+Ware(ware).next_flag, b) << "bound for the next flag on its way to c";
    StepUntilActed(bearer);
    EXPECT_FALSE(world->figures->IsInUse(bearer));
    EXPECT_NE(Building(building).state & building_state::door_free, 0);
}

TEST_F(DoorFiguresTest, TheStorePassSendsTheBetterRankedWareOutFirst)
{
    // Ware 1 is of transport group 1, ware 9 of group 4.
    struct CASE {
        uint8_t first_group;
        uint8_t sent;
    };
    // Both wares are in stock and marked for sending, so only the transport order decides: with
    // group 4 in front ware 9 goes out, with group 1 in front ware 1.
    for (const CASE test : {CASE{4, 9}, CASE{1, 1}}) {
        SCOPED_TRACE(+test.first_group);
        uint16_t store = 0;
        const uint16_t building = PutStore(a, &store);
        for (const uint8_t ware : {1, 9}) {
            Store(store).ware_counts[ware] = 3;
            Store(store).ToggleWareSendOut(ware);
        }
        world->settings->SetTransportOrder(0, test.first_group, 0);
        // Both cases begin the pass with this bit clear, so that they differ in the transport
        // order alone.
        Building(building).state &= static_cast<uint16_t>(~building_state::alternate);
        world->stores->Pass(store);
        uint16_t bearer = FIGURE_POOL::none;
        world->figures->ForEachOnNode(FlagRecord(a).x, FlagRecord(a).y, [&](uint16_t index, const FIGURE&) {
            // The first figure on the node is taken whatever its kind; the checks below on its
            // cargo and the ware's kind confirm that it is the bearer.
            bearer = index;
            return false;
        });
        ASSERT_NE(bearer, FIGURE_POOL::none);
        const uint16_t ware = Figure(bearer).GetWord(door_figure::cargo);
        ASSERT_TRUE(world->wares->IsInUse(ware));
        EXPECT_EQ(Ware(ware).kind, test.sent);
        // The store held 3 of each ware and sent one of this kind, which leaves 2.
        EXPECT_EQ(+Store(store).ware_counts[test.sent], 2);
        StepUntilActed(bearer);
        EXPECT_EQ(Ware(ware).state, WARE::no_destination) << "it lies at the flag without destination";
        EXPECT_EQ(+FlagRecord(a).first_ware, ware);
        StepUntilActed(bearer);
        EXPECT_FALSE(world->figures->IsInUse(bearer));
        // The next case builds its store at the same flag, so the building goes, and the ware
        // lying there with it.
        world->buildings->Destroy(building);
        world->wares->DropFlagWares(a);
    }
}

TEST_F(DoorFiguresTest, AFigureOutOfAStoreForNoRequestGoesToTheNearestStoreTakingItsJob)
{
    uint16_t store = 0;
    const uint16_t building = PutStore(a, &store);
    PutStore(c);
    // The door is marked busy by hand so that the check after the walk shows the leaver freeing
    // it.
    Building(building).state &= static_cast<uint16_t>(~building_state::door_free);
    const uint32_t requests_at_start = world->requests->GetCount();
    // REQUEST_POOL::none means that nobody called for this figure, so on reaching the flag it has
    // to look for a store itself.
    const uint16_t stays = world->figures->CreateStoreLeaver(building, 5, REQUEST_POOL::none);
    StepUntilActed(stays);
    EXPECT_NE(Building(building).state & building_state::door_free, 0) << "the store's door is free again";
    // Its own store is the nearest that takes the job: the store's flag is
    // its goal, reached at once, and it goes back in; the request it made
    // for itself is gone.
    EXPECT_EQ(Figure(stays).GetKind(), FIGURE::at_door);
    // The action byte is 0x83, inside_bit with action 3: the figure has already turned round and
    // its next step ends in the store.
    EXPECT_EQ(Figure(stays).GetByte(door_figure::action), door_figure::inside_bit | door_figure::store_leaver);
    EXPECT_EQ(world->requests->GetCount(), requests_at_start);

    // The store at a now refuses job 5, which leaves the store at c as the nearest that takes it.
    Store(store).ToggleJobStop(5);
    const uint16_t leaves = world->figures->CreateStoreLeaver(building, 5, REQUEST_POOL::none);
    // Counted after the figure was made, so an unchanged count at the end shows that the request
    // it makes at the flag does not outlive the search.
    const uint32_t requests_before = world->requests->GetCount();
    StepUntilActed(leaves);
    // The store at c takes the job: it walks there along the roads, with
    // c's flag as its goal, and the request it made for itself goes.
    EXPECT_EQ(Figure(leaves).GetKind(), FIGURE::road_walker);
    // The walker's request field holds a flag here, not a request number. The road below it is ab,
    // the first on the way from a to c.
    EXPECT_EQ(+Figure(leaves).GetWord(road_walker_figure::request), c);
    EXPECT_EQ(+Figure(leaves).GetWord(road_walker_figure::road), ab);
    EXPECT_EQ(world->requests->GetCount(), requests_before);
}

TEST_F(DoorFiguresTest, ADoorFigureReleasesTheHeldOneOnItsNode)
{
    const uint16_t building = PutBuilding(b, PRODUCTION_TYPE);
    const uint16_t held = PutFigure(FIGURE::at_door, FlagRecord(b).x, FlagRecord(b).y, 13);
    // The action byte is 0x24: held_bit 0x20 with action 4. As long as the hold is set, ticks
    // leave the figure standing.
    Figure(held).SetByte(door_figure::action, door_figure::held_bit | door_figure::leaving_for_work);
    // The figure itself does not count as another one, so alone on the flag it gets false. The
    // bearer created next is entered at this same flag, which turns the answer to true.
    EXPECT_FALSE(AnotherDoorFigureOnNode(*world->figures, held));
    const uint16_t bearer = world->figures->CreateProductBearer(0, 13, PRODUCT, building);
    EXPECT_TRUE(AnotherDoorFigureOnNode(*world->figures, held));
    world->figures->Tick(1);
    EXPECT_TRUE(Figure(held).GetByte(door_figure::action) & door_figure::held_bit) << "a held figure waits";
    StepUntilActed(bearer);
    // The byte must equal 4 exactly: losing the hold clears 0x20 and keeps the action, so the
    // figure goes on with what it was about to do.
    EXPECT_EQ(Figure(held).GetByte(door_figure::action), door_figure::leaving_for_work);
    EXPECT_TRUE(Figure(held).IsWalking());
    EXPECT_EQ(Figure(held).GetDirection(), DIR_FLAG_OF_BUILDING);
}

TEST_F(DoorFiguresTest, ASoldierThatWonEntersOwnBuildingsAndDestroysAnEnemysCivilOne)
{
    // The first two soldiers belong to player 0 like the building and the third to player 1. The
    // store counts its soldier on, while one entering a production building leaves the player's
    // statistics.
    struct CASE {
        const char* name;
        uint8_t type;       // at flag b, player 0's
        uint8_t owner;      // of the soldier
        bool counted_in_store;
        bool building_stays;
    };
    const CASE cases[] = {
        {"own storehouse", building_type::storehouse, 0, true, true},
        {"own production building", PRODUCTION_TYPE, 0, false, true},
        {"enemy production building", PRODUCTION_TYPE, 1, false, false},
    };
    for (const CASE& test : cases) {
        SCOPED_TRACE(test.name);
        // Only the storehouse case fills this in. It stays none for the other two and so also
        // decides below whether there are store counts to check.
        uint16_t store = FIGURE_POOL::none;
        const uint16_t building = test.type == building_type::storehouse ? PutStore(b, &store) : PutBuilding(b, test.type);
        // Starting from 4, a soldier taken into the store leaves 4, because it still exists there,
        // and one entering a production building leaves 3.
        PLAYER_STATISTICS[test.owner].figures[23] = 4;
        const uint16_t fight = world->fights->CreateRecord();
        *world->fights->GetRecord(fight) = FIGHT{0x0400, 10, 0, 0xFFFF, 0, building, 0};
        const MAPPOS door = BuildingNode(b);
        const uint16_t soldier = PutFigure(FIGURE::at_door, door.x, door.y, 23);
        Figure(soldier).owner_kind |= test.owner;
        Figure(soldier).SetWord(figure_field::fight, fight);
        Figure(soldier).SetByte(door_figure::action, door_figure::inside_bit | door_figure::won_fight);
        // Soldier and fight record name each other: the figure's word at 9 holds the record and
        // the record holds the figure. Both sides have to be set for a fight made by hand.
        world->fights->GetRecord(fight)->figure = soldier;
        world->figures->Tick(1);
        EXPECT_EQ(world->buildings->IsInUse(building), test.building_stays);
        if (test.building_stays) {
            EXPECT_FALSE(world->figures->IsInUse(soldier)) << "it enters";
            EXPECT_FALSE(world->fights->IsInUse(fight));
            if (store != FIGURE_POOL::none) {
                EXPECT_EQ(+Store(store).job_counts[23], 1);
            }
            EXPECT_EQ(PLAYER_STATISTICS[test.owner].figures[23], test.counted_in_store ? 4 : 3);
            world->buildings->Destroy(building);
        } else {
            ASSERT_TRUE(world->figures->IsInUse(soldier)) << "it stays in the door of the ruin";
            // The first tick destroyed the building and kept the soldier at the door; only in the
            // second does it look for a building and become homeless.
            world->figures->Tick(1);
            EXPECT_EQ(Figure(soldier).GetKind(), FIGURE::homeless) << "finding no building it is homeless";
            EXPECT_FALSE(world->fights->IsInUse(fight)) << "without its fight";
            world->figures->Free(soldier);
        }
        // Destroying a building can leave figures on its node. They are freed so that the next
        // case starts with an empty door.
        for (const uint16_t figure : FiguresOnNode(door.x, door.y))
            world->figures->Free(figure);
    }
}

TEST_F(DoorFiguresTest, AnAttackerWhoseTargetIsGoneTurnsBackInWithoutItsRouteOrFight)
{
    PutBuilding(b, MILITARY_TYPE);
    const uint16_t route = world->routes->Create();
    // The attacker's record names neither an opponent nor a target building, which is the state of
    // a soldier whose target has gone while it was leaving.
    const uint16_t fight = world->fights->CreateRecord();
    *world->fights->GetRecord(fight) = FIGHT{FIGHT::attacker, 10, 0, FIGHT::none, 0, FIGHT::none, 0};
    const uint16_t soldier = PutFigure(FIGURE::at_door, FlagRecord(b).x, FlagRecord(b).y, 23);
    Figure(soldier).SetWord(figure_field::fight, fight);
    // For a soldier setting out the cargo word is the route of its coming walk, so giving up the
    // walk means giving up that route record as well.
    Figure(soldier).SetWord(door_figure::cargo, route);
    Figure(soldier).SetByte(door_figure::action, door_figure::leaving_for_work);
    world->fights->GetRecord(fight)->figure = soldier;
    // It stands at the flag without walking, so this one tick runs the action: route and fight are
    // released and the walk back in begins.
    world->figures->Tick(1);
    EXPECT_FALSE(world->routes->IsInUse(route)) << "the route of the walk it gave up";
    EXPECT_FALSE(world->fights->IsInUse(fight));
    StepUntilActed(soldier);
    EXPECT_FALSE(world->figures->IsInUse(soldier)) << "it went back in";
    // No route is left at all, so turning back has not made a new one either.
    EXPECT_EQ(world->routes->GetCount(), 0u);
}

TEST_F(DoorFiguresTest, AWorkshopCarriesItsProductOutAndWorksAgainOnceItsWorkerIsBack)
{
    // Type 7 (inputs 4 and 9, five production ticks) with both inputs; the
    // figures take their 48 world steps between two production ticks.
    SetPlayers(game_mode_free);
    const uint16_t building = PutBuilding(b, PRODUCTION_TYPE);
    // Two of each input are put in, so that work can begin a second time in tick 9.
    for (uint8_t slot = 0; slot < 2; ++slot) {
        for (int i = 0; i < 2; ++i)
            Building(building).AddInput(slot);
    }
    std::vector<uint16_t> trace;
    for (int tick = 1; tick <= 9; ++tick) {
        world->buildings->ProductionTick(building);
        // The state is noted right after the production tick and before the figures move. In tick
        // 7 the worker has therefore just left and only output_waiting shows; the 48 steps that
        // follow bring it out and home again before tick 8.
        trace.push_back(Building(building).state & (building_state::output_waiting | building_state::working |
                                                     building_state::worker_present));
        for (int step = 0; step < 48; ++step)
            world->figures->Tick(1);
    }
    constexpr uint16_t out = building_state::output_waiting;
    constexpr uint16_t working = building_state::working;
    constexpr uint16_t home = building_state::worker_present;
    const std::vector<uint16_t> expected = {
        working | home,  // 1: work starts
        working | home,  working | home, working | home, working | home,
        out | home,      // 6: the product is done
        out,             // 7: the worker carries it out
        home,            // 8: back, no further product: 0x02 cleared
        working | home,  // 9: work starts again
    };
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(+FlagRecord(b).ware_count, 1) << "the product lies at the flag";
    EXPECT_EQ(world->figures->GetCount(), 0u) << "the bearer went back in";
}

// The door bits are set by the step itself and not by an action. Going in opens the door, and for
// a store also marks it free; coming out shuts it; a site keeps both bits clear.
TEST_F(DoorFiguresTest, TheDoorOpensForAFigureGoingInAndClosesBehindOneComingOut)
{
    struct CASE {
        const char* name;
        uint8_t type;
        uint16_t state;
        uint8_t direction;
        uint16_t after;  // door bits 0x01 and 0x04 once the figure is through
    };
    const CASE cases[] = {
        {"going in", PRODUCTION_TYPE, building_state::complete, DIR_BUILDING_OF_FLAG, building_state::door_open},
        {"going into a store", building_type::storehouse, building_state::complete, DIR_BUILDING_OF_FLAG,
         building_state::door_open | building_state::door_free},
        {"coming out", PRODUCTION_TYPE, building_state::complete | building_state::door_open, DIR_FLAG_OF_BUILDING, 0},
        {"a site has no door", PRODUCTION_TYPE, building_state::site, DIR_BUILDING_OF_FLAG, 0},
    };
    for (const CASE& test : cases) {
        SCOPED_TRACE(test.name);
        const uint16_t building = PutBuilding(b, test.type, test.state);
        const MAPPOS door = BuildingNode(b);
        // A walking figure is entered at the node it is heading for, so one going in is put at the
        // door and one coming out at the flag.
        const MAPPOS at = test.direction == DIR_BUILDING_OF_FLAG ? door : MAPPOS(FlagRecord(b).x, FlagRecord(b).y, 32, 32);
        const uint16_t figure = PutFigure(FIGURE::at_door, at.x, at.y, 13);
        // With bit 3 set the action names no building, so the building has to be found from the
        // figure's place.
        Figure(figure).SetByte(door_figure::action, door_figure::no_building_bit);
        Figure(figure).StartWalk(test.direction);
        // GAME_TIME is advanced along with each tick. The loop ends as soon as the walk does,
        // without the further tick that StepUntilActed adds for the action.
        for (GAME_TIME = 1; Figure(figure).IsWalking(); ++GAME_TIME)
            world->figures->Tick(1);
        EXPECT_EQ(Building(building).state & (building_state::door_open | building_state::door_free), test.after);
        world->figures->Free(figure);
        world->buildings->Destroy(building);
    }
}

TEST_F(DoorFiguresTest, ASoldierMadeHomelessGivesUpItsFightButACarrierOfWaresHasNone)
{
    const uint16_t fight = world->fights->CreateRecord();
    // No building or road is needed for this, because MakeHomeless is called directly and no tick
    // runs.
    const uint16_t soldier = PutFigure(FIGURE::at_door, 20, 20, 24);
    Figure(soldier).SetWord(figure_field::fight, fight);
    Figure(soldier).SetByte(door_figure::action, door_figure::leaving_for_work);
    Figure(soldier).MakeHomeless();
    EXPECT_FALSE(world->fights->IsInUse(fight));
    EXPECT_EQ(Figure(soldier).GetWord(figure_field::fight), 0xFFFF);
    // 254 is the fixed patience of soldiers, so this also shows that the figure was treated as
    // one.
    EXPECT_EQ(Figure(soldier).GetWord(homeless_figure::patience), 254);

    const uint16_t kept = world->fights->CreateRecord();
    const uint16_t bearer = PutFigure(FIGURE::at_door, 20, 21, 24);
    // The bearer has a soldier's job number and a valid record number at 9, so only its action can
    // tell that this is no fight.
    Figure(bearer).SetWord(figure_field::fight, kept);
    Figure(bearer).SetByte(door_figure::action, 0x42);
    Figure(bearer).MakeHomeless();
    EXPECT_TRUE(world->fights->IsInUse(kept)) << "a ware bearer's word at 9 is no fight";
    EXPECT_EQ(Figure(bearer).job, 0) << "a ware-carrying door figure is a plain carrier again";
}

TEST_F(DoorFiguresTest, TheBuildingOfADoorFigureFollowsItsAction)
{
    const uint16_t at_b = PutBuilding(b, PRODUCTION_TYPE);
    const uint16_t at_c = PutBuilding(c, PRODUCTION_TYPE);
    const uint16_t request = world->requests->CreateWorkerRequest(c, 13, REQUEST_POOL::purpose_worker, 0);
    const MAPPOS door = BuildingNode(b);
    // The figure stands at b while each subject leads to c. The result thus shows the source used:
    // at_c comes from the subject, at_b from the node.
    const uint16_t figure = PutFigure(FIGURE::at_door, door.x, door.y, 13);
    struct CASE {
        uint8_t action;
        uint16_t subject;
        uint16_t building;
    };
    const CASE cases[] = {
        {door_figure::take_place, request, at_c},           // behind the request's flag
        {door_figure::carrier, at_c, at_b},                 // none: the one at its node
        {door_figure::store_leaver, at_c, at_b},            // the one at its node
        {door_figure::product_bearer, at_c, at_c},          // the word at 13
        {door_figure::no_building_bit | 4, at_c, at_b},     // bit 3: none
    };
    for (const CASE test : cases) {
        // The last case writes 0x0C. Without bit 3 it would be action 4, leaving_for_work; with it
        // the subject is ignored.
        Figure(figure).SetByte(door_figure::action, test.action);
        Figure(figure).SetWord(door_figure::subject, test.subject);
        EXPECT_EQ(GetDoorFigureBuilding(*world->figures, figure), test.building) << "action " << +test.action;
    }
}

}  // namespace
