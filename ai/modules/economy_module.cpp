// The economist's think: settings once, production orders at one
// storehouse, and the requests that the player's land calls for.
#include "ai/modules/economy_module.h"

#include <cstring>

#include "ai/framework/ai_context.h"
#include "ai/modules/construction_tasks.h"
#include "ai/personality/ai_personality.h"
#include "ai/sectors/ring_queries.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/player_settings.h"
#include "world/pools/store_pool.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

// Land of exactly this size still counts as small.
constexpr uint32_t SMALL_LAND = 600;
constexpr uint8_t FIRST_TOOL_WARE = 16;

// Keeps the low eight bits: 256 becomes 0 and -1 becomes 255.
uint8_t LowByte(int16_t value)
{
    return static_cast<uint8_t>(value & 0xFF);
}

uint16_t BuiltOrPlanned(uint8_t type)
{
    // Sites count like finished buildings, so a rule does not file again for a type already under
    // construction.
    return GetPlayerBuildingAndSiteCount(CURRENT_AI_NUMBER, type);
}

// Fewer than `most` own buildings of the type within `rings` rings and no
// task for it within `distance`.
bool RoomFor(uint8_t type, uint16_t x, uint16_t y, int most, int rings, int distance)
{
    // The count alone would miss a building that is ordered but not yet placed; the task check
    // keeps it from being ordered twice.
    return CountOwnBuildingsInRings(type, x, y, rings, CURRENT_AI_NUMBER) < most &&
           !TaskExistsNear(type, x, y, distance);
}

uint32_t LandPer(uint32_t land, int16_t per_building)
{
    // Rounds down. A share of zero or less gives 0 instead of dividing, and the rules that compare
    // with >= then hold only while the player has none of the type.
    return per_building > 0 ? land / static_cast<uint32_t>(per_building) : 0;
}

}  // namespace

// Acts once per EconomyPeriod calls: it ages timers and cooldowns, applies settings if due, orders
// at one storehouse and then files requests.
void AI_ECONOMY_MODULE::Think()
{
    const AI_PERSONALITY& personality = CurrentPersonality();
    // With a period of 3, two calls return here and the third acts.
    if (++data.think_counter < personality.EconomyPeriod)
        return;
    data.think_counter = 0;
    // Runs once per acting think, so timers and cooldowns count periods, not calls. Ageing comes
    // before filing: a timer of 1 reaches 0 and its category can file in this same think.
    for (int c = 0; c < ECONOMY_DATA::categories; ++c) {
        if (data.timer[c] != 0)
            --data.timer[c];
        if (data.cooldown[c] != 0)
            --data.cooldown[c];
    }
    if (data.settings_applied == 0 || reapply_settings)
        ApplySettings();
    const uint32_t land = GetPlayerLandArea(CURRENT_AI_NUMBER);
    uint16_t hq_x = 0;
    uint16_t hq_y = 0;
    const bool has_hq = FindPlayerHeadquarters(CURRENT_AI_NUMBER, &hq_x, &hq_y);
    OrderAtNextStorehouse(land <= SMALL_LAND);
    // Without a headquarters both coordinates become -1, which turns the requests meant for it
    // into requests for anywhere.
    FileRequests(land, has_hq ? static_cast<int16_t>(hq_x) : -1, has_hq ? static_cast<int16_t>(hq_y) : -1);
}

void AI_ECONOMY_MODULE::ApplySettings()
{
    const AI_PERSONALITY& personality = CurrentPersonality();
    const uint8_t player = CURRENT_AI_NUMBER;
    // Both flags change together: the stored one lasts through a save, while the other only
    // answers a load.
    data.settings_applied = 1;
    reapply_settings = false;
    PLAYER_SETTINGS& settings = *WORLD_PTRS.settings;
    for (uint8_t g = 0; g < 6; ++g) {
        for (uint8_t e = 0; e < 5; ++e)
            settings.SetDistribution(player, g, e, LowByte(personality.Distribution[g][e]));
    }
    // Twelve shares for wares 16 to 27.
    for (uint8_t i = 0; i < 12; ++i)
        settings.SetToolShare(player, static_cast<uint8_t>(FIRST_TOOL_WARE + i), LowByte(personality.ToolShare[i]));
    // Only row 0 of the pattern is copied here.
    for (int i = 0; i < STATS_PARAMETERS; ++i)
        PLAYER_STATISTICS[player].parameters[i] = LowByte(personality.ParameterPattern[0][i]);
}

