// Duels: the blows that kill a soldier, its death and grave, the start of a
// duel between walkers, a whole duel in the open and at a building's door,
// and an attacker walking into a building with nobody left to defend it.
#include "world/military/duel.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/data_layout.h"
#include "world/figures/cross_country_test_fixture.h"
#include "world/map/map_object_type.h"
#include "world/map/map_objects.h"
#include "world/map/node_queries.h"
#include "world/military/fights.h"
#include "world/players/player_stats.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/fight_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/territory/exploration.h"
#include "world/territory/territory.h"
#include "world/territory/territory_world_fixture.h"
#include "world/transport/node_figures.h"
#include "world/hooks/ui_hooks.h"
#include "world/world_random_test_support.h"

namespace {

// Soldier jobs are numbered in rank order from here, so a rank is the job minus RANK_0: 26 - 22 =
// 4 for RANK_4. The tests build jobs as RANK_0 + rank on the same assumption.
constexpr uint8_t RANK_0 = 22;
constexpr uint8_t RANK_4 = 26;
constexpr uint8_t TOWER = 27;

// Records in use of every pool a duel touches.
struct IN_USE {
    uint32_t figures;
    uint32_t fights;
    uint32_t routes;
    uint32_t cursors;
};

// The braces fill IN_USE by position, so these counts must stay in the order in which the struct
// declares its fields.
IN_USE CountInUse(const WORLD& world)
{
    return {world.figures->GetCount(), world.fights->GetCount(), world.routes->GetCount(),
            world.anim_cursors->GetCount()};
}

// Routes held by cross-country figures: every route in use should be one.
uint32_t RoutesHeld(const WORLD& world)
{
    uint32_t held = 0;
    // The scan runs over the capacity rather than the count, because the records in use need not
    // lie together at the front of the pool.
    for (uint32_t i = 0; i < world.figures->GetCapacity(); ++i) {
        const auto index = static_cast<uint16_t>(i);
        const FIGURE& figure = *world.figures->GetRecord(index);
        // The kind is checked before the route word is read: other kinds keep something else in
        // the same word, as PairUp shows, where a working figure's cursor sits where the walker
        // had its route.
        if (world.figures->IsInUse(index) && figure.GetKind() == FIGURE::cross_country &&
            world.routes->IsInUse(figure.GetWord(cross_country_figure::route)))
            ++held;
    }
    return held;
}

class DuelTest : public CROSS_COUNTRY_TEST {
protected:
    // Goes through the fight index stored in the figure, so it may be used only while the figure
    // is in use and has a fight record. A test that looks at the record after the soldier's death
    // has to save the index beforehand.
    FIGHT& FightOf(uint16_t figure) const
    {
        return *world->fights->GetRecord(Figure(figure).GetWord(figure_field::fight));
    }
    /** A soldier of the owner walking at (x, y), toward (spot_x, spot_y),
     *  with a fight record of the side: an attacker aims at the home
     *  building, a defender at no one yet. */
    uint16_t Soldier(uint8_t job, uint16_t x, uint16_t y, uint8_t owner, uint16_t side, uint16_t spot_x,
                     uint16_t spot_y)
    {
        const uint16_t figure = Walker(job, x, y, spot_x, spot_y, owner);
        // The figure must exist before its fight record, since the record is created with the
        // figure's index. The next line stores the record's index in the figure, which closes the
        // link in both directions.
        const uint16_t fight = side == FIGHT::attacker ? world->fights->CreateAttacker(job, figure, home)
                                                       : world->fights->CreateDefender(job, figure, FIGHT::none);
        Figure(figure).SetWord(figure_field::fight, fight);
        // The owner's statistics must count the soldier as well, or the removal of a dead one
        // could not be checked by its count falling back to zero.
        AddPlayerFigures(owner, job, 1);
        return figure;
    }
    uint16_t Soldier(uint8_t job, uint16_t x, uint16_t y, uint8_t owner, uint16_t side)
    {
        // The soldier's destination is its own node, for tests where it stands still or is moved
        // by the duel alone.
        return Soldier(job, x, y, owner, side, x, y);
    }
    /** The two soldiers on one node exchange blows past their stance. */
    void PairUp(uint16_t a, uint16_t b)
    {
        for (const uint16_t figure : {a, b}) {
            // Each soldier gets the other as its opponent. With a equal to b the loop handles the
            // same figure twice and makes it its own opponent, which the death test uses and then
            // overwrites.
            FightOf(figure).opponent = figure == a ? b : a;
            FightOf(figure).SetPhase(2);
            // One exchange counts as done, so the next call of ResolveBlow is a real blow and not
            // the stance.
            FightOf(figure).blows = 1;
            Figure(figure).SetKind(FIGURE::working);
            // The word still holds the walker's route at this point, although the figure is
            // already a working one. The route has to be freed before the word is reset, or its
            // record would stay in use with no owner. When both arguments are the same figure, the
            // second pass finds none here.
            uint16_t route = Figure(figure).GetWord(working_figure::cursor);
            world->routes->FreeRecord(route);
            Figure(figure).SetWord(working_figure::cursor, figure_field::none);
        }
    }
    /** The program the working figure's cursor starts at (no program set is
     *  loaded here, so the cursor still holds it). */
    uint16_t ProgramOf(uint16_t figure) const
    {
        const uint16_t cursor = Figure(figure).GetWord(working_figure::cursor);
        // Returns 0 when the figure has no live cursor, so a figure that plays nothing matches no
        // expected program number such as 5566.
        return world->anim_cursors->IsInUse(cursor) ? world->anim_cursors->GetRecord(cursor)->current_step : 0;
    }
    /** The figure plays the program that `which` picks from its nation's
     *  (0) blows of its rank, on either side of the exchange. */
    bool PlaysBlow(uint16_t figure, uint16_t data_layout::BLOW_PROGRAMS::*which) const
    {
        // The programs are looked up by rank, not by job: RANK_4 gives 26 - 22 = 4. A figure that
        // is no soldier would give an index outside the ranks.
        const int rank = Figure(figure).job - RANK_0;
        const uint16_t program = ProgramOf(figure);
        // Both sides are accepted because the caller asks which move is played, not which way the
        // soldier faces. The member pointer selects the move, such as hit, strike or stance.
        return program == data_layout::BlowPrograms(0, rank, 0).*which ||
               program == data_layout::BlowPrograms(0, rank, 1).*which;
    }
};

// Strikes one victim of each rank until it drops out of its side, counting only the exchanges that
// cost it a hit point. Rank 0 has to fall at the third hit and rank 4 at the seventh.
TEST_F(DuelTest, ASoldierOfRankRDiesAtHitRPlusThreeAndClearsTheFightMarkAtOnce)
{
    for (uint8_t rank = 0; rank < 5; ++rank) {
        // Each rank fights on a node of its own (x = 12, 15, 18, 21, 24), so figures and fight
        // marks left by one pass do not touch the next.
        const auto x = static_cast<uint16_t>(12 + 3 * rank);
        constexpr uint16_t Y = 12;
        const uint16_t victim = Soldier(static_cast<uint8_t>(RANK_0 + rank), x, Y, 0, FIGHT::defender);
        const uint16_t striker = Soldier(RANK_4, x, Y, 1, FIGHT::attacker);
        PairUp(victim, striker);
        SetFightMark(x, Y);
        // Reseeding inside the loop starts every rank from the same random sequence, so the result
        // for one rank does not depend on how many draws the earlier ones used.
        ReseedWorldRandom();
        int hits = 0;
        // A dying soldier has side 0, which ends the loop. The limit of 1000 exchanges keeps the
        // test from hanging if the victim never falls.
        for (int exchange = 0; exchange < 1000 && FightOf(victim).GetSide() != 0; ++exchange) {
            ASSERT_TRUE(HasFightMark(x, Y)) << "rank " << +rank << " after " << hits << " hits";
            FightOf(striker).hit_points = 100;  // the striker outlives the victim
            const uint8_t before = FightOf(victim).hit_points;
            ResolveBlow(victim, striker, x, Y);
            // Exchanges in which the victim strikes, or in which the blow does not land, leave its
            // hit points alone and are not counted.
            if (FightOf(victim).hit_points != before) {
                ++hits;
                EXPECT_TRUE(PlaysBlow(victim, &data_layout::BLOW_PROGRAMS::hit));
            }
        }
        EXPECT_EQ(hits, rank + 3) << "rank " << +rank;
        // Phases 6 and 7 are two ways of dying, each with its own program in the death test below.
        // Which one comes up does not matter here.
        EXPECT_TRUE(FightOf(victim).IsPhase(6) || FightOf(victim).IsPhase(7)) << "rank " << +rank;
        EXPECT_EQ(FightOf(victim).GetSide(), 0) << "a dying soldier is on no side";
        EXPECT_FALSE(HasFightMark(x, Y)) << "cleared with the last hit, rank " << +rank;
    }
}

// Checks that the striker depends on the number of exchanges done and not on the order in which
// the two soldiers are passed in.
TEST_F(DuelTest, TheFirstExchangeIsTheStanceAndTheStrikerAlternates)
{
    const uint16_t a = Soldier(RANK_0, 12, 12, 0, FIGHT::attacker);
    const uint16_t b = Soldier(RANK_0, 12, 12, 1, FIGHT::defender);
    PairUp(a, b);
    // Takes back what PairUp set: with no exchange done the next one is the stance, and phase 1 is
    // the one in which StartDuel leaves the soldier that waits.
    FightOf(a).blows = 0;
    FightOf(b).blows = 0;
    FightOf(a).SetPhase(1);
    ReseedWorldRandom();
    // A copy of the generator taken before the exchange. If the stance drew a number, the next
    // value of the copy and that of the real generator would differ.
    RANDOM untouched = WORLD_RANDOM;

    ResolveBlow(a, b, 12, 12);

    EXPECT_TRUE(PlaysBlow(a, &data_layout::BLOW_PROGRAMS::stance));
    EXPECT_TRUE(PlaysBlow(b, &data_layout::BLOW_PROGRAMS::stance));
    EXPECT_NE(ProgramOf(a), ProgramOf(b)) << "the two sides face each other";
    EXPECT_EQ(WORLD_RANDOM.Next(), untouched.Next()) << "the stance draws nothing";
    EXPECT_EQ(+FightOf(a).blows, 1);
    EXPECT_EQ(+FightOf(b).blows, 1);

    // From here each exchange has one striker playing the strike, and the
    // striker changes every time whoever calls.
    for (int exchange = 0; exchange < 6; ++exchange) {
        // Both are refilled before every exchange, so that neither can die within the six and
        // break the alternation.
        FightOf(a).hit_points = 100;
        FightOf(b).hit_points = 100;
        // The arguments are swapped at exchanges 0 and 3, while the striker changes every time: b,
        // a, b, a, b, a. Either soldier therefore strikes once as the first and at least once as
        // the second argument, so a rule based on argument order would fail.
        ResolveBlow(exchange % 3 == 0 ? b : a, exchange % 3 == 0 ? a : b, 12, 12);
        const bool a_strikes = exchange % 2 == 1;
        EXPECT_EQ(PlaysBlow(a, &data_layout::BLOW_PROGRAMS::strike), a_strikes) << exchange;
        EXPECT_EQ(PlaysBlow(b, &data_layout::BLOW_PROGRAMS::strike), !a_strikes) << exchange;
    }
}

// The phase put on the fight record and the program that the next step has to start for it.
struct DEATH_CASE {
    uint8_t phase;
    uint16_t program;
};

// Steps a soldier through its death twice, once for each dying phase, and checks that everything
// that referred to it lets it go at the end and not earlier.
TEST_F(DuelTest, TheDyingSoldierPlaysItsDeathAndLeavesAGraveWhenItEnds)
{
    const uint16_t tower = PutBuilding(c, TOWER);
    const uint16_t garrison = world->garrisons->Create(tower);
    // The garrison's index is split over two byte slots, low byte first: index 0x0102 would be
    // stored as 0x02, 0x01.
    Building(tower).output_slots[0] = static_cast<uint8_t>(garrison);
    Building(tower).output_slots[1] = static_cast<uint8_t>(garrison >> 8);
    uint16_t x = 12;
    for (const DEATH_CASE death : {DEATH_CASE{6, 5566}, DEATH_CASE{7, 805}}) {
        x = static_cast<uint16_t>(x + 3);
        constexpr uint16_t Y = 14;
        const uint16_t victim = Soldier(RANK_0, x, Y, 0, FIGHT::defender);
        const uint16_t winner = PutFigure(FIGURE::resting, x, Y, RANK_0);
        // Called for one soldier only to put it into the working state without a route. The real
        // opponent is set on the next line, since the winner has no fight record that PairUp could
        // fill.
        PairUp(victim, victim);
        FightOf(victim).opponent = winner;
        FightOf(victim).SetKind(death.phase);
        // The figure's target is its home building. Its removal finds the garrison through this
        // word, and the count of one soldier away set below is what has to drop to 0.
        Figure(victim).SetWord(cross_country_figure::target, tower);
        world->garrisons->GetRecord(garrison)->away = 1;
        // The index is saved now because the figure that holds it is gone by the time the record
        // is checked.
        const uint16_t fight = Figure(victim).GetWord(figure_field::fight);
        // Only a fight record aimed at the victim, to see that its target is cleared. No figure is
        // created for it in this test.
        const uint16_t watcher = world->fights->CreateDefender(RANK_0, 900, victim);

        // The first step starts the dying program and moves the fight to phase 5; the second step
        // below finds it ended, removes the soldier and places the grave.
        world->figures->Tick(1);

        EXPECT_EQ(ProgramOf(victim), death.program);
        EXPECT_TRUE(FightOf(victim).IsPhase(5));
        EXPECT_EQ(GetNodeObject(x, Y), map_object::NONE) << "no grave while it dies";

        world->figures->Tick(1);

        EXPECT_FALSE(world->figures->IsInUse(victim));
        EXPECT_FALSE(world->fights->IsInUse(fight));
        EXPECT_EQ(GetNodeObject(x, Y), map_object::REMAINS_GRAVE);
        EXPECT_EQ(+world->garrisons->GetRecord(garrison)->away, 0) << "its home stops waiting for it";
        EXPECT_EQ(+world->fights->GetRecord(watcher)->target, FIGHT::none) << "defenders forget it";
        EXPECT_EQ(GetPlayerFigureCount(0, RANK_0), 0);
    }
    EXPECT_EQ(world->anim_cursors->GetCount(), 0u);
}

// The two walkers have destinations away from their nodes, so both hold a real route that the duel
// must give back.
TEST_F(DuelTest, StartingADuelFreesTheRoutesOfBothWalkersAndChasesEnemyCarriers)
{
    const uint16_t a = Soldier(RANK_0, 12, 12, 0, FIGHT::attacker, 20, 12);
    const uint16_t b = Soldier(RANK_0, 13, 12, 1, FIGHT::attacker, 20, 16);
    ASSERT_EQ(world->routes->GetCount(), 2u);
    const auto carrier = [&](uint8_t owner, uint8_t job) {
        const uint16_t figure = PutFigure(FIGURE::road_carrier, 12, 12, job);
        // The owner is merged into the byte so that the kind stored beside it is kept; a plain
        // assignment would turn the figure into another kind.
        Figure(figure).owner_kind = static_cast<uint8_t>(Figure(figure).owner_kind | owner);
        Figure(figure).SetWord(road_figure::road, ab);
        Figure(figure).SetWord(road_figure::carrier_ware, figure_field::none);
        Figure(figure).SetByte(road_figure::carrier_variant, 1);
        return figure;
    };
    // Three carriers stand on the node of a, whose owner is 0. The first two differ only in their
    // owner and the third differs from the first only in its job, so each check isolates one
    // condition for being chased off.
    const uint16_t enemy_carrier = carrier(1, 0);
    const uint16_t own_carrier = carrier(0, 0);
    const uint16_t water_carrier = carrier(1, 70);

    StartDuel(a, b);

    EXPECT_EQ(Figure(enemy_carrier).GetKind(), FIGURE::homeless) << "chased off its road";
    EXPECT_EQ(Figure(own_carrier).GetKind(), FIGURE::road_carrier);
    EXPECT_EQ(Figure(water_carrier).GetKind(), FIGURE::road_carrier);

    EXPECT_EQ(world->routes->GetCount(), 0u);
    EXPECT_EQ(Figure(a).GetWord(cross_country_figure::route), figure_field::none);
    EXPECT_EQ(Figure(b).GetWord(cross_country_figure::route), figure_field::none);
    // Only a is put to rest. The soldier b keeps coming without a route, so a dropped route does
    // not mean that it stands still.
    EXPECT_EQ(Figure(a).GetKind(), FIGURE::resting);
    EXPECT_TRUE(FightOf(a).IsPhase(1));
    EXPECT_TRUE(FightOf(b).IsPhase(4));
    EXPECT_EQ(+FightOf(a).opponent, b);
    EXPECT_EQ(+FightOf(b).opponent, a);
}

// Covers a duel that ends without a death: when one soldier drops out, the mark must go and the
// other must be released, or it would keep fighting an opponent that is no longer there.
TEST_F(DuelTest, ASoldierMadeHomelessMidExchangeLiftsTheFightMark)
{
    const uint16_t a = Soldier(RANK_0, 12, 12, 0, FIGHT::attacker);
    const uint16_t b = Soldier(RANK_0, 12, 12, 1, FIGHT::defender);
    PairUp(a, b);
    SetFightMark(12, 12);

    Figure(a).MakeHomeless();

    EXPECT_FALSE(HasFightMark(12, 12)) << "figures waiting in front of it may pass";
    EXPECT_FALSE(FightOf(b).HasOpponent());
}

TEST_F(DuelTest, ADefenderMeetsItsAttackerInTheOpenAndTheDuelEndsWithoutLeaks)
{
    // The attacker walks east along the row; the defender stands three
    // nodes ahead and goes for it.
    const uint16_t attacker = Soldier(RANK_0, 14, 14, 1, FIGHT::attacker, 24, 14);
    const uint16_t defender = Soldier(RANK_0, 18, 14, 0, FIGHT::defender);
    FightOf(defender).target = attacker;
    // The defender gives up its route so that only the pursuit of its target moves it.
    uint16_t route = Figure(defender).GetWord(cross_country_figure::route);
    world->routes->FreeRecord(route);
    Figure(defender).SetWord(cross_country_figure::route, figure_field::none);
    // Counted after that route is freed, so the starting point is two soldiers, two fight records
    // and the attacker's one route.
    const IN_USE before = CountInUse(*world);
    ReseedWorldRandom();

    int ticks = 0;
    // Refreshed before each step, so that after the loop it holds where both stood at the start of
    // the fatal one. The loser's record is freed by then and its position can no longer be asked
    // for.
    MAP_NODE last[2] = {Pos(attacker), Pos(defender)};
    for (; ticks < 3000 && world->figures->IsInUse(attacker) && world->figures->IsInUse(defender); ++ticks) {
        last[0] = Pos(attacker);
        last[1] = Pos(defender);
        world->figures->Tick(1);
    }

    ASSERT_NE(world->figures->IsInUse(attacker), world->figures->IsInUse(defender)) << "one of them died";
    const uint16_t winner = world->figures->IsInUse(attacker) ? attacker : defender;
    const uint8_t winner_owner = Figure(winner).GetOwner();
    // The winner and the number of steps hold for this seed only. A change in the number or order
    // of random draws moves them even if the duel rules stay the same.
    EXPECT_EQ(winner, defender) << "the reseeded generator decides";
    EXPECT_EQ(ticks, 66) << "a change of draws or timing shows here";
    EXPECT_EQ(GetPlayerDuelsWon(winner_owner), 1u);
    EXPECT_EQ(GetPlayerDuelsWon(1 - winner_owner), 0u);
    EXPECT_FALSE(FightOf(winner).HasOpponent());
    const IN_USE after = CountInUse(*world);
    EXPECT_EQ(after.figures, before.figures - 1);
    EXPECT_EQ(after.fights, before.fights - 1) << "the loser's record is freed";
    EXPECT_EQ(after.cursors, before.cursors);
    // The route count is not compared with the one before, since the winner may or may not be
    // walking somewhere. What must hold is that every route in use belongs to a walker.
    EXPECT_EQ(after.routes, RoutesHeld(*world)) << "no route is left without its walker";
    // Picks the entry of the loser: index 1 when the attacker won, index 0 when the defender did.
    const MAP_NODE grave = last[winner == attacker ? 1 : 0];
    EXPECT_EQ(GetNodeObject(grave.x, grave.y), map_object::REMAINS_GRAVE);
    EXPECT_FALSE(HasFightMark(grave.x, grave.y));
}

}  // namespace

