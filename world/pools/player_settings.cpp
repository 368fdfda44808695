// Player settings: eight blocks of 1116 bytes from the heap, their defaults,
// and their stream.
#include "world/pools/player_settings.h"

#include <cstring>

#include "engine/core/heap_alloc.h"
#include "engine/core/stream_io.h"
#include "world/pools/player_settings_table.h"
#include "world/pools/ware_table.h"

namespace {

// Keeps the economy settings of eight players in one heap array of packed blocks; the methods that
// take a player find the block through GetBlock, which does not check the number. The resets copy
// constant tables into a block. The sliders in distribution and the ranks in transport_rank hold
// the choices, and ApplyDistribution and SetTransportOrder turn them into priorities per ware.
// Save and Load move the array as raw bytes, so the stream format is the block's layout.
constexpr size_t blocks_bytes = sizeof(PLAYER_SETTINGS_BLOCK) * PLAYER_SETTINGS::player_count;
constexpr uint8_t all_groups = 255;

// Rank 0 gives 75 and the last rank, 13, gives 10. A rank above 15 would go below zero and wrap in
// the byte: 16 gives 251.
uint8_t TransportPriority(uint8_t rank)
{
    return static_cast<uint8_t>(75 - 5 * rank);
}

// The priority a distribution entry stands for.
uint8_t EntryPriority(const PLAYER_SETTINGS_BLOCK& block, const DISTRIBUTION_GROUP& group, uint8_t type)
{
    // Tested first because 254 is a marker and not a row: input_priority has rows for types 0 to
    // 31 only.
    if (type == DISTRIBUTION_GROUP::construction_sites) {
        return block.site_priority[group.ware];
    }
    return block.input_priority[type][group.ware];
}

}  // namespace

PLAYER_SETTINGS::PLAYER_SETTINGS() : blocks_(static_cast<PLAYER_SETTINGS_BLOCK*>(Malloc(blocks_bytes)))
{
    // The resets do not write every byte. Byte 0 of each distribution row keeps this zero, and
    // Save writes it out with the rest.
    std::memset(blocks_, 0, blocks_bytes);
    for (uint8_t player = 0; player < player_count; ++player) {
        ResetPriorities(player, all_groups);
        ResetToolShares(player);
        ResetTransportOrder(player);
    }
}

void PLAYER_SETTINGS::Done()
{
    Free(blocks_);
    // The destructor calls Done as well, so the pointer must not keep the freed blocks.
    blocks_ = nullptr;
}

void PLAYER_SETTINGS::ResetPriorities(uint8_t player, uint8_t group_index)
{
    PLAYER_SETTINGS_BLOCK& block = *GetBlock(player);
    if (group_index == all_groups) {
        std::memset(block.site_priority, default_site_priority, sizeof(block.site_priority));
        for (int type = 0; type < PLAYER_SETTINGS_BLOCK::building_types; ++type) {
            std::memset(block.input_priority[type], DEFAULT_TYPE_PRIORITY[type], sizeof(block.input_priority[type]));
        }
        // Must follow the two fills above, since EntryPriority reads the slider values back from
        // those arrays. Entry 0 of group 0 is type 21, so its slider becomes 30.
        for (int g = 0; g < distribution_group_count; ++g) {
            const DISTRIBUTION_GROUP& group = DISTRIBUTION_GROUPS[g];
            for (int entry = 0; entry < group.entry_count; ++entry) {
                const uint8_t type = group.entry_types[entry];
                if (type != DISTRIBUTION_GROUP::no_type) {
                    block.distribution[g][1 + entry] = EntryPriority(block, group, type);
                }
            }
        }
        return;
    }
    // Indexes 6 to 254 name no group and change nothing.
    if (group_index >= distribution_group_count) {
        return;
    }
    const DISTRIBUTION_GROUP& group = DISTRIBUTION_GROUPS[group_index];
    for (int entry = 0; entry < group.entry_count; ++entry) {
        const uint8_t type = group.entry_types[entry];
        if (type == DISTRIBUTION_GROUP::no_type) {
            continue;
        }
        if (type == DISTRIBUTION_GROUP::construction_sites) {
            block.site_priority[group.ware] = default_site_priority;
        } else {
            block.input_priority[type][group.ware] = DEFAULT_TYPE_PRIORITY[type];
        }
        block.distribution[group_index][1 + entry] = EntryPriority(block, group, type);
    }
}

void PLAYER_SETTINGS::ResetToolShares(uint8_t player)
{
    std::memcpy(GetBlock(player)->tool_shares, DEFAULT_TOOL_SHARES, sizeof(DEFAULT_TOOL_SHARES));
}

void PLAYER_SETTINGS::ResetTransportOrder(uint8_t player)
{
    std::memcpy(GetBlock(player)->transport_rank, DEFAULT_TRANSPORT_RANKS, sizeof(DEFAULT_TRANSPORT_RANKS));
    // The ranks are already in place, so each call finds the old rank equal to the new one, swaps
    // nothing and only fills in priorities. Without the copy above, the calls would swap ranks
    // left from before.
    for (uint8_t group = 0; group < transport_group_count; ++group) {
        SetTransportOrder(player, group, DEFAULT_TRANSPORT_RANKS[group]);
    }
}