void AI_ECONOMY_MODULE::OrderAtNextStorehouse(bool small)
{
    const AI_PERSONALITY& p = CurrentPersonality();
    const uint16_t storehouse = NextOwnStorehouse(data.storehouse_cursor, CURRENT_AI_NUMBER);
    // Stored before the checks, so the next think moves on from this storehouse even when this
    // visit ends early.
    data.storehouse_cursor = storehouse;
    // 0xFFFF means no storehouse was found. The call also sets MAP_CURSOR, which the next lines
    // read, so it must stay ahead of them.
    if (storehouse == 0xFFFF || !SetCursorToBuilding(storehouse))
        return;
    const uint16_t x = static_cast<uint16_t>(MAP_CURSOR.x);
    const uint16_t y = static_cast<uint16_t>(MAP_CURSOR.y);
    const STORE* store = WORLD_PTRS.buildings->GetRecord(storehouse)->GetStoreRecord();
    if (store == nullptr)
        return;
    // The store record is packed: its counts are copied out, not pointed at.
    uint16_t w[STATS_WARE_KINDS];
    std::memcpy(w, store->ware_counts, sizeof w);
    // Each stock rule orders its first building, then its second whether or
    // not the first was ordered: a first building already standing near the
    // storehouse must not keep the second from being ordered.
    if (!small && w[13] > p.StockForType15) {
        // At most one of type 15 within 12 rings. With thresholds 20 and 10, 21 of ware 13 orders
        // it, and 9 of ware 11 adds type 20.
        if (RoomFor(15, x, y, 1, 12, 12))
            OrderBuilding(15, x, y, 8);
        if (w[11] < p.StockForType20 && RoomFor(20, x, y, 5, 16, 16))
            OrderBuilding(20, x, y, 12);
    }
    if (!small && w[12] > p.StockForType12) {
        if (RoomFor(12, x, y, 3, 12, 12))
            OrderBuilding(12, x, y, 8);
        // Drawn whenever the stock is high enough, even if there is no room for either type. With
        // a chance of 50, a draw of 49 picks 14 and a draw of 50 picks 13.
        const uint8_t second = WORLD_RANDOM.Get(100) < p.Type14Chance ? 14 : 13;
        if (RoomFor(second, x, y, 2, 12, 12))
            OrderBuilding(second, x, y, 8);
    }
    // This rule has no land condition, so it also works on small land.
    if (w[0] > p.StockForType5 && RoomFor(5, x, y, 2, 8, 8))
        OrderBuilding(5, x, y, 8);
    if (!small && w[5] > p.StockForType11 && RoomFor(11, x, y, 2, 12, 15)) {
        OrderBuilding(11, x, y, 15);
        if (RoomFor(30, x, y, 1, 16, 16))
            OrderBuilding(30, x, y, 12);
    }
    if (!small && w[4] > p.StockForType10 && RoomFor(10, x, y, 2, 12, 15))
        OrderBuilding(10, x, y, 15);
}

void AI_ECONOMY_MODULE::FileRequests(uint32_t land, int16_t hq_x, int16_t hq_y)
{
    const AI_PERSONALITY& p = CurrentPersonality();
    // The timer spaces requests out after filing, and the count holds the category back while one
    // is still open.
    auto idle = [&](uint8_t c) { return data.timer[c] == 0 && data.count[c] == 0; };
    const uint16_t type5 = BuiltOrPlanned(5);
    // Filing raises the count and starts the timer, so the later category 0 rules do not file a
    // second one in the same think.
    if (idle(0) && type5 == 0)
        AddRequest(0, hq_x, hq_y, false);
    const struct {
        uint16_t fewer_than;
        uint32_t land_above;
    } anywhere_rules[] = {{2, 300}, {3, 800}, {5, 1400}};
    // These rules look at the count but not the timer. The count is read again on each turn, so
    // one type 5 building on land of 900 meets two rules but files once.
    for (const auto& rule : anywhere_rules) {
        if (data.count[0] == 0 && type5 < rule.fewer_than && land > rule.land_above)
            AddRequest(0, -1, -1, false);
    }
    // Holds for land of 281 to 799 and ignores the timer as well.
    if (data.count[5] == 0 && land > 280 && land < 800)
        AddRequest(5, hq_x, hq_y, false);
    if (idle(1) && BuiltOrPlanned(2) == 0)
        AddRequest(1, hq_x, hq_y, false);
    // The rules below scale with land and wait until the player has at least one type 5 building
    // or site.
    if (type5 == 0)
        return;
    // At 100 nodes per building, land of 250 gives 2: two buildings still file a request, three do
    // not.
    if (idle(0) && LandPer(land, p.LandPerType5) >= type5)
        AddRequest(0, -1, -1, false);
    // Types 2 and 21 share one allowance, so their numbers are added.
    if (idle(1) && LandPer(land, p.LandPerType2And21) >= static_cast<uint32_t>(BuiltOrPlanned(2) + BuiltOrPlanned(21)))
        AddRequest(1, hq_x, hq_y, false);
    if (idle(2) && LandPer(land, p.LandPerType14) >= BuiltOrPlanned(14))
        AddRequest(2, -1, -1, false);
    if (idle(4) && LandPer(land, p.LandPerType15) >= BuiltOrPlanned(15))
        AddRequest(4, -1, -1, false);
    if (idle(3) && LandPer(land, p.LandPerType13) >= BuiltOrPlanned(13))
        AddRequest(3, -1, -1, false);
    // Strict, unlike the rules above: where the land gives 2, one building files a request and two
    // do not.
    if (idle(8) && BuiltOrPlanned(8) < LandPer(land, p.LandPerType8))
        AddRequest(8, -1, -1, false);
}
