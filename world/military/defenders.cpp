// Buildings under attack: defenders called out to meet attackers, the
// defender that meets an attacker at the door, and the attacker that walks
// in when nobody is left.
#include "engine/core/random.h"
#include "world/figures/cross_country.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/figures/road_figures.h"
#include "world/map/map_pos.h"
#include "world/map/map_type.h"
#include "world/map/node_queries.h"
#include "world/messages/message_system.h"
#include "world/military/duel.h"
#include "world/military/fights.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/fight_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/store_pool.h"
#include "world/territory/node_territory.h"
#include "world/transport/flag_pool.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

// Takes a soldier out of a garrison, store or reserve and turns him into a figure tied to the
// attacker's fight record. While an attacker is still on his way, CallDefenders asks the target
// and then its neighbours through SendDefender, where chance may refuse. Once he stands at the
// flag, AttackBuilding takes a defender without that chance, or lets him walk in if there is none.
// TakeDefender removes the soldier from his count first, so its result has to go to SendOut, which
// puts him back if no figure can be made. Creating a defender may move figure and fight records,
// so references to them must be fetched again afterwards.
constexpr uint8_t parameter_soldier_preference = 1;
constexpr uint8_t parameter_defence_chance = 2;
constexpr uint8_t message_under_attack = 24;
// The comparison is strict: the call goes out at distance 9, not yet at 10.
constexpr int call_out_distance = 10;
constexpr int first_helper_ring = 2;
constexpr int last_helper_ring = 11;
constexpr uint8_t no_job = 255;
constexpr uint8_t walks_in_after_won_fight = door_figure::inside_bit | door_figure::won_fight;

// Gives null for an index not in use, so callers can pass on the result of a flag or node lookup
// without checking it first.
BUILDING* BuildingRecord(uint16_t building)
{
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    return buildings != nullptr && buildings->IsInUse(building) ? buildings->GetRecord(building) : nullptr;
}

GARRISON* GarrisonOf(const BUILDING& building)
{
    GARRISON_POOL* garrisons = WORLD_PTRS.garrisons;
    if (!building.IsMilitary() || garrisons == nullptr || !garrisons->IsInUse(building.GetGarrison()))
        return nullptr;
    return garrisons->GetRecord(building.GetGarrison());
}

// A setting of 49 picks the weakest soldier, 50 the strongest. An owner outside the statistics
// counts as preferring the strongest.
bool PrefersWeakSoldiers(uint8_t owner)
{
    return owner < STATS_PLAYERS && PLAYER_STATISTICS[owner].parameters[parameter_soldier_preference] < 50;
}

// A headquarters or military building with a soldier it can send out.
bool HasDefenders(const BUILDING& building)
{
    if (building.IsMilitary()) {
        const GARRISON* garrison = GarrisonOf(building);
        return garrison != nullptr && garrison->present > 0;
    }
    // The reserve counts here because TakeDefender without chance, the way AttackBuilding calls
    // it, may draw on it.
    const STORE* store = building.GetStoreRecord();
    return (store != nullptr && store->StrongestSoldier() != no_job) || building.WeakestReserveRank() != no_job;
}

// A soldier taken to defend that could not leave goes back where it was
// counted.
void GiveBack(uint16_t building, uint8_t job)
{
    // The record is used unchecked: the soldier was taken from this same building a moment ago.
    BUILDING& record = *BuildingRecord(building);
    if (record.IsMilitary()) {
        WORLD_PTRS.garrisons->AddSoldier(record.GetGarrison(), job);
        return;
    }
    if (WORLD_PTRS.stores != nullptr && WORLD_PTRS.stores->IsInUse(record.GetStore()))
        WORLD_PTRS.stores->AddFigure(record.GetStore(), job);
}

