// Fight records: what a new attacker and defender hold, a full pool, the
// defenders forgetting their attacker, and the outcome of a blow.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/random.h"
#include "world/data_layout.h"
#include "world/economy/building_links.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/pools/garrison_pool.h"
#include "world/world_random_test_support.h"
#include "world/figures/cross_country_test_fixture.h"
#include "world/military/fights.h"
#include "world/pools/fight_pool.h"

namespace {

using namespace data_layout;

// Checks fight records from their making to the end of a duel, along with blow outcomes, the blow
// animation table and the search for enemies. The record tests work on the pool directly, with
// figure numbers that need no real figure. The duel and search tests place walkers on the
// fixture's map and join figure and record by hand: the figure's fight word names the record, and
// the record's opponent names the other figure. Both links must be set before a duel is ended,
// because the code under test follows them in turn. Blow tests use fixed draws or a generator with
// a known start.
constexpr uint8_t RANK_0 = 22;
// Jobs 22 to 26 are the soldiers, so these two are the ends of the range and one step beyond
// either is no soldier.
constexpr uint8_t RANK_4 = 26;

class FightTest : public CROSS_COUNTRY_TEST {
protected:
    // Gives a reference into the pool, so tests can both read and change a record. The index must
    // be a valid one, as nothing is checked here.
    FIGHT& Fight(uint16_t index) const { return *world->fights->GetRecord(index); }
};

TEST_F(FightTest, NewRecordsHoldSideHitPointsFigureAndTarget)
{
    // Figure 17 and building 5 are mere numbers: making a record stores them without looking them
    // up.
    const uint16_t attacker = world->fights->CreateAttacker(RANK_0, 17, 5);
    ASSERT_NE(attacker, FIGHT_POOL::none);
    EXPECT_EQ(Fight(attacker).GetKind(), FIGHT::attacker);
    EXPECT_TRUE(Fight(attacker).IsPhase(0));
    // 22 - 19 = 3. The unary plus hands the macro a promoted copy of the field, which also makes a
    // uint8_t print as a number.
    EXPECT_EQ(+Fight(attacker).hit_points, 3);
    EXPECT_EQ(+Fight(attacker).figure, 17);
    EXPECT_FALSE(Fight(attacker).HasOpponent());
    EXPECT_EQ(+Fight(attacker).blows, 0);
    EXPECT_EQ(+Fight(attacker).target, 5);
    EXPECT_EQ(+Fight(attacker).called_out, 0);
    EXPECT_TRUE(Fight(attacker).IsSeeking());

    const uint16_t defender = world->fights->CreateDefender(RANK_4, 18, 17);
    ASSERT_NE(defender, FIGHT_POOL::none);
    EXPECT_EQ(Fight(defender).GetKind(), FIGHT::defender);
    EXPECT_EQ(+Fight(defender).hit_points, 7);
    EXPECT_EQ(+Fight(defender).target, 17);
    EXPECT_FALSE(Fight(defender).IsSeeking()) << "a defender seeks nobody";

    // Jobs 21 and 27 lie just outside the range on either side.
    EXPECT_EQ(world->fights->CreateAttacker(RANK_0 - 1, 19, 5), FIGHT_POOL::none) << "no soldier";
    EXPECT_EQ(world->fights->CreateDefender(RANK_4 + 1, 19, 17), FIGHT_POOL::none) << "no soldier";
}

TEST_F(FightTest, PhaseAndSideAccessorsKeepEachOther)
{
    // The values are positional: kind, hit points, figure, opponent, blows, target, called_out.
    FIGHT fight{FIGHT::going_home, 3, 1, FIGHT::none, 0, 2, 0};
    EXPECT_TRUE(fight.IsSeeking()) << "going home without a duel";
    // Side and phase share the kind. SetPhase changes the phase alone, so the side is still
    // going_home afterwards.
    fight.SetPhase(5);
    EXPECT_TRUE(fight.IsPhase(5));
    EXPECT_EQ(fight.GetSide(), FIGHT::going_home);
    fight.opponent = 9;
    EXPECT_TRUE(fight.HasOpponent());
    EXPECT_FALSE(fight.IsSeeking());
    // SetKind, unlike SetPhase, replaces both: the bare value 6 is phase 6 with side 0, the side
    // that the fight code treats as dying.
    fight.SetKind(6);
    EXPECT_TRUE(fight.IsPhase(6));
    EXPECT_EQ(fight.GetSide(), 0);
}

TEST_F(FightTest, PoolHandsOutItsMaximumThenNone)
{
    uint16_t last = FIGHT_POOL::none;
    // The figure numbers only need to differ from nothing here; the loop is about filling each
    // place in the pool.
    for (uint32_t i = 0; i < FIGHT_POOL::maximum_capacity; ++i) {
        last = world->fights->CreateAttacker(RANK_0, static_cast<uint16_t>(i), 0);
        ASSERT_NE(last, FIGHT_POOL::none) << i;
    }
    EXPECT_EQ(last, FIGHT_POOL::maximum_capacity - 1);
    // A full pool refuses with none and leaves the existing records alone.
    EXPECT_EQ(world->fights->CreateDefender(RANK_0, 1, 2), FIGHT_POOL::none);
    world->fights->FreeRecord(last);
    EXPECT_EQ(last, FIGHT_POOL::none) << "the caller's word";
    // With just one place free, the new record must land on the index released above.
    EXPECT_EQ(world->fights->CreateDefender(RANK_0, 1, 2), FIGHT_POOL::maximum_capacity - 1);
}

TEST_F(FightTest, ForgetAttackerClearsOnlyDefendersNamingThatFigure)
{
    constexpr uint16_t ATTACKER = 40;
    const uint16_t first = world->fights->CreateDefender(RANK_0, 41, ATTACKER);
    // Its target is 41, one beside the figure being forgotten, so it must survive.
    const uint16_t other = world->fights->CreateDefender(RANK_0, 42, ATTACKER + 1);
    const uint16_t second = world->fights->CreateDefender(RANK_0, 43, ATTACKER);
    // Target 40 again, but as a building number. Only the side tells it apart from the defenders.
    const uint16_t building_of_same_number = world->fights->CreateAttacker(RANK_0, 44, ATTACKER);
    uint16_t freed = world->fights->CreateDefender(RANK_0, 45, ATTACKER);
    world->fights->FreeRecord(freed);
    const uint16_t attacker_fight = world->fights->CreateAttacker(RANK_0, ATTACKER, 3);

    // The free function takes the fight record and looks up its figure, 40, before it clears the
    // defenders.
    ForgetAttacker(attacker_fight);

    EXPECT_EQ(+Fight(first).target, FIGHT::none);
    EXPECT_EQ(+Fight(second).target, FIGHT::none);
    EXPECT_EQ(+Fight(other).target, ATTACKER + 1);
    EXPECT_EQ(+Fight(building_of_same_number).target, ATTACKER) << "an attacker's target is a building";
    EXPECT_EQ(+Fight(attacker_fight).target, 3);
    // Six records were made and one was freed.
    EXPECT_EQ(world->fights->GetCount(), 5u) << "the freed record stays free";
}

TEST_F(FightTest, DefenderFightTargetsTheAttackersFigureAndTakesItsOwnJob)
{
    const uint16_t attacker = Walker(RANK_0, 3, ROW - 1, 3, ROW - 1, 1);
    const uint16_t defender = Walker(RANK_4, 4, ROW - 1, 4, ROW - 1);
    // Without this filler the fight and figure indices could coincide, and storing the wrong one
    // as target would go unnoticed.
    world->fights->CreateAttacker(RANK_0, 0, 0);  // so that fight and figure numbers differ
    const uint16_t attacker_fight = CreateAttackerFight(RANK_0, attacker, home);
    ASSERT_NE(attacker_fight, attacker);

    const uint16_t fight = CreateDefenderFight(attacker_fight, defender);
    ASSERT_NE(fight, FIGHT_POOL::none);
    EXPECT_EQ(+Fight(fight).target, attacker);
    EXPECT_EQ(+Fight(fight).figure, defender);
    // Rank 4 gives 26 - 19 = 7; taking the attacker's job by mistake would give 3.
    EXPECT_EQ(+Fight(fight).hit_points, 7);
    EXPECT_EQ(CreateDefenderFight(FIGHT_POOL::none, defender), FIGHT_POOL::none) << "no attacker";
}

// One row of the outcome table: two draws, two jobs and the result expected from them.
struct BLOW_CASE {
    uint16_t r;
    // Has no effect in rows where r alone already makes the blow a dodge.
    uint16_t r2;
    uint8_t striker;
    uint8_t target;
    BLOW_OUTCOME outcome;
};

TEST(BlowOutcome, SkillsOfBothRanksDecide)
{
    // Skills here are 70 for job 22, 80 for job 23 and 110 for job 26. Rows sit on both sides of
    // each limit: with equal rank 0 soldiers r = 69 goes on to r2 and r = 70 is a dodge, then r2 =
    // 69 parries and r2 = 70 hits. Mixed ranks show that r is held against the striker and r2
    // against the target.
    const BLOW_CASE cases[] = {
        {69, 160, RANK_0, RANK_0, BLOW_OUTCOME::hit},   {70, 0, RANK_0, RANK_0, BLOW_OUTCOME::dodge},
        {69, 69, RANK_0, RANK_0, BLOW_OUTCOME::parry},  {69, 70, RANK_0, RANK_0, BLOW_OUTCOME::hit},
        {109, 70, RANK_4, RANK_0, BLOW_OUTCOME::hit},   {110, 0, RANK_4, RANK_0, BLOW_OUTCOME::dodge},
        {0, 109, RANK_0, RANK_4, BLOW_OUTCOME::parry},  {0, 110, RANK_0, RANK_4, BLOW_OUTCOME::hit},
        {130, 0, RANK_4, RANK_4, BLOW_OUTCOME::dodge},  {79, 79, 23, 23, BLOW_OUTCOME::parry},
        {80, 79, 23, 23, BLOW_OUTCOME::dodge},          {79, 80, 23, 23, BLOW_OUTCOME::hit},
    };
    for (const BLOW_CASE& blow : cases)
        EXPECT_EQ(BlowOutcomeOf(blow.r, blow.r2, blow.striker, blow.target), blow.outcome)
            << blow.r << " " << blow.r2 << " " << +blow.striker << " " << +blow.target;
}

TEST(BlowOutcome, DrawsTheSecondValueOnlyForABlowNotDodged)
{
    // A fixed seed makes each run draw the same 200 blows.
    RANDOM random(1234);
    int dodged = 0;
    int drawn_twice = 0;
    for (int blow = 0; blow < 200; ++blow) {
        // A copy taken before the blow replays its draws, so the test can see the values that
        // ChooseBlowOutcome used.
        RANDOM before = random;
        const BLOW_OUTCOME outcome = ChooseBlowOutcome(random, RANK_0, RANK_0);
        const uint16_t r = before.Get(130);
        if (outcome == BLOW_OUTCOME::dodge) {
            EXPECT_GE(r, 70);
            ++dodged;
        } else {
            // The second value is drawn from the copy only in this branch, just as the tested
            // function should do it.
            EXPECT_EQ(outcome, BlowOutcomeOf(r, before.Get(160), RANK_0, RANK_0));
            ++drawn_twice;
        }
        // Equal next values show that both generators have advanced by the same number of draws.
        // The temporary copy keeps the real generator from moving on.
        EXPECT_EQ(before.Next(), RANDOM(random).Next()) << "draws of blow " << blow;
    }
    // Both branches must have been taken, or the checks inside one of them would have proved
    // nothing.
    EXPECT_GT(dodged, 0);
    EXPECT_GT(drawn_twice, 0);
}

TEST(BlowOutcome, TheWorldGeneratorGivesAFixedTraceFromItsStart)
{
    // Rank 0 strikes rank 2 sixteen times from the program start: a change
    // of draw order, range or comparison shows here.
    ReseedWorldRandom();
    std::vector<int> trace;
    // Job 24 has skill 90 as the target. Results are stored as numbers: 0 hit, 1 dodge, 2 parry.
    for (int blow = 0; blow < 16; ++blow)
        trace.push_back(static_cast<int>(ChooseBlowOutcome(WORLD_RANDOM, RANK_0, 24)));
    // The fifth blow is the only dodge, so the sixteen blows take 15 * 2 + 1 = 31 draws. One draw
    // more or less would shift the results after it.
    EXPECT_EQ(trace, (std::vector<int>{2, 0, 0, 0, 1, 0, 0, 2, 0, 2, 2, 2, 2, 2, 2, 2}));
}

TEST(BlowTable, EveryEntryPlaysAProgramOfItsOwn)
{
    // The first entry is pinned field by field, so a shifted or reordered table fails here at
    // once.
    EXPECT_EQ(BlowPrograms(0, 0, 0).strike, 3639);
    EXPECT_EQ(BlowPrograms(0, 0, 0).hit_offset, 0);
    EXPECT_EQ(BlowPrograms(0, 0, 0).parry, 5481);
    EXPECT_EQ(BlowPrograms(0, 0, 0).dodge, 5492);
    EXPECT_EQ(BlowPrograms(0, 0, 0).dodge_back, 5503);
    EXPECT_EQ(BlowPrograms(0, 0, 0).hit, 615);
    EXPECT_EQ(BlowPrograms(0, 0, 0).stance, 5370);
    // Measures the distance in bytes: a nation spans 140, a rank 28 and a side 14. Entry (1, 2, 1)
    // thus starts at 210, which is entry 15 of 14 bytes each.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&BlowPrograms(1, 2, 1)) - reinterpret_cast<const uint8_t*>(&BLOW_TABLE),
              140 + 2 * 28 + 14)
        << "nation-major";
    // Every striker's offset added to every target's hit starts a program,
    // and no two entries share a program: each nation, rank and side shows
    // its own soldier.
    std::set<uint16_t> seen;
    for (int nation = 0; nation < blow_nations; ++nation)
        for (int rank = 0; rank < blow_ranks; ++rank)
            for (int side = 0; side < blow_sides; ++side) {
                const BLOW_PROGRAMS& entry = BlowPrograms(nation, rank, side);
                // hit_offset is left out because it is no program itself but is added to a
                // target's hit.
                for (const uint16_t program :
                     {entry.strike, entry.parry, entry.dodge, entry.dodge_back, entry.hit, entry.stance}) {
                    EXPECT_NE(AnimProgramRoom(program), 0) << nation << rank << side << " " << program;
                    // insert reports false for a program already in the set, which points to the
                    // entry that repeats it.
                    EXPECT_TRUE(seen.insert(program).second) << nation << rank << side << " " << program;
                }
                // Any striker may meet any target, so each offset is tried on each hit, including
                // pairs of the same nation or side.
                for (const BLOW_PROGRAMS& striker : BLOW_TABLE.entries)
                    EXPECT_NE(AnimProgramRoom(static_cast<uint16_t>(entry.hit + striker.hit_offset)), 0);
            }
    // Six programs for each entry, all different.
    EXPECT_EQ(seen.size(), 6u * blow_nations * blow_ranks * blow_sides);
    EXPECT_NE(AnimFixedRoom(anim_program::death_phase_6), 0);
    EXPECT_NE(AnimFixedRoom(anim_program::death_phase_7), 0);
}

}  // namespace