namespace {

// Puts an attacker of player 1 on the flag of a guard house of player 0, at the end of its route,
// so that a test only has to man the target and call FightArrival. Both guard houses start with
// empty garrisons.
class BuildingAttackTest : public TERRITORY_WORLD_TEST {
protected:
    void SetUp() override
    {
        TERRITORY_WORLD_TEST::SetUp();
        target = MannedGuardHouse(20, 20, 0);
        home = MannedGuardHouse(40, 20, 1);
        // The home counts the attacker as away from the start. The tests expect this to fall to 0
        // once the soldier belongs to the building it takes.
        GarrisonOf(home).away = 1;
        const FLAG& flag = FlagRecord(world->buildings->GetRecord(target)->flag);
        flag_x = flag.x;
        flag_y = flag.y;
        attacker = PutFigure(FIGURE::cross_country, flag_x, flag_y, RANK_0);
        FIGURE& figure = *world->figures->GetRecord(attacker);
        figure.owner_kind = static_cast<uint8_t>(figure.owner_kind | 1);
        figure.SetByte(cross_country_figure::target_mode,
                       cross_country_figure::target_building | cross_country_figure::walking);
        // The figure's own target is the home it would return to, while the building under attack
        // is kept in the fight record created below. Mixing up the two would send the soldier
        // against its own house.
        figure.SetWord(cross_country_figure::target, home);
        figure.SetWord(cross_country_figure::route, figure_field::none);
        figure.SetWord(figure_field::fight, world->fights->CreateAttacker(RANK_0, attacker, target));
        AddPlayerFigures(1, RANK_0, 1);
    }