// A soldier of the building goes out against the attacker of the fight
// record; the new defender figure, or none (and the soldier stays).
uint16_t SendOut(uint16_t building, uint8_t job, uint16_t attacker_fight)
{
    // TakeDefender's "nobody" passes straight through as "no figure", so the two calls can be
    // nested.
    if (job == no_job || WORLD_PTRS.figures == nullptr)
        return FIGURE_POOL::none;
    const uint16_t defender = WORLD_PTRS.figures->CreateDefenderLeaving(building, job, attacker_fight);
    if (defender == FIGURE_POOL::none)
        GiveBack(building, job);
    return defender;
}

}  // namespace

// Returns the job of a soldier who is already off the building's count; the caller has to place
// him or he is lost.
uint8_t TakeDefender(uint16_t building, bool with_chance)
{
    BUILDING* record = BuildingRecord(building);
    if (record == nullptr)
        return no_job;
    const uint8_t owner = record->GetOwner();
    if (with_chance) {
        const uint8_t chance =
            owner < STATS_PLAYERS ? PLAYER_STATISTICS[owner].parameters[parameter_defence_chance] : 0;
        // With a setting of 30, a draw of 30 still lets the soldier go and 31 keeps him in.
        if (chance < WORLD_RANDOM.Get(100))
            return no_job;
    }
    const bool weakest = PrefersWeakSoldiers(owner);
    if (record->IsMilitary()) {
        GARRISON* garrison = GarrisonOf(*record);
        const uint8_t job =
            garrison == nullptr ? no_job : weakest ? garrison->WeakestRank() : garrison->StrongestRank();
        if (job != no_job) {
            WORLD_PTRS.garrisons->RemoveSoldier(record->GetGarrison(), job);
            // The soldier stays on his garrison's books as away; RemoveDeadSoldier lowers this
            // count if he falls.
            ++garrison->away;
        }
        return job;
    }
    if (STORE* store = record->GetStoreRecord()) {
        const uint8_t job = weakest ? store->WeakestSoldier() : store->StrongestSoldier();
        // A store that cannot hand over the chosen soldier falls through to the reserve.
        if (job != no_job && store->TakeFigure(job))
            return job;
    }
    const uint8_t reserve = record->WeakestReserveRank();
    // The reserve stays in for calls made by chance and goes out for a fight at the door, weakest
    // rank first whatever the owner prefers.
    if (with_chance || reserve == no_job)
        return no_job;
    record->TakeReserve(reserve);
    return reserve;
}

bool SendDefender(uint16_t building, uint16_t attacker_fight)
{
    const BUILDING* record = BuildingRecord(building);
    if (record == nullptr || !record->IsOccupiedMilitary())
        return false;
    if (record->IsMilitary()) {
        const GARRISON* garrison = GarrisonOf(*record);
        // A garrison of one sends nobody, so helping does not empty the building. AttackBuilding
        // skips this test, and there the last soldier goes out too.
        if (garrison == nullptr || garrison->present < 2)
            return false;
    }
    return SendOut(building, TakeDefender(building, true), attacker_fight) != FIGURE_POOL::none;
}

void CallDefenders(uint16_t fight_index)
{
    FIGHT_POOL* fights = WORLD_PTRS.fights;
    FIGURE_POOL* figures = WORLD_PTRS.figures;
    if (fights == nullptr || figures == nullptr || !fights->IsInUse(fight_index))
        return;
    FIGHT& fight = *fights->GetRecord(fight_index);
    const BUILDING* target = BuildingRecord(fight.target);
    const FLAG* flag = target == nullptr ? nullptr : FLAG_POOL::At(target->flag);
    if (flag == nullptr) {
        // Without a target flag there is nothing to defend; marking the call as made stops
        // AttackerSeek from asking again.
        fight.called_out = 1;
        return;
    }
    uint16_t x = 0;
    uint16_t y = 0;
    figures->GetPos(*figures->GetRecord(fight.figure), x, y);
    const MAPPOS at(x, y, MAP_SIZE.width, MAP_SIZE.height);
    // Leaves called_out at 0, so the call is tried again at a later step, when the attacker is
    // nearer.
    if (at.Distance(flag->x, flag->y) >= call_out_distance)
        return;
    // Set before anyone is asked, so an attacker causes one round of calls even if all refuse. The
    // target index is copied as well, because sending a defender may move the fight record.
    fight.called_out = 1;
    const uint16_t target_index = fight.target;
    if (SendDefender(target_index, fight_index) || !SetCursorToBuilding(target_index))
        return;
    const MAPPOS centre = MAP_CURSOR;
    const uint8_t owner = target->GetOwner();
    for (int ring = first_helper_ring; ring <= last_helper_ring; ++ring) {
        // The walk goes on while the callback returns true. The first helper sent ends it, so at
        // most one neighbour joins in.
        const bool none_sent = WalkRing(centre, ring, [&](const MAPPOS& pos) {
            if (GetNodeOwner(pos.x, pos.y) != owner)
                return true;
            const uint16_t helper = GetBuildingAt(pos.x, pos.y);
            return BuildingRecord(helper) == nullptr || !SendDefender(helper, fight_index);
        });
        if (!none_sent)
            return;
    }
}

