// Attacks, defence buildings and the player-parameter cycle.
#include "ai/modules/military_modules.h"

#include <algorithm>

#include "ai/framework/ai_context.h"
#include "ai/modules/construction_tasks.h"
#include "ai/modules/module_support.h"
#include "ai/personality/ai_personality.h"
#include "ai/sectors/ai_sector_map.h"
#include "ai/sectors/ring_queries.h"
#include "engine/core/stream_io.h"
#include "world/control/game_control_block.h"
#include "world/map/node_queries.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/territory/node_territory.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

#pragma pack(push, 1)
// The saved form of the attack module's state. It is packed, so its four 16-bit fields take
// exactly 8 bytes. Save fills it by position, so the field order here and the order of the
// initialiser there must change together.
struct ATTACK_DATA {
    uint16_t attack_counter;
    uint16_t garrison_cursor;
    uint16_t hq_attack_counter;
    uint16_t target_player;
};
// Three 16-bit fields and 14 spare bytes make 20. The spare bytes are read, kept in the module and
// written back, so a load followed by a save preserves them.
struct DEFENCE_DATA {
    uint16_t think_counter;
    uint16_t column;
    uint16_t row;
    uint8_t unused[14];
};
struct PARAMETER_DATA {
    int32_t think_counter;
    int32_t phase;
    int32_t countdown;
    int32_t drawn_index;
    int32_t pattern;
    int32_t pattern_counter;
    uint8_t unused[16];
};
#pragma pack(pop)
// A field added or resized would change the record length that saved games are read with, so such
// a change stops the build here.
static_assert(sizeof(ATTACK_DATA) == 8);
static_assert(sizeof(DEFENCE_DATA) == 20);
static_assert(sizeof(PARAMETER_DATA) == 40);

constexpr int TARGET_VALUE_RINGS = 6;
// Added to every candidate's score, so it never changes their order. It keeps a score above the
// starting best of 0 even when the building value or the bonus is moderately negative.
constexpr int TARGET_BASE_SCORE = 10000;
// Types 25 to 28 index DefenderAdjustment as 0 to 3; other types get no adjustment.
constexpr uint8_t FIRST_DEFENDED_TYPE = 25;
constexpr uint8_t LAST_DEFENDED_TYPE = 28;
constexpr uint8_t PLAYERS = 8;
constexpr uint16_t DEFENCE_WEIGHT = 12;

// The range check comes first because an owner number of 8 or more would index past the alliance
// table; such an owner counts as not allied. Only the player's own row is read, not the other
// side's.
bool Allied(uint8_t player, uint8_t other)
{
    return other < PLAYERS && GAME_CONTROL.alliances[player][other] != 0;
}

bool StrongestFirst()
{
    return WORLD_RANDOM.Get(100) < CurrentPersonality().StrongestFirstChance;
}

// Only the low byte of each value is kept, so 300 would be stored as 44 and -1 as 255.
void ApplyParameters(const int16_t* values)
{
    for (int i = 0; i < STATS_PARAMETERS; ++i)
        PLAYER_STATISTICS[CURRENT_AI_NUMBER].parameters[i] = static_cast<uint8_t>(values[i] & 0xFF);
}

}  // namespace

// The draw is a percentage from 0 to 100; a larger one would send more than the cap. With 30
// available, a need of 4, a maximum of 12 and a draw of 50, n is 12 and 4 + 8 * 50 / 100 = 8 go.
// The need is raised to 1 so that a weakly held target still gets a soldier, yet with none
// available the result is 0.
uint8_t AttackerCount(uint8_t available, int need, int maximum, uint16_t draw)
{
    const int n = std::min<int>(available, maximum);
    need = std::max(need, 1);
    if (n <= need)
        return static_cast<uint8_t>(std::max(n, 0));
    return static_cast<uint8_t>(need + (n - need) * draw / 100);
}

// Type 13.

