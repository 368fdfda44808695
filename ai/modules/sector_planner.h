// The sector economy planner (module type 12): it walks the sector map,
// and where a sector of the player's land has the right statistics it
// orders a single building or, using a request of the economist's ledger,
// starts a building plan.
#pragma once

#include <cstdint>

#include "ai/framework/ai_module.h"

class AI_SECTOR_PLANNER_MODULE final : public AI_MODULE {
public:
    /// Sectors looked at per think at most.
    static constexpr int sectors_per_think = 128;

    AI_SECTOR_PLANNER_MODULE() : AI_MODULE(12) {}
    bool WantsThink() const override { return true; }
    /// Moves on sector by sector until one evaluation creates a task.
    void Think() override;
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    /// Tries the rules on the sector; true when a task was created.
    bool EvaluateSector(int32_t column, int32_t row);

    /// Stored and kept, never counted: the planner looks at sectors on
    /// every think.
    uint8_t think_counter = 0;
    uint8_t farm_counter = 0;
    uint16_t column = 0;
    uint16_t row = 0;
};
