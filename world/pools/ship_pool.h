// Ships: the record behind each ship figure, with its cargo and its
// expedition state.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"

#pragma pack(push, 1)
struct SHIP {
    uint8_t state_mode;           // bits 0-2 state (1 free, 2 sailing, 3 idle), bits 3-5 mode
    uint8_t owner;
    uint16_t figure;              // the ship's figure
    uint16_t harbour_or_x;        // mode 8: HARBOUR; mode 24: target x
    uint16_t target_y;            // mode 24: target y
    uint16_t route;               // the ROUTE it sails, 0xFFFF none
    uint16_t ware_counts[31];     // wares aboard
    uint16_t job_counts[30];      // figures aboard by job
    uint8_t unused[19];
    uint8_t ware_total;
    uint8_t figure_total;
    uint8_t water_region;
    uint16_t harbour_sites[6];    // per direction: the last scan found a harbour site
    uint16_t stopped_unowned;     // the expedition stopped on a node without owner
    uint16_t number;              // running number among its owner's ships

    static constexpr uint8_t state_bits = 0x07;
    static constexpr uint8_t mode_bits = 0x38;
    static constexpr uint8_t state_free = 1;
    static constexpr uint8_t state_sailing = 2;
    static constexpr uint8_t state_idle = 3;
    static constexpr uint8_t mode_service = 8;
    static constexpr uint8_t mode_expedition = 24;
    static constexpr uint8_t mode_exploring = 32;
    static constexpr uint8_t capacity = 40;  // wares and figures together

    uint8_t GetState() const { return state_mode & state_bits; }
    /// The mode as stored: 8, 24 or 32.
    uint8_t GetMode() const { return state_mode & mode_bits; }
    void SetState(uint8_t state) { state_mode = static_cast<uint8_t>((state_mode & ~state_bits) | state); }
    void SetMode(uint8_t mode) { state_mode = static_cast<uint8_t>((state_mode & ~mode_bits) | mode); }
    bool IsUsed() const { return (state_mode & 0x07) != 1; }
    void Clear() { state_mode = 1; }
};
#pragma pack(pop)
static_assert(sizeof(SHIP) == 170);

class SHIP_POOL final : public WORLD_RECORDPOOL<SHIP, RECORD_CLASS::ships, 20, 200, 20> {
public:
    /// The player's lowest / highest ship in use; 0xFFFF none.
    uint16_t FirstOfPlayer(uint8_t player) const;
    uint16_t LastOfPlayer(uint8_t player) const;
    /// The next ship of the same owner above / below it; the ship itself
    /// when there is none.
    uint16_t NextOfPlayer(uint16_t ship) const;
    uint16_t PrevOfPlayer(uint16_t ship) const;
    /// An expedition ship gives up its course and its expedition: idle, in
    /// harbour service without a harbour.
    void Stop(uint16_t ship);
    /// Every ship serving the harbour loses it, goes idle and frees its
    /// route.
    void ForgetHarbour(uint16_t harbour);

protected:
    /// A ship's owner is a player, its state and mode are known ones, its
    /// harbour (in service) is an index of the harbour table's range or
    /// none, its target (expedition) lies on the map and its water region
    /// is a region id.
    bool LinksSound(const uint8_t* records, uint32_t capacity) const override;
};
