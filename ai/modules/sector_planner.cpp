// The rules by which a sector's statistics turn into buildings and plans.
#include "ai/modules/sector_planner.h"

#include "ai/framework/ai_context.h"
#include "ai/modules/building_plans.h"
#include "ai/modules/construction_tasks.h"
#include "ai/modules/economy_module.h"
#include "ai/modules/module_support.h"
#include "ai/personality/ai_personality.h"
#include "ai/sectors/ai_sector_map.h"
#include "ai/sectors/ring_queries.h"
#include "engine/core/stream_io.h"
#include "world/players/player_stats.h"
#include "world/world_values.h"

namespace {

#pragma pack(push, 1)
struct SECTOR_PLANNER_DATA {
    uint8_t think_counter;
    uint8_t farm_counter;
    uint16_t column;
    uint16_t row;
};
#pragma pack(pop)
static_assert(sizeof(SECTOR_PLANNER_DATA) == 6);

// How the rules of one sector end.
enum class RULE { next, no_task, task };

class SECTOR_RULES {
public:
    SECTOR_RULES(const AI_SECTOR_RECORD& record, uint16_t x, uint16_t y, uint8_t& farm_counter)
        : r_(record), x_(x), y_(y), farm_counter_(farm_counter), economist_(CurrentEconomist()),
          p_(CurrentPersonality()), player_(CURRENT_AI_NUMBER)
    {
    }

    bool Run()
    {
        if (economist_ == nullptr)
            return false;
        for (RULE (SECTOR_RULES::*rule)() : {&SECTOR_RULES::Farms, &SECTOR_RULES::Wood, &SECTOR_RULES::OreTwo,
                                             &SECTOR_RULES::OreOne, &SECTOR_RULES::OreZero, &SECTOR_RULES::Rock,
                                             &SECTOR_RULES::OreThree, &SECTOR_RULES::Fish}) {
            const RULE result = (this->*rule)();
            if (result != RULE::next)
                return result == RULE::task;
        }
        return SingleBuilding();
    }

private:
    int Count(uint8_t category) const { return economist_->RequestCount(category); }
    bool Gate() const { return RandomGate(x_, y_, 0); }
    // Ends the sector without a task when requests of the categories are
    // waiting and the gate fires.
    bool Gated(int open) const { return open != 0 && Gate(); }
    bool Use(uint8_t category) const
    {
        return economist_->UseRequest(category, static_cast<int16_t>(x_), static_cast<int16_t>(y_));
    }
    // A plan that found no room gives back the request it used.
    RULE Plan(uint8_t plan, uint16_t flags) const
    {
        if (StartPlan(plan, flags, x_, y_))
            return RULE::task;
        economist_->AddRequest(plan, static_cast<int16_t>(x_), static_cast<int16_t>(y_), true);
        return RULE::no_task;
    }
    int Own(uint8_t type, int rings) const { return CountOwnBuildingsInRings(type, x_, y_, rings, player_); }
    bool HasOwn(uint8_t type, int rings) const { return HasOwnBuildingOfTypeInRings(type, x_, y_, rings, player_); }
    bool Task(uint8_t type, int distance) const { return TaskExistsNear(type, x_, y_, distance); }
    static uint16_t Draw(uint16_t n) { return WORLD_RANDOM.Get(n); }

    RULE Farms()
    {
        if (!(r_.meadow_share > 24 && r_.tree_share < 80 && r_.large_site_share != 0))
            return RULE::next;
        ++farm_counter_;
        if (farm_counter_ < 20 + Draw(10))
            return RULE::next;
        farm_counter_ = 0;
        if (Gated(Count(6) + Count(8) + Count(5)))
            return RULE::no_task;
        if (Use(6))
            return Plan(6, 0);
        if (Use(8))
            return Plan(8, r_.tree_share < 11 ? 0 : AI_PLAN_TASK::add_wood);
        if (Use(5)) {
            uint16_t flags = r_.tree_share > 10 ? AI_PLAN_TASK::add_wood : 0;
            if (Draw(100) > 50)
                flags |= 1;
            return Plan(5, flags);
        }
        return RULE::next;
    }

    RULE Wood()
    {
        if (!(r_.meadow_share > 24 && Draw(100) < 5 && !HasOwn(5, 5) && !Task(5, 5)))
            return RULE::next;
        if (Gated(Count(0)))
            return RULE::no_task;
        return Use(0) ? Plan(0, 0) : RULE::next;
    }

    RULE OreTwo()
    {
        if (!(r_.ore_kind_2 > 7 && !Task(18, 4) && Own(18, 5) < 2))
            return RULE::next;
        if (Gated(Count(4)))
            return RULE::no_task;
        return Use(4) ? Plan(4, 2) : RULE::next;
    }

    RULE OreOne()
    {
        if (!(r_.ore_kind_1 > 7 && Draw(100) > 30 && !Task(19, 4) && Own(19, 4) < 3))
            return RULE::next;
        if (Gated(Count(2) + Count(3)))
            return RULE::no_task;
        if (GetPlayerBuildingCount(player_, 14) > 1 && Count(3) != 0 &&
            GetPlayerBuildingAndSiteCount(player_, 13) < GetPlayerBuildingAndSiteCount(player_, 14) && Use(3))
            return Plan(3, 0);
        return Use(2) ? Plan(2, 0) : RULE::next;
    }

