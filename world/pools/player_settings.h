// Every player's economy settings: input priorities per building type and
// ware, construction-site priorities, tool shares, distribution sliders and
// the transport order of the ware groups.
#pragma once

#include <cstdint>

#include "engine/core/file.h"
#include "engine/core/object.h"

#pragma pack(push, 1)
struct PLAYER_SETTINGS_BLOCK {
    static constexpr int building_types = 32;
    static constexpr int ware_kinds = 31;
    static constexpr int first_tool = 16;
    static constexpr int tool_count = 12;
    static constexpr int group_count = 6;
    static constexpr int ware_groups = 14;

    uint8_t input_priority[building_types][ware_kinds];  // 0-100
    uint8_t site_priority[ware_kinds];                   // construction sites, 0-100
    uint8_t tool_shares[tool_count];                     // wares 16-27
    uint8_t distribution[group_count][6];                // byte 0 unused, then up to 5 entries
    uint8_t transport_rank[ware_groups];                 // 0 = first
    uint8_t transport_priority[ware_kinds];              // 75 - 5 x rank of the ware's group
};
#pragma pack(pop)
static_assert(sizeof(PLAYER_SETTINGS_BLOCK) == 1116);

class PLAYER_SETTINGS : public OBJECT {
public:
    static constexpr uint8_t player_count = 8;

    /// Eight players with the default settings.
    PLAYER_SETTINGS();
    ~PLAYER_SETTINGS() override { Done(); }
    PLAYER_SETTINGS(const PLAYER_SETTINGS&) = delete;
    PLAYER_SETTINGS& operator=(const PLAYER_SETTINGS&) = delete;

    /// Releases the blocks.
    void Done() override;

    uint8_t GetPlayerCount() const { return player_count; }
    /// The player's block; `player` must be below 8.
    PLAYER_SETTINGS_BLOCK* GetBlock(uint8_t player) const { return blocks_ + player; }

    /// Input and construction-site priorities of the group (255: every
    /// group and every type) back to their defaults, with the group's
    /// distribution entries.
    void ResetPriorities(uint8_t player, uint8_t group);
    /// Tool shares back to their defaults.
    void ResetToolShares(uint8_t player);
    /// Transport ranks back to their defaults, with every ware's priority.
    void ResetTransportOrder(uint8_t player);
    /// Gives the group the rank, swapping with the first group that held
    /// it, and sets the transport priorities of both groups' wares.
    void SetTransportOrder(uint8_t player, uint8_t group, uint8_t rank);

    /// A distribution slider: entry 0-4 of group 0-5 (0 outside).
    uint8_t GetDistribution(uint8_t player, uint8_t group, uint8_t entry) const;
    /// Stores the slider and applies its group.
    void SetDistribution(uint8_t player, uint8_t group, uint8_t entry, uint8_t value);
    /// The group's sliders become the priorities of its ware (group 0: of
    /// the three mine foods) for the entries' building types.
    void ApplyDistribution(uint8_t player, uint8_t group);
    /// The share of tool ware 16-27 (0 for another ware).
    uint8_t GetToolShare(uint8_t player, uint8_t ware) const;
    void SetToolShare(uint8_t player, uint8_t ware, uint8_t share);
    /// 75 - 5 x the rank of the ware's group (0 for a ware beyond 30).
    uint8_t GetTransportPriority(uint8_t player, uint8_t ware) const;
    void SetTransportPriority(uint8_t player, uint8_t ware, uint8_t value);
    /// The ware group that holds the rank, 255 when none does.
    uint8_t FindTransportPosition(uint8_t player, uint8_t rank) const;
    /// The balancing of a computer player's tool shares by what its
    /// buildings lack: true when the shares were set.
    bool AdjustToolShares(uint8_t player);

    /// Player count (one byte), then 8 x 1116 bytes.
    void Save(engine::FILE& stream) const;
    /// Reads what Save writes. A count other than 8, or a short stream,
    /// throws the file error and leaves the settings as they were.
    void Load(engine::FILE& stream);

private:
    PLAYER_SETTINGS_BLOCK* blocks_ = nullptr;
};
