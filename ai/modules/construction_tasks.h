// The task kinds that bring one building onto the map: an acknowledgement
// (kind 0), the site search (kind 1), the road connection of a flag (kind
// 2), site plus road (kind 4) and one building with retries (kind 7).
#pragma once

#include <cstdint>

#include "ai/framework/ai_task.h"
#include "ai/modules/spiral_iterator.h"

namespace task_kind {
inline constexpr uint16_t acknowledge = 0;
inline constexpr uint16_t site_search = 1;
inline constexpr uint16_t connect = 2;
inline constexpr uint16_t shortcut = 3;
inline constexpr uint16_t build_group = 4;
inline constexpr uint16_t push = 5;
inline constexpr uint16_t target = 6;
inline constexpr uint16_t build = 7;
inline constexpr uint16_t plan = 8;
}  // namespace task_kind

namespace module_type {
inline constexpr uint16_t acknowledger = 0;
inline constexpr uint16_t site_searcher = 1;
inline constexpr uint16_t connector = 2;
inline constexpr uint16_t shortcut_builder = 3;
inline constexpr uint16_t build_grouper = 4;
inline constexpr uint16_t counter = 5;
inline constexpr uint16_t pusher = 6;
inline constexpr uint16_t targeter = 7;
inline constexpr uint16_t builder = 8;
inline constexpr uint16_t expansion_planner = 9;
inline constexpr uint16_t road_keeper = 10;
inline constexpr uint16_t storehouse_planner = 11;
inline constexpr uint16_t sector_planner = 12;
inline constexpr uint16_t attacker = 13;
inline constexpr uint16_t economist = 14;
inline constexpr uint16_t defence_planner = 15;
inline constexpr uint16_t plan_runner = 16;
inline constexpr uint16_t parameter_cycler = 17;
}  // namespace module_type

/// Kind 0: reports success at its first step.
class AI_ACK_TASK final : public AI_TASK {
public:
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    uint16_t counter_index = 0;
    uint16_t amount = 0;
    uint16_t x = 0;
    uint16_t y = 0;
};

/// Kind 1: looks for a site of the building type in growing rings around a
/// point, and for a road from the site's flag.
class AI_SITE_SEARCH_TASK final : public AI_BUILDING_TASK {
public:
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    uint16_t site_found = 0;
    uint16_t size_class = 0;
    SPIRAL_ITERATOR iterator;
    uint16_t weight = 0;
    uint16_t skip_once = 0;
};

/// Kind 2: connects a flag node to a flag that reaches a storehouse.
class AI_CONNECT_TASK final : public AI_TASK {
public:
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t mode = 0;  // 0 the flag of a planned building, 1 any flag
    uint16_t building_type = 0;
};

/// Kind 4: a site and its road for one building.
class AI_BUILD_GROUP_TASK final : public AI_BUILDING_TASK {
public:
    static constexpr uint16_t site_succeeded = 1;
    static constexpr uint16_t ack_succeeded = 2;

    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    uint16_t weight = 0;
    uint16_t result_flags = 0;
    uint16_t reports = 0;
    uint32_t value = 0;  // the site, y x 65536 + x
};

/// Kind 7: one building near a point, tried again when placing it fails.
class AI_BUILD_TASK final : public AI_BUILDING_TASK {
public:
    static constexpr uint16_t status_ready = 2;
    static constexpr uint16_t status_no_site = 4;
    static constexpr uint16_t status_failed = 8;
    static constexpr uint16_t max_attempts = 4;

    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    uint16_t weight = 0;
    uint16_t status = 0;
    uint16_t attempts = 0;
};

void InitAckTask(AI_ACK_TASK& task, uint16_t counter_index, uint16_t amount, uint16_t x, uint16_t y);
void InitSiteSearchTask(AI_SITE_SEARCH_TASK& task, uint16_t building_type, uint16_t x, uint16_t y, uint16_t weight);
void InitConnectTask(AI_CONNECT_TASK& task, uint16_t x, uint16_t y, uint16_t mode, uint16_t building_type);
void InitBuildGroupTask(AI_BUILD_GROUP_TASK& task, uint16_t building_type, uint16_t x, uint16_t y, uint16_t weight);
void InitBuildTask(AI_BUILD_TASK& task, uint16_t building_type, uint16_t x, uint16_t y, uint16_t weight);

/** A kind-7 task for the current player (parent null: a root task, else a
 *  child with the requester); false when the player had no room for it. */
bool OrderBuilding(uint16_t building_type, uint16_t x, uint16_t y, uint16_t weight, AI_TASK* parent = nullptr,
                   uint16_t requester = AI_NONE);

/** The building type's category is military. */
bool IsMilitaryType(uint16_t building_type);

/** The site of a search as a result value: y x 65536 + x. */
inline uint32_t SiteValue(uint16_t x, uint16_t y)
{
    return static_cast<uint32_t>(y) << 16 | x;
}