    RULE OreZero()
    {
        if (!(r_.ore_kind_0 > 11 && Draw(100) > 75 && !Task(20, 3) && Own(20, 5) < 4))
            return RULE::next;
        if (Gated(Count(7)))
            return RULE::no_task;
        return Use(7) ? Plan(7, 0) : RULE::next;
    }

    RULE Rock()
    {
        if (!(r_.rock_total > 2 && !HasOwn(2, 6) && !Task(2, 6)))
            return RULE::next;
        if (Draw(100) < 3)
            return StartPlan(1, 0, x_, y_) ? RULE::task : RULE::no_task;
        if (Gated(Count(1)))
            return RULE::no_task;
        return Use(1) ? Plan(1, 0) : RULE::next;
    }

    RULE OreThree()
    {
        if (!(r_.ore_kind_3 > 11 && !Task(21, 5) && Own(21, 5) < 2))
            return RULE::next;
        if (Gated(Count(1)))
            return RULE::no_task;
        return Use(1) ? Plan(1, 1) : RULE::next;
    }

    RULE Fish()
    {
        if (!(r_.fish_total > 7 && !HasOwn(3, 12) && !Task(3, 12)))
            return RULE::next;
        if (Gated(Count(5)))
            return RULE::no_task;
        return Use(5) ? Plan(5, 2) : RULE::next;
    }

    bool Order(uint16_t type, uint16_t weight) const { return OrderBuilding(type, x_, y_, weight); }

    bool SingleBuilding()
    {
        if (r_.rock_total >= p_.RockTotalForType2 && !HasOwn(2, 8) && !Task(2, 8))
            return Order(2, 5);
        if (r_.tree_share >= p_.TreeShareForType0 && !HasOwn(0, 6) && !Task(0, 8))
            return Order(0, 6);
        if (r_.fish_total >= p_.FishTotalForType3 && !HasOwn(3, 10) && !Task(3, 10)) {
            const bool ordered = Order(3, 10);
            if ((WORLD_RANDOM.Next() & 1) != 0)
                economist_->CancelRequest(5);
            return ordered;
        }
        if (r_.tree_share >= p_.TreeShareForType4 && !HasOwn(4, 12) && !Task(4, 12))
            return Order(4, 8);
        if (r_.ore_kind_0 >= 12 && Draw(100) >= 76 && !Task(20, 4) && Own(20, 6) <= 3 && Use(7))
            return Order(20, 6);
        if (r_.ore_kind_2 >= 12 && Draw(100) >= 76 && !Task(18, 4) && Own(18, 6) <= 3 && Use(4))
            return Order(18, 6);
        if (r_.meadow_share >= 75 && r_.tree_share <= 59 && r_.large_site_share != 0 && Draw(1000) <= 14 &&
            GetPlayerWareCount(player_, 4) <= 49 && !Task(6, 15) && Own(6, 15) <= 2)
            return Order(6, 6);
        return false;
    }

    const AI_SECTOR_RECORD& r_;
    uint16_t x_;
    uint16_t y_;
    uint8_t& farm_counter_;
    AI_ECONOMY_MODULE* economist_;
    const AI_PERSONALITY& p_;
    uint8_t player_;
};

}  // namespace

void AI_SECTOR_PLANNER_MODULE::Think()
{
    AI_SECTOR_MAP* sectors = CURRENT_SECTOR_MAP;
    if (sectors == nullptr || sectors->Count() == 0)
        return;
    for (int i = 0; i < sectors_per_think; ++i) {
        AdvanceSectorCursor(*sectors, column, row);
        if (EvaluateSector(column, row))
            return;
    }
}

bool AI_SECTOR_PLANNER_MODULE::EvaluateSector(int32_t c, int32_t r)
{
    if (AI_SECTOR_MAP::CentreOwner(c, r) != CURRENT_AI_NUMBER)
        return false;
    uint16_t x = 0;
    uint16_t y = 0;
    AI_SECTOR_MAP::CentreNode(c, r, x, y);
    SECTOR_RULES rules(CURRENT_SECTOR_MAP->GetRecord(c, r), x, y, farm_counter);
    return rules.Run();
}

void AI_SECTOR_PLANNER_MODULE::Load(engine::FILE& stream)
{
    SECTOR_PLANNER_DATA data;
    ReadRecord(stream, data);
    const AI_SECTOR_MAP* sectors = CURRENT_SECTOR_MAP;
    if (sectors != nullptr && !IsSectorCursor(*sectors, data.column, data.row))
        ThrowBadData(stream);
    think_counter = data.think_counter;
    farm_counter = data.farm_counter;
    column = data.column;
    row = data.row;
}

void AI_SECTOR_PLANNER_MODULE::Save(engine::FILE& stream)
{
    WriteRecord(stream, SECTOR_PLANNER_DATA{think_counter, farm_counter, column, row});
}
