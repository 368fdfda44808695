// The stones in the air: a fixed number of projectile records, set by the
// resource set that creates the array.
#pragma once

#include <cstdint>

#include "engine/core/file.h"
#include "engine/core/object.h"

#pragma pack(push, 1)
struct PROJECTILE {
    uint16_t state;         // 0 free, 1 wind-up, 2 flight, 3 impact
    int32_t start_x;        // drawing coordinates in map pixels
    int32_t start_y;
    int32_t target_x;
    int32_t target_y;
    int32_t current_x;
    int32_t current_y;
    int32_t counter;        // steps of the current state
    int32_t flight_steps;   // 48
    uint16_t node_x;        // the target node
    uint16_t node_y;
    int32_t height;         // 0-50 above the ground line

    static constexpr uint16_t free = 0;
    static constexpr uint16_t winding_up = 1;
    static constexpr uint16_t flying = 2;
    static constexpr uint16_t landed = 3;
    static constexpr uint16_t last_state = 3;
    static constexpr int32_t wind_up_steps = 22;
    static constexpr int32_t flight_steps_per_throw = 48;
    static constexpr int32_t impact_steps = 4;

    /// The step counter lies within its state's steps, so the record lands
    /// and is freed in time.
    bool CounterInRange() const;
};
#pragma pack(pop)
static_assert(sizeof(PROJECTILE) == 42);

class PROJECTILE_POOL : public OBJECT {
public:
    /// `capacity` free records (none by default).
    explicit PROJECTILE_POOL(uint16_t capacity = 0);
    ~PROJECTILE_POOL() override { Done(); }
    PROJECTILE_POOL(const PROJECTILE_POOL&) = delete;
    PROJECTILE_POOL& operator=(const PROJECTILE_POOL&) = delete;

    /// Releases the records.
    void Done() override;

    uint16_t GetCapacity() const { return capacity_; }
    /// Records not free.
    uint16_t GetCount() const { return count_; }
    /// The record at the index; no range check.
    PROJECTILE* GetRecord(uint16_t index) const { return records_ + index; }
    /// Recounts the records in use after a caller changed states.
    void Recount();

    /// A stone sets out from (start_x, start_y) toward the screen position
    /// (target_x, target_y) of the node (node_x, node_y) in the first free
    /// record; false when every record is in use.
    bool LaunchProjectile(int32_t start_x, int32_t start_y, int32_t target_x, int32_t target_y, uint16_t node_x,
                          uint16_t node_y);
    /// One world step of every stone: wind-up, flight, landing, impact.
    void Tick();

    /// The records, capacity x 42 bytes; the count is not stored.
    void Save(engine::FILE& stream) const;
    /// Reads capacity x 42 bytes over the records. A record with a state
    /// above 3, a stone aimed off the map or a counter beyond its state's
    /// steps, or a short stream, throws the file error and leaves the
    /// records as they were.
    void Load(engine::FILE& stream);

private:
    uint16_t capacity_ = 0;
    uint16_t count_ = 0;
    PROJECTILE* records_ = nullptr;
};