    /** A guard house of the player with its land and an empty garrison. */
    uint16_t MannedGuardHouse(int x, int y, uint8_t player)
    {
        const uint16_t building = GuardHouse(x, y, player, 1);
        BUILDING& record = *world->buildings->GetRecord(building);
        const uint16_t garrison = world->garrisons->Create(building);
        record.output_slots[0] = static_cast<uint8_t>(garrison);
        record.output_slots[1] = static_cast<uint8_t>(garrison >> 8);
        AddPlayerBuilding(player, guard_house, 1);
        // The land has to be claimed for the house, since the tests later check that the node
        // owner changes together with the owner of the building.
        ClaimTerritory(building);
        return building;
    }
    GARRISON& GarrisonOf(uint16_t building) const
    {
        return *world->garrisons->GetRecord(world->buildings->GetRecord(building)->GetGarrison());
    }
    /** Ticks the figures until no fight record is left, at most `limit`. */
    int TickUntilNoFights(int limit)
    {
        // A result equal to the limit means that fights were still going on if the last step did
        // not end them, so callers that need proof of an end compare with less than the limit or
        // check the pool afterwards.
        int ticks = 0;
        for (; ticks < limit && world->fights->GetCount() != 0; ++ticks)
            world->figures->Tick(1);
        return ticks;
    }