namespace {

// Adds garrisons and a ready-made duel to the record tests, for cases where soldiers must go on
// after a fight.
class DuelEndTest : public FightTest {
protected:
    /** A new garrison of the military building, linked to it. */
    GARRISON& GarrisonOf(uint16_t building)
    {
        const uint16_t garrison = world->garrisons->Create(building);
        EXPECT_NE(garrison, GARRISON_POOL::none);
        // The building keeps its garrison's index in two byte slots, low byte first: index 0x0102
        // is stored as 2 and then 1.
        Building(building).output_slots[0] = static_cast<uint8_t>(garrison);
        Building(building).output_slots[1] = static_cast<uint8_t>(garrison >> 8);
        return *world->garrisons->GetRecord(garrison);
    }
    /** Two enemy soldiers walking, in a duel with each other. */
    void Duel(uint16_t& attacker, uint16_t& attacker_fight, uint16_t& defender, uint16_t& defender_fight)
    {
        // The attacker belongs to owner 1; the defender takes the fixture's default owner. They
        // stand on neighbouring nodes.
        attacker = Walker(RANK_0, 3, ROW - 2, 3, ROW - 2, 1);
        defender = Walker(RANK_0, 4, ROW - 2, 4, ROW - 2);
        attacker_fight = world->fights->CreateAttacker(RANK_0, attacker, home);
        defender_fight = world->fights->CreateDefender(RANK_0, defender, attacker);
        // Opponents are named by figure, not by fight record, and each must name the other for
        // DropOpponent to release both.
        Fight(attacker_fight).opponent = defender;
        // In phase 2 the fight mark on the soldier's node is cleared as well when the duel is
        // dropped.
        Fight(attacker_fight).SetPhase(2);
        Fight(defender_fight).opponent = attacker;
        Fight(defender_fight).SetPhase(2);
        // From a figure the code reaches its record only through this word. Without it the
        // opponent would never be found.
        Figure(attacker).SetWord(figure_field::fight, attacker_fight);
        Figure(defender).SetWord(figure_field::fight, defender_fight);
    }
};

TEST_F(DuelEndTest, ASoldierMadeHomelessMidDuelSendsItsOpponentHome)
{
    uint16_t attacker, attacker_fight, defender, defender_fight;
    Duel(attacker, attacker_fight, defender, defender_fight);

    // No function of the fights is called directly: leaving home must itself free the soldier's
    // record and release the opponent.
    Figure(attacker).MakeHomeless();

    EXPECT_FALSE(world->fights->IsInUse(attacker_fight));
    ASSERT_TRUE(world->fights->IsInUse(defender_fight));
    EXPECT_FALSE(Fight(defender_fight).HasOpponent());
    EXPECT_EQ(Fight(defender_fight).GetKind(), FIGHT::going_home);
    EXPECT_EQ(Figure(defender).GetKind(), FIGURE::cross_country);
    // The defender is not yet home. The end of its new route shows where GoOnAfterFight sent it.
    const MAP_NODE end = RouteEnd(defender);
    EXPECT_EQ(end.x, 6);
    EXPECT_EQ(end.y, ROW) << "its home's flag";
}

TEST_F(DuelEndTest, DropOpponentLeavesAnOpponentThatFightsSomeoneElse)
{
    uint16_t attacker, attacker_fight, defender, defender_fight;
    Duel(attacker, attacker_fight, defender, defender_fight);
    // Needs no figure behind it; it only has to differ from the attacker.
    const uint16_t someone_else = static_cast<uint16_t>(attacker + 100);
    Fight(defender_fight).opponent = someone_else;

    DropOpponent(attacker_fight);

    EXPECT_FALSE(Fight(attacker_fight).HasOpponent());
    // The link no longer pointed back, so opponent, phase and side are all left as they were.
    EXPECT_EQ(+Fight(defender_fight).opponent, someone_else);
    EXPECT_TRUE(Fight(defender_fight).IsPhase(2));
    EXPECT_EQ(Fight(defender_fight).GetSide(), FIGHT::defender);
}

TEST_F(DuelEndTest, WithoutAHomeTheSoldierGoesOnHomelessAndItsRecordIsFreed)
{
    uint16_t attacker, attacker_fight, defender, defender_fight;
    Duel(attacker, attacker_fight, defender, defender_fight);
    // No building is in use at 200, so the lookup of the home's flag fails and GoOnAfterFight
    // takes its homeless branch.
    Figure(defender).SetWord(cross_country_figure::target, 200);

    DropOpponent(attacker_fight);

    EXPECT_FALSE(world->fights->IsInUse(defender_fight));
    EXPECT_EQ(Figure(defender).GetKind(), FIGURE::homeless);
    // The figure's word must be cleared along with the record, or it would name a place that a
    // later fight may get.
    EXPECT_EQ(Figure(defender).GetWord(figure_field::fight), figure_field::none);
}

}  // namespace

