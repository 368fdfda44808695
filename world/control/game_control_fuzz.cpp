// Fuzz target of the "CNTRL" reader. Any input must be refused with the file
// error, leaving the control block, the game time and the climate as they
// were, or read; a block that reads writes back its 578 bytes in their
// normalised form (reserved areas zero, climate at most the last one), and
// the block stays readable after the operations that a game start runs on it.
// No heap byte is taken for good on any path.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/base_error.h"
#include "engine/core/memory_stream.h"
#include "test_support/heap_balance.h"
#include "world/control/game_control_block.h"
#include "world/world_values.h"

namespace {

constexpr uint32_t UNTOUCHED_TIME = 4321;
constexpr uint8_t UNTOUCHED_CLIMATE = 2;

// The bytes the writer gives for a block read from `bytes`: the stored layout
// is the block's own, so each field's offset is its offset in the struct.
std::vector<uint8_t> Normalised(const uint8_t* bytes)
{
    std::vector<uint8_t> form(bytes, bytes + CONTROL_BLOCK_BYTES);
    auto zero = [&form](size_t at, size_t count) { std::memset(form.data() + at, 0, count); };
    zero(offsetof(GAME_CONTROL_BLOCK, reserved_1), sizeof GAME_CONTROL_BLOCK::reserved_1);
    zero(offsetof(GAME_CONTROL_BLOCK, reserved_2), sizeof GAME_CONTROL_BLOCK::reserved_2);
    for (size_t slot = 0; slot < CONTROL_PLAYERS; ++slot)
        zero(offsetof(GAME_CONTROL_BLOCK, slots) + slot * sizeof(PLAYER_SLOT) + offsetof(PLAYER_SLOT, reserved),
             sizeof PLAYER_SLOT::reserved);
    uint8_t& climate = form[offsetof(GAME_CONTROL_BLOCK, climate)];
    if (climate > CONTROL_MAX_CLIMATE)
        climate = CONTROL_MAX_CLIMATE;
    return form;
}

std::vector<uint8_t> Written()
{
    MEMORY_STREAM output("CNTRL", nullptr, 0);
    WriteGameControl(output);
    return output.Written();
}

bool Read(const uint8_t* data, size_t size)
{
    MEMORY_STREAM input("CNTRL", data, size);
    try {
        ReadGameControl(input);
    } catch (const BASE_ERROR&) {
        return false;
    }
    return true;
}

void Check(const uint8_t* data, size_t size)
{
    GAME_CONTROL = InitialGameControlBlock();
    GAME_TIME = UNTOUCHED_TIME;
    CURRENT_CLIMATE = UNTOUCHED_CLIMATE;
    const std::vector<uint8_t> before = Written();
    if (!Read(data, size)) {
        if (GAME_TIME != UNTOUCHED_TIME || CURRENT_CLIMATE != UNTOUCHED_CLIMATE || Written() != before)
            __builtin_trap();
        return;
    }
    if (size < CONTROL_BLOCK_BYTES || Written() != Normalised(data))
        __builtin_trap();

    NormalisePlayerSlots();
    ApplyPlayerCharacters();
    SetupAlliances();
    const uint8_t a = data[0] % CONTROL_PLAYERS;
    const uint8_t b = data[1] % CONTROL_PLAYERS;
    BreakAlliance(a, b);
    if (IsAllied(a, b) && a != b)
        __builtin_trap();
    (void)GamePrepared();
    const std::vector<uint8_t> changed = Written();
    if (!Read(changed.data(), changed.size()) || Written() != changed)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunHeapBalanced([&] { Check(data, size); });
    return 0;
}