    /** Every record of the duel is gone: the loser died, the winner went
     *  into the building, which the winner's owner now holds. */
    void ExpectDuelOver(uint8_t winner)
    {
        ASSERT_EQ(world->fights->GetCount(), 0u) << "every fight record is freed in the end";
        EXPECT_EQ(world->routes->GetCount(), 0u);
        EXPECT_EQ(world->anim_cursors->GetCount(), 0u);
        // No figure may be left: the loser is dead, and the winner has become part of the garrison
        // count checked below.
        EXPECT_EQ(world->figures->GetCount(), 0u);
        EXPECT_FALSE(HasFightMark(flag_x, flag_y));
        EXPECT_EQ(world->buildings->GetRecord(target)->GetOwner(), winner);
        EXPECT_EQ(GetPlayerDuelsWon(winner), 1u);
        // There are only players 0 and 1 here, so 1 - winner is the loser.
        EXPECT_EQ(GetPlayerDuelsWon(1 - winner), 0u);
        EXPECT_EQ(+GarrisonOf(target).present, 1) << "the winner holds the building";
    }

    uint16_t target = 0;
    uint16_t home = 0;
    uint16_t attacker = 0;
    uint16_t flag_x = 0;
    uint16_t flag_y = 0;
};

TEST_F(BuildingAttackTest, AnAttackerWhoseTargetsLastSoldierIsOutDefendingWalksInAndTakesIt)
{
    // With present at 0 and away at 1 the building still has a soldier, but none inside who could
    // come to the door.
    GarrisonOf(target).away = 1;  // its only soldier is out defending

    FightArrival(*world->figures, attacker);

    const FIGURE& figure = *world->figures->GetRecord(attacker);
    EXPECT_EQ(figure.GetKind(), FIGURE::at_door);
    EXPECT_EQ(figure.GetByte(door_figure::action), 0x87);
    EXPECT_EQ(+GarrisonOf(home).away, 0) << "its home no longer counts it away";
    EXPECT_LT(TickUntilNoFights(100), 100) << "it walks in";
    EXPECT_FALSE(world->figures->IsInUse(attacker));
    EXPECT_EQ(world->buildings->GetRecord(target)->GetOwner(), 1);
    EXPECT_EQ(+GarrisonOf(target).present, 1);
    EXPECT_EQ(GetNodeOwner(20, 20), 1);
}

// The attacker is already on its way through the door when the duel starts, so it disappears into
// the building instead of meeting the enemy that waits for it.
TEST_F(BuildingAttackTest, AnEnemyWaitingForTheSoldierThatWalksInGoesOnWithoutIt)
{
    GarrisonOf(target).away = 1;
    FightArrival(*world->figures, attacker);
    const uint16_t enemy = PutFigure(FIGURE::cross_country, flag_x, flag_y, RANK_0);
    FIGURE& figure = *world->figures->GetRecord(enemy);
    figure.SetWord(cross_country_figure::route, figure_field::none);
    figure.SetWord(cross_country_figure::target, figure_field::none);  // no home to go back to
    const uint16_t fight = world->fights->CreateDefender(RANK_0, enemy, FIGHT::none);
    figure.SetWord(figure_field::fight, fight);
    // The first argument is the one that waits. The enemy therefore rests in place and would do so
    // for good if the soldier walking in did not release it.
    StartDuel(enemy, attacker);
    ASSERT_EQ(world->figures->GetRecord(enemy)->GetKind(), FIGURE::resting);

    TickUntilNoFights(100);

    EXPECT_EQ(world->buildings->GetRecord(target)->GetOwner(), 1) << "the soldier walked in";
    EXPECT_EQ(world->figures->GetRecord(enemy)->GetKind(), FIGURE::homeless) << "no longer waiting for it";
    EXPECT_FALSE(world->fights->IsInUse(fight));
}

// A lone soldier does come out when the attacker stands at the door, which leaves the garrison
// with 0 present and 1 away. A call from a distance would leave this last soldier inside.
TEST_F(BuildingAttackTest, AnAttackerAtAMannedBuildingCallsOutADefenderAndTheDuelRunsToItsEnd)
{
    world->garrisons->AddSoldier(world->buildings->GetRecord(target)->GetGarrison(), RANK_0);
    AddPlayerFigures(0, RANK_0, 1);
    ReseedWorldRandom();

    FightArrival(*world->figures, attacker);

    const FIGHT& fight = *world->fights->GetRecord(world->figures->GetRecord(attacker)->GetWord(figure_field::fight));
    ASSERT_TRUE(fight.HasOpponent());
    // Kept as a value, because the fight record is freed during the steps that follow.
    const uint16_t defender = fight.opponent;
    EXPECT_TRUE(fight.IsPhase(2));
    EXPECT_EQ(world->figures->GetRecord(attacker)->GetKind(), FIGURE::resting);
    EXPECT_EQ(world->figures->GetRecord(defender)->GetKind(), FIGURE::at_door);
    EXPECT_EQ(world->figures->GetRecord(defender)->GetOwner(), 0);
    EXPECT_TRUE(HasFightMark(flag_x, flag_y));
    EXPECT_TRUE(HasMessageOfKind(24, 0));
    EXPECT_EQ(+GarrisonOf(target).present, 0);
    EXPECT_EQ(+GarrisonOf(target).away, 1);

    const int ticks = TickUntilNoFights(3000);

    ExpectDuelOver(0);
    EXPECT_EQ(ticks, 45) << "a change of draws or timing shows here";
}

TEST_F(BuildingAttackTest, AStrongAttackerKillsTheDefenderAtTheDoorAndTakesTheBuilding)
{
    world->garrisons->AddSoldier(world->buildings->GetRecord(target)->GetGarrison(), RANK_0);
    AddPlayerFigures(0, RANK_0, 1);
    FIGURE& figure = *world->figures->GetRecord(attacker);
    figure.job = RANK_4;
    // The record was created for RANK_0, and changing the job of the figure does not change it. A
    // soldier of rank 4 falls at hit 4 + 3 = 7, so it gets 7 hit points here.
    world->fights->GetRecord(figure.GetWord(figure_field::fight))->hit_points = 7;
    AddPlayerFigures(1, RANK_4, 1);
    ReseedWorldRandom();

    FightArrival(*world->figures, attacker);
    TickUntilNoFights(3000);

    ExpectDuelOver(1);
    EXPECT_EQ(GetNodeOwner(20, 20), 1);
    EXPECT_EQ(GetPlayerFigureCount(0, RANK_0), 0) << "the defender died";
    EXPECT_EQ(+GarrisonOf(home).away, 0) << "the winner's old home lets it go";
}

}  // namespace