int AttackNeed(uint16_t garrison_index, int& available)
{
    const AI_PERSONALITY& p = CurrentPersonality();
    const uint8_t player = CURRENT_AI_NUMBER;
    const GARRISON& garrison = *WORLD_PTRS.garrisons->GetRecord(garrison_index);
    BUILDING_POOL& buildings = *WORLD_PTRS.buildings;
    // Set before the first exit, so a caller reads 0 when the garrison is passed over before
    // attackers are counted.
    available = 0;
    if (garrison.threat < p.GarrisonMinimum || !buildings.IsInUse(garrison.building))
        return -1;
    const BUILDING& building = *buildings.GetRecord(garrison.building);
    if (building.TestState(building_state::occupied) == 0)
        return -1;
    const uint8_t owner = building.GetOwner();
    if (owner == player || Allied(player, owner))
        return -1;
    // The draw is taken only for garrisons that passed the checks above, so reordering the checks
    // changes the random sequence. With a chance of 40, draws of 0 to 40 keep the candidate.
    if (WORLD_RANDOM.Get(100) > p.CandidateChance)
        return -1;
    available = CountAvailableAttackers(*WORLD_PTRS.garrisons, garrison.building, player);
    if (available < p.AttackersMinimum)
        return -1;
    int need = garrison.present;
    if (building.type >= FIRST_DEFENDED_TYPE && building.type <= LAST_DEFENDED_TYPE)
        need += p.DefenderAdjustment[building.type - FIRST_DEFENDED_TYPE];
    // An adjustment can push the need below zero. It is clamped to 0 because callers take a
    // negative result as "passed over".
    return available < need ? -1 : std::max(need, 0);
}

// The two attacks run on separate counters, so both can launch in the same think.
void AI_ATTACK_MODULE::Think()
{
    DecideAttack();
    AttackHeadquarters();
}

// Walks foreign garrisons from garrison_cursor, which persists between calls, so that later
// decisions go on from where this one stopped. AttackNeed filters the candidates, the highest
// score wins, and the soldiers are counted and sent after the loop.
void AI_ATTACK_MODULE::DecideAttack()
{
    const AI_PERSONALITY& p = CurrentPersonality();
    if (++attack_counter < p.AttackPeriod)
        return;
    attack_counter = 0;
    const uint8_t player = CURRENT_AI_NUMBER;
    const GARRISON_POOL& garrisons = *WORLD_PTRS.garrisons;
    BUILDING_POOL& buildings = *WORLD_PTRS.buildings;
    int best = 0;
    uint16_t target = 0xFFFF;
    int target_need = 0;
    uint16_t first = 0xFFFF;
    for (int i = 0; i < p.AttackCandidates; ++i) {
        const uint16_t g = NextForeignGarrison(garrison_cursor, player);
        garrison_cursor = g;
        if (g == 0xFFFF)
            return;
        // Meeting the first garrison again means the walk has gone full circle. With three foreign
        // garrisons and five candidates allowed, the fourth step ends the loop, and none is
        // weighed twice.
        if (first == 0xFFFF)
            first = g;
        else if (g == first)
            break;
        int available = 0;
        const int need = AttackNeed(g, available);
        if (need < 0)
            continue;
        const GARRISON& garrison = *garrisons.GetRecord(g);
        const BUILDING& building = *buildings.GetRecord(garrison.building);
        // The valuation below reads MAP_CURSOR, so the shared cursor must be moved to this
        // building first.
        SetCursorToBuilding(garrison.building);
        int score = ForeignBuildingValue(MAP_CURSOR.x, MAP_CURSOR.y, TARGET_VALUE_RINGS) + TARGET_BASE_SCORE;
        if (building.creation_owner == player)
            score += p.OwnRecordBonus;
        // The comparison is strict, so of equal scores the garrison met first stays the target.
        if (score > best) {
            best = score;
            target = garrison.building;
            target_need = need;
        }
    }
    if (target == 0xFFFF)
        return;
    // Counted again because the loop's count belonged to each candidate in turn and was not kept
    // with the target.
    const uint8_t available = CountAvailableAttackers(garrisons, target, player);
    const uint16_t draw = WORLD_RANDOM.Get(100);
    const uint8_t count = AttackerCount(available, target_need, p.AttackersMaximum, draw);
    // StrongestFirst takes its draw here, after the one for the soldier count.
    WORLD_PTRS.garrisons->LaunchAttack(target, count, player, StrongestFirst());
}