// From the defaults, giving group 12 (rank 1) the rank 0 finds group 10 holding it: group 12 gets
// 0, group 10 gets 1, and their wares get 75 and 70. The group must be below 14, as it indexes the
// ranks unchecked.
void PLAYER_SETTINGS::SetTransportOrder(uint8_t player, uint8_t group, uint8_t rank)
{
    PLAYER_SETTINGS_BLOCK& block = *GetBlock(player);
    const uint8_t old_rank = block.transport_rank[group];
    int swapped = -1;
    if (old_rank != rank) {
        for (int other = 0; other < transport_group_count; ++other) {
            if (other != group && block.transport_rank[other] == rank) {
                swapped = other;
                break;
            }
        }
        block.transport_rank[group] = rank;
        if (swapped >= 0) {
            block.transport_rank[swapped] = old_rank;
        }
    }
    // Runs even when the rank did not change, which ResetTransportOrder relies on.
    for (int ware = 0; ware < ware_kind_count; ++ware) {
        if (WARE_TABLE[ware].transport_group == group) {
            block.transport_priority[ware] = TransportPriority(rank);
        } else if (swapped >= 0 && WARE_TABLE[ware].transport_group == swapped) {
            block.transport_priority[ware] = TransportPriority(old_rank);
        }
    }
}

uint8_t PLAYER_SETTINGS::GetDistribution(uint8_t player, uint8_t group, uint8_t entry) const
{
    // The group is checked first because the entry check reads that group's table row.
    if (group >= distribution_group_count || entry >= DISTRIBUTION_GROUPS[group].entry_count)
        return 0;
    return GetBlock(player)->distribution[group][1 + entry];
}

void PLAYER_SETTINGS::SetDistribution(uint8_t player, uint8_t group, uint8_t entry, uint8_t value)
{
    if (group >= distribution_group_count || entry >= DISTRIBUTION_GROUPS[group].entry_count)
        return;
    GetBlock(player)->distribution[group][1 + entry] = value;
    // The whole group is applied, so its other sliders also write their stored values over
    // priorities set in another way.
    ApplyDistribution(player, group);
}

void PLAYER_SETTINGS::ApplyDistribution(uint8_t player, uint8_t group_index)
{
    static constexpr uint8_t mine_foods[] = {6, 8, 7};
    if (group_index >= distribution_group_count)
        return;
    PLAYER_SETTINGS_BLOCK& block = *GetBlock(player);
    const DISTRIBUTION_GROUP& group = DISTRIBUTION_GROUPS[group_index];
    // Type 255 passes neither test, so an empty entry writes nothing.
    const auto set = [&block](uint8_t type, uint8_t ware, uint8_t value) {
        if (type == DISTRIBUTION_GROUP::construction_sites)
            block.site_priority[ware] = value;
        else if (type < PLAYER_SETTINGS_BLOCK::building_types)
            block.input_priority[type][ware] = value;
    };
    for (int entry = 0; entry < group.entry_count; ++entry) {
        const uint8_t type = group.entry_types[entry];
        const uint8_t value = block.distribution[group_index][1 + entry];
        // The row of group 0 names ware 7 alone, so the foods come from mine_foods: slider 1 at 17
        // sets wares 6, 8 and 7 of type 20 to 17.
        if (group_index == 0) {
            for (const uint8_t food : mine_foods)
                set(type, food, value);
        } else {
            set(type, group.ware, value);
        }
    }
}

uint8_t PLAYER_SETTINGS::GetToolShare(uint8_t player, uint8_t ware) const
{
    // The subtraction is done in int, so ware 15 gives -1 and fails the range check instead of
    // wrapping.
    const int tool = ware - PLAYER_SETTINGS_BLOCK::first_tool;
    return tool >= 0 && tool < PLAYER_SETTINGS_BLOCK::tool_count ? GetBlock(player)->tool_shares[tool] : 0;
}

void PLAYER_SETTINGS::SetToolShare(uint8_t player, uint8_t ware, uint8_t share)
{
    const int tool = ware - PLAYER_SETTINGS_BLOCK::first_tool;
    if (tool >= 0 && tool < PLAYER_SETTINGS_BLOCK::tool_count)
        GetBlock(player)->tool_shares[tool] = share;
}

uint8_t PLAYER_SETTINGS::GetTransportPriority(uint8_t player, uint8_t ware) const
{
    return ware < ware_kind_count ? GetBlock(player)->transport_priority[ware] : 0;
}

// The group's rank stays as it is, and the next SetTransportOrder that involves the ware's group
// overwrites this value.
void PLAYER_SETTINGS::SetTransportPriority(uint8_t player, uint8_t ware, uint8_t value)
{
    if (ware < ware_kind_count)
        GetBlock(player)->transport_priority[ware] = value;
}

uint8_t PLAYER_SETTINGS::FindTransportPosition(uint8_t player, uint8_t rank) const
{
    const PLAYER_SETTINGS_BLOCK& block = *GetBlock(player);
    for (uint8_t group = 0; group < transport_group_count; ++group) {
        if (block.transport_rank[group] == rank)
            return group;
    }
    return 255;
}

void PLAYER_SETTINGS::Save(engine::FILE& stream) const
{
    const uint8_t count = player_count;
    stream.Write(&count, 1);
    stream.Write(blocks_, blocks_bytes);
}

void PLAYER_SETTINGS::Load(engine::FILE& stream)
{
    uint8_t count = 0;
    stream.ReadExact(&count, 1);
    // Every player 0 to 7 is read through its block, so exactly eight must
    // come.
    if (count != player_count) {
        ThrowBadData(stream);
    }
    RequireRemaining(stream, count, sizeof(PLAYER_SETTINGS_BLOCK));
    auto* loaded = static_cast<PLAYER_SETTINGS_BLOCK*>(Malloc(blocks_bytes));
    // Reading into a new array lets a failed read free it and leave the old blocks in use.
    try {
        stream.ReadExact(loaded, blocks_bytes);
    } catch (...) {
        Free(loaded);
        throw;
    }
    // Pointers that GetBlock gave out before the load are invalid from here on.
    Free(blocks_);
    blocks_ = loaded;
}