namespace {

// Moves the attacker along the flag's row, so that the offset is also its distance in nodes, and
// looks for defenders through the fight records rather than on the map.
class CallOutTest : public BuildingAttackTest {
protected:
    void MoveAttacker(int dx)
    {
        // The figure has to leave its old cell before it is put on the new one, or it would be
        // listed on both.
        world->figures->RemoveFromCell(attacker);
        world->figures->PutOnCell(attacker, static_cast<uint16_t>(flag_x + dx), flag_y);
    }
    FIGHT& AttackerFight() const
    {
        return *world->fights->GetRecord(world->figures->GetRecord(attacker)->GetWord(figure_field::fight));
    }
    /** The defender out against the attacker; none when nobody is out. */
    uint16_t DefenderOut() const
    {
        for (uint32_t i = 0; i < world->fights->GetCapacity(); ++i) {
            const FIGHT& fight = *world->fights->GetRecord(static_cast<uint16_t>(i));
            // Freed records can still hold old values, so the record must be in use before its
            // side and target mean anything.
            if (fight.IsUsed() && fight.GetSide() == FIGHT::defender && fight.target == attacker)
                return fight.figure;
        }
        return FIGURE_POOL::none;
    }
};

// The longer distance is tried first, because a successful call sets called_out and an attacker
// calls only once.
TEST_F(CallOutTest, AnAttackerNineNodesFromItsTargetsFlagCallsADefenderOutTenNodesNot)
{
    const uint16_t garrison = world->buildings->GetRecord(target)->GetGarrison();
    world->garrisons->AddSoldier(garrison, RANK_0);
    world->garrisons->AddSoldier(garrison, RANK_4);
    // The value is set on one side of a limit: 49 sends the weakest soldier here, and 50 sends the
    // strongest in the next test.
    PLAYER_STATISTICS[0].parameters[1] = 49;  // prefers to send its weakest

    MoveAttacker(10);
    EXPECT_FALSE(FightSeek(*world->figures, attacker)) << "the attacker walks on";
    EXPECT_EQ(+AttackerFight().called_out, 0);
    EXPECT_EQ(DefenderOut(), FIGURE_POOL::none);

    MoveAttacker(9);
    EXPECT_FALSE(FightSeek(*world->figures, attacker));
    EXPECT_EQ(+AttackerFight().called_out, 1);
    const uint16_t defender = DefenderOut();
    ASSERT_NE(defender, FIGURE_POOL::none);
    EXPECT_EQ(world->figures->GetRecord(defender)->job, RANK_0) << "the weakest";
    EXPECT_EQ(world->figures->GetRecord(defender)->GetOwner(), 0);
    // Two soldiers were inside, so one can go and one stays: 1 present and 1 away.
    EXPECT_EQ(+world->garrisons->GetRecord(garrison)->present, 1);
    EXPECT_EQ(+world->garrisons->GetRecord(garrison)->away, 1);
}

TEST_F(CallOutTest, ATargetWithItsLastSoldierLeavesTheCallToANeighbourOfItsOwner)
{
    // A single soldier is too few for a call from a distance, so the target sends nobody and the
    // search goes on to the neighbour, which has two.
    world->garrisons->AddSoldier(world->buildings->GetRecord(target)->GetGarrison(), RANK_0);
    const uint16_t neighbour = MannedGuardHouse(26, 20, 0);
    const uint16_t garrison = world->buildings->GetRecord(neighbour)->GetGarrison();
    world->garrisons->AddSoldier(garrison, RANK_0);
    world->garrisons->AddSoldier(garrison, RANK_4);
    PLAYER_STATISTICS[0].parameters[1] = 50;  // sends its strongest
    MoveAttacker(5);

    FightSeek(*world->figures, attacker);

    const uint16_t defender = DefenderOut();
    ASSERT_NE(defender, FIGURE_POOL::none);
    EXPECT_EQ(world->figures->GetRecord(defender)->job, RANK_4) << "the strongest";
    EXPECT_EQ(+GarrisonOf(target).present, 1) << "the last soldier stays";
    EXPECT_EQ(+world->garrisons->GetRecord(garrison)->present, 1);
}

}  // namespace

