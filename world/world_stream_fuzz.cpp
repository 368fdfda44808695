// Fuzz target of the "TRANS" reader, over a 16 x 16 landscape with the
// game's 50 projectile records. Any input must
// be refused with the file error, leaving no table published, the world's
// process-wide values as they were and every heap byte back, or load; what
// loads must save back to exactly the bytes it was read from, step a few
// hundred times without fault, and still save a stream that loads.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/base_error.h"
#include "engine/core/core_classes.h"
#include "engine/core/heap.h"
#include "engine/core/memory_stream.h"
#include "engine/core/test_heap.h"
#include "world/control/game_control_block.h"
#include "world/map/landscape.h"
#include "world/players/player_stats.h"
#include "world/pools/pool_statics.h"
#include "world/world.h"
#include "world/world_ptrs.h"
#include "world/world_stream_fuzz_setting.h"
#include "world/world_values.h"

namespace {

constexpr uint16_t STEPS = 400;
// Values a refused stream must leave alone.
constexpr uint16_t UNTOUCHED_PHASE = 77;
constexpr uint32_t UNTOUCHED_LAND = 5;

bool SetUp()
{
    UseTestHeap();
    RegisterCoreClasses();
    RegisterLandscapeClasses();
    RegisterWorldClasses();
    return true;
}

// A game with a human and two computer players, so that the end tests and
// the statistics passes run on the loaded values; the input's size picks the
// game mode and the victory rule, so that every end test gets its turn.
void ResetGame(size_t choice)
{
    GAME_CONTROL = InitialGameControlBlock();
    GAME_CONTROL.game_mode = static_cast<uint16_t>(choice % 3);
    GAME_CONTROL.victory_rule = static_cast<uint16_t>(choice / 3 % 3);
    for (PLAYER_SLOT& slot : GAME_CONTROL.slots)
        slot.active = 0;
    GAME_CONTROL.slots[0].active = 1;
    GAME_CONTROL.slots[2] = PLAYER_SLOT{1, 0, control_computer, 0, 0, {}};
    GAME_CONTROL.slots[5] = PLAYER_SLOT{1, 0, control_computer, 0, 0, {}};
    GAME_TIME = 0;
    InitPlayerStats();
    PLAYER_STATISTICS[2].land_area = UNTOUCHED_LAND;
    ACTIVE_TRIGGERS.Clear();
    WORLD_PHASE = UNTOUCHED_PHASE;
}

bool NothingPublished()
{
    if (WORLD_PTRS.world != nullptr || WORLD_PTRS.flags != nullptr || WORLD_PTRS.figures != nullptr)
        return false;
    for (size_t c = 0; c < record_class_count; ++c) {
        if (POOL_STATICS::Get(static_cast<RECORD_CLASS>(c)).records != nullptr)
            return false;
    }
    return true;
}

std::vector<uint8_t> Saved(WORLD& world)
{
    MEMORY_STREAM output("TRANS", nullptr, 0);
    world.Save(output);
    return output.Written();
}

// Loads the stream into `world`; false when it is refused.
bool Loaded(WORLD& world, MEMORY_STREAM& input)
{
    try {
        world.Load(input);
    } catch (const BASE_ERROR&) {
        return false;
    }
    return true;
}

void Check(const uint8_t* data, size_t size)
{
    const STREAM_FUZZ_SETTING setting;
    ResetGame(size);
    WORLD world;
    MEMORY_STREAM input("TRANS", data, size);
    if (!Loaded(world, input)) {
        const bool untouched = WORLD_PHASE == UNTOUCHED_PHASE && PLAYER_STATISTICS[2].land_area == UNTOUCHED_LAND;
        if (!NothingPublished() || !untouched || world.flags != nullptr)
            __builtin_trap();
        return;
    }
    const auto consumed = static_cast<size_t>(input.Pos());
    const std::vector<uint8_t> saved = Saved(world);
    if (saved.size() != consumed || std::memcmp(saved.data(), data, consumed) != 0)
        __builtin_trap();

    world.Tick(STEPS);
    const std::vector<uint8_t> stepped = Saved(world);
    world.Done();
    MEMORY_STREAM again("TRANS", stepped.data(), stepped.size());
    if (!Loaded(world, again) || Saved(world) != stepped)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = SetUp();
    (void)ready;
    if (size > (1u << 20))
        return 0;
    const int32_t free_before = GLOBAL_HEAP.TotalFree();
    Check(data, size);
    if (GLOBAL_HEAP.TotalFree() != free_before)
        __builtin_trap();
    return 0;
}
