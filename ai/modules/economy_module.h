// The computer player's economist (module type 14): it sets the player's
// economy settings once (and again after every load), orders production
// buildings at its storehouses when stocks call for them, and keeps the
// ledger of build requests by category that the sector planner consumes.
#pragma once

#include <cstdint>

#include "ai/framework/ai_module.h"

#pragma pack(push, 1)
/// One filed request: category 255 marks a free record; x = y = -1 means
/// anywhere.
struct BUILD_REQUEST {
    uint8_t category;
    uint8_t state;
    int16_t x;
    int16_t y;
};

/// The module's stored data.
struct ECONOMY_DATA {
    static constexpr int categories = 9;
    static constexpr int records = 100;

    uint16_t think_counter;
    int16_t count[categories];     // open requests, at most 10
    int16_t timer[categories];     // no new request while nonzero
    int16_t cooldown[categories];  // no request used while nonzero
    BUILD_REQUEST requests[records];
    uint16_t settings_applied;
    uint16_t storehouse_cursor;
    uint8_t unused[18];
};
#pragma pack(pop)
static_assert(sizeof(BUILD_REQUEST) == 6);
static_assert(sizeof(ECONOMY_DATA) == 678);

class AI_ECONOMY_MODULE final : public AI_MODULE {
public:
    static constexpr uint8_t free_record = 255;
    static constexpr uint8_t not_added = 255;
    static constexpr int16_t max_open = 10;

    /// The ledger empty: every record free, every count, timer and
    /// cooldown 0, the settings still to apply.
    AI_ECONOMY_MODULE();

    bool WantsThink() const override { return true; }
    void Think() override;
    /// Reads the data as it stands; the settings are applied again at the
    /// next action whatever the settings-applied flag says.
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    /// Files a request of the category at (x, y) and starts its timer; with
    /// reset_cooldown the category's cooldown ends. The record number, or
    /// 255 when ten are open or no record is free.
    uint8_t AddRequest(uint8_t category, int16_t x, int16_t y, bool reset_cooldown);
    int16_t RequestCount(uint8_t category) const;
    /// Consumes the nearest request of the category for a building at (x, y)
    /// (one filed for anywhere first) when the category is not cooling down,
    /// the player's sites leave room and the request lies near enough; the
    /// consumption files the requests that follow from it. True when one was
    /// consumed.
    bool UseRequest(uint8_t category, int16_t x, int16_t y);
    /// Frees the first open request of the category.
    void CancelRequest(uint8_t category);

    ECONOMY_DATA data;
    /// Set by a load: the next action applies the settings again. Kept out
    /// of the stored flag so that a game saves again the bytes it loaded.
    bool reapply_settings = false;

private:
    void ApplySettings();
    void OrderAtNextStorehouse(bool small);
    void FileRequests(uint32_t land, int16_t hq_x, int16_t hq_y);
};

/** The current player's economist, null when it has none. */
AI_ECONOMY_MODULE* CurrentEconomist();