void AI_ATTACK_MODULE::AttackHeadquarters()
{
    const AI_PERSONALITY& p = CurrentPersonality();
    if (++hq_attack_counter < p.HqAttackPeriod)
        return;
    hq_attack_counter = 0;
    // The turn advances before any check, so an absent, allied or own player number uses up a
    // whole period. Starting from 0, player 1 comes first, and 7 wraps to 0.
    target_player = static_cast<uint16_t>((target_player + 1) % PLAYERS);
    const uint8_t t = static_cast<uint8_t>(target_player);
    const uint8_t player = CURRENT_AI_NUMBER;
    if (t == player || GAME_CONTROL.slots[t].active == 0 || Allied(player, t))
        return;
    uint16_t hx = 0;
    uint16_t hy = 0;
    if (!FindPlayerHeadquarters(t, &hx, &hy))
        return;
    const uint16_t building = GetBuildingAt(hx, hy);
    if (building == 0xFFFF)
        return;
    const uint8_t available = CountAvailableAttackers(*WORLD_PTRS.garrisons, building, player);
    if (available < p.HqAttackersMinimum)
        return;
    // No need is worked out here: the defenders are ignored and everyone available goes, up to the
    // maximum.
    const uint8_t count = static_cast<uint8_t>(std::min<int>(available, p.AttackersMaximum));
    WORLD_PTRS.garrisons->LaunchAttack(building, count, player, StrongestFirst());
}

void AI_ATTACK_MODULE::Load(engine::FILE& stream)
{
    ATTACK_DATA data;
    ReadRecord(stream, data);
    // The check runs on the local record, before any member is assigned.
    if (data.target_player >= PLAYERS)
        ThrowBadData(stream);
    attack_counter = data.attack_counter;
    garrison_cursor = data.garrison_cursor;
    hq_attack_counter = data.hq_attack_counter;
    target_player = data.target_player;
}

void AI_ATTACK_MODULE::Save(engine::FILE& stream)
{
    WriteRecord(stream, ATTACK_DATA{attack_counter, garrison_cursor, hq_attack_counter, target_player});
}

// Type 15.

void AI_DEFENCE_MODULE::Think()
{
    const AI_PERSONALITY& p = CurrentPersonality();
    if (++think_counter < p.DefencePeriod)
        return;
    think_counter = 0;
    for (int i = 0; i < p.DefenceSectors; ++i)
        CheckSector();
}

void AI_DEFENCE_MODULE::CheckSector()
{
    AI_SECTOR_MAP* sectors = CURRENT_SECTOR_MAP;
    if (sectors == nullptr || sectors->Count() == 0)
        return;
    // Moves the column and row members on before the ownership test, so a sector held by someone
    // else still uses up one of the DefenceSectors steps.
    AdvanceSectorCursor(*sectors, column, row);
    const int32_t c = column;
    const int32_t r = row;
    const uint8_t player = CURRENT_AI_NUMBER;
    if (AI_SECTOR_MAP::CentreOwner(c, r) != player)
        return;
    uint16_t x = 0;
    uint16_t y = 0;
    AI_SECTOR_MAP::CentreNode(c, r, x, y);
    const AI_PERSONALITY& p = CurrentPersonality();
    int need = 0;
    int cover = 0;
    // Sums two weights over the player's complete buildings on the player's own land. Returning
    // true carries the walk on to the next node.
    WalkRings(x, y, p.DefenceRadius, [&](const MAPPOS& pos) {
        if (GetNodeOwner(pos.x, pos.y) != player)
            return true;
        const uint16_t index = GetBuildingAt(pos.x, pos.y);
        if (index == 0xFFFF)
            return true;
        const BUILDING& b = *WORLD_PTRS.buildings->GetRecord(index);
        if (b.GetOwner() != player || b.TestState(building_state::complete) == 0)
            return true;
        switch (b.type) {
        case 13:
            need += p.NeedType13;
            break;
        case 14:
            need += p.NeedType14;
            break;
        case 15:
            need += p.NeedType15;
            cover += p.CoverType15;
            break;
        case 18:
            need += p.NeedType18;
            break;
        // Storehouses, like type 15, count on both sides: they need protection and also add cover.
        case 22:
        case 23:
            need += p.NeedStorehouse;
            cover += p.CoverStorehouse;
            break;
        case 27:
            cover += p.CoverType27;
            break;
        case 28:
            cover += p.CoverType28;
            break;
        default:
            break;
        }
        return true;
    });
    const bool first_mission = GAME_CONTROL.game_mode == game_mode_mission && GAME_CONTROL.mission_number == 1;
    // The draw is taken only when cover reaches 100. An order for type 31 does not end the check,
    // so the same sector may also get a type 27 or 28 below.
    if (cover >= 100 && WORLD_RANDOM.Get(100) < p.Type31Chance && !first_mission &&
        !HasOwnBuildingOfTypeInRings(31, x, y, 12, player) && !TaskExistsNear(31, x, y, 15))
        OrderBuilding(31, x, y, DEFENCE_WEIGHT);
    if (need < 100 || WORLD_RANDOM.Get(100) < p.DefenceSkipChance)
        return;
    const uint8_t type = WORLD_RANDOM.Get(100) < p.Type28Chance ? 28 : 27;
    // Up to two standing buildings of the drawn type still allow a third; three stop the order.
    // The task check prevents a second order while one nearby is pending.
    if (CountOwnBuildingsInRings(type, x, y, 10, player) > 2 || TaskExistsNear(type, x, y, 12))
        return;
    OrderBuilding(type, x, y, DEFENCE_WEIGHT);
}