namespace {

TEST_F(DuelEndTest, AttackersWithinFiveNodesOfATakenBuildingJoinItTheOthersGoHome)
{
    const uint16_t tower = PutBuilding(c, 27);
    GARRISON& taken = GarrisonOf(tower);
    taken.away = 1;  // the soldier that took it
    // Moves the map cursor to the building, so the attackers can be placed at distances measured
    // from it.
    ASSERT_TRUE(SetCursorToBuilding(tower));
    const uint16_t tx = static_cast<uint16_t>(MAP_CURSOR.x);
    const uint16_t ty = static_cast<uint16_t>(MAP_CURSOR.y);
    // One attacker for each case: 5 nodes away and of the new owner, 6 nodes away and so just too
    // far, and 3 nodes away but of another owner.
    struct ATTACKER {
        uint16_t x;
        uint8_t owner;
        uint16_t figure = 0;
        uint16_t fight = 0;
    } attackers[] = {{static_cast<uint16_t>(tx + 5), 1}, {static_cast<uint16_t>(tx + 6), 1},
                     {static_cast<uint16_t>(tx - 3), 0}};
    for (ATTACKER& attacker : attackers) {
        attacker.figure = Walker(RANK_0, attacker.x, ty, attacker.x, ty, attacker.owner);
        attacker.fight = world->fights->CreateAttacker(RANK_0, attacker.figure, tower);
        Figure(attacker.figure).SetWord(figure_field::fight, attacker.fight);
    }

    // Owner 1 has taken the tower, so only its own soldiers may join.
    ReleaseFighters(tower, 1, true);

    // A joining soldier counts as away until it walks in: the one set above and the one that
    // joined make 2.
    EXPECT_EQ(+taken.away, 2) << "one joined";
    const FLAG& tower_flag = *world->flags->GetRecord(c);
    const FLAG& home_flag = *world->flags->GetRecord(b);
    const ATTACKER& joined = attackers[0];
    EXPECT_EQ(Fight(joined.fight).GetSide(), FIGHT::going_home);
    // Joining rewrites the soldier's home to the tower. Going home then leads there by the usual
    // way.
    EXPECT_EQ(Figure(joined.figure).GetWord(cross_country_figure::target), tower);
    EXPECT_EQ(RouteEnd(joined.figure).x, tower_flag.x);
    EXPECT_EQ(RouteEnd(joined.figure).y, tower_flag.y);
    for (const ATTACKER& left : {attackers[1], attackers[2]}) {
        EXPECT_EQ(Fight(left.fight).GetSide(), FIGHT::going_home) << left.x;
        // The others keep the home they came from, though they end with the same side as the one
        // that joined.
        EXPECT_EQ(Figure(left.figure).GetWord(cross_country_figure::target), home) << left.x;
        EXPECT_EQ(RouteEnd(left.figure).x, home_flag.x) << left.x;
        EXPECT_EQ(RouteEnd(left.figure).y, home_flag.y) << left.x;
    }
}

TEST_F(DuelEndTest, NobodyJoinsATakenBuildingWithoutRoom)
{
    const uint16_t tower = PutBuilding(c, 27);
    GARRISON& taken = GarrisonOf(tower);
    taken.present = 1;
    taken.ranks[0] = 1;
    // One present and capacity - 1 away fill the garrison: soldiers still on their way take up
    // room too.
    taken.away = static_cast<uint8_t>(taken.capacity - 1);
    ASSERT_TRUE(SetCursorToBuilding(tower));
    // One node away, so distance cannot be what keeps it from joining.
    const uint16_t x = static_cast<uint16_t>(MAP_CURSOR.x + 1);
    const uint16_t y = static_cast<uint16_t>(MAP_CURSOR.y);
    const uint16_t attacker = Walker(RANK_0, x, y, x, y, 1);
    const uint16_t fight = world->fights->CreateAttacker(RANK_0, attacker, tower);
    Figure(attacker).SetWord(figure_field::fight, fight);

    ReleaseFighters(tower, 1, true);

    EXPECT_EQ(taken.away, taken.capacity - 1);
    EXPECT_EQ(Figure(attacker).GetWord(cross_country_figure::target), home);
    // It gives up the building it was attacking even though it may not stay there.
    EXPECT_EQ(+Fight(fight).target, FIGHT::none);
}

TEST_F(DuelEndTest, SoldiersWhoseHomeIsDestroyedBecomeHomelessUnlessInADuel)
{
    uint16_t attacker, attacker_fight, defender, defender_fight;
    Duel(attacker, attacker_fight, defender, defender_fight);
    // A third soldier with a record but no opponent, to set against the defender in its duel.
    const uint16_t walker = Walker(RANK_0, 8, ROW - 3, 8, ROW - 3);
    uint16_t walker_fight = world->fights->CreateAttacker(RANK_0, walker, 200);
    Figure(walker).SetWord(figure_field::fight, walker_fight);

    // Here the building is the soldiers' home and not their target, and nobody has taken it.
    ReleaseFighters(home, 0, false);

    EXPECT_EQ(Figure(walker).GetKind(), FIGURE::homeless);
    EXPECT_FALSE(world->fights->IsInUse(walker_fight));
    EXPECT_EQ(Figure(defender).GetKind(), FIGURE::cross_country) << "still in its duel";
    // The lost home is noted at once but acted on later: when the duel ends, GoOnAfterFight finds
    // no building and makes the soldier homeless.
    EXPECT_EQ(Figure(defender).GetWord(cross_country_figure::target), FIGURE_POOL::none);
    EXPECT_TRUE(Fight(defender_fight).HasOpponent());
}

}  // namespace