namespace {

// The redraw hook is replaced by a lambda that captures nothing, so it can report its calls only
// through variables outside the test.
int REDRAWS = 0;
uint8_t REDRAW_RADIUS = 0;

TEST_F(CallOutTest, AnAttackerOnGroundItsOwnerHasNotSeenRevealsItOnce)
{
    const auto saved = WORLD_UI.redraw_node;
    WORLD_UI.redraw_node = [](int16_t, int16_t, uint8_t radius) {
        ++REDRAWS;
        REDRAW_RADIUS = radius;
    };
    REDRAWS = 0;
    // Ten nodes to the other side of the flag is too far for calling defenders, which leaves the
    // reveal as the only effect of the step.
    MoveAttacker(-10);
    const int x = flag_x - 10;
    ASSERT_EQ(GetTriangleVisibility(x + 4, flag_y, 1), 0) << "unseen by the attacker's owner";

    FightSeek(*world->figures, attacker);
    EXPECT_EQ(REDRAWS, 1);
    // The redraw reaches one ring further than the four rings that are revealed.
    EXPECT_EQ(REDRAW_RADIUS, 5);
    EXPECT_NE(GetTriangleVisibility(x + 4, flag_y, 1), 0) << "four rings around are seen";
    EXPECT_EQ(GetTriangleVisibility(x + 5, flag_y, 1), 0) << "the fifth ring is not";

    FightSeek(*world->figures, attacker);
    EXPECT_EQ(REDRAWS, 1) << "seen ground is not revealed again";
    WORLD_UI.redraw_node = saved;
}

}  // namespace

