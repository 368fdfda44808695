// The stored data of the construction task kinds and how a new one starts.
#include "ai/modules/construction_tasks.h"

#include "ai/modules/module_support.h"
#include "engine/core/stream_io.h"
#include "world/economy/building_types.h"

namespace {

#pragma pack(push, 1)
// Written to the stream as raw bytes, like the other packed structs here, so the order and width
// of the fields are the stored format. Changing either makes earlier saves unreadable.
struct ACK_DATA {
    uint16_t counter_index;
    uint16_t amount;
    uint16_t x;
    uint16_t y;
};
struct SITE_SEARCH_DATA {
    uint16_t building_type;
    uint16_t x;
    uint16_t y;
    uint16_t site_found;
    uint16_t size_class;
    // The position of the search, so that a loaded game goes on at the same node instead of
    // starting again at the centre.
    SPIRAL_STATE iterator;
    uint16_t weight;
    uint16_t skip_once;
};
struct CONNECT_DATA {
    uint16_t x;
    uint16_t y;
    uint16_t mode;
    uint16_t building_type;
};
struct BUILD_GROUP_DATA {
    uint16_t building_type;
    uint16_t x;
    uint16_t y;
    uint16_t weight;
    uint16_t result_flags;
    uint16_t reports;
    // The site from the search's report; it has to be stored because the acknowledgement's report
    // may still be due.
    uint32_t value;
};
struct BUILD_DATA {
    uint16_t building_type;
    uint16_t x;
    uint16_t y;
    uint16_t weight;
    uint16_t status;
    uint16_t attempts;
};
#pragma pack(pop)
static_assert(sizeof(ACK_DATA) == 8);
// Seven 16-bit fields take 14 bytes, which leaves 18 for SPIRAL_STATE; a change to that type shows
// up here.
static_assert(sizeof(SITE_SEARCH_DATA) == 32);
static_assert(sizeof(CONNECT_DATA) == 8);
static_assert(sizeof(BUILD_GROUP_DATA) == 16);
static_assert(sizeof(BUILD_DATA) == 12);

// The counters of the observer that kind 0 feeds.
constexpr uint16_t COUNTER_COUNT = 31;

// For numbers read from a stream; being unsigned, they need only the upper bound.
bool IsBuildingType(uint16_t type)
{
    return type < building_type::count;
}

}  // namespace

// The base part comes first, as in Save. The record goes into a local struct and is checked before
// its fields are copied to the task.
void AI_ACK_TASK::Load(engine::FILE& stream)
{
    AI_TASK::Load(stream);
    ACK_DATA data;
    ReadRecord(stream, data);
    RequireSound(stream, data.counter_index < COUNTER_COUNT && IsMapNode(data.x, data.y));
    counter_index = data.counter_index;
    amount = data.amount;
    x = data.x;
    y = data.y;
}

// The values are matched to ACK_DATA by position. Two swapped 16-bit fields would still compile,
// so keep the order of the struct here and in the Save methods below.
void AI_ACK_TASK::Save(engine::FILE& stream)
{
    AI_TASK::Save(stream);
    WriteRecord(stream, ACK_DATA{counter_index, amount, x, y});
}

void AI_SITE_SEARCH_TASK::Load(engine::FILE& stream)
{
    AI_TASK::Load(stream);
    SITE_SEARCH_DATA data;
    ReadRecord(stream, data);
    RequireSound(stream, IsBuildingType(data.building_type) && IsMapNode(data.x, data.y) && data.site_found <= 1 &&
                        data.skip_once <= 1 && data.size_class <= 4);
    // Set both restores the iterator and tells whether the stored state fits the map, so MAP_SIZE
    // must be that of the loaded game before tasks are read.
    RequireSound(stream, iterator.Set(data.iterator, MAP_SIZE.width, MAP_SIZE.height));
    building_type = data.building_type;
    x = data.x;
    y = data.y;
    site_found = data.site_found;
    size_class = data.size_class;
    weight = data.weight;
    skip_once = data.skip_once;
}

void AI_SITE_SEARCH_TASK::Save(engine::FILE& stream)
{
    AI_TASK::Save(stream);
    WriteRecord(stream, SITE_SEARCH_DATA{building_type, x, y, site_found, size_class, iterator.Get(), weight, skip_once});
}

// The mode may only be 0 or 1; site searches create their connect tasks with 0.
void AI_CONNECT_TASK::Load(engine::FILE& stream)
{
    AI_TASK::Load(stream);
    CONNECT_DATA data;
    ReadRecord(stream, data);
    RequireSound(stream, IsMapNode(data.x, data.y) && data.mode <= 1 && IsBuildingType(data.building_type));
    x = data.x;
    y = data.y;
    mode = data.mode;
    building_type = data.building_type;
}

void AI_CONNECT_TASK::Save(engine::FILE& stream)
{
    AI_TASK::Save(stream);
    WriteRecord(stream, CONNECT_DATA{x, y, mode, building_type});
}

