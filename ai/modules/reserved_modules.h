// Module types 18-21: 40 reserved bytes each, kept through saving and
// loading and used by nothing.
#pragma once

#include <cstdint>

#include "ai/framework/ai_module.h"

class AI_RESERVED_MODULE final : public AI_MODULE {
public:
    static constexpr uint32_t data_bytes = 40;

    explicit AI_RESERVED_MODULE(uint16_t module_type) : AI_MODULE(module_type) {}
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    uint8_t data[data_bytes] = {};
};
