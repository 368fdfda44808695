// The ledger of build requests: filing, counting, consuming and cancelling.
#include "ai/modules/economy_module.h"

#include <cstring>

#include "ai/framework/ai_context.h"
#include "ai/framework/ai_player.h"
#include "ai/modules/construction_tasks.h"
#include "ai/modules/module_support.h"
#include "ai/personality/ai_personality.h"
#include "engine/core/stream_io.h"
#include "world/players/player_stats.h"

namespace {

// Requests of these categories are used however many sites the player has.
bool IgnoresSiteLimit(uint8_t category)
{
    // For these two UseRequest skips the comparison of sites with land, so a request is used even
    // with 50 sites on land for 10.
    return category == 0 || category == 4;
}
// Using a request of these categories files one of category 7 and one of 5
// where it was used; using one of category 7 files one of category 5.
bool FilesFarmAndFood(uint8_t category)
{
    return category == 2 || category == 3 || category == 4;
}
constexpr uint8_t FARM_CATEGORY = 7;
constexpr uint8_t FOOD_CATEGORY = 5;
// Squared distance within which a request is used; category 6 looks wider.
constexpr uint8_t WIDE_CATEGORY = 6;
// 25 nodes squared. The limit itself still counts as near: 625 passes, 626 does not.
constexpr int32_t NEAR_ENOUGH = 625;
constexpr int32_t NEAR_ENOUGH_WIDE = 900;

bool IsCategory(uint8_t category)
{
    // The free mark 255 fails this too, so it can neither index the per-category arrays nor match
    // a free record.
    return category < ECONOMY_DATA::categories;
}

}  // namespace

AI_ECONOMY_MODULE::AI_ECONOMY_MODULE() : AI_MODULE(module_type::economist)
{
    std::memset(&data, 0, sizeof data);
    // Zeroed records would read as category 0, a real category, so each must be marked free.
    for (BUILD_REQUEST& request : data.requests)
        request.category = free_record;
}

AI_ECONOMY_MODULE* CurrentEconomist()
{
    return static_cast<AI_ECONOMY_MODULE*>(CurrentAi().GetModule(module_type::economist));
}

uint8_t AI_ECONOMY_MODULE::AddRequest(uint8_t category, int16_t x, int16_t y, bool reset_cooldown)
{
    // A refusal leaves the timer and cooldown as they were, even with reset_cooldown set.
    if (!IsCategory(category) || data.count[category] >= max_open)
        return not_added;
    for (int i = 0; i < ECONOMY_DATA::records; ++i) {
        BUILD_REQUEST& request = data.requests[i];
        if (request.category != free_record)
            continue;
        request = BUILD_REQUEST{category, 1, x, y};
        // The count moves together with the records; Load rejects data where the two differ.
        ++data.count[category];
        data.timer[category] = CurrentPersonality().RequestTimer;
        if (reset_cooldown)
            data.cooldown[category] = 0;
        return static_cast<uint8_t>(i);
    }
    // Nine categories of at most ten requests fill 90 of the 100 records, so a free one is found
    // above as long as counts and records agree.
    return not_added;
}

int16_t AI_ECONOMY_MODULE::RequestCount(uint8_t category) const
{
    return IsCategory(category) ? data.count[category] : 0;
}

bool AI_ECONOMY_MODULE::UseRequest(uint8_t category, int16_t x, int16_t y)
{
    if (!IsCategory(category) || data.count[category] == 0 || data.cooldown[category] != 0)
        return false;
    const AI_PERSONALITY& personality = CurrentPersonality();
    const uint8_t player = CURRENT_AI_NUMBER;
    // A LandPerSite of zero or less switches the limit off, which also keeps the division from
    // dividing by zero.
    if (!IgnoresSiteLimit(category) && personality.LandPerSite > 0) {
        // Rounds down: 800 nodes at 80 a site allow 10, so 9 sites pass and 10 do not. Land below
        // one share allows none.
        const uint32_t limit = GetPlayerLandArea(player) / static_cast<uint32_t>(personality.LandPerSite);
        if (GetPlayerSiteTotal(player) >= limit)
            return false;
    }
    int chosen = -1;
    int32_t nearest = 0;
    for (int i = 0; i < ECONOMY_DATA::records; ++i) {
        const BUILD_REQUEST& request = data.requests[i];
        if (request.category != category)
            continue;
        // A request for anywhere ends the search at once, and its distance of 0 passes the check
        // below.
        if (request.x == -1) {
            chosen = i;
            nearest = 0;
            break;
        }
        // Plain differences that do not wrap around the map's edge: x 5 and x 250 are 245 apart.
        const int32_t dx = x - request.x;
        const int32_t dy = y - request.y;
        const int32_t distance = dx * dx + dy * dy;
        // Strictly nearer, so among equals the lower record number wins.
        if (chosen < 0 || distance < nearest) {
            chosen = i;
            nearest = distance;
        }
    }
    if (chosen < 0 || nearest > (category == WIDE_CATEGORY ? NEAR_ENOUGH_WIDE : NEAR_ENOUGH))
        return false;
    // Freed first, so that a request filed below can take this record.
    data.requests[chosen].category = free_record;
    data.cooldown[category] = personality.RequestCooldown[category];
    // The new requests lie at the building's place, not at the used request's. Their results are
    // ignored: a full category files nothing and the use still succeeds.
    if (FilesFarmAndFood(category)) {
        AddRequest(FARM_CATEGORY, x, y, false);
        AddRequest(FOOD_CATEGORY, x, y, false);
    } else if (category == FARM_CATEGORY) {
        AddRequest(FOOD_CATEGORY, x, y, false);
    }
    // None of the requests filed above has the used category, so this count has not changed since
    // the checks.
    --data.count[category];
    return true;
}

void AI_ECONOMY_MODULE::CancelRequest(uint8_t category)
{
    if (!IsCategory(category) || data.count[category] == 0)
        return;
    // First by record number, which need not be the oldest, since freed records are filled again.
    // Timer and cooldown stay as they are.
    for (BUILD_REQUEST& request : data.requests) {
        if (request.category == category) {
            request.category = free_record;
            --data.count[category];
            return;
        }
    }
}

void AI_ECONOMY_MODULE::Load(engine::FILE& stream)
{
    // Read into a local, so that the module's data is replaced only once every check has passed.
    ECONOMY_DATA loaded;
    ReadRecord(stream, loaded);
    int16_t filed[ECONOMY_DATA::categories] = {};
    for (const BUILD_REQUEST& request : loaded.requests) {
        if (request.category == free_record)
            continue;
        // Must come before the line below, which indexes by category.
        if (!IsCategory(request.category))
            ThrowBadData(stream);
        ++filed[request.category];
    }
    // The counts must tell what the records hold, or a category could
    // never file again or consume a request that is not there.
    for (int c = 0; c < ECONOMY_DATA::categories; ++c) {
        if (loaded.count[c] != filed[c] || filed[c] > max_open || loaded.timer[c] < 0 || loaded.cooldown[c] < 0)
            ThrowBadData(stream);
    }
    data = loaded;
    reapply_settings = true;
}

void AI_ECONOMY_MODULE::Save(engine::FILE& stream)
{
    WriteRecord(stream, data);
}