void AI_BUILD_GROUP_TASK::Load(engine::FILE& stream)
{
    AI_TASK::Load(stream);
    BUILD_GROUP_DATA data;
    ReadRecord(stream, data);
    // The two flags together are the highest valid value, and a group never counts more than its
    // two reports. The value is taken as it stands.
    RequireSound(stream, IsBuildingType(data.building_type) && IsMapNode(data.x, data.y) &&
                        data.result_flags <= (site_succeeded | ack_succeeded) && data.reports <= 2);
    building_type = data.building_type;
    x = data.x;
    y = data.y;
    weight = data.weight;
    result_flags = data.result_flags;
    reports = data.reports;
    value = data.value;
}

void AI_BUILD_GROUP_TASK::Save(engine::FILE& stream)
{
    AI_TASK::Save(stream);
    WriteRecord(stream, BUILD_GROUP_DATA{building_type, x, y, weight, result_flags, reports, value});
}

void AI_BUILD_TASK::Load(engine::FILE& stream)
{
    AI_TASK::Load(stream);
    BUILD_DATA data;
    ReadRecord(stream, data);
    // The status holds one outcome at a time, or 0 before the first report, so combinations of the
    // bits are refused.
    const bool known_status = data.status == 0 || data.status == status_ready || data.status == status_no_site ||
                              data.status == status_failed;
    // One above the limit is valid: AI_BUILD_MODULE::StepTask raises the count even in the step
    // that finds the limit reached.
    RequireSound(stream, IsBuildingType(data.building_type) && IsMapNode(data.x, data.y) && known_status &&
                        data.attempts <= max_attempts + 1);
    building_type = data.building_type;
    x = data.x;
    y = data.y;
    weight = data.weight;
    status = data.status;
    attempts = data.attempts;
}

void AI_BUILD_TASK::Save(engine::FILE& stream)
{
    AI_TASK::Save(stream);
    WriteRecord(stream, BUILD_DATA{building_type, x, y, weight, status, attempts});
}

void InitAckTask(AI_ACK_TASK& task, uint16_t counter_index, uint16_t amount, uint16_t x, uint16_t y)
{
    task.InitBase(task_kind::acknowledge);
    task.counter_index = counter_index;
    task.amount = amount;
    task.x = x;
    task.y = y;
}

// Sets up a search that tries the centre (x, y) first and then spirals outwards.
void InitSiteSearchTask(AI_SITE_SEARCH_TASK& task, uint16_t building_type, uint16_t x, uint16_t y, uint16_t weight)
{
    task.InitBase(task_kind::site_search);
    task.building_type = building_type;
    task.x = x;
    task.y = y;
    task.site_found = 0;
    const BUILDING_TYPE* type = GetBuildingType(static_cast<uint8_t>(building_type));
    // An unknown type gets 0, a class for which no site passes.
    task.size_class = type != nullptr ? type->size_class : 0;
    task.iterator.Start(x, y, MAP_SIZE.width, MAP_SIZE.height);
    task.weight = weight;
    task.skip_once = 0;
}

// Here x and y are the node of the flag, not of the building.
void InitConnectTask(AI_CONNECT_TASK& task, uint16_t x, uint16_t y, uint16_t mode, uint16_t building_type)
{
    task.InitBase(task_kind::connect);
    task.x = x;
    task.y = y;
    task.mode = mode;
    task.building_type = building_type;
}

// Flags and report count must start at 0, since CountGroupReport only adds to them and answers
// when the count is exactly 2.
void InitBuildGroupTask(AI_BUILD_GROUP_TASK& task, uint16_t building_type, uint16_t x, uint16_t y, uint16_t weight)
{
    task.InitBase(task_kind::build_group);
    task.building_type = building_type;
    task.x = x;
    task.y = y;
    task.weight = weight;
    task.result_flags = 0;
    task.reports = 0;
    task.value = 0;
}

// Status 0 means that no group has reported yet. The attempts count only the retries, so the first
// group leaves it at 0.
void InitBuildTask(AI_BUILD_TASK& task, uint16_t building_type, uint16_t x, uint16_t y, uint16_t weight)
{
    task.InitBase(task_kind::build);
    task.building_type = building_type;
    task.x = x;
    task.y = y;
    task.weight = weight;
    task.status = 0;
    task.attempts = 0;
}

// Starts the whole chain for one building near (x, y). True means only that the order was
// accepted; whether the building gets built is reported to the requester later.
bool OrderBuilding(uint16_t building_type, uint16_t x, uint16_t y, uint16_t weight, AI_TASK* parent,
                   uint16_t requester)
{
    auto* task = new AI_BUILD_TASK;
    InitBuildTask(*task, building_type, x, y, weight);
    return AddNewTask(task, parent, requester) != nullptr;
}

// Only the low byte is looked up, so 256 would be read as type 0; check the range first. An
// unknown type counts as not military.
bool IsMilitaryType(uint16_t building_type)
{
    const BUILDING_TYPE* type = GetBuildingType(static_cast<uint8_t>(building_type));
    return type != nullptr && type->category == building_category::military;
}