namespace {

// Makes soldiers that the search accepts as fighting, each with a record of its own and no
// opponent.
class EnemySearchTest : public FightTest {
protected:
    /** A soldier of the owner on (x, y) with an attacker's record. */
    uint16_t Soldier(uint16_t x, uint16_t y, uint8_t owner)
    {
        const uint16_t figure = Walker(RANK_0, x, y, x, y, owner);
        // Without a record in use the search would pass the soldier over, whoever owns it.
        Figure(figure).SetWord(figure_field::fight, world->fights->CreateAttacker(RANK_0, figure, 0));
        return figure;
    }
};

TEST_F(EnemySearchTest, FindsAFreeEnemyOnTheNodeOrTheRingsWithinTheRadius)
{
    constexpr uint16_t X = 12;
    constexpr uint16_t Y = 12;
    EXPECT_EQ(FindEnemySoldierNear(X, Y, 0, 3), FIGURE_POOL::none) << "nobody";
    // The player's own soldiers stay on the node and on ring 1 for the rest of the test, so later
    // searches must also look past them.
    Soldier(X, Y, 0);
    Soldier(X + 1, Y, 0);
    EXPECT_EQ(FindEnemySoldierNear(X, Y, 0, 3), FIGURE_POOL::none) << "only its own";

    const uint16_t in_duel = Soldier(X + 1, Y, 2);
    // Figure 0 is a valid opponent; only none means that there is no duel.
    Fight(Figure(in_duel).GetWord(figure_field::fight)).opponent = 0;
    const uint16_t far = Soldier(X + 2, Y, 2);
    // The radius decides here: at 1 the free soldier two nodes away is out of reach, at 2 it is
    // found.
    EXPECT_EQ(FindEnemySoldierNear(X, Y, 0, 1), FIGURE_POOL::none) << "one in a duel, the other on ring 2";
    EXPECT_EQ(FindEnemySoldierNear(X, Y, 0, 2), far);

    const uint16_t at_door = Soldier(X, Y, 2);
    Figure(at_door).SetKind(FIGURE::at_door);
    EXPECT_EQ(FindEnemySoldierNear(X, Y, 0, 2), far) << "a door figure on the node itself does not count";
    // Moving the centre one node aside puts the same door figure on ring 1, where it counts.
    EXPECT_EQ(FindEnemySoldierNear(X - 1, Y, 0, 1), at_door) << "but on a ring it does";

    // The node now holds three soldiers: one of the player's own, one in a door and this one. Only
    // the last qualifies, and it wins over the one on ring 2.
    const uint16_t here = Soldier(X, Y, 3);
    EXPECT_EQ(FindEnemySoldierNear(X, Y, 0, 2), here) << "the node comes first";
}

}  // namespace