void AI_DEFENCE_MODULE::Load(engine::FILE& stream)
{
    DEFENCE_DATA data;
    ReadRecord(stream, data);
    const AI_SECTOR_MAP* sectors = CURRENT_SECTOR_MAP;
    // The cursor can only be checked against an existing sector map; without one it is taken as
    // read.
    if (sectors != nullptr && !IsSectorCursor(*sectors, data.column, data.row))
        ThrowBadData(stream);
    think_counter = data.think_counter;
    column = data.column;
    row = data.row;
    std::copy(std::begin(data.unused), std::end(data.unused), unused);
}

void AI_DEFENCE_MODULE::Save(engine::FILE& stream)
{
    DEFENCE_DATA data{think_counter, column, row, {}};
    std::copy(std::begin(unused), std::end(unused), data.unused);
    WriteRecord(stream, data);
}

// Type 17.

int32_t NewBurstInterval()
{
    // With bounds of 200 and 300, a draw of 50 gives 250. Think counts down to exactly 0, so the
    // result has to be at least 1.
    const AI_PERSONALITY& p = CurrentPersonality();
    return p.BurstIntervalMin + (p.BurstIntervalMax - p.BurstIntervalMin) * WORLD_RANDOM.Get(100) / 100;
}

AI_PARAMETER_MODULE::AI_PARAMETER_MODULE() : AI_MODULE(17) {}

// The countdown begins at 0, which Think would step past to -1, so Start or Load has to set it
// before the first think.
void AI_PARAMETER_MODULE::Start()
{
    countdown = NewBurstInterval();
}

void AI_PARAMETER_MODULE::Think()
{
    const AI_PERSONALITY& p = CurrentPersonality();
    ++think_counter;
    // The pattern counter advances only in the normal phase, so a burst delays the next pattern
    // instead of using up its time.
    if (phase == 0 && ++pattern_counter >= thinks_per_pattern) {
        pattern_counter = 0;
        drawn_index = WORLD_RANDOM.Next() & 15;
        // The remainder keeps the index within the three patterns, the range that Load accepts.
        pattern = p.PatternChoice[drawn_index] % 3;
        ApplyParameters(p.ParameterPattern[pattern]);
    }
    // The countdown runs in both phases. If a pattern change and a burst fall on the same think,
    // the burst overwrites the new pattern, which is put back when the burst ends.
    if (--countdown != 0)
        return;
    if (phase == 1) {
        ApplyParameters(p.ParameterPattern[pattern]);
        phase = 0;
        countdown = NewBurstInterval();
    } else {
        ApplyParameters(p.BurstParameters);
        phase = 1;
        countdown = burst_thinks;
    }
}

void AI_PARAMETER_MODULE::Load(engine::FILE& stream)
{
    PARAMETER_DATA data;
    ReadRecord(stream, data);
    // A countdown at 0 or below would never run out again.
    if (data.phase < 0 || data.phase > 1 || data.countdown < 1 || data.drawn_index < 0 || data.drawn_index > 15 ||
        data.pattern < 0 || data.pattern > 2 || data.pattern_counter < 0 || data.pattern_counter >= thinks_per_pattern)
        ThrowBadData(stream);
    think_counter = data.think_counter;
    phase = data.phase;
    countdown = data.countdown;
    drawn_index = data.drawn_index;
    pattern = data.pattern;
    pattern_counter = data.pattern_counter;
    std::copy(std::begin(data.unused), std::end(data.unused), unused);
}

void AI_PARAMETER_MODULE::Save(engine::FILE& stream)
{
    PARAMETER_DATA data{think_counter, phase, countdown, drawn_index, pattern, pattern_counter, {}};
    std::copy(std::begin(unused), std::end(unused), data.unused);
    WriteRecord(stream, data);
}