bool AttackBuilding(uint16_t figure, uint16_t x, uint16_t y)
{
    FIGURE_POOL* figures = WORLD_PTRS.figures;
    FIGHT_POOL* fights = WORLD_PTRS.fights;
    if (figures == nullptr || fights == nullptr || !figures->IsInUse(figure))
        return false;
    FIGURE& attacker = *figures->GetRecord(figure);
    const uint16_t fight_index = attacker.GetWord(figure_field::fight);
    const FLAG* flag = FLAG_POOL::At(FlagInUseAt(x, y));
    const uint16_t building = flag == nullptr ? FLAG::none : flag->GetBuilding();
    BUILDING* target = BuildingRecord(building);
    // The owner may have changed while the attacker was walking; a building that is now his own
    // side's is not attacked.
    if (!fights->IsInUse(fight_index) || target == nullptr || !target->IsOccupiedMilitary() ||
        target->GetOwner() == attacker.GetOwner())
        return false;
    if (HasDefenders(*target)) {
        PostPlayerMessage(message_under_attack, target->GetOwner(), building, 0, 0);
        const uint16_t defender = SendOut(building, TakeDefender(building, false), fight_index);
        if (defender == FIGURE_POOL::none)
            return false;
        // The new defender may have moved the figure and fight records.
        FIGURE& waiting = *figures->GetRecord(figure);
        FIGHT& fight = *fights->GetRecord(fight_index);
        fight.blows = 0;
        // The same value as the exchanging phase in duel.cpp: the attacker already stands on the
        // node, so the walking phases are skipped.
        fight.SetPhase(2);
        fight.opponent = defender;
        DropAnimationWord(waiting);
        waiting.SetKind(FIGURE::resting);
        // Both records must name each other, since DuelStep treats an opponent who names someone
        // else as beaten.
        fights->GetRecord(figures->GetRecord(defender)->GetWord(figure_field::fight))->opponent = figure;
        SetFightMark(x, y);
        return true;
    }
    const BUILDING* home = BuildingRecord(attacker.GetWord(cross_country_figure::target));
    // Nobody is left to defend. The attacker is about to move in here, so his home garrison stops
    // counting him as away.
    if (GARRISON* garrison = home == nullptr ? nullptr : GarrisonOf(*home); garrison != nullptr && garrison->away > 0)
        --garrison->away;
    DropAnimationWord(attacker);
    attacker.SetKind(FIGURE::at_door);
    attacker.SetByte(door_figure::action, walks_in_after_won_fight);
    attacker.SetWord(door_figure::subject, building);
    attacker.SetWord(door_figure::cargo, figure_field::none);
    // The attacker stands at the flag; one step in the flag-to-building direction brings him to
    // the door.
    MAPPOS door(x, y, MAP_SIZE.width, MAP_SIZE.height);
    door.Step(DIR_BUILDING_OF_FLAG);
    MoveFigure(*figures, figure, static_cast<uint16_t>(door.x), static_cast<uint16_t>(door.y), DIR_BUILDING_OF_FLAG,
               FIGURE::standard_speed);
    return true;
}