namespace {

// Lists the directions to block with a figure, and the direction in which the defender must then
// step.
struct DETOUR_CASE {
    std::vector<int> crowded;  // directions whose neighbour holds a figure
    int taken;
};

TEST_F(DuelTest, ADefenderStepsTowardItsAttackerAroundFiguresInTheWay)
{
    // Directions: 0 east, 1 south-east, 2 south-west, 3 west, 4 north-west,
    // 5 north-east. The attacker lies due east: east, then south-east,
    // north-east, south-west, north-west and west are tried in turn; with
    // figures everywhere the last one tried is taken.
    const DETOUR_CASE cases[] = {
        {{}, 0}, {{0}, 1}, {{0, 1}, 5}, {{0, 1, 5, 2}, 4}, {{0, 1, 2, 3, 4, 5}, 3},
    };
    uint16_t y = 10;
    for (const DETOUR_CASE& detour : cases) {
        // Every case gets its own row (14, 18, 22, 26, 30), four apart, so the figures that block
        // one defender are out of the way of the next.
        y = static_cast<uint16_t>(y + 4);
        const uint16_t attacker = Soldier(RANK_0, 20, y, 1, FIGHT::attacker);
        const uint16_t defender = Soldier(RANK_0, 16, y, 0, FIGHT::defender);
        FightOf(defender).target = attacker;
        // With this defender already as its opponent the attacker is not free for others, yet the
        // defender must still go for it.
        FightOf(attacker).opponent = defender;  // it waits for this defender
        MAPPOS from(16, y, MAP_SIZE.width, MAP_SIZE.height);
        for (const int direction : detour.crowded) {
            MAPPOS next = from;
            next.Step(direction);
            PutFigure(FIGURE::resting, static_cast<uint16_t>(next.x), static_cast<uint16_t>(next.y), 1);
        }
        // The expected node is worked out from the starting node before the step, since the
        // defender's own position changes with it.
        MAPPOS expected = from;
        expected.Step(detour.taken);

        EXPECT_TRUE(FightSeek(*world->figures, defender));

        EXPECT_EQ(Pos(defender).x, expected.x) << "case taking " << detour.taken;
        EXPECT_EQ(Pos(defender).y, expected.y) << "case taking " << detour.taken;
        // The two start four nodes apart, so one step does not bring them together and the duel
        // must not have begun.
        EXPECT_FALSE(FightOf(defender).HasOpponent());
    }
}

}  // namespace
